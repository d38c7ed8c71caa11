/*
 * Checks the layer grid in three passes and stops at the first fault: values on a row without a
 * name, then a gap in the names, then the cells of the counted rows. The last pass relies on the
 * count made by the second, so their order matters.
 */
#include "calc/tarvelo/grille_tarvelo.h"

#include "base/number_forms.h"
#include "calc/tarvelo/messages_tarvelo.h"
#include "widgets/valeur_saisie.h"

namespace gelva::tarvelo {

VerificationGrille verifierGrille(const modules::GridTexts& g) {
  VerificationGrille v;
  auto vide = [&g](int r, int c) { return Trim(g.TextMatrix(r, c)).empty(); };
  // Fills v in place and returns a copy, so the rows counted so far go out with the fault.
  auto faute = [&v](int code, int ligne, int colonne, MessageSaisie message) {
    v.code = code;
    v.ligne = ligne;
    v.colonne = colonne;
    v.message = std::move(message);
    return v;
  };
  // Values typed without their layer would make the profile look empty.
  for (int r = 1; r < g.Rows(); ++r) {
    if (!vide(r, 1)) continue;
    for (int c = 2; c < g.Cols(); ++c)
      if (!vide(r, c)) return faute(kSansNom, r, 1, {{kMessageNomManquant, {}}, {0, std::to_string(r)}});
  }
  // Row 0 holds the heading, so the first name counts as following a filled row.
  for (int r = 1; r < g.Rows(); ++r) {
    const bool dessus = r == 1 || !vide(r - 1, 1);
    const bool ici = !vide(r, 1);
    // Names in rows 1, 2 and 4 give a count of 2 and a fault at row 4.
    if (dessus && ici) ++v.compte;
    if (!dessus && ici) return faute(kTrouDansLesNoms, r, 1, {{kMessageProfil, {}}});
  }
  std::vector<int> colonnes;
  for (int c = 2; c < g.Cols(); ++c) colonnes.push_back(c);
  if (const auto f = premiereFauteCellule(g, v.compte, colonnes, {{kMessageProfil, {}}}))
    return faute(f->defaut == DefautValeur::HorsLimites ? kValeurHorsLimites : kCelluleVide, f->ligne, f->colonne,
                 f->message);
  return v;
}

}  // namespace gelva::tarvelo
