#pragma once
// The skin-friction assistant's rules: the pl* range it answers for, the qs labels of its two
// proposals, what ">>" may write, and its chart table.
#include <string>

#include "charts/modele_graphe.h"

namespace gelva::windaxel {

// pl* in kPa for which the proposals are read (bounds included).
inline constexpr double kPlMinQs = 200;
inline constexpr double kPlMaxQs = 5000;
bool Pl_Dans_Domaine(double plKpa);

// The qs of a ticked proposal at pl* in MPa: 0 when `courbe` is 0 (not ticked) or pl* is out
// of range.
double Qs_Choix(int courbe, double plKpa);

// Its label: kPa with no decimal ("###"), "***" for 0.
std::string Libelle_Qs(double qsMPa);

// ">>" writes a label only when it holds a value: not "***", and not the empty text a qs
// below 0.5 kPa shows.
bool Qs_Transferable(const std::string& libelle);

// The chart: rows 0 to 50, columns 0 to 6; the curves of boxes 1 and 2 (0: not ticked) in
// columns 0-1 and 2-3, the marker at pl* in columns 4-5 when a qs is shown.
struct GrapheQs {
  charts::DonneesGraphe donnees;
  std::string etiquette1, etiquette2, etiquette3;  // series labels
};
GrapheQs GraphQsPl(int courbe1, int courbe2, double plKpa, double qs1MPa, double qs2MPa);

}  // namespace gelva::windaxel
