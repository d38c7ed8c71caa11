/*
 * Checks how a listing line's tag sets the canvas font and how far the line then advances. The tag
 * gives family, size, bold, italic and underline in that order. A tag that cannot be used falls
 * back to Lucida Console 6, while the printer's own default, tested last, is Arial 8.
 */
#include "printing/listing_font.h"

#include <gtest/gtest.h>

#include "printing/recording_canvas.h"

namespace gelva::printing {
namespace {

TEST(ListingFont, TagSetsTheFontAndReturnsTheLineAdvance) {
  struct Case {
    const char* tag;
    const char* text;
    FontSpec font;
  };
  const FontSpec lucida6{"Lucida Console", 6, false, false, false};
  const Case cases[] = {
      {"@Arial@12@1@0@1@", "Résultats", {"Arial", 12, true, false, true}},
      {"@Lucida Console@6@0@0@0@", "1.5  2.5", lucida6},
      {"@Arial@10@0@0@0@", "", {"Arial", 10, false, false, false}},
      {"@Arial@8@-1@2@1@", "x", {"Arial", 8, false, false, true}},  // only "1" is on
      {"@Arial@7.5@0@1@0@trailing", "x", {"Arial", 7.5, false, true, false}},
      // Malformed tags and sizes the canvas cannot take print in the default font.
      {"@Arial@8@0@0@0", "x", lucida6},
      {"@Arial@huit@0@0@0@", "x", lucida6},
      {"@Arial@0@1@0@0@", "x", lucida6},
      {"@Arial@-4@1@0@0@", "x", lucida6},
      {"@Arial@-1e308@1@0@0@", "x", lucida6},
      // A damaged file's sizes print at most 72 points high.
      {"@Arial@99999@1@0@1@", "Titre", {"Arial", 72, true, false, true}},
      {"@Arial@1e308@0@0@0@", "Titre", {"Arial", 72, false, false, false}},
  };
  for (const auto& k : cases) {
    // A fresh canvas for each case, so no font is carried over from the one before.
    RecordingCanvas c;
    const double advance = Applique_Police_Ligne(c, k.tag, k.text);
    EXPECT_EQ(c.font, k.font) << k.tag;
    // TextHeight is read after the call, hence in the new font: at 24 twips a point, Arial 10 is
    // 240 high and advances 264.
    EXPECT_DOUBLE_EQ(advance, 1.1 * c.TextHeight(k.text)) << k.tag;
    // An empty text must advance too, or blank lines would print over each other.
    EXPECT_GT(advance, 0) << k.tag;
  }
}

TEST(ListingFont, DefaultPrinterFontIsArialEightRegular) {
  RecordingCanvas c;
  Applique_Police_Ligne(c, "@Lucida Console@6@1@1@1@", "x");
  Police_Defaut_Imprimante(c);
  EXPECT_EQ(c.font, (FontSpec{"Arial", 8, false, false, false}));
}

}  // namespace
}  // namespace gelva::printing
