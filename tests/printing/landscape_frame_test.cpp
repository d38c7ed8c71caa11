/*
 * Runs the landscape page frame on a recording canvas and checks what it drew: the wording of the
 * title bands, the pen and font it leaves behind, and the room each text takes. Most tests go
 * through one helper that prepares the page and draws the frame, then search the recorded text,
 * where each printed string stands between bars, or compare it whole with a golden file. The last
 * test calls the title lookup directly, without a canvas.
 */
#include "printing/landscape_frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "printing/display_list.h"
#include "printing/page_context_fixture.h"
#include "printing/recording_canvas.h"

namespace gelva::printing {
namespace {

using testing::expectDisplayList;
using testing::samplePageContext;

// Orientation and centimetres are set before the frame is drawn, so the recorded positions are
// centimetres of a landscape page. Nothing here ends the document.
RecordingCanvas landscapePage(PageContext ctx) {
  RecordingCanvas c;
  c.setOrientation(Orientation::Landscape);
  c.setScaleMode(ScaleMode::Centimetres);
  Cadre_paysage(c, ctx);
  return c;
}

TEST(LandscapeFrame, WindaxelPageWithLongJobNumberAndComment) {
  auto ctx = samplePageContext(8);
  ctx.Numero_Affaire = "  A-2026-0457";  // 12 characters after the blanks: 10 kept, then trimmed
  ctx.Commentaire1 = std::string(20, 'x') + "éèêàùç" + std::string(34, 'y');  // 60 characters
  ctx.Utilisateur2 = "Contrôle externe";
  ctx.Numero_Figure = 7;
  auto c = landscapePage(ctx);
  expectDisplayList("landscape_frame_windaxel.txt", c.text());
  const std::string t = c.text();
  // The ten characters kept include the two leading blanks: "  A-2026-0" trims to "A-2026-0".
  EXPECT_NE(t.find("|Affaire n° A-2026-0|"), std::string::npos);
  // 20 + 6 + 13 = 39 characters remain. In UTF-8 the six accented letters take two bytes each, so
  // a cut counted in bytes would end elsewhere.
  EXPECT_NE(t.find("|" + std::string(20, 'x') + "éèêàùç" + std::string(13, 'y') + "|"), std::string::npos);
  EXPECT_NE(t.find("|Figure n° 7|"), std::string::npos);
  EXPECT_NE(t.find("|Bureau Études Sud - Contrôle externe|"), std::string::npos);
  EXPECT_EQ(t.find("Représentation graphique"), std::string::npos);
}

TEST(LandscapeFrame, FigureZeroPrintsTheLabelAloneAndOneAuthorHasNoDash) {
  auto c = landscapePage(samplePageContext(1));
  const std::string t = c.text();
  EXPECT_NE(t.find("|Figure n° |"), std::string::npos);
  // The " b " before the bar also pins the bold style.
  EXPECT_NE(t.find(" b |Bureau Études Sud|"), std::string::npos);
  EXPECT_NE(t.find("|Représentation graphique Calvorin|"), std::string::npos);
  // Leaves Arial 8, pen 1 wide, black.
  EXPECT_EQ(c.font, (FontSpec{"Arial", 8, false, false, false}));
  EXPECT_EQ(c.DrawWidth, 1);
  EXPECT_EQ(c.ForeColor, 0);
}

// Long authors, version, job number and comments: each text of the bands ends before the rule
// that closes its cell, in smaller type or cut.
TEST(LandscapeFrame, TextsOfTheBandsStayInTheirCells) {
  auto ctx = samplePageContext(1);
  ctx.Utilisateur1 = "Bureau d'études géotechniques et de structures du Grand Sud-Ouest";
  ctx.Utilisateur2 = "Service des fondations spéciales et des ouvrages d'art";
  ctx.Libelle_Version = "version 2.0.2 du 07/11/2005, édition de démonstration";
  ctx.Commentaire1 = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
  ctx.Numero_Affaire = "WWWWWWWWWW";
  const auto c = landscapePage(ctx);
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  // The cells of the bands, left edge to right rule, as fractions of the page.
  const struct {
    // On a page 29.7 cm wide the first cell runs from 2.5245 to 6.534 cm.
    double top, left, right;
  } cells[] = {{0.925, 0.085, 0.22}, {0.925, 0.22, 0.75}, {0.925, 0.75, 0.87}, {0.925, 0.87, 0.95},
               {0.06, 0.05, 0.35},   {0.06, 0.35, 0.65},  {0.06, 0.65, 0.95}};
  size_t checked = 0;
  for (const auto& t : testing::recordedTexts(c)) {
    for (const auto& cell : cells) {
      // The left edge belongs to the cell and the right one does not, so a text starting on a
      // shared rule counts for the right-hand cell only.
      if (std::abs(t.y - cell.top * H) > 1e-3 || t.x < cell.left * W || t.x >= cell.right * W) continue;
      RecordingCanvas measure;
      measure.setScaleMode(ScaleMode::Centimetres);
      measure.setOrientation(Orientation::Landscape);
      // The width is taken at the size and weight recorded for the text, in centimetres, so that
      // it can be added to t.x.
      measure.setFontSize(t.size);
      measure.setBold(t.style.find('b') != std::string::npos);
      EXPECT_LE(t.x + measure.TextWidth(t.text), cell.right * W) << t.text;
      ++checked;
    }
  }
  // Without this count the test would pass with nothing checked if the bands moved away from the
  // heights listed above.
  EXPECT_GE(checked, 7u);  // the caption and the authors share a cell
}

TEST(LandscapeFrame, GraphicTitleByModule) {
  const std::pair<int, const char*> cases[] = {
      {0, ""}, {1, "Représentation graphique Calvorin"}, {6, "Représentation graphique Sartovine"},
      {7, "Représentation graphique TarVelo"}, {8, ""}, {9, ""}};
  for (const auto& [module, title] : cases) EXPECT_EQ(graphicTitle(module), title) << module;
}

}  // namespace
}  // namespace gelva::printing
