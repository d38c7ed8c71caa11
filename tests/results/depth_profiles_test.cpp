/*
 * Builds small point tables, has dessine() turn them into depth profiles in memory, and compares
 * the returned lines and texts with worked values. The drawing tests fill a store through table()
 * or by hand, wrap it in the frame from cadre(), adjust a few settings and call dessine(). Lines
 * are told apart by their place in traits, their style or whether they carry a colour; texts by
 * their prefix, their x or a non-empty recul.
 */
#include <gtest/gtest.h>

#include <memory>

#include "results/depth_profiles.h"
#include "base/qb_color.h"

using namespace gelva;
using namespace gelva::results;

namespace {

// Serves as both the frame's texteSansQuantite and, in one case below, the chosen text, so that
// the match between them is what stops the drawing.
constexpr const char* kSansQuantite = "Aucune";

// A point table whose curve 1 holds (depth, value) pairs in column 3, bounds taken from it.
std::unique_ptr<charts::PointStore> table(std::initializer_list<std::pair<float, float>> points) {
  auto p = std::make_unique<charts::PointStore>();
  // Points are numbered from 1, and the bounds must be computed after the last one is set.
  int i = 1;
  for (auto [profondeur, valeur] : points) {
    p->set(1, 2, i, profondeur);
    p->set(1, 3, i, valeur);
    ++i;
  }
  p->computeBounds(1);
  return p;
}

// One frame of 1000 x 2000 twips at (100, 200) in a picture 10000 twips wide, quantity 1
// (column 3), curve 1 listed.
EntreeProfil cadre(const charts::PointStore* p) {
  // The frame only borrows the store, so a test must keep the owning pointer alive until dessine()
  // has returned.
  EntreeProfil e;
  e.points = p;
  e.courbes = {"Incrément - 1"};
  e.choix = 1;
  e.texteChoix = "Qp (kN)";
  e.texteSansQuantite = kSansQuantite;
  e.gauche = 100;
  e.haut = 200;
  e.largeur = 1000;
  e.hauteur = 2000;
  e.largeurImage = 10000;
  return e;
}

// The value labels (the texts placed by their whole part) and the exponent text.
std::vector<std::string> libellesValeurs(const DessinProfil& d) {
  std::vector<std::string> out;
  for (const auto& t : d.textes)
    if (!t.recul.empty()) out.push_back(t.texte);
  return out;
}

// Gives the first text with this prefix, or an empty string when there is none, so a missing text
// shows up as a failed comparison.
std::string texteCommencant(const DessinProfil& d, std::string_view debut) {
  for (const auto& t : d.textes)
    if (t.texte.rfind(debut, 0) == 0) return t.texte;
  return {};
}

}  // namespace

// Labels are multiples of the exponent text: 5 under (x1e2) means 500. A range of one sign is
// extended to 0, so 10..345 is labelled from 0. With both signs, each side of zero has its own
// step and 0 is written twice: -10..345 gives -1, -0.5, 0, then 0, 2.5, 5.
TEST(DepthProfiles, WorkedValueRanges) {
  struct Case {
    float lo, hi;
    const char* exposant;
    std::vector<std::string> libelles;
  } cases[] = {
      {10, 345, "(x1e2)", {"0", "1", "2", "3", "4", "5"}},
      {-10, 345, "(x1e2)", {"-1", "-0.5", "0", "0", "2.5", "5"}},
      {-500, 10, "(x1e2)", {"-5", "-4", "-3", "-2", "-1", "0", "0", "1"}},
      {0.01f, 0.3f, "(x1e-0)", {"0", "0.08", "0.16", "0.24", "0.32", "0.4"}},
      // A maximum of exactly 100 becomes 200; a minimum of exactly -100 stays.
      {100, 100, "(x1e2)", {"0", "0.4", "0.8", "1.2", "1.6", "2"}},
      {-100, -100, "(x1e2)", {"-1", "-0.8", "-0.6", "-0.4", "-0.2", "0"}},
  };
  for (const auto& c : cases) {
    const auto p = table({{0, c.lo}, {10, c.hi}});
    const DessinProfil d = dessine(cadre(p.get()));
    ASSERT_FALSE(d.pasDeCourbe) << c.lo << ".." << c.hi;
    EXPECT_EQ(texteCommencant(d, "(x1e"), c.exposant) << c.lo << ".." << c.hi;
    EXPECT_EQ(libellesValeurs(d), c.libelles) << c.lo << ".." << c.hi;
  }
}

