#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "printing/listing.h"
#include "results/listing_display.h"
#include "scratch_folder.h"

using namespace gelva;
using namespace gelva::printing;
using namespace gelva::results;
namespace fs = std::filesystem;

namespace {
std::vector<std::string> textsOf(const ListingSection& s) {
  std::vector<std::string> out;
  for (const auto& l : s.lines) out.emplace_back(l.text);
  return out;
}
}  // namespace

TEST(Listing, ReadsSectionsLinesAndTags) {
  FileError err;
  Listing l = Charge_Listing(GELVA_FIXTURES "/results/calcul.Bli", &err);
  EXPECT_FALSE(err);
  ASSERT_EQ(l.sections.size(), 2u);
  EXPECT_EQ(textsOf(l.sections[0]), (std::vector<std::string>{"R\xC3\xA9sultats du calcul", "",
                                                               "Tassement final :   12.5 mm", "  z (m)    p (kPa)",
                                                               "  1.00     125.3"}));
  // The section after a separator opens with an empty line.
  EXPECT_EQ(textsOf(l.sections[1]), (std::vector<std::string>{"", "Cas 2", "Note"}));
  EXPECT_EQ(l.sections[1].text(), "\r\nCas 2\r\nNote\r\n");
  EXPECT_EQ(l.sections[0].lines[0].tag, "@Arial@14@1@0@1@");
  EXPECT_EQ(l.sections[0].lines[1].tag, kDefaultTag);
  EXPECT_EQ(listingDisplayFont(l.sections[1].lines[2]), (FontSpec{"DejaVu Sans Mono", 8, false, true, false}));

  // Unreadable: no section at all, whatever was read before.
  l = Charge_Listing(GELVA_FIXTURES "/results/absent.Bli", &err);
  EXPECT_EQ(err.number, 53);
  EXPECT_TRUE(l.empty());
}

// In the installed face that stands for the tag's family: the listings' fixed-pitch columns stay
// fixed-pitch on screen.
// A section taken out of its listing (a print job takes one) keeps its lines and tags after
// the listing and the other sections are gone.
TEST(Listing, ASectionOutlivesItsListing) {
  ListingSection kept;
  {
    Listing l = Charge_Listing(GELVA_FIXTURES "/results/calcul.Bli", nullptr);
    ASSERT_EQ(l.sections.size(), 2u);
    kept = std::move(l.sections[0]);
  }
  const ListingSection copy = kept;
  kept = {};
  EXPECT_EQ(textsOf(copy)[2], "Tassement final :   12.5 mm");
  EXPECT_EQ(copy.lines[0].tag, "@Arial@14@1@0@1@");
  EXPECT_EQ(copy.lines[1].tag, kDefaultTag);
}

TEST(Listing, ShowsEachLineInItsTagsFontAtLeastEightPoints) {
  struct Case {
    std::string line;
    std::string text;
    FontSpec font;
  } cases[] = {
      {"  1.00  125.3", "  1.00  125.3", {"DejaVu Sans Mono", 8, false, false, false}},
      {"Note @Arial@4@0@0@0@", "Note", {"Liberation Sans", 8, false, false, false}},
      {"Titre @Arial@14@1@0@0@", "Titre", {"Liberation Sans", 14, true, false, false}},
      {"x @Courier New@6@1@1@1@", "x", {"Liberation Mono", 8, true, true, true}},
      {"x @Arial@12.5@0@0@0@", "x", {"Liberation Sans", 12, false, false, false}},
      {"x @Verdana@9@0@0@0@", "x", {"Verdana", 9, false, false, false}},
      {"cut @Arial@8@0@0@0", "cut @Arial@8@0@0@0", {"DejaVu Sans Mono", 8, false, false, false}},
      {"@ first", "@ first", {"DejaVu Sans Mono", 8, false, false, false}},
      {"size @Arial@grand@1@0@0@", "size @Arial@grand@1@0@0@", {"DejaVu Sans Mono", 8, false, false, false}},
      // Sizes a damaged file holds: a title of thousands of points shows at 72, the largest.
      {"Titre @Arial@99999@1@0@1@", "Titre", {"Liberation Sans", 72, true, false, true}},
      {"Titre @Arial@1e308@1@0@0@", "Titre", {"Liberation Sans", 72, true, false, false}},
      {"Note @Arial@-1e308@0@0@0@", "Note", {"Liberation Sans", 8, false, false, false}},
  };
  for (const auto& c : cases) {
    Listing l = parseListing(c.line + "\r\n");
    ASSERT_EQ(l.sections.size(), 1u);
    ASSERT_EQ(l.sections[0].lines.size(), 1u) << c.line;
    EXPECT_EQ(l.sections[0].lines[0].text, c.text) << c.line;
    EXPECT_EQ(listingDisplayFont(l.sections[0].lines[0]), c.font) << c.line;
  }
}

