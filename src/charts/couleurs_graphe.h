#pragma once
// The colours a chart draws its curves in: each curve its own, so that no two curves of one
// chart can be taken for each other.
#include <vector>

#include "charts/curve_colours.h"
#include "charts/modele_graphe.h"

namespace gelva::charts {

// Whether two colours look alike: a distance between them weighted as the eye weighs red,
// green and blue.
bool couleursVoisines(Couleur a, Couleur b);

// The colour of each curve of `g`, curve k at k - 1: the colour its series was given, else
// entry k of the program's curve colours (black past the table). A table colour that looks
// like the colour of a curve given its own, or of a curve before it, gives way to the first of
// a set of well-told colours that looks like none of them. Once every one of them does, a
// colour another curve has gives way to one no curve has: two curves never share a colour,
// though past the well-told ones two may look alike.
std::vector<Couleur> couleursDesCourbes(const ModeleGraphe& g, const CouleursCourbes& table);

}  // namespace gelva::charts