TEST(DepthProfiles, FrameScalesAndTexts) {
  const auto p = table({{0, 10}, {5, 200}, {10, 345}});
  const DessinProfil d = dessine(cadre(p.get()));
  // The plot rectangle from (0.1, 0.05) to (0.9, 0.85) of the shape.
  ASSERT_GE(d.traits.size(), 4u);
  // The first four lines are the frame. With the shape at (100, 200), 1000 wide and 2000 high,
  // left is 100 + 0.1 * 1000 = 200, top 200 + 0.05 * 2000 = 300, right 1000 and bottom 1900.
  EXPECT_DOUBLE_EQ(d.traits[0].x1, 200);
  EXPECT_DOUBLE_EQ(d.traits[0].y1, 300);
  EXPECT_DOUBLE_EQ(d.traits[0].x2, 1000);
  EXPECT_DOUBLE_EQ(d.traits[3].y2, 1900);
  // The value axis runs from 0 at 0.1 W to 500 at 0.9 W.
  std::vector<double> positions;
  for (const auto& t : d.textes)
    if (!t.recul.empty()) positions.push_back(t.x);
  ASSERT_EQ(positions.size(), 6u);
  EXPECT_DOUBLE_EQ(positions.front(), 200);
  EXPECT_DOUBLE_EQ(positions.back(), 1000);
  EXPECT_EQ(texteCommencant(d, "Max"), "Max = 3.45E+02");
  EXPECT_EQ(texteCommencant(d, "Min"), "Min = 1.00E+01");
  EXPECT_EQ(texteCommencant(d, "Cote"), "Cote z(m)");
  // The last segment of the curve ends at (x(345), y(10)).
  const TraitProfil& fin = d.traits.back();
  // The plot is 800 twips wide for values 0 to 500, so 345 falls at x = 752; it is 1600 high for
  // depths 0 to 10, so depth 10 lies on the bottom edge, 1900.
  EXPECT_DOUBLE_EQ(fin.x2, 200 + 800.0 / 500 * 345);
  EXPECT_DOUBLE_EQ(fin.y2, 300 + 1600.0 / 10 * 10);
}

// The extremes under the frame are the curves' own, whatever their size or sign.
TEST(DepthProfiles, ExtremesAreTheCurvesOwn) {
  struct Case {
    float a, b;
    const char *max, *min;
  } cases[] = {
      {150000, 300000, "Max = 3.00E+05", "Min = 1.50E+05"},
      {-300000, -150000, "Max = -1.50E+05", "Min = -3.00E+05"},
      {-250000, 400000, "Max = 4.00E+05", "Min = -2.50E+05"},
  };
  for (const Case& c : cases) {
    const auto p = table({{0, c.a}, {10, c.b}});
    const DessinProfil d = dessine(cadre(p.get()));
    ASSERT_FALSE(d.pasDeCourbe) << c.max;
    EXPECT_EQ(texteCommencant(d, "Max"), c.max);
    EXPECT_EQ(texteCommencant(d, "Min"), c.min);
  }
}

TEST(DepthProfiles, DepthLabelsAreLevelsBelowTheOrigin) {
  const auto p = table({{0.5f, 1}, {10.5f, 2}});
  const DessinProfil d = dessine(cadre(p.get()));
  std::vector<std::string> niveaux;
  // Depth labels are picked out by their x, 101, compared exactly. Eleven of them cover 0.5 to
  // 10.5 in steps of 1, so the third is -(0.5 + 2) = -2.5; the first has no zero before its point.
  for (const auto& t : d.textes)
    if (t.x == 100 + 0.001 * 1000) niveaux.push_back(t.texte);
  ASSERT_EQ(niveaux.size(), 11u);
  EXPECT_EQ(niveaux[0], "-.5");
  EXPECT_EQ(niveaux[2], "-2.5");
  EXPECT_EQ(niveaux[10], "-10.5");
}

TEST(DepthProfiles, NothingToDrawWritesPasDeCourbe) {
  const auto p = table({{0, 1}, {10, 2}});
  const auto plat = table({{3, 1}, {3, 2}});
  const auto zeros = table({{0, 0}, {10, 0}});
  const auto vide = std::make_unique<charts::PointStore>();
  struct Case {
    const char* nom;
    const charts::PointStore* points;
    void (*change)(EntreeProfil&);
  } cases[] = {
      {"no curve listed", p.get(), [](EntreeProfil& e) { e.courbes.clear(); }},
      {"no quantity chosen", p.get(), [](EntreeProfil& e) { e.choix = -1; }},
      {"the item without a quantity", p.get(), [](EntreeProfil& e) { e.texteChoix = kSansQuantite; }},
      {"a blank item", p.get(), [](EntreeProfil& e) { e.texteChoix = "  "; }},
      {"a column beyond the table", p.get(), [](EntreeProfil& e) { e.choix = 8; }},
      {"a curve beyond the table", p.get(), [](EntreeProfil& e) { e.courbes = {"Courbe - 1001"}; }},
      {"a curve number that is no number", p.get(), [](EntreeProfil& e) { e.courbes = {"Courbe"}; }},
      {"a depth span of 0", plat.get(), [](EntreeProfil&) {}},
      {"values all 0", zeros.get(), [](EntreeProfil&) {}},
      {"an empty table", vide.get(), [](EntreeProfil&) {}},
      {"no table", nullptr, [](EntreeProfil&) {}},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh drawable frame, so one case's change cannot leak into the
    // next.
    EntreeProfil e = cadre(c.points);
    c.change(e);
    const DessinProfil d = dessine(e);
    EXPECT_TRUE(d.pasDeCourbe) << c.nom;
    EXPECT_TRUE(d.traits.empty()) << c.nom;
    // The message stands alone, without even the frame lines. It starts at the plot's left edge,
    // 200, and 20 twips below the top of the shape.
    ASSERT_EQ(d.textes.size(), 1u) << c.nom;
    EXPECT_EQ(d.textes[0].texte, kPasDeCourbe) << c.nom;
    EXPECT_DOUBLE_EQ(d.textes[0].x, 200) << c.nom;
    EXPECT_DOUBLE_EQ(d.textes[0].y, 220) << c.nom;
  }
}

