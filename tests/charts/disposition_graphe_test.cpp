#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "charts/disposition_graphe.h"
#include "charts/echelle_auto.h"
#include "charts/services_graphe.h"

using namespace gelva::charts;

namespace {

// One curve from (-10, 0) to (10, 100) through (0, 50), set up as every caller does.
ModeleGraphe oneCurve() {
  ModeleGraphe g;
  Init_Graphique(g, 16, "Titre du graphique", "x", "y", true, 1);
  int16_t serie = 0;
  Affecte_Donnees(g, {{-10.0, 0.0}, {0.0, 50.0}, {10.0, 100.0}}, serie, true);
  return g;
}

}  // namespace

TEST(ChartLayout, PlotFollowsTheSetUpAtEverySize) {
  ModeleGraphe g = oneCurve();
  g.legende.largeurCadre = 10;
  for (auto [w, h] : {std::pair{400.0, 300.0}, std::pair{900.0, 200.0}}) {
    const Disposition d = disposition(g, w, h);
    EXPECT_DOUBLE_EQ(d.trace.x, 0);
    EXPECT_DOUBLE_EQ(d.trace.largeur, w - 10);
    EXPECT_NEAR(d.trace.hauteur, 0.85 * h, 1e-4);
    EXPECT_NEAR(d.trace.y + d.trace.hauteur, h, 1e-9);
    // The data area lies inside the plot, the legend too.
    EXPECT_GE(d.zone.x, d.trace.x);
    EXPECT_LE(d.zone.x + d.zone.largeur, d.trace.x + d.trace.largeur);
    EXPECT_GE(d.legende.x, d.zone.x + d.zone.largeur);
  }
  g.rapportTrace = 0.92f;
  EXPECT_NEAR(disposition(g, 400, 300).trace.hauteur, 276, 1e-3);
}

TEST(ChartLayout, AxesCrossInsideTheRangeElseStandOnTheEdge) {
  ModeleGraphe g = oneCurve();
  Disposition d = disposition(g, 400, 300);
  // Y axis at X = 0, inside -10..10: across the plot.
  EXPECT_NEAR(d.ligneAxeY, d.px(0), 1e-9);
  EXPECT_GT(d.ligneAxeY, d.zone.x + 1);
  // X axis at Y = -1,000,000, below the scale: on the bottom edge.
  EXPECT_DOUBLE_EQ(d.ligneAxeX, d.zone.y + d.zone.hauteur);
  g.axes[kAxeX].croisement = 1e9;
  EXPECT_DOUBLE_EQ(disposition(g, 400, 300).ligneAxeX, d.zone.y);
  g.axes[kAxeX].croisement = 50;
  EXPECT_NEAR(disposition(g, 400, 300).ligneAxeX, d.py(50), 1e-9);
}

TEST(ChartLayout, ElementAtFindsWhatIsDrawn) {
  const ModeleGraphe g = oneCurve();
  const Disposition d = disposition(g, 400, 300);
  auto mid = [](const Rect& r) { return std::pair{r.x + r.largeur / 2, r.y + r.hauteur / 2}; };
  const auto [tx, ty] = mid(d.titre);
  const auto [lx, ly] = mid(d.legende);
  const auto [bx, by] = mid(d.bandeX);
  const auto [yx, yy] = mid(d.bandeY);
  struct Case {
    const char* name;
    double x, y;
    ElementTrouve expected;
  } cases[] = {
      {"a point", d.px(10), d.py(100), {Element::Point, 0, 1, 2}},
      {"near a point", d.px(0) + 2, d.py(50) - 2, {Element::Point, 0, 1, 1}},
      {"the line between points", d.px(5), d.py(75), {Element::Serie, 0, 1, -1}},
      {"the title", tx, ty, {Element::Titre}},
      {"the legend", lx, ly, {Element::Legende}},
      {"X labels", bx, by, {Element::Axe, kAxeX}},
      {"Y labels", yx, yy, {Element::Axe, kAxeY}},
      {"the Y axis line across the plot", d.px(0) + 1, d.py(5), {Element::Axe, kAxeY}},
      {"empty plot", d.px(-8), d.py(90), {Element::Trace}},
      {"chart edge", d.trace.x + d.trace.largeur - 1, d.trace.y + 1, {Element::Graphe}},
  };
  for (const auto& c : cases) EXPECT_EQ(elementAt(g, d, c.x, c.y), c.expected) << c.name;
}

