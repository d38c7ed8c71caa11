#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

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
  for (const auto& l : s.lines()) out.emplace_back(l.text);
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
  EXPECT_EQ(l.sections[0].lines()[0].tag, "@Arial@14@1@0@1@");
  EXPECT_EQ(l.sections[0].lines()[1].tag, kDefaultTag);
  EXPECT_EQ(listingDisplayFont(l.sections[1].lines()[2]), (FontSpec{"DejaVu Sans Mono", 8, false, true, false}));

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
  EXPECT_EQ(copy.lines()[0].tag, "@Arial@14@1@0@1@");
  EXPECT_EQ(copy.lines()[1].tag, kDefaultTag);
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
    ASSERT_EQ(l.sections[0].lines().size(), 1u) << c.line;
    EXPECT_EQ(l.sections[0].lines()[0].text, c.text) << c.line;
    EXPECT_EQ(listingDisplayFont(l.sections[0].lines()[0]), c.font) << c.line;
  }
}

// Label2's value, found in the walk that cuts the sections: in the last line of a section whose
// text (its tag aside) holds the keyword, after its last occurrence there, seven characters
// skipped.
TEST(Listing, FindsTheValueAfterTheKeyword) {
  using Values = std::vector<std::optional<std::string>>;
  const struct Case {
    const char* what;
    std::string text, keyword;
    Values values;  // one a section
  } cases[] = {
      {"the last line holding it", "Total :  10 kN @Arial@10@0@0@0@\nautre\nCharge  Total :  25 kN\n#zembo###\nrien\n",
       "Total :", {"  25 kN", std::nullopt}},
      {"twice in a line: the last", "Total : 1 Total : 2\n", "Total :", {" 2"}},
      {"in a tag only: no heading", "x @Total :@10@0@0@0@\n", "Total :", {std::nullopt}},
      {"a line holding it in its tag is passed over", "Total : a\nb @Total :@10@0@0@0@\n", "Total :", {" a"}},
      {"each section its own", "Cote : 1\n#zembo###\n#zembo###\nCote : 3\r\nCote : 4 @Arial@8@0@0@0@\r\n",
       "Cote :", {"1", std::nullopt, "4"}},
      {"lines ended by CR", "Cote : 1\rCote : 2\r", "Cote :", {"2"}},
      {"far into a long line", std::string(5000, 'x') + "Cote : 9\n", "Cote :", {"9"}},
      {"seven characters, not bytes", "\xC3\xA9l\xC3\xA9ment : 3\n", "\xC3\xA9l\xC3\xA9ment", {" : 3"}},
      {"a separator holding it is no section's", "#zembo###\nx\n", "zembo", {std::nullopt, std::nullopt}},
      {"no keyword", "Total : 1\n", "", {std::nullopt}},
  };
  for (const Case& c : cases) {
    for (const Listing& l : {parseListing(c.text, c.keyword), withKeyword(parseListing(c.text), c.keyword)}) {
      ASSERT_EQ(l.sections.size(), c.values.size()) << c.what;
      for (size_t k = 0; k < c.values.size(); ++k)
        EXPECT_EQ(keywordValue(l.sections[k].keywordLine(), c.keyword), c.values[k]) << c.what << ", section " << k;
    }
  }
}

