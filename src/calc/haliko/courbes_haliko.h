#pragma once
// The browser of the layers' qs(y) curves: Grid3 shows the curve of the layer Label17 names;
// "<" and ">" store it under that layer and show the previous or the next one.
#include <string>

#include "calc/haliko/donnees_haliko.h"
#include "widgets/grid_texts.h"

namespace gelva::haliko {

// The layers the browser goes through: the rows of Grid2 whose level is not blank.
int couchesParcourues(const modules::GridTexts& grid2);

// One step, `sens` -1 for "<" and +1 for ">". Nothing happens at either end. The curve left
// is stored with the points whose two values are given, wherever they stand among the ten
// rows. The stored layer count is not changed: the layers are the validation's to count.
void parcourtCourbes(DonneesHaliko& d, const modules::GridTexts& grid2, modules::GridTexts& grid3, std::string& label17,
                     int sens);

}  // namespace gelva::haliko
