#include <gtest/gtest.h>

#include "printing/font_tag.h"

using namespace gelva;

TEST(FontTag, BuildsTags) {
  EXPECT_EQ(Fabrique_Balise("Arial", 16, 1, 0, 1), " @Arial@16@1@0@1@");
  EXPECT_EQ(Fabrique_Balise("Lucida Console", 7, 0, 1, 0), " @Lucida Console@7@0@1@0@");
  EXPECT_EQ(Fabrique_Balise("Arial", -2, 0, 0, 0), " @Arial@-2@0@0@0@");
}

TEST(FontTag, SplitsLinesIntoTextAndFont) {
  struct Case {
    std::string line;
    std::string text;
    FontSpec font;
  } cases[] = {
      {"R\xC3\xA9sultats @Arial@12@1@0@1@", "R\xC3\xA9sultats", {"Arial", 12, true, false, true}},
      {"  1.25  3.50  7", "  1.25  3.50  7", FontSpec{}},
      {" @Arial@10@0@0@0@", "", {"Arial", 10, false, false, false}},
      {"x @Arial@8@-1@2@1@", "x", {"Arial", 8, false, false, true}},
      {"truncated @Arial@8@0@0@0", "truncated @Arial@8@0@0@0", FontSpec{}},
      {"@Arial@8@0@0@0@", "", {"Arial", 8, false, false, false}},
      {"@ at the start", "@ at the start", FontSpec{}},
      {"mail a@b.c @Arial@10@0@0@0@", "mail a@b.c @Arial@10@0@0@0@", FontSpec{}},
      {"x @Courier New@6@1@1@1@ trailing", "x", {"Courier New", 6, true, true, true}},
      // The tag keeps its size for printing; only the listing box raises small sizes.
      {"Note @Arial@4@0@0@0@", "Note", {"Arial", 4, false, false, false}},
      // A line handed over with its line end: what follows the tag is ignored.
      {"Titre @Arial@10@1@0@0@\r\n", "Titre", {"Arial", 10, true, false, false}},
      // A size beyond the doubles is no size: the default font.
      {"Trop grand @Arial@1e999@1@0@0@", "Trop grand", FontSpec{}},
      // Sizes no listing writer gives are brought to 1 to 72 points.
      {"Titre @Arial@99999@1@0@1@", "Titre", {"Arial", 72, true, false, true}},
      {"Titre @Arial@1e308@1@0@0@", "Titre", {"Arial", 72, true, false, false}},
      {"Fin @Arial@0.01@0@0@0@", "Fin", {"Arial", 1, false, false, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Texte_Ligne(c.line), c.text) << c.line;
    EXPECT_EQ(fontOfTag(Balise_Ligne(c.line)), c.font) << c.line;
  }
  EXPECT_EQ(Balise_Ligne("no tag"), kDefaultTag);
}