// Sections are places in the listing's text, their lines cut when asked for: as many as a
// reader of its lines finds, a separator's line break opening the next, line ends of any kind.
TEST(Listing, CutsSectionsAtSeparatorLinesOnly) {
  using Texts = std::vector<std::vector<std::string>>;
  const struct Case {
    const char* what;
    std::string text;
    Texts sections;
  } cases[] = {
      {"none", "a\r\nb\r\n", {{"a", "b"}}},
      {"empty", "", {{}}},
      {"first line", "#zembo###\r\na\r\n", {{}, {"", "a"}}},
      {"last line, unended", "a\r\n#zembo###", {{"a"}, {""}}},
      {"tagged", "a\n#zembo### @Arial@8@0@0@0@\nb", {{"a"}, {"", "b"}}},
      {"CR alone", "a\r#zembo###\rb\r", {{"a"}, {"", "b"}}},
      {"two in a row", "a\n#zembo###\n#zembo###\nb\n", {{"a"}, {""}, {"", "b"}}},
      {"inside a line: no separator", "a#zembo###\n x #zembo###\n", {{"a#zembo###", " x #zembo###"}}},
      {"more than its text: no separator", "#zembo### \n#zembo###x\n", {{"#zembo### ", "#zembo###x"}}},
  };
  for (const Case& c : cases) {
    const Listing l = parseListing(c.text);
    Texts got;
    for (const ListingSection& s : l.sections) got.push_back(textsOf(s));
    EXPECT_EQ(got, c.sections) << c.what;
    for (const ListingSection& s : l.sections) {
      const size_t n = s.lines().size();
      EXPECT_EQ(s.lineCount(), n) << c.what;
      EXPECT_EQ(s.lineCount(1), std::min<size_t>(n, 1)) << c.what;
    }
  }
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
  EXPECT_EQ(l.sections[0].lines().size(), 41u);
  for (size_t k = 1; k < 30; ++k) {
    const auto lines = l.sections[k].lines();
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

// The box shows a section whole up to the lines a listing's form allows and the bytes it lays out
// in the time of a step; a section past either is drawn a screenful at a time.
TEST(Listing, ShowsInTheBoxTheSectionsOfAListingsForm) {
  auto lines = [](size_t n, size_t length) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += std::string(length, 'x') + "\r\n";
    return s;
  };
  const struct Case {
    const char* what;
    std::string text;
    size_t section;
    bool whole;
  } cases[] = {
      {"the most lines", lines(kLinesShownWhole, 10), 0, true},
      {"one more", lines(kLinesShownWhole + 1, 10), 0, false},
      {"the most with a separator's empty line", "a\r\n#zembo###\r\n" + lines(kLinesShownWhole - 1, 10), 1, true},
      {"one more with it", "a\r\n#zembo###\r\n" + lines(kLinesShownWhole, 10), 1, false},
      {"an unended last line counts", lines(kLinesShownWhole, 1) + "x", 0, false},
      {"few lines of too many bytes", lines(3, kBytesShownWhole / 2), 0, false},
  };
  for (const Case& c : cases) {
    const Listing l = parseListing(c.text);
    EXPECT_EQ(shownWhole(l.sections.at(c.section)), c.whole) << c.what;
  }
}

// Any text is cut as its lines say, whatever falls across the blocks the walk looks at
// together: sections at lines whose text is the separator, each section's keyword line the last
// whose text holds the keyword.
TEST(Listing, CutsAsItsLinesSayOnAnyText) {
  const std::string pieces[] = {"#zembo###", "#zembo", "###", "#", "\r\n", "\n",   "\r",
                                " @Arial@8@0@0@0@", "Cote :", "Cote", ":", "x", "\xC3\xA9", "          "};
  const std::string keyword = "Cote :";
  std::mt19937 random(20261216);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int count = static_cast<int>(random() % 60);
    for (int k = 0; k < count; ++k) text += pieces[random() % std::size(pieces)];

    // The rule, line by line.
    std::vector<std::vector<std::string>> sections(1);
    std::vector<std::optional<std::string>> keywordLines(1);
    TextReader::forEachLine(text, [&](std::string_view line) {
      const TaggedLine tagged = splitTaggedLine(line);
      if (tagged.text == "#zembo###") {
        sections.push_back({""});
        keywordLines.emplace_back();
        return;
      }
      sections.back().emplace_back(tagged.text);
      if (tagged.text.find(keyword) != std::string_view::npos) keywordLines.back() = std::string(tagged.text);
    });

    const Listing l = parseListing(text, keyword);
    ASSERT_EQ(l.sections.size(), sections.size()) << text;
    for (size_t k = 0; k < sections.size(); ++k) {
      ASSERT_EQ(textsOf(l.sections[k]), sections[k]) << text;
      const auto line = l.sections[k].keywordLine();
      ASSERT_EQ(line ? std::optional<std::string>(std::string(line->text)) : std::nullopt, keywordLines[k]) << text;
    }
  }
}
