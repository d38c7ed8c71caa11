#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "scene3d/scene_builders.h"
#include "scene3d/view_fit.h"

using namespace gelva;
using namespace gelva::scene3d;

namespace {

// A builder that stores `polylignes` two-point polylines, every point labelled with `nom`.
SceneBuilder builderDe(const std::string& nom, int polylignes) {
  return [=](Scene3D& s, const LegendesScene&) {
    for (int i = 0; i < polylignes; ++i) {
      s.ajoutePolyligne({pointScene(i, 0, 0, QBColor(1), nom), pointScene(i, 1, 0, QBColor(1), nom)});
    }
  };
}

SceneBuilders troisModules() {
  SceneBuilders b;
  b.enregistre(1, builderDe("calvorin", 3));
  b.enregistre(4, builderDe("joraven", 1));
  b.enregistre(8, builderDe("windaxel", 2));
  return b;
}

}  // namespace

TEST(SceneRebuild, RunsOnlyTheCurrentModulesBuilder) {
  struct Case {
    int module;
    int polylignes;
    std::string libelle;
  } cases[] = {
      {1, 3, "calvorin"}, {4, 1, "joraven"}, {8, 2, "windaxel"},
      {2, 0, ""},  // no builder registered
      {9, 0, ""},  // combination charts
      {0, 0, ""},  // no module yet
  };
  const SceneBuilders builders = troisModules();
  for (const auto& c : cases) {
    Scene3D s;
    construit_scene(s, builders, c.module, {});
    EXPECT_EQ(s.Scene_Nb_Polylignes(), c.polylignes) << c.module;
    EXPECT_EQ(s.Scene_Libelle(1), c.libelle) << c.module;
  }
}

TEST(SceneRebuild, RegistrationIsLimitedToTheEightModules) {
  SceneBuilders b;
  EXPECT_FALSE(b.enregistre(0, builderDe("x", 1)));
  EXPECT_FALSE(b.enregistre(9, builderDe("x", 1)));
  EXPECT_TRUE(b.enregistre(3, builderDe("x", 1)));
  EXPECT_NE(b.builder(3), nullptr);
  EXPECT_TRUE(b.enregistre(3, nullptr));
  EXPECT_EQ(b.builder(3), nullptr);
}

TEST(SceneRebuild, SmallSceneAfterLargeKeepsNothingOfTheOld) {
  const SceneBuilders builders = troisModules();
  Scene3D s;
  construit_scene(s, builders, 1, {});
  construit_scene(s, builders, 4, {});
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 1);
  EXPECT_EQ(s.Scene_Dernier_Point(), 2);
  EXPECT_EQ(s.Scene_Nb_Points(2), 0);
  EXPECT_FALSE(s.Scene_X(3).has_value());
  EXPECT_EQ(s.Scene_Libelle(3), "");
}

// A fault in a builder is not hidden by the rebuild; what the builder stored stays.
TEST(SceneRebuild, AFailingBuilderKeepsWhatItStored) {
  SceneBuilders b;
  b.enregistre(7, [](Scene3D& s, const LegendesScene&) {
    s.ajoutePolyligne({pointScene(0, 0, 0, 0), pointScene(1, 0, 0, 0)});
    throw std::invalid_argument("not a number");
  });
  Scene3D s;
  EXPECT_THROW(construit_scene(s, b, 7, {}), std::invalid_argument);
  EXPECT_EQ(s.Scene_Nb_Polylignes(), 1);
  EXPECT_EQ(s.Scene_Dernier_Point(), 2);
}

namespace {

// The window's side of a rebuild, with the view it keeps.
class FenetreEssai : public SceneWindow {
 public:
  explicit FenetreEssai(const Scene3D& scene) : scene_(scene) {}
  LegendesScene legendes() const override { return legendes_; }
  void MAJ_3D(bool MAJ_echelle) override {
    appels.push_back(MAJ_echelle);
    polylignesVues = scene_.Scene_Nb_Polylignes();
    if (MAJ_echelle) mise_echelle(vue, scene_, image);
  }

  LegendesScene legendes_;
  TailleImage image{800, 400};
  VueScene vue = vueInitiale(image);
  std::vector<bool> appels;
  int polylignesVues = -1;

 private:
  const Scene3D& scene_;
};

}  // namespace

TEST(SceneRebuild, RebuildsWithTheWindowsLegendsThenNotifiesIt) {
  SceneBuilders b;
  bool couchesVues = false;
  b.enregistre(2, [&](Scene3D& s, const LegendesScene& l) {
    couchesVues = l.couches;
    s.ajoutePolyligne({pointScene(0, 0, 0, QBColor(1)), pointScene(10, 0, 20, QBColor(1))});
  });
  Scene3D s;
  FenetreEssai f(s);
  f.legendes_.couches = true;
  actualise_3D(false, s, b, 2, f);
  EXPECT_TRUE(couchesVues);
  EXPECT_EQ(f.polylignesVues, 1);  // the window draws the rebuilt scene

  // Without refit the user's view stays; with it the angles go back and the view is fitted.
  f.vue.Angle_X = 12;
  f.vue.echelle.ScaleHeight = 77;
  actualise_3D(false, s, b, 2, f);
  EXPECT_EQ(f.vue.Angle_X, 12);
  EXPECT_EQ(f.vue.echelle.ScaleHeight, 77);
  actualise_3D(true, s, b, 2, f);
  EXPECT_EQ(f.vue.Angle_X, -53);
  EXPECT_EQ(f.vue.Angle_Y, -37);
  EXPECT_NE(f.vue.echelle.ScaleHeight, 77);
  // The first drawing of a model fits the view, though no refit was asked.
  EXPECT_EQ(f.appels, (std::vector<bool>{true, false, true}));
}

// A model that appears where the scene had nothing to fit (a new study's first "Valider") is
// fitted; a change of a model already drawn keeps the user's view, and so does a rebuild that
// leaves the scene empty.
TEST(SceneRebuild, AModelAppearingInAnEmptySceneIsFitted) {
  struct Case {
    const char* name;
    bool avant, apres;  // a dark-blue model before and after the rebuild
    bool refit;
  } cases[] = {
      {"empty to drawn", false, true, true},
      {"drawn to drawn", true, true, false},
      {"drawn to empty", true, false, false},
      {"empty to empty", false, false, false},
  };
  for (const auto& c : cases) {
    bool dessine = c.avant;
    SceneBuilders b;
    b.enregistre(8, [&dessine](Scene3D& s, const LegendesScene&) {
      // Axes alone (black) do not count for the fit; the soil block (dark blue) does.
      s.ajoutePolyligne({pointScene(0, 0, 0, QBColor(0)), pointScene(1, 0, 0, QBColor(0))});
      if (dessine) s.ajoutePolyligne({pointScene(0, 0, 0, QBColor(1)), pointScene(10, 0, 20, QBColor(1))});
    });
    Scene3D s;
    FenetreEssai f(s);
    construit_scene(s, b, 8, {});
    dessine = c.apres;
    actualise_3D(false, s, b, 8, f);
    EXPECT_EQ(f.appels, std::vector<bool>{c.refit}) << c.name;
  }
}
