/*
 * Moves the pile's layers from one law's grid to the other when the friction law changes. Each row
 * is read whole into a LigneCouche, its source row is emptied, and the record goes to the same row
 * of the other grid. Four pressuremeter texts have no column in Grid2, so they travel there as
 * keyed values in the row state, beside the link and the curve. Grid3's curve is put back on its
 * row before a move out of Grid2, and shown again after a move into it.
 */
#include "calc/haliko/loi_haliko.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/number_forms.h"
#include "calc/haliko/courbes_haliko.h"
#include "soildb/layer_references.h"

namespace gelva::haliko {
namespace {

// What Grid2's rows carry of the pressuremeter columns.
constexpr std::string_view kCleNom = "nom";
constexpr std::string_view kCleEM = "em";
constexpr std::string_view kCleQs = "qs";
constexpr std::string_view kCleKFR = "kfr";

// A layer row, whichever grid holds it.
struct LigneCouche {
  std::string nom, base, subdivision, em, qs, kfr, module;
  modules::EtatLigne etat;  // the link, the curve and whether it is the one shown

  // The carried texts count too: a Grid2 row holding nothing but a carried EM is still a layer. A
  // link or a curve alone does not make one.
  bool vide() const {
    return std::ranges::all_of(std::array{&nom, &base, &subdivision, &em, &qs, &kfr, &module},
                               [](const std::string* t) { return Trim(*t).empty(); });
  }
  // The pressuremeter texts Grid2 does not show, with their keys.
  std::array<std::pair<std::string_view, std::string*>, 4> portees() {
    return {{{kCleNom, &nom}, {kCleEM, &em}, {kCleQs, &qs}, {kCleKFR, &kfr}}};
  }
};

LigneCouche lue(const modules::GridTexts& grid, int loi, int r) {
  LigneCouche l;
  l.etat = grid.rowState(r);
  if (loi == kPressiometrique) {
    for (auto [colonne, texte] : {std::pair{kNom, &l.nom}, {kBase, &l.base}, {kSubdivision, &l.subdivision},
                                  {kEM, &l.em}, {kQs, &l.qs}, {kKFR, &l.kfr}, {kModule1, &l.module}})
      *texte = grid.TextMatrix(r, colonne);
    return l;
  }
  for (auto [colonne, texte] : {std::pair{kBase2, &l.base}, {kSubdivision2, &l.subdivision}, {kModule2, &l.module}})
    *texte = grid.TextMatrix(r, colonne);
  for (auto [cle, texte] : l.portees()) {
    if (auto v = l.etat.valeurs.find(cle); v != l.etat.valeurs.end()) {
      *texte = v->second;
      // Taken out of the state because Grid1's columns now hold the text. A copy left here would
      // bring back an EM the user has since cleared, as ecrite stores only texts that are not
      // empty.
      l.etat.valeurs.erase(v);
    }
  }
  return l;
}

void ecrite(modules::GridTexts& grid, int loi, int r, LigneCouche l) {
  // The identity belongs to the grid's row, not to the layer, so the target row keeps its own.
  l.etat.identite = grid.rowState(r).identite;
  if (loi == kPressiometrique) {
    for (auto [colonne, texte] : {std::pair{kNom, &l.nom}, {kBase, &l.base}, {kSubdivision, &l.subdivision},
                                  {kEM, &l.em}, {kQs, &l.qs}, {kKFR, &l.kfr}, {kModule1, &l.module}})
      grid.setTextMatrix(r, colonne, *texte);
  } else {
    for (auto [colonne, texte] : {std::pair{kBase2, &l.base}, {kSubdivision2, &l.subdivision}, {kModule2, &l.module}})
      grid.setTextMatrix(r, colonne, *texte);
    for (auto [cle, texte] : l.portees())
      if (!texte->empty()) l.etat.valeurs[std::string(cle)] = *texte;
  }
  grid.setRowState(r, l.etat);
}

void videLigne(modules::GridTexts& grid, int r) {
  for (int c = 1; c < grid.Cols(); ++c) grid.setTextMatrix(r, c, "");
  grid.setRowState(r, modules::EtatLigne{grid.rowState(r).identite, {}});
}

}  // namespace

int referencePortee(const modules::GridTexts& grid2, int row, soildb::BaseSols& base) {
  return soildb::referenceLue(base, soildb::lienPorte(grid2, row), modules::valeurLigne(grid2, row, kCleNom));
}

// Call it only when the law really changes: a second call with the same law would read the emptied
// grid and blank the layers in the chosen one.
void basculeLoi(GrillesHaliko& g, int loi, const soildb::BaseSols& base, std::string& label17) {
  const bool versPoint = loi == kPointParPoint;
  modules::GridTexts& quittee = versPoint ? g.Grid1 : g.Grid2;
  modules::GridTexts& choisie = versPoint ? g.Grid2 : g.Grid1;
  const int loiQuittee = versPoint ? kPressiometrique : kPointParPoint;
  // Must come before the loop, which takes the row states away from Grid2.
  if (!versPoint) rangeCourbeMontree(g.Grid2, g.Grid3, label17);
  const int lignes = std::min({quittee.Rows(), choisie.Rows(), kMaxCouches + 1});
  for (int r = 1; r < lignes; ++r) {
    LigneCouche l = lue(quittee, loiQuittee, r);
    if (l.vide()) {
      l = LigneCouche{};
    } else if (!versPoint && Trim(l.nom).empty()) {
      // A layer without a name has no database layer: the independent one.
      l.nom = soildb::nomAffiche(base, 0);
    }
    videLigne(quittee, r);
    ecrite(choisie, loi, r, std::move(l));
  }
  if (versPoint) montreCourbeMarquee(g.Grid2, g.Grid3, label17);
}

}  // namespace gelva::haliko
