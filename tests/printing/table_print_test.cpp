#include "printing/table_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "printing/display_list.h"
#include "printing/page_context_fixture.h"
#include "printing/recording_canvas.h"
#include "base/number_forms.h"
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
  // Page 1 rules its 50 rows; page 2 only the headings' row and row 50's, no empty rows after.
  size_t rules1 = 0, rules2 = 0;
  second = false;
  for (const auto& op : c.operations()) {
    if (op == "page") second = true;
    const auto n = testing::operationNumbers(op);
    const bool horizontal = op.rfind("line ", 0) == 0 && op.find(" w1 ") != std::string::npos && n[1] == n[3];
    if (horizontal) (second ? rules2 : rules1)++;
  }
  EXPECT_EQ(rules1, 51u);
  EXPECT_EQ(rules2, 3u);
  EXPECT_EQ(f.Cadre_Quadrillage, 0);
  EXPECT_EQ(f.Numero_Page, 2);
}

// The rules of the columns of the first page, left edge to right edge: from the top of the
// printing area down.
std::vector<double> columnRules(const RecordingCanvas& c, const CadreRecord& f) {
  std::vector<double> x;
  for (const std::string& op : operationsStarting(c, "line ")) {
    if (op == "page") break;
    const auto n = testing::operationNumbers(op);
    if (n.size() >= 4 && n[0] == n[2] && std::abs(n[1] - f.Cadre_Entete) < 1e-3 && n[3] > n[1]) x.push_back(n[0]);
  }
  return x;
}

// The texts between the page's heading and its footer, on its first page.
std::vector<testing::RecordedText> tableTexts(const RecordingCanvas& c, const CadreRecord& f) {
  std::vector<testing::RecordedText> out;
  for (const auto& t : recordedTexts(c))
    if (t.y >= f.Cadre_Ligne && t.y < f.Cadre_Pied) out.push_back(t);
  return out;
}

TEST(TablePrint, DorimaJoinsItsFirstTwoColumnsAtTheLeft) {
  RecordingCanvas c;
  CadreRecord f;
  GridTexts g = {{"", "", ""}, {" 1 ", " 2.5 ", "7"}};
  Imprim_Tableau(c, f, samplePageContext(2), g, {"a", "b", "c"}, 1);
  expectDisplayList("table_dorima_join.txt", c.text());
  // Two printed columns: the joined cell at the left of the first, column 2 centred in the
  // second, each under its heading.
  const auto rules = columnRules(c, f);
  ASSERT_EQ(rules.size(), 3u);
  const auto texts = tableTexts(c, f);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "a");
  EXPECT_EQ(texts[1].text, "b");
  EXPECT_EQ(texts[2].text, "1|2.5");
  EXPECT_LT(texts[2].x - rules[0], 0.02 * (rules[2] - rules[0]));
  EXPECT_EQ(texts[3].text, "7");
  EXPECT_NEAR(texts[3].x + c.TextWidth("7") / 2, (rules[1] + rules[2]) / 2, 1e-3);
}

// One size for the whole table, the page's when everything fits; each column as wide as its
// widest text, no column left empty, each text trimmed and centred within its rules.
TEST(TablePrint, OneSizeForTheTableAndColumnsAsWideAsTheirTexts) {
  struct Case {
    const char* what;
    GridTexts grid;
    std::vector<std::string> headings;
    size_t columns;
    bool smaller;
  };
  const std::string wide(30, '8'), wider(70, '8');
  const Case cases[] = {
      {"a wide value widens its column", {{"", "", ""}, {"-10.25", wide, "-10.25"}},
       {"z (m)", "QELScqp (kN) au pas de calcul", "Qs"}, 3, false},
      {"values too wide together take one smaller size", {{"", "", ""}, {wider, wider, "1"}}, {"a", "b", "c"}, 3, true},
      {"an empty column prints nothing", {{"", "", "", ""}, {"1", "  ", "3", ""}, {"2", "", "4", ""}},
       {"a", "", "c", ""}, 2, false},
      {"cells trimmed", {{"", ""}, {"12  ", "x"}}, {}, 2, false},
  };
  for (const Case& k : cases) {
    RecordingCanvas c;
    CadreRecord f;
    Imprim_Tableau(c, f, samplePageContext(8), k.grid, k.headings, 1);
    const auto rules = columnRules(c, f);
    ASSERT_EQ(rules.size(), k.columns + 1) << k.what;
    EXPECT_NEAR(rules.front(), f.Cadre_Gauche, 1e-3) << k.what;
    EXPECT_NEAR(rules.back(), f.Cadre_Droite, 1e-3) << k.what;
    std::optional<double> size;
    for (const auto& t : tableTexts(c, f)) {
      EXPECT_EQ(t.text, Trim(t.text)) << k.what;
      if (!size) size = t.size;
      EXPECT_EQ(t.size, *size) << k.what << ": " << t.text;
      const double saved = c.font.size;
      c.setFontSize(t.size);
      const double width = c.TextWidth(t.text);
      c.setFontSize(saved);
      const auto column = std::upper_bound(rules.begin(), rules.end(), t.x);
      ASSERT_TRUE(column != rules.begin() && column != rules.end()) << k.what << ": " << t.text;
      EXPECT_LE(t.x + width, *column + 1e-3) << k.what << ": " << t.text;
      EXPECT_NEAR(t.x + width / 2, (*column + *(column - 1)) / 2, 0.01) << k.what << ": " << t.text;
    }
    ASSERT_TRUE(size) << k.what;
    EXPECT_EQ(*size < 10, k.smaller) << k.what << ": " << *size;
  }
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
