/*
 * Checks the frame around a printed page by drawing it on a recording canvas and reading back the
 * operations as text. Most tests go through one helper, which fills a frame record, draws the
 * frame and then the heading block, and returns the canvas. The grid test draws the frame alone,
 * so that the heading adds no lines to its count. One page is compared whole with a stored display
 * list; the others search for single lines or texts.
 */
#include "printing/page_frame.h"

#include <gtest/gtest.h>

#include "printing/display_list.h"
#include "printing/page_context_fixture.h"
#include "printing/recording_canvas.h"

namespace gelva::printing {
namespace {

using testing::expectDisplayList;
using testing::hasOperation;
using testing::operationsStarting;
using testing::samplePageContext;

TEST(PrintTitle, OneTitlePerModuleAndNoneOutside) {
  const std::pair<int, const char*> cases[] = {
      {0, ""},
      {1, "GELVA - Calvorin"},
      {2, "GELVA - Dorima"},
      {3, "GELVA - Haliko"},
      {4, "GELVA - Joraven"},
      {5, "GELVA - Quendra"},
      {6, "GELVA - Sartovine"},
      {7, "GELVA - TarVelo"},
      {8, "GELVA - WindAxel"},
      {9, ""},
  };
  for (const auto& [module, title] : cases) EXPECT_EQ(Remplissage_Cadre(module), title) << module;
}

// One page frame as the table print draws it.
RecordingCanvas framedPage(int module, int quadrillage, int page, PageContext ctx) {
  RecordingCanvas c;
  CadreRecord f;
  // The record is filled completely before drawing: edges, grid switch, page number and title are
  // what the two calls below are given to work from.
  f.setPortraitEdges(c);
  f.Cadre_Quadrillage = quadrillage;
  f.Numero_Page = page;
  f.Titre_Cadre = Remplissage_Cadre(module);
  Imprime_Cadre_Page(c, f, ctx);
  specif3(c, f, ctx);
  return c;
}

TEST(PageFrame, TablePageMatchesItsDisplayList) {
  auto c = framedPage(1, 1, 12, samplePageContext(1));
  expectDisplayList("frame_table_page.txt", c.text());
}

TEST(PageFrame, GridHasFiftyOneRowsAndNineColumnsEndingOnTheRules) {
  RecordingCanvas c;
  CadreRecord f;
  f.setPortraitEdges(c);
  f.Cadre_Quadrillage = 1;
  Imprime_Cadre_Page(c, f, samplePageContext(1));
  auto thin = operationsStarting(c, "line ");
  // Keeps only lines of width 1, which leaves the heavier frame rules out of the count.
  std::erase_if(thin, [](const std::string& op) { return op.find(" w1 ") == std::string::npos; });
  // 51 rows, 9 columns, and the footer's vertical rule drawn in the grid's width.
  ASSERT_EQ(thin.size(), 51u + 9u + 1u);
  // The edges go through the recorder's own number format because the lines are compared as text.
  const std::string L = recordedNumber(f.Cadre_Gauche), R = recordedNumber(f.Cadre_Droite);
  const std::string P = recordedNumber(f.Cadre_Pied), E = recordedNumber(f.Cadre_Entete);
  EXPECT_EQ(thin[0], "line " + L + " " + E + " " + R + " " + E + " w1 s0 c000000");
  EXPECT_EQ(thin[50], "line " + L + " " + P + " " + R + " " + P + " w1 s0 c000000");
  // Rows come first, at 0 to 50, then the columns at 51 to 59, so 59 is the ninth column, on the
  // right edge.
  EXPECT_EQ(thin[59], "line " + R + " " + E + " " + R + " " + P + " w1 s0 c000000");
}

TEST(PageFrame, ListingPageHasNoGridAndAHeavyFooterRule) {
  auto c = framedPage(1, 0, 1, samplePageContext(1));
  for (const auto& op : operationsStarting(c, "line ")) EXPECT_NE(op.find(" w4 "), std::string::npos) << op;
}

TEST(PageFrame, PageNumberFileLineAndAuthorsAsGiven) {
  auto ctx = samplePageContext(7);
  auto c = framedPage(7, 0, 12, ctx);
  const std::string text = c.text();
  // The bars at both ends make the match cover the whole text: "|Page :120|" would not pass.
  EXPECT_NE(text.find("|Page :12|"), std::string::npos);
  EXPECT_NE(text.find("|Fichier de sauvegarde du Projet :  - 12/12/2026 - 17:45:00|"), std::string::npos);
  // The empty second author line prints nothing: one bold author text only.
  EXPECT_EQ(operationsStarting(c, "text").size(), 11u);
  // Blanks around the path are not printed. The empty path above leaves two spaces before the
  // dash, one from each side.
  ctx.Chemin_Projet = "  /home/ing/pont.gvx ";
  auto saved = framedPage(7, 0, 1, ctx);
  EXPECT_NE(saved.text().find("|Fichier de sauvegarde du Projet : /home/ing/pont.gvx - 12/12/2026"),
            std::string::npos);
}

TEST(PageFrame, HeadingShowsTheStudyOfModulesOneToEightOnly) {
  // 0 and 9 lie just outside the range: they lose the study title but keep the project number and
  // title.
  for (int module : {0, 1, 8, 9}) {
    auto c = framedPage(module, 0, 1, samplePageContext(module));
    const bool study = c.text().find("|Étude ") != std::string::npos;
    EXPECT_EQ(study, module >= 1 && module <= 8) << module;
    EXPECT_NE(c.text().find("|Numéro d'affaire : A-17|"), std::string::npos);
    EXPECT_NE(c.text().find("|Pont de la Vère|"), std::string::npos);
  }
}

}  // namespace
}  // namespace gelva::printing
