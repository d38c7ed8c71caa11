#pragma once
// The live reactions of the TARVELO window's fields, as functions of their texts: the load
// entry in its two forms, moments and eccentricities, the footing kind, the length of a square,
// circle or strip footing, and the embedment label.
#include <optional>
#include <string>

namespace gelva::tarvelo {

// The eight load fields of the shown case, as typed.
struct ChampsCharges {
  std::string qv, qh, q, e, e2, delta, mb, ml;
  bool operator==(const ChampsCharges&) const = default;
};

// Qv or Qh typed: delta and Q follow (Q is the Qv text when Qh is 0); a new Q moves e and e'.
// The loads are in the project's unit `unites` (1000 kN, 1 MN); a load worked out is floored to
// whole kN, whole numbers in kN and thousandths in MN.
void saisieQvQh(ChampsCharges& c, double unites = 1000);
// Q or delta typed: Qh and Qv follow, floored to whole kN.
void saisieQDelta(ChampsCharges& c, double unites = 1000);
// Q changed, or MB or ML typed: e = |MB / Q| and e' = |ML / Q|, both empty when Q is 0.
void changementQ(ChampsCharges& c);
// e typed: MB = Q e (empty when Q is 0); e' typed: ML = Q e'.
void saisieExcentrement(ChampsCharges& c);
void saisieExcentrement2(ChampsCharges& c);

// What the footing-kind list shows and hides (kind 0 rectangle, 1 square, 2 strip, 3 circle).
struct AspectTypeFondation {
  bool longueurVisible = true;
  bool longueurSuitLargeur = false;  // square and circle: L repeats B
  int texteLargeur = 463;            // interface texts of the B and L labels
  int texteLongueur = 464;
  int texteMoment = 864;             // 0: the label reads "MD :"
  bool excentrement2Visible = true;  // e', ML and their labels
};
AspectTypeFondation aspectTypeFondation(int type);
inline constexpr const char* kLibelleMomentCercle = "MD :";

// The L text after B changed or the kind was chosen; nothing when L stays. A strip footing
// takes 10 B only when that is longer than its L.
std::optional<std::string> longueurSuivante(int type, const std::string& b, const std::string& l);

// "( D = 1.0 m )" after a change of Zd, "( D= 1.0 m )" after a change of the initial ground.
std::string libelleEncastrement(const std::string& tnInitial, const std::string& zd, bool apresTerrain);

}  // namespace gelva::tarvelo
