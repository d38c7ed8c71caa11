#pragma once
// The automatic scale of an axis: round bounds around the data, steps of 1, 2 or 5 times a
// power of ten.
#include "charts/modele_graphe.h"

namespace gelva::charts {

// The value nearest to its 12-significant-digit form: the binary noise of a sum goes.
double douzeChiffres(double x);

// The scale drawn for data from `bas` to `haut` (automatic on, about five major divisions).
Echelle echelleAutomatique(double bas, double haut);

}  // namespace gelva::charts
