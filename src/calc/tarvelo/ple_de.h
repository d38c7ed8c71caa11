#pragma once
// Equivalent net limit pressure ple* and equivalent embedment De of the footing.
#include <optional>
#include <vector>

#include "calc/tarvelo/contexte_tarvelo.h"

namespace gelva::tarvelo {

struct Droite {
  double pente = 0;
  double ordonnee = 0;
};

// Least-squares line pl* = a * level + b through points 1..n of `points` (index 0 unused);
// nothing when the points do not spread over two levels.
std::optional<Droite> Droite_Moindres_Carres(const std::vector<PointProfil>& points);

// Geometric mean of points 1..n (index 0 unused), all positive.
double moyenneGeometrique(const std::vector<PointProfil>& points);

// ple* and De at the level and for the case held in the context; the outcome is in
// `res.Erreur_Calcul_Tarvelo`.
void CalculPleDe(ContexteTarvelo& c);

}  // namespace gelva::tarvelo
