/*
 * Runs the title block and the layer names through one check, which records a text only when some
 * of its characters would be lost.
 */
#include "project/unsavable_text.h"

#include "base/windows1252.h"

namespace gelva {

std::vector<UnsavableText> unsavableTexts(const Projet& p) {
  using F = UnsavableText::Field;
  std::vector<UnsavableText> out;
  const auto check = [&out](F field, int layer, const std::string& text) {
    std::string lost = charactersOutsideWindows1252(text);
    if (!lost.empty()) out.push_back({field, layer, std::move(lost)});
  };
  check(F::Numero_Affaire, 0, p.Numero_Affaire);
  check(F::Titre_Projet, 0, p.Titre_Projet);
  check(F::Commentaire1, 0, p.Commentaire1);
  check(F::Commentaire2, 0, p.Commentaire2);
  // Layers count from 1, and kMaxSols caps the loop if Nb_Sols is larger.
  for (int i = 1; i <= p.Base.Nb_Sols && i <= soildb::kMaxSols; ++i) check(F::Couche, i, p.Base.Noms_Sols[i]);
  return out;
}

}  // namespace gelva
