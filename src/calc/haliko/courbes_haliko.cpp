/*
 * Keeps one curve per Grid2 row as a single string in the row's own state, and uses Grid3 as the
 * editor of one of them at a time. A second row value marks the row whose curve Grid3 shows, with
 * the label as fallback when no row is marked. Text typed in Grid3 reaches its row only through
 * rangeCourbe, so a step to another layer has to store first, then move the label and the marker,
 * then refill Grid3.
 */
#include "calc/haliko/courbes_haliko.h"

#include <algorithm>

#include "base/number_forms.h"
#include "calc/haliko/saisie_haliko.h"

namespace gelva::haliko {

int couchesParcourues(const modules::GridTexts& grid2) {
  // This is a count, not a row number: it equals the last layer's row only when the layers fill
  // the rows from 1 without a gap.
  int n = 0;
  for (int r = 1; r <= kMaxCouches && r < grid2.Rows(); ++r)
    if (!Trim(grid2.TextMatrix(r, 1)).empty()) ++n;
  return n;
}

namespace {
constexpr std::string_view kCleCourbe = "courbe";
constexpr std::string_view kCleMontree = "courbeMontree";
constexpr char kSeparateur = '\x1f';
}  // namespace

void porteCourbe(modules::GridTexts& grid2, int row, const CoucheHaliko& couche) {
  // The count ("" for never given), then the ten pairs.
  std::string v = couche.Nb_Points_Courbe_Haliko ? std::to_string(*couche.Nb_Points_Courbe_Haliko) : std::string();
  // Twenty separators are written even for a blank curve, so an empty row value can only mean that
  // the row carries none.
  for (size_t i = 1; i <= kMaxPointsCourbe; ++i)
    v += kSeparateur + couche.Courbe_Y_Haliko[i] + kSeparateur + couche.Courbe_Qs_Haliko[i];
  modules::ecritValeurLigne(grid2, row, kCleCourbe, v);
}

bool lisCourbe(const modules::GridTexts& grid2, int row, CoucheHaliko& couche) {
  const std::string v = modules::valeurLigne(grid2, row, kCleCourbe);
  if (v.empty()) return false;
  std::vector<std::string> champs(1);
  for (char ch : v) {
    if (ch == kSeparateur)
      champs.emplace_back();
    else
      champs.back() += ch;
  }
  // Guarantees the 21 fields read below, whatever the string held: the count in field 0, then
  // point i in fields 2i - 1 and 2i, so point 3 is in 5 and 6.
  champs.resize(1 + 2 * kMaxPointsCourbe);
  couche.Nb_Points_Courbe_Haliko.reset();
  if (!champs[0].empty()) couche.Nb_Points_Courbe_Haliko = toInt(Val(champs[0]));
  for (size_t i = 1; i <= kMaxPointsCourbe; ++i) {
    couche.Courbe_Y_Haliko[i] = champs[2 * i - 1];
    couche.Courbe_Qs_Haliko[i] = champs[2 * i];
  }
  return true;
}

bool courbesPortees(const modules::GridTexts& grid2) {
  for (int r = 1; r < grid2.Rows(); ++r)
    if (!modules::valeurLigne(grid2, r, kCleCourbe).empty()) return true;
  return false;
}

int ligneCourbeMontree(const modules::GridTexts& grid2, const std::string& label17) {
  for (int r = 1; r < grid2.Rows() && r <= kMaxCouches; ++r)
    if (!modules::valeurLigne(grid2, r, kCleMontree).empty()) return r;
  return coucheAffichee(label17);
}

void marqueCourbeMontree(modules::GridTexts& grid2, int row) {
  for (int r = 1; r < grid2.Rows(); ++r) modules::ecritValeurLigne(grid2, r, kCleMontree, r == row ? "1" : "");
}

namespace {
// Grid3 shows the curve row `row` carries, none when it carries none.
void montreCourbe(const modules::GridTexts& grid2, modules::GridTexts& grid3, int row) {
  CoucheHaliko montree;
  // The result can be ignored: on false the local layer stays blank, and the loop then empties
  // Grid3.
  lisCourbe(grid2, row, montree);
  for (size_t i = 1; i <= kMaxPointsCourbe; ++i) {
    grid3.setTextMatrix(static_cast<int>(i), 1, Trim(montree.Courbe_Y_Haliko[i]));
    grid3.setTextMatrix(static_cast<int>(i), 2, Trim(montree.Courbe_Qs_Haliko[i]));
  }
}
// Grid3's points kept by row `row` as its curve.
void rangeCourbe(modules::GridTexts& grid2, const modules::GridTexts& grid3, int row) {
  CoucheHaliko quittee;
  int points = 0;
  for (size_t i = 1; i <= kMaxPointsCourbe; ++i) {
    quittee.Courbe_Y_Haliko[i] = Trim(grid3.TextMatrix(static_cast<int>(i), 1));
    quittee.Courbe_Qs_Haliko[i] = Trim(grid3.TextMatrix(static_cast<int>(i), 2));
    // A half-filled point keeps its text but is not counted: rows 1 and 4 complete and row 2 with
    // y alone give 2, each text staying at its own index.
    if (!quittee.Courbe_Y_Haliko[i].empty() && !quittee.Courbe_Qs_Haliko[i].empty()) ++points;
  }
  quittee.Nb_Points_Courbe_Haliko = points;
  porteCourbe(grid2, row, quittee);
}
}  // namespace

void rangeCourbeMontree(modules::GridTexts& grid2, const modules::GridTexts& grid3, const std::string& label17) {
  rangeCourbe(grid2, grid3, ligneCourbeMontree(grid2, label17));
}

void montreCourbeMarquee(modules::GridTexts& grid2, modules::GridTexts& grid3, std::string& label17) {
  const int k = ligneCourbeMontree(grid2, label17);
  label17 = std::to_string(k);
  marqueCourbeMontree(grid2, k);
  montreCourbe(grid2, grid3, k);
}

void suitLignesChangees(modules::GridTexts& grid2, modules::GridTexts& grid3, std::string& label17,
                        modules::ChangementLignes changement) {
  // A surviving marker means the row shown was only moved, so Grid3 is already right and just the
  // label changes.
  for (int r = 1; r < grid2.Rows() && r <= kMaxCouches; ++r)
    if (!modules::valeurLigne(grid2, r, kCleMontree).empty()) {
      label17 = std::to_string(r);
      return;
    }
  // The inner max keeps the upper bound at 1 or more, as clamp requires, even when the grid has no
  // row below its heading.
  int k = std::clamp(coucheAffichee(label17), 1, std::max(1, std::min(kMaxCouches, grid2.Rows() - 1)));
  // With three layers left and the label on 5, the row shown becomes 3.
  if (changement == modules::ChangementLignes::Suppression) k = std::clamp(k, 1, std::max(1, couchesParcourues(grid2)));
  label17 = std::to_string(k);
  marqueCourbeMontree(grid2, k);
  // After a paste the new row does not yet carry Grid3's curve, so refilling from it would wipe
  // the points on screen.
  if (changement != modules::ChangementLignes::Collage) montreCourbe(grid2, grid3, k);
}

bool perdCourbeAuCollage(const modules::GridTexts& grid2, int row, const std::string& label17) {
  CoucheHaliko couche;
  if (row == ligneCourbeMontree(grid2, label17) || !lisCourbe(grid2, row, couche)) return false;
  for (size_t i = 1; i <= kMaxPointsCourbe; ++i)
    if (!Trim(couche.Courbe_Y_Haliko[i]).empty() || !Trim(couche.Courbe_Qs_Haliko[i]).empty()) return true;
  return false;
}

void parcourtCourbes(modules::GridTexts& grid2, modules::GridTexts& grid3, std::string& label17, int sens) {
  const int n = couchesParcourues(grid2);
  int k = ligneCourbeMontree(grid2, label17);
  if ((sens < 0 && k <= 1) || (sens > 0 && k >= n)) return;

  // Must come before montreCourbe, which overwrites Grid3 and would lose what was typed there.
  rangeCourbe(grid2, grid3, k);
  k += sens < 0 ? -1 : 1;
  label17 = std::to_string(k);
  marqueCourbeMontree(grid2, k);
  montreCourbe(grid2, grid3, k);
}

}  // namespace gelva::haliko