// A long curve's points lie a few pixels apart: without markers, a click on its line picks the
// curve and one on a point the point; with markers, the marker under the click is the point.
TEST(ChartLayout, ALongCurveIsPickedByItsLine) {
  DonneesGraphe steps;
  for (int i = 0; i <= 100; ++i) steps.push_back({static_cast<double>(i), -0.06 * i});
  for (const bool markers : {false, true}) {
    ModeleGraphe g;
    Init_Graphique(g, 16, "", "Ql (kN)", "Profondeur (m)", false, 1, 0.92f);
    int16_t serie = 0;
    Affecte_Donnees(g, steps, serie, markers);
    const Disposition d = disposition(g, 280, 400);
    ASSERT_LT(std::hypot(d.px(51) - d.px(50), d.py(-3.06) - d.py(-3.0)), 5.0) << "points a few pixels apart";
    const ElementTrouve between = elementAt(g, d, (d.px(50) + d.px(51)) / 2, (d.py(-3.0) + d.py(-3.06)) / 2);
    const ElementTrouve expected = markers ? ElementTrouve{Element::Point, 0, 1, 50} : ElementTrouve{Element::Serie, 0, 1, -1};
    EXPECT_EQ(between, expected) << markers;
    EXPECT_EQ(elementAt(g, d, d.px(50), d.py(-3.0)), (ElementTrouve{Element::Point, 0, 1, 50})) << markers;
    // Off the line by a pixel, between two points: still the curve without markers.
    if (!markers) {
      EXPECT_EQ(elementAt(g, d, (d.px(20) + d.px(21)) / 2 + 1, (d.py(-1.2) + d.py(-1.26)) / 2).element, Element::Serie);
    }
  }
}

TEST(ChartLayout, EmptyCellsGiveNoPoint) {
  ModeleGraphe g;
  g.setDonnees({{1.0, 1.0}, {Cellule(), 5.0}, {3.0, 3.0}});
  const Disposition d = disposition(g, 400, 300);
  // No point where the X cell is empty; the line joins its neighbours.
  EXPECT_EQ(elementAt(g, d, d.px(2), d.py(2)).element, Element::Serie);
}

// The Y labels' band is as wide as its longest label, and every tick lies inside the plot.
TEST(ChartLayout, TicksInsideThePlotAndTheirBandFitsTheLabels) {
  ModeleGraphe g = oneCurve();
  const Disposition narrow = disposition(g, 400, 300);
  int16_t serie = 0;
  Affecte_Donnees(g, {{-10.0, 0.0}, {10.0, 1.5e6}}, serie);
  const Disposition wide = disposition(g, 400, 300);
  EXPECT_GT(wide.zone.x - narrow.zone.x, largeurEtiquette("1.5E+06") - largeurEtiquette("100") - 1);
  for (const Disposition* d : {&narrow, &wide}) {
    for (double v : d->graduationsX.valeurs) EXPECT_TRUE(d->zone.contient(d->px(v), d->zone.y));
    for (double v : d->graduationsY.valeurs) EXPECT_TRUE(d->zone.contient(d->zone.x, d->py(v)));
  }
}

// A label beside its point: above, below, left or right, a few pixels off it, and kept inside
// the chart at a curve's end.
TEST(DispositionGraphe, LabelsStandOnTheSideTheirPlaceNames) {
  const Rect graphe{0, 0, 400, 300};
  struct Cas {
    double px, py;
    int emplacement;
    Rect attendu;
  } cas[] = {{100, 200, 0, {90, 177, 20, 20}}, {100, 200, 1, {90, 203, 20, 20}}, {100, 200, 2, {77, 190, 20, 20}},
             {100, 200, 3, {103, 190, 20, 20}}, {100, 200, 7, {90, 177, 20, 20}},
             {395, 10, 0, {380, 0, 20, 20}},    // at the top right corner
             {5, 295, 2, {0, 280, 20, 20}}};    // at the bottom left corner
  for (const Cas& c : cas)
    EXPECT_EQ(placeEtiquette(c.px, c.py, 20, 20, c.emplacement, graphe), c.attendu) << c.px << " " << c.emplacement;
}


namespace {

// A profile chart as the results window and the combination tool draw them: a quantity across,
// levels down, the quantity's axis from 0 (the results window's rule).
ModeleGraphe profile(std::initializer_list<double> values) {
  ModeleGraphe g;
  Init_Graphique(g, 16, "", "Qp (kN)", "Cote (m)", false, 1, 0.92f);
  DonneesGraphe d;
  double level = 0;
  for (double v : values) d.push_back({v, level--});
  int16_t serie = 0;
  Affecte_Donnees(g, d, serie);
  g.axes[kAxeX].echelle = echelleDepuisZero(g.echelleTracee(kAxeX));
  return g;
}

}  // namespace

