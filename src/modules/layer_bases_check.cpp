/*
 * Compares each level with the base beneath it, equality failing too, and continues after a
 * failure: bases 5, 3, 3 fault layer 3 only.
 */
#include "modules/layer_bases_check.h"

#include <string>

namespace gelva::modules {

namespace {

constexpr int kMessageTete = 15;
constexpr int kMessageBasesDebut = 16, kMessageBasesFin = 17;

}  // namespace

void controleBases(ResultatSaisie& r, int n, double tete, const std::function<double(int)>& base, int codeTete,
                   int codeBases, const LieuSaisie& lieuTete, const std::function<LieuSaisie(int)>& lieuBase) {
  // Testing n first avoids asking for base(1) when there is no layer.
  if (n > 0 && tete <= base(1)) r.echec(codeTete, {{kMessageTete, {}}}, lieuTete);
  for (int i = 2; i <= n; ++i)
    if (base(i - 1) <= base(i))
      r.echec(codeBases, {{kMessageBasesDebut, {}}, {0, std::to_string(i) + " "}, {kMessageBasesFin, {}}}, lieuBase(i));
}

}  // namespace gelva::modules
