/*
 * Builds the texts and the data table of five charts from the contents of input grids, or a
 * refusal saying why there is nothing to draw. Each builder starts from `entete`, sizes the table
 * with `tableVide` and fills it through `pose`, x in an even column and y in the odd one after it.
 * The two soil-law charts first test the pile's geometry, then look for layers with
 * `lignesCouches`, and compute their curves from the grid texts. No state outlives a call, so the
 * builders can run in any order.
 */
#include "charts/graphes_saisie.h"

#include <cmath>

#include "base/number_forms.h"

namespace gelva::charts {

namespace {

// These masks also fix the precision of the curves: a rounded abscissa is read back with `Val` to
// compute the next one.
constexpr const char* kMasqueCinq = "#.#####";
constexpr const char* kMasqueSept = "#.#######";
constexpr const char* kMasqueQuatre = "0.0000";

Cellule nombre(double v) { return Cellule(v); }
Cellule texte(std::string t) { return Cellule(std::move(t)); }

// Counts must not be negative, since the cast to `size_t` would turn them into huge sizes;
// builders clamp a layer count taken from the record.
DonneesGraphe tableVide(int lignes, int colonnes) {
  return DonneesGraphe(static_cast<size_t>(lignes), std::vector<Cellule>(static_cast<size_t>(colonnes)));
}

// There is no bounds check here: the table must already be sized for the row and column.
void pose(DonneesGraphe& t, int ligne, int colonne, Cellule c) {
  t[static_cast<size_t>(ligne)][static_cast<size_t>(colonne)] = std::move(c);
}

bool vide(const std::string& s) { return Trim(s).empty(); }

// Geometry usable: a diameter above 0, or an area and a perimeter above 0.
// A pile without a usable geometry is an error of the entered data.
std::optional<RefusGraphe> controleGeometrie(const SaisieHaliko& h) {
  if (Val(h.diametre) > 0 || (Val(h.section) > 0 && Val(h.perimetre) > 0)) return std::nullopt;
  RefusGraphe r;
  r.message = 39;
  r.titre = RefusGraphe::Titre::Erreur;
  return r;
}

// The message number stays 0, which is what makes the text itself the one to show.
RefusGraphe pasDeDonnees() {
  RefusGraphe r;
  r.texte = "Pas de Données";
  r.fermeFenetre = true;
  return r;
}

GrapheSaisie refuse(RefusGraphe r) {
  GrapheSaisie g;
  g.refus = std::move(r);
  return g;
}

// False for infinities and for NaN, so one test covers both x/0 and 0/0.
bool fini(double v) { return std::isfinite(v); }

TexteGraphe tx(int entree, std::string suite = {}) {
  TexteGraphe t;
  t.entree = entree;
  t.suite = std::move(suite);
  return t;
}

GrapheSaisie entete(bool recharge, int legende, TexteGraphe titre, TexteGraphe titreX, TexteGraphe titreY) {
  GrapheSaisie g;
  g.recharge = recharge;
  g.legende = legende;
  g.titre = std::move(titre);
  g.titreX = std::move(titreX);
  g.titreY = std::move(titreY);
  return g;
}

}  // namespace

// The column is checked against its own row, as rows may differ in length.
std::string Grille::texte(int ligne, int colonne) const {
  if (ligne < 0 || ligne >= nbLignes()) return {};
  const auto& l = cellules[static_cast<size_t>(ligne)];
  return colonne >= 0 && colonne < static_cast<int>(l.size()) ? l[static_cast<size_t>(colonne)] : std::string();
}

// Row 0 is not looked at. The result ascends, so its last element is the lowest filled row of the
// grid.
std::vector<int> lignesCouches(const Grille& grid1) {
  std::vector<int> lignes;
  for (int r = 1; r < grid1.nbLignes(); ++r)
    if (!vide(grid1.texte(r, 1))) lignes.push_back(r);
  return lignes;
}

// Grid column 2 gives x and column 1 gives y. With 3 layers the table has 5 rows: rows 1 to 4 are
// filled and row 0 stays empty.
GrapheSaisie Voir_Donnees_Grille5(const SaisieHaliko& h) {
  GrapheSaisie g = entete(true, 991, tx(992), tx(618), tx(992));
  const int n = std::max(0, h.nbCouches);
  g.table = tableVide(n + 2, 3);
  // A blank row gives no point (its cells stay empty texts).
  for (int r = 1; r <= n + 1; ++r) {
    pose(g.table, r, 0, texte(Trim(h.grid5.texte(r, 2))));
    pose(g.table, r, 1, texte(Trim(h.grid5.texte(r, 1))));
  }
  return g;
}

// The curve starts at the origin, passes through the filled rows and ends on a level stretch up to
// twice the last x. A last point (4, 120) adds (8, 120). With no filled row the added point falls
// on the origin.
GrapheSaisie Voir_Donnees_Grille3(const SaisieHaliko& h, int16_t couche) {
  GrapheSaisie g = entete(true, 993, tx(994, std::to_string(couche)), tx(995), tx(996));
  // The filled rows among 1 to 10, in order: a blank row between them is skipped.
  std::vector<int> remplies;
  for (int r = 1; r <= 10; ++r)
    if (!vide(h.grid3.texte(r, 1))) remplies.push_back(r);
  const int n = static_cast<int>(remplies.size());
  // Origin, n points and the extension take n + 2 rows; the last row stays empty.
  g.table = tableVide(n + 3, 3);
  pose(g.table, 0, 0, nombre(0));
  pose(g.table, 0, 1, nombre(0));
  for (int i = 1; i <= n; ++i) {
    const int r = remplies[static_cast<size_t>(i - 1)];
    pose(g.table, i, 0, texte(h.grid3.texte(r, 1)));
    pose(g.table, i, 1, texte(h.grid3.texte(r, 2)));
  }
  const std::string dernierX = n ? h.grid3.texte(remplies.back(), 1) : "0";
  const std::string dernierY = n ? h.grid3.texte(remplies.back(), 2) : "0";
  pose(g.table, n + 1, 0, nombre(2 * Val(dernierX)));
  pose(g.table, n + 1, 1, nombre(Val(dernierY)));
  return g;
}

// Draws two slopes and a plateau: slope kq up to half of q, a fifth of it up to q, then level to
// twice that abscissa. With kfr = 1, e = 10, b = 1.1 and q = 1000, kq is 100, and the points are
// (5, 500), (30, 1000) and (60, 1000).
GrapheSaisie Voir_Donnees_Controle(const SaisieHaliko& h) {
  if (auto r = controleGeometrie(h)) return refuse(*r);
  GrapheSaisie g = entete(true, 997, tx(998), tx(0, "y (m)"), tx(999));
  const std::vector<int> couches = lignesCouches(h.grid1);
  if (couches.empty()) return refuse(pasDeDonnees());
  // The last layer alone supplies the law and its parameters.
  const int n = couches.back();
  const double kfr = Val(h.grid1.texte(n, 6));
  const double e = Val(h.grid1.texte(n, 4));
  const double q = Val(h.text7);
  // Without a diameter, b is that of the circle with the same area.
  const double b = Val(h.diametre) > 0 ? Val(h.diametre) : std::sqrt(4 * Val(h.section) / kPi);
  std::optional<double> kq;
  // A value of 1 or 2 selects the law directly; a negative one leaves the choice to the options,
  // `option7` being tested first.
  if (kfr == 1 || (kfr < 0 && h.option7)) kq = 11 * e / b;
  else if (kfr == 2 || (kfr < 0 && h.option8)) kq = 4.8 * e / b;
  // No law, or a zero divisor: no curve rather than an infinite point.
  if (!kq || !fini(*kq) || *kq == 0) return refuse(pasDeDonnees());
  const std::string x1 = Format((q / 2) / *kq, kMasqueCinq);
  // Starts from x1 as rounded, so that the second segment leaves from the very point in the table.
  const std::string x2 = Format(Val(x1) + (q / 2) / (*kq / 5), kMasqueCinq);
  const std::string x3 = Format(2 * Val(x2), kMasqueCinq);
  const std::string y1 = Format(q / 2, kMasqueCinq);
  const std::string y2 = Format(q, kMasqueCinq);
  g.table = tableVide(5, 3);
  pose(g.table, 0, 0, nombre(0));
  pose(g.table, 0, 1, nombre(0));
  pose(g.table, 1, 0, texte(x1));
  pose(g.table, 1, 1, texte(y1));
  pose(g.table, 2, 0, texte(x2));
  pose(g.table, 2, 1, texte(y2));
  pose(g.table, 3, 0, texte(x3));
  pose(g.table, 3, 1, texte(y2));
  return g;
}

// Draws one curve per layer, each in its own pair of columns: 3 layers give 7 columns, the last
// one empty. Both forms of curve fill rows 0 to 11, which leaves row 12 empty.
GrapheSaisie Voir_Frottement(const SaisieHaliko& h) {
  if (auto r = controleGeometrie(h)) return refuse(*r);
  GrapheSaisie g = entete(false, 1003, tx(1004), tx(0, "y"), tx(0, "Tau(y) (kPa)"));
  const std::vector<int> couches = lignesCouches(h.grid1);
  const int l = static_cast<int>(couches.size());
  if (l == 0) return refuse(pasDeDonnees());
  g.table = tableVide(13, 2 * l + 1);
  // A diameter only above 0; otherwise the perimeter gives B.
  const double b = Val(h.diametre) > 0 ? Val(h.diametre) : Val(h.perimetre) / kPi;
  for (int k = 1; k <= l; ++k) {
    const int r = couches[static_cast<size_t>(k - 1)];
    // Layer 2 takes columns 2 and 3.
    const int cx = 2 * k - 2, cy = 2 * k - 1;
    const double kfr = Val(h.grid1.texte(r, 6));
    const double e = Val(h.grid1.texte(r, 4));
    const double qs = Val(h.grid1.texte(r, 5));
    if (kfr == 1 || kfr == 2) {
      // With kfr = 1, e = 10, b = 0.5 and qs = 80, kt is 40: the points are (1, 40) and (6, 80),
      // and the plateau reaches x = 12.
      const double kt = (kfr == 1 ? 2 : 0.8) * e / b;
      // A skipped layer leaves its column pair empty; the other layers keep theirs.
      if (!fini(kt) || kt == 0) continue;
      const std::string x1 = Format((qs / 2) / kt, kMasqueQuatre);
      const std::string y1 = Format(qs / 2, kMasqueQuatre);
      const std::string x2 = Format(Val(x1) + (qs / 2) / (kt / 5), kMasqueQuatre);
      const std::string y2 = Format(qs, kMasqueQuatre);
      pose(g.table, 0, cx, nombre(0));
      pose(g.table, 0, cy, nombre(0));
      pose(g.table, 1, cx, texte(x1));
      pose(g.table, 1, cy, texte(y1));
      pose(g.table, 2, cx, texte(x2));
      pose(g.table, 2, cy, texte(y2));
      // The plateau's end is repeated so that this curve has as many rows as the parabola below.
      for (int row = 3; row <= 11; ++row) {
        pose(g.table, row, cx, texte(Format(2 * Val(x2), kMasqueSept)));
        pose(g.table, row, cy, texte(Format(Val(y2), kMasqueSept)));
      }
    } else if (kfr < 0) {
      // The minus sign makes the modulus positive for a negative kfr. With e = 9, kfr = -0.5, qs =
      // 60 and b = 0.4, gm is 6 and ys is 2; the parabola passes through (1, 45) and peaks at (2,
      // 60).
      const double gm = -e / (3 * kfr);
      const double ys = qs * b / (2 * gm);
      // Both x and y are computed from ys, which is also a divisor.
      if (!fini(ys) || ys == 0) continue;
      double y10 = 0;
      for (int row = 0; row <= 10; ++row) {
        const double x = row * ys / 10;
        const double y = qs * (x / ys) * (2 - x / ys);
        pose(g.table, row, cx, nombre(x));
        pose(g.table, row, cy, nombre(y));
        y10 = y;
      }
      // Extends the curve level from its peak, at the last ordinate computed.
      pose(g.table, 11, cx, nombre(2 * ys));
      pose(g.table, 11, cy, nombre(y10));
    }
  }
  return g;
}

// Row 0 pairs Q1 with the reference level and the layers follow from row 1. Every abscissa is
// multiplied by `xq`: a Q1 of 2.5 with `xq` = 10 is plotted at 25.
GrapheSaisie Voir_Donnees_Dorima(const SaisieDorima& d) {
  GrapheSaisie g = entete(false, 1001, tx(333), tx(1002), tx(949));
  const int m = std::max(0, d.nbCouches);
  // Q1 must read whole as a number; otherwise the chart is set up and left empty.
  if (!isNumber(d.q1)) {
    // This is not a refusal: the titles are kept and the table stays empty.
    g.remplir = false;
    return g;
  }
  const double xq = static_cast<double>(d.xq);
  g.table = tableVide(m + 2, 3);
  pose(g.table, 0, 0, nombre(Val(d.q1) * xq));
  pose(g.table, 0, 1, texte(d.coteReference));
  for (int i = 1; i <= m; ++i) {
    pose(g.table, i, 0, nombre(Val(d.grid2.texte(i, 2)) * xq));
    pose(g.table, i, 1, texte(d.grid1.texte(i, 2)));
  }
  return g;
}

}  // namespace gelva::charts