TEST(Listing, FindsTheValueAfterTheKeyword) {
  const std::string keyword = "Total :";
  Listing l = parseListing(
      "Total :  10 kN @Arial@10@0@0@0@\n"
      "autre\n"
      "Charge  Total :  25 kN\n"
      "#zembo###\n"
      "rien\n");
  EXPECT_EQ(keywordValue(l.sections[0], keyword), "  25 kN");
  EXPECT_EQ(keywordValue(l.sections[1], keyword), std::nullopt);
  EXPECT_EQ(keywordValue(l.sections[0], ""), std::nullopt);
  // Seven characters are skipped, not seven bytes.
  Listing accents = parseListing("\xC3\xA9l\xC3\xA9ment : 3\n");
  EXPECT_EQ(keywordValue(accents.sections[0], "\xC3\xA9l\xC3\xA9ment"), " : 3");
}

TEST(Listing, StepsBetweenSectionsWithWrapAround) {
  struct Case {
    size_t count;
    long long requested;
    size_t shown;
  } cases[] = {
      {1, 1, 0}, {1, -1, 0}, {1, 0, 0},  // one section: both ways show it again
      {3, 3, 0}, {3, -1, 2}, {3, 1, 1}, {3, 7, 0}, {3, -5, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(wrapSection(c.requested, c.count), c.shown) << c.count << " " << c.requested;
}

TEST(Listing, ReadsThirtySections) {
  const gelva::testing::ScratchFolder scratch;
  const fs::path path = scratch / "long.Hli";
  {
    std::ofstream out(path, std::ios::binary);
    for (int k = 1; k <= 30; ++k) {
      if (k > 1) out << "#zembo###\r\n";
      out << "Cas " << k << " @Arial@12@1@0@1@\r\n";
      for (int i = 0; i < 40; ++i) out << "  " << i << "  " << k * i << "\r\n";
    }
  }
  FileError err;
  Listing l = Charge_Listing(path, &err);
  ASSERT_FALSE(err);
  ASSERT_EQ(l.sections.size(), 30u);
  EXPECT_EQ(l.sections[0].lines.size(), 41u);
  for (size_t k = 1; k < 30; ++k) {
    const auto& lines = l.sections[k].lines;
    ASSERT_EQ(lines.size(), 42u) << k;
    EXPECT_EQ(lines[1].text, "Cas " + std::to_string(k + 1));
    EXPECT_EQ(listingDisplayFont(lines[1]), (FontSpec{"Liberation Sans", 12, true, false, true}));
    EXPECT_EQ(lines[41].text, "  39  " + std::to_string((k + 1) * 39));
  }
  EXPECT_EQ(wrapSection(30, l.sections.size()), 0u);
  EXPECT_EQ(wrapSection(-1, l.sections.size()), 29u);
}

// A line of any length is shown in pieces the box lays out quickly, together the whole line,
// none ending inside a character; a line of a listing's length is one piece.
TEST(Listing, ShowsALongLineInPiecesThatMakeItWhole) {
  const std::string e = "\xC3\xA9";  // two bytes
  const struct Case {
    const char* what;
    std::string text;
    size_t pieces;
  } cases[] = {
      {"empty", "", 1},
      {"a listing's line", "   1      0.50     12.500    -3.25", 1},
      {"a thousand characters", std::string(1000, 'x'), 1},
      {"one more", std::string(1001, 'x'), 2},
      {"two hundred thousand", std::string(200000, 'x'), 200},
      {"accents across every cut", [&] {
         std::string s;
         while (s.size() < 5000) s += e + "x";
         return s;
       }(), 6},
      {"bytes that start no character", std::string(2500, '\x80'), 3},
  };
  for (const Case& c : cases) {
    std::string joined;
    size_t count = 0, lasts = 0;
    forEachShownPiece(c.text, [&](std::string_view piece, bool last) {
      EXPECT_LE(piece.size(), kLongestShownPiece) << c.what;
      // A cut falls between characters, wherever the text has any.
      if (!joined.empty() && c.text[0] != '\x80') {
        EXPECT_NE(static_cast<unsigned char>(piece[0]) & 0xC0, 0x80) << c.what;
      }
      joined += piece;
      ++count;
      lasts += last;
      EXPECT_EQ(last, joined.size() == c.text.size()) << c.what;
    });
    EXPECT_EQ(joined, c.text) << c.what;
    EXPECT_EQ(count, c.pieces) << c.what;
    EXPECT_EQ(lasts, 1u) << c.what;
    EXPECT_EQ(firstShownPiece(c.text), c.text.substr(0, firstShownPiece(c.text).size())) << c.what;
  }
}