// One chart, one drawing: drawn at the size of a page's cell, the chart fixed at the size of its
// window shows the window's scales, ticks and labels, whichever of the two is the wider; laid
// out as much larger as its labels need, they stand as far apart as on the window, and a page
// as large as the window needs no more. An axis the user typed keeps its own scale.
TEST(ChartLayout, APageTakesTheWindowsScaleTicksAndLabels) {
  const struct {
    const char* name;
    ModeleGraphe chart;
  } cases[] = {
      {"a reaction from 20 to 23", profile({20, 22.12, 23, 22.12, 20})},
      {"a load up to 2300", profile({0, 400, 1200, 2300})},
      {"a point load of 550", profile({0, 180, 540})},
  };
  const std::pair<double, double> windows[] = {{247, 535}, {120, 535}, {600, 400}};
  const std::pair<double, double> pages[] = {{151, 495}, {650, 430}};
  for (const auto& c : cases)
    for (const auto& [ww, wh] : windows) {
      const Disposition window = disposition(c.chart, ww, wh);
      const ModeleGraphe page = echellesFigees(c.chart, ww, wh);
      for (const auto& [pw, ph] : pages) {
        const Disposition printed = disposition(page, pw, ph);
        for (auto [shown, drawn] : {std::pair{window.echelleX, printed.echelleX}, std::pair{window.echelleY, printed.echelleY}}) {
          EXPECT_EQ(drawn.minimum, shown.minimum) << c.name << " " << ww << " on " << pw;
          EXPECT_EQ(drawn.maximum, shown.maximum) << c.name << " " << ww << " on " << pw;
        }
        for (auto [shown, drawn] : {std::pair{&window.graduationsX, &printed.graduationsX},
                                    std::pair{&window.graduationsY, &printed.graduationsY}}) {
          EXPECT_EQ(drawn->valeurs, shown->valeurs) << c.name << " " << ww << " on " << pw;
          EXPECT_EQ(drawn->textes, shown->textes) << c.name << " " << ww << " on " << pw;
        }
        const double f = facteurLisible(page, pw, ph);
        const Disposition larger = disposition(page, pw * f, ph * f);
        EXPECT_GE(larger.zone.largeur,
                  0.999 * std::min(window.zone.largeur, longueurLisible(window.graduationsX, true)))
            << c.name << " " << ww << " on " << pw;
        EXPECT_GE(larger.zone.hauteur,
                  0.999 * std::min(window.zone.hauteur, longueurLisible(window.graduationsY, false)))
            << c.name << " " << ww << " on " << pw;
        if (pw >= ww && ph >= wh) {
          EXPECT_EQ(f, 1) << c.name << " " << ww << " on " << pw;
        }
      }
    }
  ModeleGraphe typed = profile({0, 400, 1200, 2300});
  typed.axes[kAxeX].echelle = {false, 0, 2250, 3, 1};
  EXPECT_EQ(echellesFigees(typed, 120, 535).axes[kAxeX].echelle.maximum, 2250);
  EXPECT_EQ(echellesFigees(typed, 120, 535).axes[kAxeX].echelle.divisionsPrincipales, 3);
}

