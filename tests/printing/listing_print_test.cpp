#include "printing/listing_print.h"

#include <gtest/gtest.h>

#include "printing/display_list.h"
#include "printing/page_context_fixture.h"
#include "printing/recording_canvas.h"

namespace gelva::printing {
namespace {

using testing::expectDisplayList;
using testing::operationsStarting;
using testing::samplePageContext;

TEST(ListingPrint, SectionFromTheShownNumber) {
  struct Case {
    const char* Text1;
    std::optional<size_t> index;
  };
  const Case cases[] = {
      {"1", 0}, {"3", 2}, {" 2abc", 1}, {"1.4", 0}, {"2.5", 2}, {"3.5", 2},  // halves to even
      {"4", std::nullopt}, {"0", std::nullopt}, {"", std::nullopt}, {"-1", std::nullopt},
  };
  for (const auto& k : cases) EXPECT_EQ(listingSectionIndex(k.Text1, 3), k.index) << k.Text1;
}

printing::Listing sampleListing() {
  std::string text = "avant\r\n#zembo###\r\n";
  text += "Résultats @Arial@12@1@0@1@\r\n";
  text += " @Arial@10@0@0@0@\r\n";
  text += "  1.50   2.25   3.00\r\n";
  text += "adresse a@b sans balise\r\n";
  text += "tronquée @Arial@8@0@0@0\r\n";
  for (int i = 1; i <= 50; ++i) text += "ligne " + std::to_string(i) + " @Arial@10@0@0@0@\r\n";
  text += "#zembo###\r\naprès\r\n";
  return printing::parseListing(text);
}

TEST(ListingPrint, SectionOverTwoPagesInTheFontsOfItsTags) {
  const auto listing = sampleListing();
  const auto index = listingSectionIndex("2", listing.sections.size());
  ASSERT_EQ(index, 1u);
  RecordingCanvas c;
  CadreRecord f;
  f.Titre_Cadre = Remplissage_Cadre(7);
  imprim_resultat(c, f, samplePageContext(7), listing.sections[*index]);
  expectDisplayList("listing_section_two_pages.txt", c.text());

  const std::string t = c.text();
  EXPECT_NE(t.find(" Arial 12 bu |Résultats|"), std::string::npos);
  EXPECT_NE(t.find(" Lucida Console 6 - |  1.50   2.25   3.00|"), std::string::npos);
  // Lines whose "@" does not start a tag print whole, in the default font.
  EXPECT_NE(t.find(" Lucida Console 6 - |adresse a@b sans balise|"), std::string::npos);
  EXPECT_NE(t.find(" Lucida Console 6 - |tronquée @Arial@8@0@0@0|"), std::string::npos);
  EXPECT_EQ(operationsStarting(c, "page").size(), 1u);
  EXPECT_NE(t.find("|Page :2|"), std::string::npos);
  EXPECT_EQ(c.operations().back(), "enddoc");
  EXPECT_EQ(t.find("avant"), std::string::npos);
  EXPECT_EQ(t.find("après"), std::string::npos);
}

TEST(ListingPrint, TagOnlyLineAdvancesOneLineOfItsFont) {
  const auto s = printing::ListingSection::ofLines({{"", "@Arial@10@0@0@0@"}, {"x", "@Arial@10@0@0@0@"}});
  RecordingCanvas c;
  CadreRecord f;
  imprim_resultat(c, f, samplePageContext(1), s);
  const auto texts = operationsStarting(c, "text ");
  const std::string last = texts.back();
  const double y = f.Cadre_Entete + 1.1 * 240;  // one Arial 10 line below the top
  EXPECT_NE(last.find(" " + recordedNumber(y) + " Arial 10 - |x|"), std::string::npos) << last;
}

TEST(ListingPrint, FullLastPageLeavesNoBlankPage) {
  // Lines of Arial 10 advance 264 twips; the 49th passes 0.85 of the footer rule.
  const auto s = printing::ListingSection::ofLines(
      std::vector<printing::ListingLine>(48, {"l", "@Arial@10@0@0@0@"}));
  RecordingCanvas c;
  CadreRecord f;
  imprim_resultat(c, f, samplePageContext(1), s);  // 48 lines and the closing empty one
  EXPECT_EQ(operationsStarting(c, "page").size(), 0u);
  EXPECT_EQ(c.documents(), 1);
}

// A damaged listing prints on as few pages as its lines fill: titles of 99999 and 1e308 points
// advance as 72-point lines, and a line of 200,000 characters is one line of the page, cut at
// the frame in the smallest size a fitted text takes.
TEST(ListingPrint, ADamagedListingPrintsItsLinesOnOnePage) {
  const printing::Listing listing = printing::parseListing(
      "RESULTATS @Arial@99999@1@0@1@\r\nCote @Arial@1e308@1@0@0@\r\n" + std::string(200000, 'x') +
      " @Arial@10@0@0@0@\r\nfin\r\n");
  RecordingCanvas c;
  CadreRecord f;
  imprim_resultat(c, f, samplePageContext(1), listing.sections[0]);
  EXPECT_EQ(operationsStarting(c, "page").size(), 0u);
  const std::string t = c.text();
  EXPECT_NE(t.find(" Arial 72 bu |RESULTATS|"), std::string::npos);
  EXPECT_NE(t.find(" Arial 72 b |Cote|"), std::string::npos);
  // The line after the two titles lies two 72-point advances below the first.
  const double y = f.Cadre_Entete + 2 * 1.1 * 72 * 24;
  EXPECT_NE(t.find(" " + recordedNumber(y) + " Arial 5 - |xxx"), std::string::npos);
}

// A line whose tag asks 72 points stays inside the printed frame: a title wider than the frame
// is brought down to its width, and one that would run past the footer rule starts the next
// page. Lines that fit print as their tags ask.
TEST(ListingPrint, LinesOfLargeTagsStayInsideTheFrame) {
  struct Case {
    const char* what;
    std::string titre;
    int linesBefore;  // Arial 10 lines before the title
    bool newPage;     // the title starts a page of its own
    bool smaller;     // the title is printed smaller than its tag asks
  } cases[] = {{"a wide title at the top", "RESULTATS DU CALCUL DE LA FONDATION SUPERFICIELLE", 0, false, true},
               {"a title at the page's foot", "RESULTATS", 47, true, false}};
  for (const auto& k : cases) {
    const std::string& titre = k.titre;
    std::vector<printing::ListingLine> given(static_cast<size_t>(k.linesBefore), {"ligne", "@Arial@10@0@0@0@"});
    given.push_back({titre, "@Arial@72@1@0@1@"});
    given.push_back({"suite", "@Arial@10@0@0@0@"});
    const auto s = printing::ListingSection::ofLines(given);
    RecordingCanvas c;
    CadreRecord f;
    imprim_resultat(c, f, samplePageContext(1), s);
    EXPECT_EQ(operationsStarting(c, "page").size(), k.newPage ? 1u : 0u) << k.what;
    int lines = 0;
    for (const testing::RecordedText& t : testing::recordedTexts(c)) {
      if (t.text != titre && t.text != "ligne" && t.text != "suite") continue;
      ++lines;
      // The recording canvas's measures: 10 twips a point a character, 24 twips a point high.
      EXPECT_GE(t.x, f.Cadre_Gauche) << k.what << ": " << t.text;
      EXPECT_LE(t.x + static_cast<double>(t.text.size()) * t.size * 10, f.Cadre_Droite) << k.what << ": " << t.text;
      EXPECT_LE(t.y + t.size * 24, f.Cadre_Pied) << k.what << ": " << t.text;
      // The title whole, as its tag asks where it fits, smaller where it would not; the other
      // lines as their tags ask.
      if (t.text == titre) {
        EXPECT_TRUE(k.smaller ? t.size >= 5 && t.size < 72 : t.size == 72) << k.what << ": " << t.size;
      } else {
        EXPECT_EQ(t.size, 10) << k.what << ": " << t.text;
      }
      if (t.text == titre && k.newPage) {
        EXPECT_NEAR(t.y, f.Cadre_Entete, 0.001) << k.what;
      }
    }
    EXPECT_EQ(lines, k.linesBefore + 2) << k.what;
  }
}

}  // namespace
}  // namespace gelva::printing
