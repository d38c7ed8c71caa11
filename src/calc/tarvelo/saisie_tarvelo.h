#pragma once
// What the TARVELO window does with the data before the calculation reads them: the round
// trip of the values through its fields, the load case a tab shows, the reduced footing, the
// discretised profile, the input checks and the soil category proposal.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/tarvelo/contexte_tarvelo.h"
#include "calc/tarvelo/saisie_charges.h"
#include "widgets/valeur_saisie.h"

namespace gelva::tarvelo {

// Selected soil class 1..5, 0 when the stored value selects none.
int classeSelectionnee(const DonneesTarvelo& d);
// Footing kind list index 0..3, -1 when none.
int typeFondation(const DonneesTarvelo& d);
// Category list index within the class's list, -1 when none.
int indexCategorie(const DonneesTarvelo& d);
bool talusOui(const DonneesTarvelo& d);
bool calculDTU(const DonneesTarvelo& d);
// The footing kind, the soil category and the soil class as the listing names them.
std::string texteTypeFondation(const DonneesTarvelo& d, translation::ListingLanguage langue);
std::string texteCategorie(const DonneesTarvelo& d, translation::ListingLanguage langue);
std::string texteClasse(int classe, translation::ListingLanguage langue);

// The module data after the window has shown them and stored them back: numbers through
// their text form, L of the square, circle and strip, at least 10 increments, the flags as
// 0 or 1, the title trimmed.
void relectureFenetre(DonneesTarvelo& d);
// d' of the slope reduction, from the slope distance and the current case.
void distanceCalcul(DonneesTarvelo& d);

// The eight load fields a tab shows of a stored case, whenever it is shown (the window's first
// fill, a tab visit): its values as stored, with the delta the case stands for (deltaDuCas).
ChampsCharges champsDuCas(const CasCharges& c);
// The load case that the load-case tab of `slot` shows (champsDuCas), read back as numbers.
CasCourant CasAffiche(const DonneesTarvelo& d, int slot);
// The delta text the window derives from the texts of Qv and Qh (equal loads give 45).
std::string deltaDepuisQvQh(const std::string& qv, const std::string& qh);
// The delta a stored case stands for (the file keeps no entry mode): the stored delta when the
// case was entered as Q and delta, that is when its Qv and Qh are those Q and delta floor to
// (in kN or in MN); else the delta its Qv and Qh give.
std::string deltaDuCas(const CasCharges& c);
// A value of a load case that the checks refuse (not wholly a number, or beyond what a foundation
// can carry; an empty one stands for 0): its column and its fault. The loads of the case's entry
// mode are looked at first, then the moments and eccentricities, then what the window derives
// from them, so the value named is one the user typed.
struct ValeurCasRefusee {
  int colonne = 0;
  DefautValeur defaut = DefautValeur::Aucun;
};
std::optional<ValeurCasRefusee> valeurCasRefusee(const CasCharges& cas);
// The first slot, case 1 first, holding such a value.
struct CasRefuse {
  int slot = 0;
  ValeurCasRefusee valeur;
};
std::optional<CasRefuse> premierCasRefuse(const std::array<CasCharges, kNbCas + 1>& cas);
// The symbol of a case's value, as every language writes it ("Qv", "delta", ...).
std::string nomValeurCas(int colonne);

// True when one of the slot's eight values is not 0; the case then becomes the current one.
bool verif_multicalcul(DonneesTarvelo& d, int slot);

// B' and L' of the current case (B' <= L'; L' = B' for the circle).
void EvalBL(ContexteTarvelo& c);
// The discretised profile; false (and the profile cut at its capacity) beyond 500 points.
bool Controles_Repart(const DonneesTarvelo& d, std::vector<PointDiscretise>& points);
bool Controles_Repart(const ProfilNumerique& p, double zd, int discretisation, std::vector<PointDiscretise>& points);
// Profile rows with an empty level, pl* or EM: the input code 2 and message 142.
int Verifier(ContexteTarvelo& c);
// Range checks, each failure collected; returns the code of the last failure (0 when none),
// which it also leaves in `Erreur_Saisie`. Then rebuilds the discretised profile.
int Controles_generaux(ContexteTarvelo& c);

// Category list index proposed for ple* (qMPa = ple* in MPa), -1 for no class.
int categorieProposee(int classe, double qMPa);
// The "Proposition" command: nothing with a manual choice; ple* = 0 gives its message once.
void Command3_Click(ContexteTarvelo& c);

}  // namespace gelva::tarvelo