// Only the digits after the last dash count, so "Cas 7 - 12" is 12, not 7. Without a dash the
// whole text is read, and a text with no number gives 0, which draws nothing.
TEST(DepthProfiles, CurveNumbersFollowTheLastDash) {
  const std::pair<const char*, int> cases[] = {
      {"Incrément - 1", 1},   {"Incrément - 100", 100}, {"Incrément - 123", 123},
      {"Cas 7 - 12", 12},     {" 5", 5},                {"Courbe", 0},
  };
  for (const auto& [item, numero] : cases) EXPECT_EQ(numeroCourbe(item), numero) << item;
}

TEST(DepthProfiles, CurvesStopWhereTheyRiseOrEnd) {
  auto segments = [](const charts::PointStore& p, std::vector<std::string> courbes) {
    EntreeProfil e = cadre(&p);
    e.courbes = std::move(courbes);
    size_t n = 0;
    // Curve segments carry a colour and frame lines do not, so this counts curve segments alone.
    for (const auto& t : dessine(e).traits) n += t.couleur.has_value() ? 1 : 0;
    return n;
  };
  // Depths 0, 1, 2 then back up to 1.5: two segments.
  const auto remonte = table({{0, 1}, {1, 2}, {2, 3}, {1.5f, 4}, {3, 5}});
  // The curve does not resume at the last point, although its depth, 3, is below all the others.
  EXPECT_EQ(segments(*remonte, {"Courbe - 1"}), 2u);
  // A curve listed twice is drawn twice.
  EXPECT_EQ(segments(*remonte, {"Courbe - 1", "Courbe - 1"}), 4u);
  // A point without a value ends the curve, even when its depth goes on.
  auto troue = table({{0, 1}, {1, 2}, {2, 3}, {3, 4}});
  // Set after table() has computed the bounds, which therefore still come from the four real
  // values.
  troue->set(1, 3, 3, charts::Marque_Sans_Valeur);
  EXPECT_EQ(segments(*troue, {"Courbe - 1"}), 1u);
  // Curve numbers above 99 reach their own values.
  auto haute = std::make_unique<charts::PointStore>();
  for (int i = 1; i <= 3; ++i) {
    haute->set(150, 2, i, static_cast<float>(i));
    haute->set(150, 3, i, static_cast<float>(10 * i));
  }
  haute->computeBounds(150);
  EXPECT_EQ(segments(*haute, {"Incrément - 150"}), 2u);
}

TEST(DepthProfiles, CurvePens) {
  const auto p = table({{0, 1}, {1, 2}});
  CouleursCourbes couleurs{};
  // Index 1 is the number of the curve that cadre() lists.
  couleurs[1] = 255;
  StylesCourbes styles{};
  styles[1] = {0, 3, 4};
  struct Case {
    const char* nom;
    bool couleurs, mono;
    int style;
    std::int32_t couleur;
  } cases[] = {
      {"colour", true, false, 0, 255},
      {"black and white", false, true, 3, QBColor(4)},
      {"neither", false, false, 0, 0},
  };
  for (const auto& c : cases) {
    EntreeProfil e = cadre(p.get());
    e.couleurs = c.couleurs;
    e.mono = c.mono;
    // Both tables are supplied in every case, so the two flags alone decide which is used; with
    // neither set, the pen falls back to style 0 and colour 0.
    e.couleursCourbes = &couleurs;
    e.styles = &styles;
    const TraitProfil courbe = dessine(e).traits.back();  // a copy: the drawing is a temporary
    EXPECT_EQ(courbe.style, c.style) << c.nom;
    EXPECT_EQ(courbe.couleur, c.couleur) << c.nom;
  }
}

TEST(DepthProfiles, GridLinesFollowTheSetting) {
  const auto p = table({{0, 10}, {10, 345}});
  EntreeProfil e = cadre(p.get());
  // Style 2 marks the grid lines; the curve itself keeps style 0 here because neither colour flag
  // is set. The lambda captures e by reference, so the second call sees quadrillage switched on.
  auto pointilles = [&] {
    size_t n = 0;
    for (const auto& t : dessine(e).traits) n += t.style == 2 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(pointilles(), 0u);
  e.quadrillage = true;
  EXPECT_EQ(pointilles(), 11u + 6u);  // eleven depths, six values
}
