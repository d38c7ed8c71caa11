#include "printing/landscape_frame.h"

#include <gtest/gtest.h>

#include "printing/display_list.h"
#include "printing/page_context_fixture.h"
#include "printing/recording_canvas.h"

namespace gelva::printing {
namespace {

using testing::expectDisplayList;
using testing::samplePageContext;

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
  EXPECT_NE(t.find("|Affaire n° A-2026-0|"), std::string::npos);
  EXPECT_NE(t.find("|" + std::string(20, 'x') + "éèêàùç" + std::string(13, 'y') + "|"), std::string::npos);
  EXPECT_NE(t.find("|Figure n° 7|"), std::string::npos);
  EXPECT_NE(t.find("|Bureau Études Sud - Contrôle externe|"), std::string::npos);
  EXPECT_EQ(t.find("Représentation graphique"), std::string::npos);
}

TEST(LandscapeFrame, FigureZeroPrintsTheLabelAloneAndOneAuthorHasNoDash) {
  auto c = landscapePage(samplePageContext(1));
  const std::string t = c.text();
  EXPECT_NE(t.find("|Figure n° |"), std::string::npos);
  EXPECT_NE(t.find(" b |Bureau Études Sud|"), std::string::npos);
  EXPECT_NE(t.find("|Représentation graphique Calvorin|"), std::string::npos);
  // Leaves Arial 8, pen 1 wide, black.
  EXPECT_EQ(c.font, (FontSpec{"Arial", 8, false, false, false}));
  EXPECT_EQ(c.DrawWidth, 1);
  EXPECT_EQ(c.ForeColor, 0);
}

TEST(LandscapeFrame, GraphicTitleByModule) {
  const std::pair<int, const char*> cases[] = {
      {0, ""}, {1, "Représentation graphique Calvorin"}, {6, "Représentation graphique Sartovine"},
      {7, "Représentation graphique TarVelo"}, {8, ""}, {9, ""}};
  for (const auto& [module, title] : cases) EXPECT_EQ(graphicTitle(module), title) << module;
}

}  // namespace
}  // namespace gelva::printing
