#include "calc/calvorin/disposition_plan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/number_forms.h"
#include "calc/calvorin/plan_ligne_cercle.h"

namespace gelva::calvorin {
namespace {

// Texts 7 units a character and 12 high, as a small type would print them.
const MesureTexte kMesure = [](const std::string& t) { return std::pair{7.0 * static_cast<double>(t.size()), 12.0}; };
const Rectangle kBoite{0, 0, 600, 400};

// A plan of `n` by `m` points `pas` metres apart, each labelled with a settlement.
Plan grille(int n, int m, double pas) {
  Plan p;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) p.points.push_back({static_cast<float>(i * pas), static_cast<float>(j * pas), 33, "-1.23E-02", 0});
  return p;
}

bool dans(const Rectangle& r, const Rectangle& cadre) {
  return r.x >= cadre.x - 1e-9 && r.y >= cadre.y - 1e-9 && r.x + r.largeur <= cadre.x + cadre.largeur + 1e-9 &&
         r.y + r.hauteur <= cadre.y + cadre.hauteur + 1e-9;
}

// Points 2 m apart on plans of a few metres to a hundred: no label lies over another or over
// another point's mark, and each stays in the frame.
TEST(DispositionPlan, LabelsStandClearOfEachOtherAndOfThePoints) {
  const struct {
    int n, m;
    double pas;
  } cas[] = {{5, 1, 2}, {3, 3, 2}, {6, 2, 2}, {2, 2, 20}};
  for (const auto& c : cas) {
    const Plan plan = grille(c.n, c.m, c.pas);
    const DispositionPlan d = disposePlan(plan, kBoite, kMesure, 3, 0, 1);
    ASSERT_EQ(d.libelles.size(), plan.points.size());
    for (size_t i = 0; i < plan.points.size(); ++i) {
      SCOPED_TRACE(std::to_string(c.n) + "x" + std::to_string(c.m) + " point " + std::to_string(i));
      const Rectangle& r = d.libelles[i];
      EXPECT_TRUE(dans(r, d.cadre));
      for (size_t k = 0; k < plan.points.size(); ++k) {
        if (k == i) continue;
        EXPECT_FALSE(r.recouvre(d.libelles[k])) << "label " << k;
        const auto [px, py] = d.cadrage.position(plan.points[k]);
        EXPECT_FALSE(r.recouvre({px - 3, py - 3, 6, 6})) << "mark " << k;
      }
    }
  }
}

// With bubbles, a label keeps out of every bubble, its own one included.
TEST(DispositionPlan, LabelsKeepOutOfTheBubbles) {
  Plan plan = grille(4, 2, 2);
  for (size_t i = 0; i < plan.points.size(); ++i) plan.points[i].bulle = 0.01F * static_cast<float>(i + 1);
  constexpr double kRayon = 20;
  const DispositionPlan d = disposePlan(plan, kBoite, kMesure, 3, kRayon, 1);
  EXPECT_DOUBLE_EQ(rayonBulle(plan, plan.points.back(), kRayon), kRayon);
  for (size_t i = 0; i < plan.points.size(); ++i)
    for (size_t k = 0; k < plan.points.size(); ++k) {
      const auto [px, py] = d.cadrage.position(plan.points[k]);
      const double r = rayonBulle(plan, plan.points[k], kRayon);
      EXPECT_FALSE(d.libelles[i].recouvre({px - r, py - r, 2 * r, 2 * r})) << "label " << i << ", bubble " << k;
    }
}

// Both axes graduated at round values, at the one scale of the plan: a metre is as long across
// as up, and the ticks stand where their values lie.
TEST(DispositionPlan, AxesAtOneScaleWithTheirValues) {
  Plan plan = grille(3, 2, 10);  // 20 m across, 10 m up
  const DispositionPlan d = disposePlan(plan, kBoite, kMesure, 3, 0, 1);
  ASSERT_GE(d.x.size(), 2u);
  ASSERT_GE(d.y.size(), 2u);
  auto valeur = [](const Graduation& g) { return Val(g.texte); };
  const double parMetreX = (d.x[1].position - d.x[0].position) / (valeur(d.x[1]) - valeur(d.x[0]));
  const double parMetreY = (d.y[0].position - d.y[1].position) / (valeur(d.y[1]) - valeur(d.y[0]));
  EXPECT_NEAR(parMetreX, d.cadrage.echelle, 1e-9);
  EXPECT_NEAR(parMetreY, d.cadrage.echelle, 1e-9);
  // The point at (20, 10) lies where the axes put 20 and 10.
  const auto [px, py] = d.cadrage.position(plan.points.back());
  EXPECT_NEAR(px, d.x[0].position + (20 - valeur(d.x[0])) * parMetreX, 1e-6);
  EXPECT_NEAR(py, d.y[0].position - (10 - valeur(d.y[0])) * parMetreY, 1e-6);
  for (const auto& g : d.x) EXPECT_TRUE(g.position >= d.cadre.x - 1e-9 && g.position <= d.cadre.x + d.cadre.largeur + 1e-9);
  for (const auto& g : d.y) EXPECT_TRUE(g.position >= d.cadre.y - 1e-9 && g.position <= d.cadre.y + d.cadre.hauteur + 1e-9);
}

TEST(DispositionPlan, OnePointHasAxesAndItsLabel) {
  Plan plan;
  plan.points = {{5, 5, 33, "-2.00E-03", 0}};
  const DispositionPlan d = disposePlan(plan, kBoite, kMesure, 3, 0, 1);
  EXPECT_FALSE(d.x.empty());
  EXPECT_FALSE(d.y.empty());
  EXPECT_TRUE(dans(d.libelles[0], d.cadre));
}

// Each label stands where it reads as its own point's: beside it, its middle nearer to its own
// mark or bubble than to any other; or, where the points crowd, away from it with a line from
// the label to its own point that passes clear of every other mark. The plan is laid out once,
// in the box both the window and the page draw it from.
TEST(DispositionPlan, EachLabelReadsAsItsOwnPoints) {
  for (const bool bulles : {false, true}) {
    SCOPED_TRACE(bulles ? "bubbles" : "marks");
    const Plan plan = testing::planLigneEtCercle(bulles);
    const DispositionPlan d = planDeReference(plan);
    ASSERT_EQ(d.renvois.size(), plan.points.size());
    auto centre = [&](size_t k) { return d.cadrage.position(plan.points[k]); };
    auto rayon = [&](size_t k) { return std::max(kMarquePlan, rayonBulle(plan, plan.points[k], kRayonBullePlan)); };
    size_t renvois = 0;
    for (size_t i = 0; i < plan.points.size(); ++i) {
      const Rectangle& r = d.libelles[i];
      EXPECT_TRUE(dans(r, d.cadre)) << i;
      const auto [xi, yi] = centre(i);
      if (const auto& s = d.renvois[i]) {
        ++renvois;
        // The line runs from the label's edge to its own point's mark.
        EXPECT_TRUE(std::abs(s->y1 - r.y) < 1e-9 || std::abs(s->y1 - (r.y + r.hauteur)) < 1e-9) << i;
        EXPECT_NEAR(std::hypot(s->x2 - xi, s->y2 - yi), rayon(i), 1e-9) << i;
        for (size_t k = 0; k < plan.points.size(); ++k) {
          if (k == i) continue;
          const auto [xk, yk] = centre(k);
          // Sampled along the line: never over another mark.
          for (int t = 0; t <= 20; ++t) {
            const double x = s->x1 + (s->x2 - s->x1) * t / 20, y = s->y1 + (s->y2 - s->y1) * t / 20;
            EXPECT_GT(std::hypot(x - xk, y - yk), rayon(k)) << "line of " << i << " over mark " << k;
          }
        }
        continue;
      }
      const double mx = r.x + r.largeur / 2, my = r.y + r.hauteur / 2;
      const double propre = std::hypot(mx - xi, my - yi) - rayon(i);
      for (size_t k = 0; k < plan.points.size(); ++k) {
        if (k == i) continue;
        const auto [xk, yk] = centre(k);
        EXPECT_LT(propre, std::hypot(mx - xk, my - yk) - rayon(k)) << "label " << i << " by point " << k;
      }
    }
    // The bubbles crowd the line: some labels stand away, joined to their point.
    if (bulles) {
      EXPECT_GT(renvois, 0u);
    }
  }
}

}  // namespace
}  // namespace gelva::calvorin
