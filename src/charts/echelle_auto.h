#pragma once
// The automatic scale of an axis: round bounds around the data, steps of 1, 2 or 5 times a
// power of ten.
#include "charts/modele_graphe.h"

namespace gelva::charts {

// The value nearest to its 12-significant-digit form: the binary noise of a sum goes.
double douzeChiffres(double x);

// The scale drawn for data from `bas` to `haut` (automatic on, about five major divisions).
Echelle echelleAutomatique(double bas, double haut);

// Scale `e` made to start at 0 (automatic off, the maximum kept), with as many major divisions
// as keep its step: a scale from 20 to 100 by 20 runs from 0 to 100 by 20, not by 25. Its
// bounds still came from the data: drawn, it runs out to the tick at or beyond its maximum.
Echelle echelleDepuisZero(const Echelle& e);

}  // namespace gelva::charts
