#pragma once
// Pressuremeter bearing factor kp, by Fascicule 62-V or by DTU 13.12.
#include <optional>
#include <string>

#include "calc/tarvelo/contexte_tarvelo.h"

namespace gelva::tarvelo {

struct ValeurKp {
  float kp = 0;
  std::string formule;  // the formula text shown with kp
};

// Fascicule 62-V: class 1..5, category list index, r = De/B', q = L'/B' (single precision),
// bl = B'/L'. Nothing when no rule applies (no category, or q below 1 at the cap); a class
// with no matching category gives kp unchanged and an empty formula, told by `formuleVide`.
std::optional<ValeurKp> kpFascicule(int classe, int categorie, double r, float q, double bl,
                                    bool* formuleVide = nullptr);
// DTU 13.12: rho = (TNi - Zd)/B'; `texte879` is the formula text beyond rho = 1.5.
std::optional<ValeurKp> kpDTU(int classe, double rho, float q, double bl, const std::string& texte879);

// kp for the footing, level and case held in the context.
void Calcul_KP(ContexteTarvelo& c);

}  // namespace gelva::tarvelo
