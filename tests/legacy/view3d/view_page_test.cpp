#include "legacy/view3d/view_page.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "printing/display_list.h"
#include "printing/page_context_fixture.h"
#include "printing/recording_canvas.h"

namespace gelva::legacy {
namespace {

using printing::RecordingCanvas;
using testing::operationsStarting;
using testing::samplePageContext;

// The scene as a marker per pass, so the order of the page's steps shows in the display list.
DessinScene markedScene(std::vector<std::pair<double, double>>& halves) {
  // The scene keeps a reference to halves, so the vector has to outlive each page call that uses
  // the scene.
  return [&halves](printing::Canvas& c, int passe, double demiLargeur, double demiHauteur) {
    halves.emplace_back(demiLargeur, demiHauteur);
    c.PrintAt(0, 0, "scene " + std::to_string(passe));
  };
}

std::vector<std::string> texts(const RecordingCanvas& c) {
  std::vector<std::string> out;
  // Keeps the record from its first bar on: "text 0 0 Arial 8 - |scene 2|" becomes "|scene 2|". A
  // record without a bar would make substr throw.
  for (const std::string& op : operationsStarting(c, "text")) out.push_back(op.substr(op.find('|')));
  return out;
}

bool hasText(const RecordingCanvas& c, const std::string& t) {
  // The bars on both sides force a match of the whole text, so a cut or a trailing blank counts:
  // "Figure n° " does not match "Figure n° 12".
  const auto all = texts(c);
  return std::find(all.begin(), all.end(), "|" + t + "|") != all.end();
}

size_t indexOf(const RecordingCanvas& c, const std::string& prefix) {
  const auto& ops = c.operations();
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].rfind(prefix, 0) == 0) return i;
  // A missing operation ranks after the last one, so an expectation that it comes before another
  // fails.
  return ops.size();
}

TEST(PerspectivePages, ThePrintedPageDrawsTheSceneTwiceThenFramesIt) {
  struct Case {
    int module;
    int16_t figure;
    std::string user2;
    std::string figureText, authors, study, title;
  };
  // Figure 0 leaves the label alone, while -4 is printed. A second user made of blanks counts as
  // none; " Contrôle " is trimmed and joined with " - ". Module 9 has no study line.
  const Case cases[] = {
      {8, 0, "", "Figure n° ", "Bureau Études Sud", "Étude 8", ""},
      {9, 12, "  ", "Figure n° 12", "Bureau Études Sud", "", ""},
      {3, -4, " Contrôle ", "Figure n° -4", "Bureau Études Sud - Contrôle", "Étude 3",
       "Représentation graphique Haliko"},
  };
  for (const Case& k : cases) {
    auto ctx = samplePageContext(k.module);
    ctx.Numero_Figure = k.figure;
    ctx.Utilisateur2 = k.user2;
    ctx.Libelle_Version = "v2.0.2 du 07/11/2005";
    RecordingCanvas c;
    std::vector<std::pair<double, double>> halves;
    imprimePerspective(c, ctx, markedScene(halves));
    ASSERT_EQ(c.operations().front(), "orientation landscape");
    // Two passes, at the page's middle, before anything of the frame.
    ASSERT_EQ(halves.size(), 2u);
    // Exact comparison of doubles works here because both sides halve the same scale values.
    EXPECT_EQ(halves[0], std::make_pair(c.ScaleWidth() / 2, c.ScaleHeight() / 2));
    EXPECT_LT(indexOf(c, "text 0 0 Arial 8 - |scene 2|"), indexOf(c, "box"));
    EXPECT_EQ(operationsStarting(c, "box").size(), 4u);
    EXPECT_LT(indexOf(c, "box"), indexOf(c, "line"));
    EXPECT_TRUE(hasText(c, k.figureText)) << k.module;
    EXPECT_TRUE(hasText(c, k.authors)) << k.module;
    EXPECT_TRUE(hasText(c, "GELVA - v2.0.2 du 07/11/2005")) << "the version is printed whole";
    EXPECT_TRUE(hasText(c, "Affaire n° A-17"));
    EXPECT_TRUE(hasText(c, "Fichier de sauvegarde du Projet : "));
    EXPECT_FALSE(hasText(c, printing::kNomFabricant));
    if (k.study.empty()) {
      EXPECT_FALSE(hasText(c, "Étude 9"));
    } else {
      EXPECT_TRUE(hasText(c, k.study)) << k.module;
    }
    // With an empty title this looks for "||", so it also requires that the page prints no empty
    // text in its place.
    EXPECT_EQ(hasText(c, k.title), !k.title.empty()) << k.module;
    // The printed page ends its own document, as its last operation; the preview below must end
    // none.
    EXPECT_EQ(c.documents(), 1);
    EXPECT_EQ(c.operations().back(), "enddoc");
  }
}

TEST(PerspectivePages, ThePreviewPageUsesItsOwnBandsAndSizes) {
  auto ctx = samplePageContext(1);
  ctx.Numero_Affaire = "  1234567890XYZ";
  ctx.Numero_Figure = 12;
  ctx.Libelle_Version = "v2.0.2 du 07/11/2005";
  ctx.Chemin_Projet = " /projets/pont.gvx ";
  RecordingCanvas c;
  // The preview is given a canvas already in landscape and centimetres, whereas the printed page
  // sets landscape itself.
  c.setOrientation(printing::Orientation::Landscape);
  c.setScaleMode(printing::ScaleMode::Centimetres);
  std::vector<std::pair<double, double>> halves;
  pageApercuScene(c, ctx, markedScene(halves));
  EXPECT_EQ(halves.size(), 2u);
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  // The top margin is blanked down to the header band's lower edge.
  EXPECT_EQ(operationsStarting(c, "box")[1], "box 0 0 " + printing::recordedNumber(W) + " " +
                                                 printing::recordedNumber(0.085 * H) + " cFFFFFF");
  // The blanks around w1 keep a width such as w10 from passing.
  for (const std::string& line : operationsStarting(c, "line")) EXPECT_NE(line.find(" w1 "), std::string::npos) << line;
  // The preview keeps five characters of the version, "v2.0.", where the printed page shows it
  // whole.
  EXPECT_TRUE(hasText(c, "GELVA - v2.0."));
  // Blanks are trimmed before the cut to eight characters; cutting first would leave "123456".
  EXPECT_TRUE(hasText(c, "Affaire: 12345678"));
  EXPECT_TRUE(hasText(c, "Figure: 12"));
  EXPECT_TRUE(hasText(c, "Représentation graphique Calvorin"));
  EXPECT_TRUE(hasText(c, "Fichier de sauvegarde du Projet : /projets/pont.gvx"));
  // The scene's markers are left out because they are not texts of the page; the others must be in
  // size 7.
  for (const std::string& t : operationsStarting(c, "text"))
    if (t.find("|scene") == std::string::npos) {
      EXPECT_NE(t.find(" Arial 7 "), std::string::npos) << t;
    }
  EXPECT_EQ(c.documents(), 0);
}

}  // namespace
}  // namespace gelva::legacy
