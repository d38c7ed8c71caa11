/*
 * Builds one depth-profile frame as lists of lines and texts. dessine turns the list items into
 * curve numbers, asks the point store for their value range, and ends with a single text when
 * nothing can be scaled. Otherwise it takes its bounds from printing::profileScale and derives
 * from them the mappings x and y, which place the graduations and the curves alike. Lines are
 * added border first, then depth and value graduations, the zero line, and the curves last.
 */
#include "results/depth_profiles.h"

#include <algorithm>
#include <cmath>

#include "base/number_forms.h"
#include "printing/complete_graph_page.h"
#include "base/qb_color.h"

namespace gelva::results {
namespace {

using charts::Marque_Sans_Valeur;
using charts::PointStore;

// Graduation runs stop after this many ticks whatever their step.
constexpr int kGraduationsMax = 1000;

bool courbeDansLaTable(int k) { return k >= 1 && k <= PointStore::kCurves; }

// Trace_Nb_Courbes serves here as the number of points in each curve, clamped so that the loops
// stay inside the table.
int pointsParCourbe(const PointStore& p) { return std::clamp<int>(p.Trace_Nb_Courbes, 0, PointStore::kPoints); }

// The pen of curve k.
TraitProfil plume(const EntreeProfil& e, int k) {
  TraitProfil t;
  t.couleur = 0;
  if (e.couleurs) {
    // A curve past the last colour entry keeps colour 0. When both modes are set, couleurs wins
    // over mono.
    if (e.couleursCourbes && k <= kCurveColourCount)
      t.couleur = static_cast<std::int32_t>(colourOfEntry((*e.couleursCourbes)[static_cast<size_t>(k)]));
  } else if (e.mono && e.styles) {
    // Row 0 serves the curves above 100, which have no row of their own.
    const auto& ligne = (*e.styles)[k <= 100 ? static_cast<size_t>(k) : 0];
    t.style = ligne[1];
    t.couleur = QBColor(ligne[2]);
  }
  return t;
}

}  // namespace

int numeroCourbe(std::string_view item) {
  // The last separator counts, so a name may hold " - " itself: "A - B - 12" gives 12.
  const size_t tiret = item.rfind(" - ");
  const std::string_view numero = tiret == std::string_view::npos ? item : item.substr(tiret + 3);
  return toInt(Val(numero));
}

DessinProfil dessine(const EntreeProfil& e) {
  DessinProfil d;
  const double L = e.gauche, T = e.haut, W = std::floor(e.largeur), H = std::floor(e.hauteur);
  auto X = [&](double a) { return L + a * W; };
  auto Y = [&](double b) { return T + b * H; };
  auto trait = [&](double x1, double y1, double x2, double y2, int style = 0) {
    d.traits.push_back({x1, y1, x2, y2, style, std::nullopt});
  };
  auto texte = [&](double x, double y, std::string t, const std::string& police, int taille, std::string recul = {}) {
    d.textes.push_back({x, y, std::move(t), police, taille, std::move(recul)});
  };

  // Curves outside the point table have no values: they are left out.
  std::vector<int> courbes;
  for (const std::string& item : e.courbes) {
    const int k = numeroCourbe(item);
    if (courbeDansLaTable(k)) courbes.push_back(k);
  }
  // Column 2 holds the depth, as the curve loop reads it, so list index 1 reads column 3.
  const int colonne = e.choix + 2;
  // Each curve read up to its first missing value, the extremes seeded with the first one.
  const std::optional<PointStore::ValueRange> etendue =
      e.points ? e.points->valueRange(courbes, colonne, true) : std::nullopt;
  double lo = etendue ? etendue->smallest : 0, hi = etendue ? etendue->largest : 0;
  // Kept before lo and hi are replaced by the scale's bounds: the Max and Min texts show the
  // extremes of the data.
  const float rawMax = static_cast<float>(hi), rawMin = static_cast<float>(lo);
  const double etendueProfondeur = e.points ? e.points->Trace_X_Max - e.points->Trace_X_Min : 0;
  // Zero is brought into the range before its width is tested: values all equal to 3 span 0 to 3
  // and are drawn, while values all 0 have no width and leave the frame empty.
  const double loZero = lo > 0 && hi > 0 ? 0 : lo;
  const double hiZero = lo < 0 && hi < 0 ? 0 : hi;
  const std::string choix = e.choix >= 0 ? Trim(e.texteChoix) : std::string();
  if (!e.points || !etendue || choix.empty() || choix == Trim(e.texteSansQuantite) || !(etendueProfondeur > 0) ||
      !(hiZero - loZero > 0)) {
    texte(X(0.1), Y(0.01), kPasDeCourbe, "", 0);
    d.pasDeCourbe = true;
    return d;
  }
  const charts::PointStore& p = *e.points;
  const printing::ProfileScale s = printing::profileScale(lo, hi);
  lo = s.vmin;
  hi = s.vmax;
  const double range = s.range;
  const int E = s.exponent;

  // Twips per unit: a width of 1000 and a range of 4 give 200, so lo falls on the left border and
  // lo + 4 on the right one.
  const double hs = std::floor(0.8 * W) / range;
  const double vs = std::floor(0.8 * H) / etendueProfondeur;
  auto x = [&](double v) { return L + 0.1 * W + hs * (v - lo); };
  auto y = [&](double prof) { return T + 0.05 * H + vs * prof; };
  const double x0 = x(0);

  trait(X(0.1), Y(0.05), X(0.9), Y(0.05));
  trait(X(0.1), Y(0.05), X(0.1), Y(0.85));
  trait(X(0.1), Y(0.85), X(0.9), Y(0.85));
  trait(X(0.9), Y(0.05), X(0.9), Y(0.85));

  // Font sizes follow the whole picture's width, not the frame's: 16000 twips give 11 and 9.
  const int grand = static_cast<int>(std::floor(0.0007 * e.largeurImage));
  const int petit = static_cast<int>(std::floor(0.0006 * e.largeurImage));
  texte(X(0.1), Y(0.86), e.moduleCourant == 6 ? "Abscisse x(m)" : "Cote z(m)", "", grand);
  trait(L + e.largeur, Y(0.9), L, Y(0.9));
  texte(X(0.1), Y(0.91), "Max = " + Format(rawMax, "Scientific"), "Arial", grand);
  texte(X(0.1), Y(0.95), "Min = " + Format(rawMin, "Scientific"), "Arial", grand);

  // Depth graduations, from the top of the table down.
  double pas = std::floor(etendueProfondeur / 10);
  // A depth extent of 25 gives steps of 2; one of 7 would give 0 and repeat the same tick, hence
  // 1.
  if (pas == 0) pas = 1;
  for (int k = 0; k <= kGraduationsMax; ++k) {
    const double prof = p.Trace_X_Min + k * pas;
    if (!(prof <= p.Trace_X_Max)) break;
    if (e.quadrillage) trait(L + 0.09 * W, y(prof), L + 0.9 * W, y(prof), 2);
    trait(x0 - 0.01 * W, y(prof), x0 + 0.01 * W, y(prof));
    // The text is a level, not the depth: with an origin of 10, depth 3 reads 7.
    texte(L + 0.001 * W, T + 0.03 * H + vs * prof, Format(p.Trace_Origine - prof, "#####.#"), "Arial", petit);
  }

  // The minus sign is written here, so an E of 3 reads (x1e-3) below a range of 1 and (x1e3) from
  // 1 up.
  texte(X(0.8), Y(0.02), std::string(range < 1 ? "(x1e-" : "(x1e") + std::to_string(E) + ")", "Arial", petit);

  // Value graduations: the negative side from lo up to 0, the positive one from 0 up to hi.
  const bool deuxCotes = lo < 0 && hi > 0;
  // With two sides, -4 to 10 gives steps of 2 below zero and 5 above; with one side, 0 to 10 gives
  // steps of 2.
  const double sn = deuxCotes ? std::min(-lo / 2, hi) : -lo / 5;
  const double sp = deuxCotes ? std::max(hi / 2, sn) : hi / 5;
  const double decade = std::pow(10.0, E);
  auto graduation = [&](double v) {
    if (e.quadrillage) trait(x(v), Y(0.04), x(v), Y(0.85), 2);
    trait(x(v), Y(0.04), x(v), Y(0.06));
    // The label is v without its power of ten: with E = 3, 2500 reads 2.5 over a large range, and
    // 0.002568 reads 2.56 over a small one. The shift to the left is measured on the whole part of
    // v, not on this label.
    const double libelle = range > 1 ? std::floor(100 * v) / (100 * decade) : std::floor(100 * decade * v) / 100;
    texte(x(v), T + 0.001 * H, CStr(libelle), "Arial", petit, CStr(std::floor(v)));
  };
  if (lo < 0)
    for (int k = 0; k <= kGraduationsMax && lo + k * sn <= 1e-10; ++k) graduation(lo + k * sn);
  if (hi > 0)
    for (int k = 0; k <= kGraduationsMax && k * sp <= hi + 1e-10; ++k) graduation(k * sp);

  trait(x0, Y(0.04), x0, Y(0.85));

  // Curves, down to the first point that rises or has no value.
  const int n = pointsParCourbe(p);
  for (int k : courbes) {
    const TraitProfil stylo = plume(e, k);
    for (int i = 2; i <= n; ++i) {
      const float v1 = p.at(k, colonne, i - 1), v2 = p.at(k, colonne, i);
      const float z1 = p.at(k, 2, i - 1), z2 = p.at(k, 2, i);
      // The first such point ends the curve for good, and later valid points are not drawn. Equal
      // depths pass, so a jump in value shows as a horizontal line.
      if (z2 < z1 || v1 == Marque_Sans_Valeur || v2 == Marque_Sans_Valeur || z1 == Marque_Sans_Valeur) break;
      TraitProfil t = stylo;
      t.x1 = x(v1);
      t.y1 = y(z1);
      t.x2 = x(v2);
      t.y2 = y(z2);
      d.traits.push_back(t);
    }
  }
  return d;
}

}  // namespace gelva::results
