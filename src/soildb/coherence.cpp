/*
 * Compares a module's layer rows with the database layers they refer to, and repairs the
 * differences. The reference in Ref_Sols picks the layer, and the copy rules of the module and
 * option pick the columns and characteristics. The window check first rebuilds the references from
 * the names and carried links, then compares, asks and applies row by row. The check after a file
 * is read works on a temporary grid and only writes a note, so references and values stay as read.
 * HALIKO's signed alpha is handled beside the rules in both.
 */
#include "soildb/coherence.h"

#include <algorithm>
#include <array>

#include "base/number_forms.h"
#include "soildb/layer_references.h"
#include "soildb/regles_copie.h"

namespace gelva::soildb {

namespace {

constexpr int kColonneKfrHaliko = 6;
// The layer grids' columns the copy rules reach, and one past.
constexpr int kColonnesComparees = 10;

// HALIKO's column 6 holds "-" and alpha under the Monnet law; its other codes are not alpha.
bool alphaHaliko(const modules::GridTexts& grid, int module, int row) {
  return module == kHaliko && Val(grid.TextMatrix(row, kColonneKfrHaliko)) < 0;
}

// The cell's text without its first character: "-0.5" gives "0.5". An empty cell is taken from
// position 0, since substr(1) on an empty text would throw.
std::string alphaHalikoTexte(const modules::GridTexts& grid, int row) {
  const std::string cell = Trim(grid.TextMatrix(row, kColonneKfrHaliko));
  return Trim(std::string_view(cell).substr(cell.empty() ? 0 : 1));
}

// Indexes Ref_Sols directly, so callers check the module and row first. A negative reference also
// comes back as 0.
int reference(const BaseSols& base, int module, int row) {
  // A layer the database does not hold is shown, and checked, as the independent layer.
  const int r = base.Ref_Sols[static_cast<size_t>(module)][static_cast<size_t>(row)];
  return r >= 0 && !referenceAbsente(base, r) ? r : 0;
}

}  // namespace

bool coucheIncoherente(const modules::GridTexts& grid, int module, int option, int row, const BaseSols& base) {
  if (!aDesCouches(module) || row < 1 || row > kMaxSols) return false;
  const int d = reference(base, module, row);
  // The independent layer has no database values to differ from.
  if (d == 0) return false;
  for (const RegleCopie& p : pairesComparees(module, option))
    if (Trim(grid.TextMatrix(row, p.colonne)) != Trim(base.Caract_Sols[p.caracteristique][d])) return true;
  // The database keeps alpha without the sign, so "-0.5" in the cell agrees with "0.5" in the
  // layer, while "-0.50" differs because texts are compared.
  return alphaHaliko(grid, module, row) &&
         alphaHalikoTexte(grid, row) != Trim(base.Caract_Sols[kRheologicalCoefficient][d]);
}

void appliqueChoixCoherence(int choix, modules::GridTexts& grid, int module, int option, int row, BaseSols& base) {
  if (!aDesCouches(module) || row < 1 || row > kMaxSols) return;
  const int d = reference(base, module, row);
  switch (choix) {
    // Reference, shown name and carried link change together. A positive link left on a row
    // showing layer 0's name could be taken up again by referenceLue if its layer is absent.
    case kChoixIndependante:
      base.Ref_Sols[static_cast<size_t>(module)][static_cast<size_t>(row)] = 0;
      grid.setTextMatrix(row, 1, base.Noms_Sols[0]);
      porteLien(grid, row, 0);
      break;
    case kCorrigerCouche:
      if (d == 0) break;
      // Copies every pair of the copy rules, not just the ones found different.
      for (const RegleCopie& r : reglesCopie(module, option))
        grid.setTextMatrix(row, r.colonne, Trim(base.Caract_Sols[r.caracteristique][d]));
      if (alphaHaliko(grid, module, row))
        grid.setTextMatrix(row, kColonneKfrHaliko, "-" + Trim(base.Caract_Sols[kRheologicalCoefficient][d]));
      break;
    case kCorrigerBase:
      if (d == 0) break;
      // The layer is shared: other rows that refer to it, in this module or another, are not
      // rewritten and may differ from it afterwards.
      for (const RegleCopie& r : reglesCopie(module, option))
        base.Caract_Sols[r.caracteristique][d] = Trim(grid.TextMatrix(row, r.colonne));
      if (alphaHaliko(grid, module, row)) base.Caract_Sols[kRheologicalCoefficient][d] = alphaHalikoTexte(grid, row);
      break;
    default:
      break;
  }
}

std::string liensDouteux(const std::function<std::string(int row, int col)>& cellule, int module, int option, int count,
                         const BaseSols& base) {
  if (!aDesCouches(module)) return {};
  const int n = std::clamp(count, 0, kMaxSols);
  // coucheIncoherente reads a grid, so the cells are copied into one. Column 1 stays empty because
  // the layer is found through Ref_Sols, not through the name.
  modules::TextGrid grid(kMaxSols + 1, kColonnesComparees);
  for (int r = 1; r <= n; ++r)
    for (int c = 2; c < kColonnesComparees; ++c) grid.setTextMatrix(r, c, cellule(r, c));
  std::string absentes, differentes;
  const auto ajoute = [](std::string& liste, const std::string& morceau) { liste += (liste.empty() ? "" : ", ") + morceau; };
  for (int r = 1; r <= n; ++r) {
    const int ref = base.Ref_Sols[static_cast<size_t>(module)][static_cast<size_t>(r)];
    if (ref <= 0) continue;
    // Tested before the values, because coucheIncoherente treats an absent layer as the
    // independent one and would report no difference.
    if (referenceAbsente(base, ref))
      ajoute(absentes, std::to_string(r) + " (lien " + std::to_string(ref) + ")");
    else if (option >= 0 && coucheIncoherente(grid, module, option, r, base))
      ajoute(differentes, std::to_string(r) + " (" + Trim(base.Noms_Sols[static_cast<size_t>(ref)]) + ")");
  }
  if (absentes.empty() && differentes.empty()) return {};
  std::string note(kDebutNoteLiens);
  if (!absentes.empty())
    note += " couches " + absentes + " liées à des couches que la base ne contient pas (montrées comme couches indépendantes) ;";
  if (!differentes.empty())
    note += " couches " + differentes + " dont les valeurs diffèrent de celles de la couche de la base (la validation du module propose de les corriger) ;";
  // Each clause ends in " ;": the last two characters go and a full stop takes their place.
  note.pop_back();
  note.pop_back();
  return note + ".";
}

void Controle_Coherence(modules::GridTexts& grid, int module, int option, int count, BaseSols& base,
                        const QuestionCoherence& question) {
  if (!aDesCouches(module)) return;
  const int n = std::clamp(count, 0, kMaxSols);
  auto& refs = base.Ref_Sols[static_cast<size_t>(module)];
  // The rows carry the links found, so that they move with them until the next validation.
  for (int i = 1; i <= n; ++i) {
    // All references are settled before the first question, as the comparison below reads them
    // from Ref_Sols.
    refs[static_cast<size_t>(i)] = static_cast<int16_t>(referenceLue(base, lienPorte(grid, i), grid.TextMatrix(i, 1)));
    porteLien(grid, i, refs[static_cast<size_t>(i)]);
  }
  for (int i = 1; i <= n; ++i) {
    // Compared at its turn, after earlier answers: if rows 2 and 5 refer to layer 3 and row 2
    // corrects the database, row 5 is compared with the new values.
    if (!coucheIncoherente(grid, module, option, i, base)) continue;
    const int d = reference(base, module, i);
    // With no one to ask, a differing row becomes independent and the database keeps its values.
    const int choix = question.choisir ? question.choisir(i) : kChoixIndependante;
    const auto valeurs = [&base, d] {
      std::array<std::string, kNbCaract + 1> v;
      for (int k = 1; k <= kNbCaract; ++k) v[static_cast<size_t>(k)] = base.Caract_Sols[static_cast<size_t>(k)][static_cast<size_t>(d)];
      return v;
    };
    // Copied before the choice is applied, since choice 3 overwrites these texts in place.
    const auto avant = valeurs();
    appliqueChoixCoherence(choix, grid, module, option, i, base);
    if (choix != kCorrigerBase || !question.coucheModifiee) continue;
    const auto apres = valeurs();
    std::vector<int> changees;
    for (int k = 1; k <= kNbCaract; ++k)
      if (apres[static_cast<size_t>(k)] != avant[static_cast<size_t>(k)]) changees.push_back(k);
    if (!changees.empty()) question.coucheModifiee(d, changees);
  }
}

}  // namespace gelva::soildb
