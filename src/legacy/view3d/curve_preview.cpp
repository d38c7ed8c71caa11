/*
 * Draws a one-page preview of curves against position: a title block, five profiles side by side
 * and a legend of curve numbers. The page routine sets the unit to centimetres, draws the block,
 * turns the entries into curve numbers and gives each profile its zone. A profile scales itself
 * from the values of the listed curves and reports whether it drew anything, which decides whether
 * the legend appears. The helpers share the canvas and its pen, so they set the pen they need and
 * put it back to thin solid black after a curve.
 */
#include "legacy/view3d/curve_preview.h"

#include <algorithm>
#include <cmath>

#include "base/number_forms.h"
#include "printing/text_cut.h"
#include "results/depth_profiles.h"
#include "base/qb_color.h"

namespace gelva::legacy {

using charts::Marque_Sans_Valeur;
using printing::Canvas;

namespace {

constexpr int kDernierLibelle = 50;  // the legend shows entries 0 to 50
// Three rows of 17 hold the 51 entries 0 to 50.
constexpr int kParRangee = 17;

// Bounded to the 24-bit colour range before the conversion to an integer type.
printing::Rgb couleurDe(double v) { return static_cast<printing::Rgb>(std::clamp(v, 0.0, 16777215.0)); }

// The pen of curve c: its colour, then its style; past the tables, black and solid.
void plumeCourbe(Canvas& c, const ApercuCourbes& a, int n, int largeurCouleur, bool couleur, bool style) {
  c.ForeColor = 0;
  c.DrawStyle = 0;
  c.DrawWidth = 1;
  if (couleur) {
    c.DrawStyle = 0;
    c.DrawWidth = largeurCouleur;
    c.ForeColor = n >= 1 && n < static_cast<int>(a.couleurs.size()) ? couleurDe(a.couleurs[static_cast<size_t>(n)]) : 0;
  }
  // Applied after the colour, so with both options on the style's own colour and width win.
  if (style) {
    c.DrawWidth = 1;
    const bool dansTable = n >= 1 && n < static_cast<int>(a.styles.size());
    // Row 0 is bound only to have a valid reference when n is outside the table; its values are
    // not read in that case.
    const auto& row = a.styles[dansTable ? static_cast<size_t>(n) : 0];
    c.DrawStyle = dansTable && row[1] >= 0 && row[1] <= 4 ? row[1] : 0;
    c.ForeColor = dansTable ? QBColor(row[2]) : 0;
  }
}

void plumeNormale(Canvas& c) {
  c.ForeColor = 0;
  c.DrawStyle = 0;
  c.DrawWidth = 1;
}

void rectangle(Canvas& c, double x1, double y1, double x2, double y2) {
  c.Line(x1, y1, x2, y1);
  c.LineTo(x2, y2);
  c.LineTo(x1, y2);
  c.LineTo(x1, y1);
}

std::string titreEtude(const printing::PageContext& ctx) {
  // TARVELO's study line carries no study title.
  return ctx.Module_Courant == 7 ? std::string() : Trim(ctx.studyTitle());
}

void bandeau(Canvas& c, const printing::PageContext& ctx, const ApercuCourbes& a) {
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  c.setFontName("Arial");
  c.setFontSize(8);
  c.setBold(false);
  plumeNormale(c);
  if (ctx.logo) c.PaintPicture(*ctx.logo, 0.05 * W + 0.0075 * 0.95 * W, 0.86 * H, 0.04 * 0.95 * W, 0.04 * 0.95 * W);
  const double xProduit = 0.05 * W + 0.06 * 0.95 * W;
  c.setFontSize(12);
  c.PrintAt(xProduit, 0.86 * H, ctx.Nom_Produit);
  c.setFontSize(7);
  c.PrintAt(xProduit, 0.89 * H, ctx.Libelle_Version);
  // The final false leaves the line open, so that the Print that follows continues on it. The same
  // pairing is used for the labels below.
  c.PrintAt(0.05 * W + 0.0075 * 0.95 * W, 0.955 * H, prefixeModule(ctx.Module_Courant, a.ongletHaliko, a.ongletJoraven),
            false);
  c.Print("Fichier : " + Trim(ctx.Chemin_Projet) + " - Date : " + ctx.date + " - Heure : " + ctx.time);

  c.setFontSize(8);
  rectangle(c, 0.05 * W, 0.05 * H, 0.95 * W, 0.95 * H);
  // Five columns of 0.18 of the width fill the frame exactly, from 0.05 to 0.95.
  for (int k = 0; k < 5; ++k) rectangle(c, 0.05 * W + 0.18 * W * k, 0.05 * H, 0.05 * W + 0.18 * W * (k + 1), 0.81 * H);
  c.Line(0.23 * W, 0.85 * H, 0.23 * W, 0.95 * H);
  c.Line(0.41 * W, 0.81 * H, 0.41 * W, 0.85 * H);
  c.Line(0.05 * W, 0.85 * H, 0.95 * W, 0.85 * H);

  c.PrintAt(0.065 * W, 0.825 * H, "Projet : ", false);
  c.Print(printing::firstCharacters(ctx.Titre_Projet, 40));
  c.PrintAt(0.425 * W, 0.825 * H, "Calcul effectué par : ", false);
  c.Print(Trim(ctx.Utilisateur2).empty() ? ctx.Utilisateur1 : ctx.Utilisateur1 + " - " + ctx.Utilisateur2);
  c.Line(0.05 * W, 0.1 * H, 0.95 * W, 0.1 * H);
  c.Line(0.23 * W, 0.925 * H, 0.95 * W, 0.925 * H);

  c.setFontSize(7);
  // Each comment that is not blank brings its own " - " in front, so "A" and "B" give " - A - B"
  // after the study title. The 60 characters are counted on the joined text.
  std::string commentaires;
  if (!Trim(ctx.Commentaire1).empty()) commentaires += " - " + ctx.Commentaire1;
  if (!Trim(ctx.Commentaire2).empty()) commentaires += " - " + ctx.Commentaire2;
  c.PrintAt(0.235 * W, 0.93 * H, titreEtude(ctx), false);
  c.Print(printing::firstCharacters(commentaires, 60));

  c.setFontName("Courier New");
  c.setFontSize(8);
  c.setBold(true);
  // Centres the caption in its column. TextWidth measures in the current font, so the bold Courier
  // must be set before this loop.
  for (int j = 0; j < 5; ++j) {
    const std::string titre = Trim(a.profils[static_cast<size_t>(j)].caption);
    c.PrintAt(0.05 * W + 0.18 * W * j + (0.18 * W - c.TextWidth(titre)) / 2, 0.06 * H, titre);
  }
  c.setFontName("Arial");
  c.setBold(false);
}

// The area of one profile in centimetres: left and right edges, width, top and height. Width and
// height are whole numbers, so Lz may be less than ZD - ZG.
struct Zone {
  double ZG, ZD, Lz, ZT, Hz;
};

// One profile; false when it shows " --- Pas de courbe ---".
bool profil(Canvas& c, const printing::PageContext& ctx, const ApercuCourbes& a, const std::vector<int>& courbes,
            const Zone& z, const printing::ProfileChoice& choix) {
  const charts::PointStore* store = a.store;
  // Column 2 of the store holds the position, so quantity 1 is read from column 3.
  const int colonne = choix.chosen + 2;
  const bool quantite = choix.chosen >= 1 && colonne <= charts::PointStore::kColumns &&
                        Trim(choix.caption) != Trim(a.texteSansQuantite);
  // Every point scanned, missing values stepped over.
  const auto etendue = store && quantite ? store->valueRange(courbes, colonne, false) : std::nullopt;
  const printing::ProfileScale s = etendue ? printing::profileScale(etendue->smallest, etendue->largest)
                                           : printing::ProfileScale{};
  // Without values, or with a range that is not positive, the scales below would divide by zero or
  // run backwards, so the profile ends here with its notice.
  if (!etendue || !(s.range > 0) || !(store->Trace_Etendue_X > 0)) {
    c.PrintAt(z.ZG + 0.1 * z.Lz, z.ZT + 0.01 * z.Hz, " --- Pas de courbe ---");
    return false;
  }
  const float maxMontre = static_cast<float>(etendue->largest);
  const double minMontre = etendue->smallest;
  const double m = s.vmin, M = s.vmax, E = s.range;
  // With Lz = 5 and a range of 8, sx = Int(4) / 8 = 0.5. The value m falls on the frame's left
  // edge at 0.1 * Lz and m + 8 on its right edge at 0.9 * Lz. Other widths are cut to a whole
  // number, so the curve may stop short of the frame.
  const double sx = Int(0.8 * z.Lz) / E;
  const double sy = Int(0.8 * z.Hz) / store->Trace_Etendue_X;
  auto X = [&](double v) { return z.ZG + 0.1 * z.Lz + sx * (v - m); };
  auto Y = [&](double p) { return z.ZT + 0.05 * z.Hz + sy * p; };

  plumeNormale(c);
  rectangle(c, z.ZG + 0.1 * z.Lz, z.ZT + 0.05 * z.Hz, z.ZG + 0.9 * z.Lz, z.ZT + 0.85 * z.Hz);
  c.setFontName("Arial");
  c.setFontSize(7);
  c.PrintAt(z.ZG + 0.1 * z.Lz, z.ZT + 0.85 * z.Hz, ctx.Module_Courant == 6 ? "Abscisse x(m)" : "Cote z(m)");
  c.setFontName("Courier New");
  c.setFontSize(8);
  c.Line(z.ZD - 0.06 * z.Lz, z.ZT + 0.885 * z.Hz, z.ZG - 0.06 * z.Lz, z.ZT + 0.885 * z.Hz);
  c.PrintAt(z.ZG + 0.1 * z.Lz, z.ZT + 0.89 * z.Hz, "Max = " + Format(maxMontre, "Scientific"));
  c.PrintAt(z.ZG + 0.1 * z.Lz, z.ZT + 0.915 * z.Hz, "Min = " + Format(minMontre, "Scientific"));

  c.setFontName("Arial");
  c.setFontSize(6);
  // About ten whole-metre steps: a span of 37.5 gives 3. A span of 8 gives 0, which is raised to 1
  // because the loop below would otherwise not advance.
  double pas = Int((store->Trace_X_Max - store->Trace_X_Min) / 10);
  if (pas == 0) pas = 1;
  const double x0 = X(0);
  for (int k = 0;; ++k) {
    const double p = store->Trace_X_Min + k * pas;
    if (p > store->Trace_X_Max) break;
    const double y = Y(p);
    if (a.Quadrillage) {
      c.DrawStyle = 2;
      c.DrawWidth = 1;
      c.Line(z.ZG + 0.09 * z.Lz, y, z.ZG + 0.9 * z.Lz, y);
      c.DrawStyle = 0;
      c.DrawWidth = 2;
    }
    c.Line(x0 - 0.01 * z.Lz, y, x0 + 0.01 * z.Lz, y);
    // The label is the origin minus the position: an origin of 120.5 and a position of 3 read
    // 117.5.
    c.PrintAt(z.ZG + 0.001 * z.Lz, z.ZT + 0.03 * z.Hz + sy * p, Format(store->Trace_Origine - p, "#####.#"));
  }
  c.PrintAt(z.ZG + 0.85 * z.Lz, z.ZT + 0.025 * z.Hz,
            std::string(echelleInverse(E) ? "(x1e-" : "(x1e") + std::to_string(s.exponent) + ")");

  const bool deuxSignes = m < 0 && M > 0;
  // When zero lies inside the range, both steps are fitted to the two sides: m = -4 and M = 10
  // give sn = min(2, 10) = 2 and sp = max(5, 2) = 5, so the marks are -4, -2, 0 and 0, 5, 10.
  // Otherwise the one side is cut into five.
  const double sn = deuxSignes ? std::min(-m / 2, M) : -m / 5;
  const double sp = deuxSignes ? std::max(M / 2, sn) : M / 5;
  const double decade = std::pow(10.0, s.exponent);
  auto graduation = [&](double u) {
    const double x = X(u);
    if (a.Quadrillage) {
      c.DrawStyle = 2;
      c.DrawWidth = 1;
      c.Line(x, z.ZT + 0.04 * z.Hz, x, z.ZT + 0.85 * z.Hz);
      c.DrawStyle = 0;
      c.DrawWidth = 1;
    }
    c.Line(x, z.ZT + 0.04 * z.Hz, x, z.ZT + 0.06 * z.Hz);
    // Brings the value to the power of ten printed in the corner and cuts it to two decimals.
    // Inverse scale, exponent 2: 0.03125 gives Int(312.5) / 100 = 3.12. Direct scale, exponent 3:
    // 2500 gives 250000 / 100000 = 2.5.
    const double libelle = echelleInverse(E) ? Int(100 * decade * u) / 100 : Int(100 * u) / (100 * decade);
    c.PrintAt(x - c.TextWidth(Str(Int(u))) / 2, z.ZT + 0.001 * z.Hz, Str(libelle));
  };
  // A step of 0 (a bound of 0) would never end: each series stops at its bound.
  if (m < 0 && sn > 0)
    for (int k = 0; m + k * sn <= 1e-10; ++k) graduation(m + k * sn);
  // The margin of 1e-10 keeps the mark at the bound when rounding puts it slightly beyond.
  if (M > 0 && sp > 0)
    for (int k = 0; k * sp <= M + 1e-10; ++k) graduation(k * sp);

  plumeNormale(c);
  c.Line(x0, z.ZT + 0.04 * z.Hz, x0, z.ZT + 0.85 * z.Hz);

  // Trace_Nb_Courbes is used here as the number of points of a curve, held to what the store has
  // room for.
  const int points = std::min<int>(store->Trace_Nb_Courbes, charts::PointStore::kPoints);
  for (int n : courbes) {
    for (int p = 2; p <= points; ++p) {
      const float z1 = store->at(n, 2, p - 1), z2 = store->at(n, 2, p);
      if (Y(z2) < Y(z1)) break;  // the position goes back up (or is missing): the curve ends
      const float v1 = store->at(n, colonne, p - 1), v2 = store->at(n, colonne, p);
      // A missing value drops the segments on both sides of it. The curve shows a gap and goes on
      // from the next pair of valid points.
      if (v1 == Marque_Sans_Valeur || v2 == Marque_Sans_Valeur) continue;
      plumeCourbe(c, a, n, 1, a.Courbes_couleurs, a.Courbes_Mono);
      c.Line(X(v1), Y(z1), X(v2), Y(z2));
      plumeNormale(c);
    }
  }
  return true;
}

void legende(Canvas& c, const ApercuCourbes& a, const std::vector<int>& courbes) {
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  c.setFontName("Arial");
  c.setFontSize(6);
  for (int r = 0; r < static_cast<int>(courbes.size()) && r <= kDernierLibelle; ++r) {
    // Entry 20 goes to row 1, column 3. Entries past 50 are left out of the legend, though their
    // curves are drawn.
    const int rangee = r < kParRangee ? 0 : (r < 2 * kParRangee ? 1 : 2);
    const int colonne = r % kParRangee;
    const int n = courbes[static_cast<size_t>(r)];
    plumeNormale(c);
    c.PrintAt(0.235 * W + 0.04 * W * colonne, 0.855 * H + 0.025 * H * rangee, std::to_string(n));
    // The sample line starts after the width of three digits, so the samples line up whatever the
    // curve number.
    const double xs = 0.235 * W + 0.04 * W * colonne + c.TextWidth("999");
    const double y = 0.865 * H + 0.025 * H * rangee;
    if (a.Courbes_couleurs) {
      plumeCourbe(c, a, n, 2, true, false);
      c.Line(xs, y, xs + 0.018 * W, y);
    }
    // With both options on, this thin styled line is drawn over the wide coloured one.
    if (a.Courbes_Mono) {
      plumeCourbe(c, a, n, 1, false, true);
      c.Line(xs, y, xs + 0.018 * W, y);
    }
    plumeNormale(c);
  }
}

}  // namespace

// The pile number runs against the tab index: tab 9 is pile 1 and tab 8 is pile 2. An unknown
// module gives an empty prefix.
std::string prefixeModule(int module, int ongletHaliko, int ongletJoraven) {
  switch (module) {
    case 1: return "Calcul CALVORIN - ";
    case 2: return "Calcul DORIMA - ";
    case 3: return "Calcul HALIKO - Pieu " + Str(10 - ongletHaliko) + " - ";
    case 4: return "Calcul JORAVEN - Pieu " + Str(10 - ongletJoraven) + " -  ";
    case 5: return "Calcul QUENDRA - ";
    case 6: return "Calcul SARTOVINE - ";
    case 7: return "Calcul TARVELO - ";
    case 8: return "Calcul WINDAXEL - ";
    default: return {};
  }
}

void pageApercuCourbes(Canvas& c, const printing::PageContext& ctx, const ApercuCourbes& a) {
  // Must come first, because positions are fractions of ScaleWidth and ScaleHeight, and Int cuts
  // the zones to whole units.
  c.setScaleMode(printing::ScaleMode::Centimetres);
  bandeau(c, ctx, a);
  // Curves the store can hold; any number after the entry's last " - ", above 100 too.
  std::vector<int> courbes;
  for (const std::string& entree : a.courbes) {
    const int n = results::numeroCourbe(entree);
    if (n >= 1 && n <= charts::PointStore::kCurves) courbes.push_back(n);
  }
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  bool dessine = false;
  for (int j = 1; j <= 5; ++j) {
    const double ZG = 0.06 * W + 0.18 * W * (j - 1), ZD = 0.06 * W + 0.18 * W * j;
    // On a page 29.7 by 21, a column of 5.346 gives Lz = 5 and a height of 15.75 gives Hz = 15.
    const Zone z{ZG, ZD, Int(ZD - ZG), 0.1 * H, Int(0.85 * H - 0.1 * H)};
    if (profil(c, ctx, a, courbes, z, a.profils[static_cast<size_t>(j - 1)])) dessine = true;
  }
  // The legend would explain nothing if the five profiles were empty, so one drawn profile is
  // required.
  if (dessine) legende(c, a, courbes);
  plumeNormale(c);
}

}  // namespace gelva::legacy
