/*
 * Turns the text of a settlement table into a plan ready to be drawn. Both forms of
 * lisTableTassements, from memory and from a file, end in the same line parser. PlanTassement then
 * keeps the rows of one level and looks up each position in the calculation data by point number,
 * so table and data must belong to the same calculation. cadragePlan works last, on the finished
 * points, to find their scale and origin in a box.
 */
#include "calc/calvorin/plan_tassement.h"

#include <algorithm>

#include "base/champs.h"
#include "base/number_forms.h"
#include "base/text_reader.h"

namespace gelva::calvorin {
namespace {

constexpr std::string_view kScientifique = "0.00E+00";
constexpr int kPremierCode = 33;
constexpr int kDernierCode = 127;

TableTassements depuisLignes(const std::vector<std::string>& lignes) {
  TableTassements t;
  for (size_t k = 2; k < lignes.size(); ++k) {
    const Champs f = Champs::split(lignes[k]);
    const double p = Val(f(1));
    // The bounds keep toInt within an int, and the comparison with Int turns away a fraction: 2.5
    // is no point number.
    if (!(p >= 1 && p <= 1e9) || p != Int(p)) continue;
    LigneTassement l;
    l.point = toInt(p);
    for (size_t c = 1; c <= 8; ++c) l.champs[c] = Trim(f(c));
    l.niveau = Val(l.champs[2]);
    // Levels are compared as text, and only with the last one kept: 0 followed by 0.00 would give
    // two entries.
    if (l.point == 1 && (t.niveaux.empty() || t.niveaux.back() != l.champs[2])) t.niveaux.push_back(l.champs[2]);
    t.lignes.push_back(std::move(l));
  }
  return t;
}

}  // namespace

TableTassements lisTableTassements(std::string_view texte) {
  return depuisLignes(TextReader::splitLines(texte));
}

TableTassements lisTableTassements(const std::filesystem::path& chemin, FileError* erreur) {
  auto r = TextReader::open(chemin, erreur);
  if (!r) return {};
  if (r->lines().size() < 2) {
    if (erreur) *erreur = FileError::readPastEnd(chemin.filename().string());
    return {};
  }
  return depuisLignes(r->lines());
}

int codeSuivant(int code) { return code + 1 > kDernierCode || code + 1 < kPremierCode ? kPremierCode : code + 1; }

Plan PlanTassement(const TableTassements& table, const DonneesCalvorin& d, std::string_view niveauChoisi,
                   Tassement tassement, bool bulles, std::string_view titre) {
  Plan plan;
  plan.titre = std::string(titre) + std::string(niveauChoisi);
  const double niveau = Val(niveauChoisi);
  std::vector<const LigneTassement*> lignes;
  for (const LigneTassement& l : table.lignes)
    if (!l.champs[2].empty() && l.niveau == niveau) lignes.push_back(&l);
  // The sort is stable, so rows that share a point number stay in file order.
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const LigneTassement* a, const LigneTassement* b) { return a->point < b->point; });
  int code = kPremierCode - 1;
  const int nbPoints = std::clamp(d.Nb_Points_Calvorin, 0, kMaxPoints);
  for (const LigneTassement* l : lignes) {
    if (l->point > nbPoints) continue;
    const Point& pt = d.Points_Calvorin[static_cast<size_t>(l->point)];
    const std::string& champ = l->champs[static_cast<size_t>(tassement)];
    const double s = Val(champ);
    // The code advances after the skip above, so colours follow the points drawn: if only points 1
    // and 3 are kept, they get 33 and 34.
    code = codeSuivant(code);
    PointPlan p;
    p.x = static_cast<float>(Val(pt[1]));
    p.y = static_cast<float>(Val(pt[2]));
    p.couleur = code;
    // Settlements are drawn downwards: a heave shows as a plain positive value.
    p.libelle = champ.empty() ? std::string() : Format(-s, kScientifique);
    p.bulle = bulles ? static_cast<float>(s) : 0.0F;
    plan.points.push_back(std::move(p));
  }
  return plan;
}

CadragePlan cadragePlan(const Plan& plan, double gauche, double haut, double largeur, double hauteur) {
  CadragePlan c;
  if (plan.points.empty()) return c;
  double xmax = plan.points.front().x, ymax = plan.points.front().y;
  c.xmin = xmax;
  c.ymin = ymax;
  for (const PointPlan& p : plan.points) {
    c.xmin = std::min(c.xmin, p.x);
    c.ymin = std::min(c.ymin, p.y);
    xmax = std::max(xmax, p.x);
    ymax = std::max(ymax, p.y);
  }
  const double ex = xmax - c.xmin, ey = ymax - c.ymin;
  // One point, or points on a line: the scale of the extent there is, the plan centred.
  if (ex > 0 && ey > 0)
    c.echelle = std::min(largeur / ex, hauteur / ey);
  else if (ex > 0)
    c.echelle = largeur / ex;
  else if (ey > 0)
    c.echelle = hauteur / ey;
  // The spare room is halved on each side, and y0 is the bottom of the plan because position()
  // subtracts from it. An extent of 10 by 5 in a 200 by 200 box at 0, 0 has scale 20, x0 = 0 and
  // y0 = 150, so the plan runs from 150 up to 50. A single point has scale 0 and lands in the
  // centre.
  c.x0 = gauche + (largeur - c.echelle * ex) / 2;
  c.y0 = haut + hauteur - (hauteur - c.echelle * ey) / 2;
  return c;
}

}  // namespace gelva::calvorin
