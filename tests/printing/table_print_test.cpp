#include "printing/table_print.h"

#include <gtest/gtest.h>

#include "printing/display_list.h"
#include "printing/page_context_fixture.h"
#include "printing/recording_canvas.h"
#include "translation/heading_template.h"

namespace gelva::printing {
namespace {

using testing::expectDisplayList;
using testing::operationsStarting;
using testing::recordedTexts;
using testing::samplePageContext;

GridTexts grid(int dataRows, int columns) {
  GridTexts g(static_cast<size_t>(dataRows + 1));
  for (int c = 0; c < columns; ++c) g[0].push_back("H" + std::to_string(c));
  for (int r = 1; r <= dataRows; ++r)
    for (int c = 0; c < columns; ++c) g[static_cast<size_t>(r)].push_back(" " + std::to_string(r) + "." + std::to_string(c));
  return g;
}

TEST(TablePrint, TemplateByModuleTableAndDesignCode) {
  struct Case {
    int module, table, code;
    const char* name;
  };
  const Case cases[] = {
      {1, 1, 0, "cvrres1.txt"}, {1, 2, 0, "cvrres2.txt"}, {2, 1, 0, "drmres2.txt"}, {2, 2, 0, ""},
      {3, 1, 0, "hlkres1.txt"}, {3, 2, 0, "hlkres3.txt"}, {4, 1, 0, "jrvres1.txt"}, {5, 1, 0, ""},
      {6, 1, 0, "szores2.txt"}, {7, 1, 0, "tvqres1.txt"}, {8, 1, 0, "wdxres2.txt"}, {8, 1, 1, "wdxres4.txt"},
      {8, 1, 7, "wdxres4.txt"}, {8, 2, 1, ""},          {0, 1, 0, ""},            {9, 1, 0, ""},
  };
  for (const auto& k : cases) EXPECT_EQ(lefichier(k.module, k.table, k.code), k.name) << k.module << "/" << k.table;
}

TEST(TablePrint, FiftyDataRowsTakeTwoPagesEachFramedOnce) {
  RecordingCanvas c;
  CadreRecord f;
  f.Titre_Cadre = Remplissage_Cadre(1);
  auto ctx = samplePageContext(1);
  Imprim_Tableau(c, f, ctx, grid(50, 3), {" Profondeur ", "Tassement", "Contrainte"}, 1);
  c.EndDoc();
  expectDisplayList("table_calvorin_two_pages.txt", c.text());
  EXPECT_EQ(operationsStarting(c, "text ").size() > 0, true);
  // One frame a page, numbered 1 and 2; row 50 sits in slot 1 of page 2, under the headings.
  const auto pages = operationsStarting(c, "page");
  ASSERT_EQ(pages.size(), 1u);
  size_t page1 = 0, page2 = 0;
  bool second = false;
  for (const auto& op : c.operations()) {
    if (op == "page") second = true;
    if (op.find("|Page :") != std::string::npos) (second ? page2 : page1)++;
  }
  EXPECT_EQ(page1, 1u);
  EXPECT_EQ(page2, 1u);
  EXPECT_EQ(f.Cadre_Quadrillage, 0);
  EXPECT_EQ(f.Numero_Page, 2);
}

TEST(TablePrint, DorimaJoinsItsFirstTwoColumnsAtTheLeft) {
  RecordingCanvas c;
  CadreRecord f;
  GridTexts g = {{"", "", ""}, {" 1 ", " 2.5 ", "7"}};
  Imprim_Tableau(c, f, samplePageContext(2), g, {"a", "b", "c"}, 1);
  expectDisplayList("table_dorima_join.txt", c.text());
  const auto cells = operationsStarting(c, "text ");
  // The last two texts: the joined cell at L + width of "." and column 2 centred in slot 1.
  ASSERT_GE(cells.size(), 2u);
  const std::string joined = cells[cells.size() - 2];
  EXPECT_EQ(joined.substr(0, joined.find(' ', 5)), "text " + recordedNumber(f.Cadre_Gauche + c.TextWidth(".")));
  EXPECT_NE(joined.find("|1|2.5|"), std::string::npos);
  const double slot1 = f.Cadre_Marge + 1.5 * f.Pas_Colonnes - c.TextWidth("7") / 2;
  EXPECT_EQ(cells.back().substr(0, cells.back().find(' ', 5)), "text " + recordedNumber(slot1));
}

TEST(TablePrint, CellsCentreOnTheirWidthAsStoredAndPrintTrimmed) {
  RecordingCanvas c;
  CadreRecord f;
  GridTexts g = {{"", ""}, {"12  ", "x"}};
  Imprim_Tableau(c, f, samplePageContext(1), g, {}, 1);
  const auto cells = operationsStarting(c, "text ");
  const double x = f.Cadre_Marge + f.Pas_Colonnes / 2 - c.TextWidth("12  ") / 2;
  EXPECT_EQ(cells[cells.size() - 2].substr(0, cells[cells.size() - 2].find(" |")),
            "text " + recordedNumber(x) + " " + recordedNumber(f.Cadre_Ligne + f.Pas_Lignes) + " Arial 10 -");
  EXPECT_NE(cells[cells.size() - 2].find("|12|"), std::string::npos);
}

// A value wider than its column takes a smaller size, just enough to stand within the column's
// rules, and the headings all take the size the widest needs; a value that fits keeps the
// table's size.
TEST(TablePrint, TextsWiderThanTheirColumnShrinkWithinIt) {
  RecordingCanvas c;
  CadreRecord f;
  const std::string wide(30, '8');
  GridTexts g = {{"", "", ""}, {"-10.25", wide, "-10.25"}};
  Imprim_Tableau(c, f, samplePageContext(8), g, {"z (m)", "QELScqp (kN) au pas de calcul", "Qs"}, 1);
  int cells = 0;
  for (const auto& t : recordedTexts(c)) {
    if (t.y < f.Cadre_Ligne) continue;  // the frame's heading
    if (t.y >= f.Cadre_Pied) continue;  // its footer
    const int k = static_cast<int>((t.x - f.Cadre_Gauche) / f.Pas_Colonnes);
    const double left = f.Cadre_Gauche + k * f.Pas_Colonnes;
    const double saved = c.font.size;
    c.setFontSize(t.size);
    const double width = c.TextWidth(t.text);
    c.setFontSize(saved);
    EXPECT_GE(t.x, left) << t.text;
    EXPECT_LE(t.x + width, left + f.Pas_Colonnes) << t.text;
    const bool heading = t.y < f.Cadre_Ligne + f.Pas_Lignes / 2;
    if (heading) EXPECT_LT(t.size, 10) << t.text;
    else EXPECT_EQ(t.size == 10, t.text == "-10.25") << t.text << " at " << t.size;
    ++cells;
  }
  EXPECT_EQ(cells, 6);
}

}  // namespace
}  // namespace gelva::printing

namespace gelva::printing {
namespace {

// The print templates GELVA ships for the tables no module ships one for: one heading a
// printed column.
TEST(TablePrint, ShippedTemplatesHeadEveryPrintedColumn) {
  const std::pair<const char*, size_t> cases[] = {
      {"drmres2.txt", 8}, {"hlkres3.txt", 3}, {"szores2.txt", 8}, {"tvqres1.txt", 8}};
  for (const auto& [name, columns] : cases) {
    const auto h = translation::readHeadingTemplate(std::filesystem::path(GELVA_DATA_DIR) / "modules" / "Francais" / name);
    EXPECT_FALSE(h.error) << name;
    EXPECT_EQ(h.headings.size(), columns) << name;
  }
}

}  // namespace
}  // namespace gelva::printing