// Every curve drawn is named, at the size of a narrow chart on screen and of a page's cell: the
// legend's font gets smaller and the legend takes more of the chart before a name is left out.
TEST(ChartLayout, EveryCurveIsNamedInTheLegend) {
  for (int curves : {2, 9, 21, 27}) {
    ModeleGraphe g;
    Init_Graphique(g, 16, "", "", "Cote (m)", false, 1, 0.92f);
    DonneesGraphe d(6, std::vector<Cellule>(static_cast<size_t>(2 * curves)));
    std::vector<std::string> names;
    for (int k = 0; k < curves; ++k) {
      for (int r = 0; r < 6; ++r) {
        d[r][2 * k] = 10.0 * k + r;
        d[r][2 * k + 1] = -1.0 * r;
      }
      names.push_back((k < curves / 3 ? "Fichier 1 - Chargement " : "Combinaison - Chargement ") + std::to_string(k + 1) +
                      " - " + std::to_string(k + 1));
    }
    int16_t serie = 0;
    Affecte_Donnees(g, d, serie, true);
    Nomme_Courbes(g, names);
    for (auto [w, h] : {std::pair{165.0, 490.0}, std::pair{151.0, 495.0}, std::pair{400.0, 300.0}}) {
      const Disposition l = disposition(g, w, h);
      ASSERT_EQ(l.entreesLegende.size(), static_cast<size_t>(curves)) << curves << " at " << w;
      for (const EntreeLegende& e : l.entreesLegende) {
        const double bottom = e.y + l.hauteurLigneLegende * static_cast<double>(e.lignes.size());
        EXPECT_LE(bottom, l.legende.y + l.legende.hauteur + 0.5) << curves << " at " << w << ": " << e.serie;
        for (const std::string& line : e.lignes)
          EXPECT_LE(e.x + l.debutNom + largeurTexte(line, l.tailleLegende), l.legende.x + l.legende.largeur + 0.5)
              << curves << " at " << w << ": " << line;
      }
      // The data keep a plot of their own above the legend.
      EXPECT_GT(l.zone.hauteur, 0.15 * l.trace.hauteur) << curves << " at " << w;
      // A few curves keep the labels' size.
      if (curves == 2) {
        EXPECT_EQ(l.tailleLegende, kPoliceEtiquettes.taille);
      }
    }
  }
}

// A legend shown over a chart that holds no curve (DORIMA's chart of a table that could not be
// read) draws no empty frame and takes no room from the plot, at every place.
TEST(ChartLayout, ALegendOfNoCurveTakesNoRoom) {
  for (int place : {3, 4, 6}) {
    ModeleGraphe g;
    Init_Graphique(g, 16, "", "Contraintes", "Cote", true, 1);
    g.legende.emplacement = place;
    const Disposition empty = disposition(g, 400, 300);
    EXPECT_LE(empty.legende.largeur, 0) << place;
    EXPECT_TRUE(empty.entreesLegende.empty()) << place;
    g.legende.visible = false;
    EXPECT_EQ(empty.zone, disposition(g, 400, 300).zone) << place;
  }
}

// X labels at either end are drawn moved into the chart: a long last label (a span of a few
// units in the last place, once "-4.76792279188E-04" over "-4.76792279186E-04" on paper) is
// left out where, moved in, it would stand on its neighbour. On screen at any width, and on a
// page laid out from the window's ticks, which keeps them all.
TEST(ChartLayout, LabelsMovedInAtTheEndsStandApart) {
  const struct {
    const char* name;
    double low, high;
  } cases[] = {
      {"a few units in the last place", -4.7679227918987274e-4, -4.76792279187066e-4},
      {"long labels at a million", 1.5e6, 1.5e6 + 12345.6 * 10},
      {"short labels", 0, 10},
  };
  const auto apart = [](const Disposition& d, const std::string& at) {
    const Graduations& gx = d.graduationsX;
    double end = -HUGE_VAL;
    for (size_t i = 0; i < gx.valeurs.size(); ++i) {
      if (gx.textes[i].empty()) continue;
      // As the chart draws it: centred on its tick, kept a pixel inside the chart.
      const double w = largeurEtiquette(gx.textes[i]);
      const double left = std::clamp(d.px(gx.valeurs[i]) - w / 2, d.graphe.x + 1,
                                     std::max(d.graphe.x + 1, d.graphe.x + d.graphe.largeur - 1 - w));
      EXPECT_GE(left, end) << at << ": " << gx.textes[i];
      end = left + w;
    }
  };
  for (const auto& c : cases) {
    ModeleGraphe g;
    Init_Graphique(g, 4, "", "Rotation (rad)", "Abscisse x (m)", false, 1);
    DonneesGraphe data;
    for (int i = 0; i <= 9; ++i)
      data.push_back({Cellule(c.low + (c.high - c.low) * (i % 4) / 3), Cellule(static_cast<double>(i))});
    g.setDonnees(data);
    for (double width = 120; width <= 700; width += 7) {
      const std::string at = std::string(c.name) + " at " + std::to_string(width);
      apart(disposition(g, width, 530), at);
      // A page a third narrower drawn from the window's ticks keeps each of them, apart.
      const ModeleGraphe frozen = echellesFigees(g, width, 530);
      const double f = facteurLisible(frozen, width * 2 / 3, 400);
      const Disposition page = disposition(frozen, width * 2 / 3 * f, 400 * f);
      apart(page, "page of " + at);
      const Disposition window = disposition(g, width, 530);
      EXPECT_EQ(page.graduationsX.textes, window.graduationsX.textes) << at;
    }
  }
}
