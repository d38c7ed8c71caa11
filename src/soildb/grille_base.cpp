#include "soildb/grille_base.h"

#include <array>
#include <vector>

#include "base/number_forms.h"
#include "soildb/layer_references.h"
#include "widgets/valeur_saisie.h"

namespace gelva::soildb {

namespace {

// The filters showing each characteristic column (grid columns 2 to 13).
constexpr std::array<std::initializer_list<int>, kNbCaract> kFiltresParColonne = {{
    {0, 1, 2, 6},  // 2 E
    {0, 1, 2, 6},  // 3 nu
    {0, 4, 5, 7},  // 4 EM
    {0, 4, 5},     // 5 alpha
    {0, 7, 8},     // 6 pl*
    {0, 2, 3},     // 7 Cs/(1+e0)
    {0, 2, 3},     // 8 Cc/(1+e0)
    {0, 2, 3},     // 9 overconsolidation ratio
    {0, 2, 3},     // 10 wet unit weight
    {0, 4, 8},     // 11 qs
    {0, 3},        // 12 K tan delta
    {0, 5},        // 13 K
}};

std::string trimmed(const modules::GridTexts& grid, int row, int col) { return Trim(grid.TextMatrix(row, col)); }

// Writes `value` over the column when the row's two operands are both not zero.
void complete(modules::GridTexts& grid, int target, int operand, bool divide) {
  for (int row = 1; row <= kMaxSols && row < grid.Rows(); ++row) {
    const double a = Val(grid.TextMatrix(row, operand));
    const double alpha = Val(grid.TextMatrix(row, 5));
    if (a == 0 || alpha == 0) continue;
    grid.setTextMatrix(row, target, Format(divide ? a / alpha : a * alpha, "Scientific"));
  }
}

}  // namespace

bool colonneAffichee(int Filtre_Module, int col) {
  if (col <= 1) return true;
  if (col >= kColonnesGrilleBase) return false;
  for (int f : kFiltresParColonne[static_cast<size_t>(col - 2)])
    if (f == Filtre_Module) return true;
  return false;
}

ControleBase Verifier(const modules::GridTexts& grid, const std::function<bool(int col)>& shown) {
  ControleBase out;
  // The heading cell above row 1 is no name: the named rows are counted from row 1.
  bool previousNamed = true;
  for (int i = 1; i <= kMaxSols; ++i) {
    const bool named = !trimmed(grid, i, 1).empty();
    if (named && !previousNamed) {
      out.Erreur_Saisie = kNomApresLigneVide;
      return out;
    }
    if (named) ++out.Nb_Sols_Saisis;
    previousNamed = named;
  }
  for (int i = 1; i <= out.Nb_Sols_Saisis; ++i)
    for (int j = 1; j < kColonnesGrilleBase; ++j)
      if (shown(j) && trimmed(grid, i, j).empty()) {
        out.Erreur_Saisie = kValeurVide;
        out.ligne = i;
        out.colonne = j;
        return out;
      }
  // Every module reads these values as numbers: letters are said here, not left for a module's
  // check to take for an empty cell.
  for (int i = 1; i <= out.Nb_Sols_Saisis; ++i)
    for (int j = 2; j < kColonnesGrilleBase; ++j) {
      if (!shown(j)) continue;
      const DefautValeur defaut = defautValeur(grid.TextMatrix(i, j));
      if (defaut == DefautValeur::PasUnNombre || defaut == DefautValeur::HorsLimites) {
        out.Erreur_Saisie = defaut == DefautValeur::PasUnNombre ? kPasUnNombre : kHorsLimites;
        out.ligne = i;
        out.colonne = j;
        return out;
      }
    }
  // A row without a name is no layer: what it holds, hidden columns included, would vanish.
  if (const auto f = premiereLigneHorsCompte(grid, out.Nb_Sols_Saisis, colonnes(1, kColonnesGrilleBase - 1), 1)) {
    out.Erreur_Saisie = kLigneHorsCompte;
    out.ligne = f->ligne;
    out.colonne = f->colonne;
    return out;
  }
  for (int i = 1; i <= out.Nb_Sols_Saisis; ++i)
    for (int j = i + 1; j <= out.Nb_Sols_Saisis; ++j)
      if (trimmed(grid, i, 1) == trimmed(grid, j, 1)) {
        out.Erreur_Saisie = kNomsEnDouble;
        return out;
      }
  return out;
}

void stockeGrille(const modules::GridTexts& grid, int count, BaseSols& base) {
  base.Nb_Sols = count;
  for (int i = 1; i <= kMaxSols; ++i) {
    const bool kept = i <= count;
    base.Noms_Sols[i] = kept ? trimmed(grid, i, 1) : std::string();
    for (int k = 1; k <= kNbCaract; ++k) base.Caract_Sols[k][i] = kept ? trimmed(grid, i, k + 1) : std::string();
  }
}

void RempliComplet(modules::GridTexts& grid, const BaseSols& base) {
  for (int i = 1; i <= kMaxSols; ++i) {
    const bool stored = i <= base.Nb_Sols;
    grid.setTextMatrix(i, 1, stored ? Trim(base.Noms_Sols[i]) : std::string());
    for (int k = 1; k <= kNbCaract; ++k)
      grid.setTextMatrix(i, k + 1, stored ? Trim(base.Caract_Sols[k][i]) : std::string());
    modules::ecritValeurLigne(grid, i, kCleCoucheBase, stored ? std::to_string(i) : std::string());
  }
}

void CompE(modules::GridTexts& grid) { complete(grid, 2, 4, true); }
void CompEm(modules::GridTexts& grid) { complete(grid, 4, 2, false); }

}  // namespace gelva::soildb
