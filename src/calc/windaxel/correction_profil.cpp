/*
 * Looks up the proposed tip and skin friction coefficients in a small fixed table, by profile type
 * and soil, and returns them as texts.
 */
#include "calc/windaxel/correction_profil.h"

#include <array>

namespace gelva::windaxel {
namespace {

struct LigneReduct {
  int profil;
  int sol;  // -1: any soil
  const char* rhoP;
  const char* rhoS;
};

constexpr std::array<LigneReduct, 5> kTable{{
    {0, -1, "0.50", "1.00"},
    {1, 0, "0.50", "1.00"},
    {1, 1, "0.75", "1.00"},
    {2, 0, "0.50", "1.00"},
    {2, 1, "0.30", "0.50"},
}};

}  // namespace

std::optional<CoefficientsProfil> Reduct(int profil, int sol) {
  // A row with soil -1 matches whatever soil is passed, so (0, 1) gives "0.50" and "1.00" from the
  // first row.
  for (const auto& l : kTable)
    if (l.profil == profil && (l.sol == sol || l.sol == -1)) return CoefficientsProfil{l.rhoP, l.rhoS};
  return std::nullopt;
}

}  // namespace gelva::windaxel
