#pragma once
// The browser of the layers' qs(y) curves: Grid3 shows the curve of the layer Label17 names;
// "<" and ">" store it under that layer and show the previous or the next one. Each layer's
// curve belongs to its row of Grid2 (the row's state), so that it moves with the row when rows
// are inserted, deleted or pasted; the validation stores the curves from there.
#include <string>

#include "calc/haliko/donnees_haliko.h"
#include "widgets/grid_rows_columns.h"
#include "widgets/grid_texts.h"

namespace gelva::haliko {

// The layers the browser goes through: the rows of Grid2 whose level is not blank.
int couchesParcourues(const modules::GridTexts& grid2);

// The curve of layer row `row` of Grid2, as the row carries it.
void porteCourbe(modules::GridTexts& grid2, int row, const CoucheHaliko& couche);
// The curve row `row` carries into `couche`; false when it carries none.
bool lisCourbe(const modules::GridTexts& grid2, int row, CoucheHaliko& couche);
// Whether Grid2's rows carry the curves (a grid the window filled); otherwise the curves are
// the data's.
bool courbesPortees(const modules::GridTexts& grid2);
// The row of Grid2 whose curve Grid3 shows: the one marked by the browser, wherever rows moved
// it, else the row Label17 names.
int ligneCourbeMontree(const modules::GridTexts& grid2, const std::string& label17);
// Marks `row` as the row whose curve Grid3 shows.
void marqueCourbeMontree(modules::GridTexts& grid2, int row);

// After the user changed Grid2's rows, Grid3 still shows the curve of the layer Label17 names.
// The row shown moved: the label follows it. It was pasted over: Grid3 keeps its curve on that
// row. It was deleted or cleared, and its curve with it: Grid3 shows the curve of the layer now
// in that row (of the last layer when the rows past the layers took its place), none when that
// row holds no layer, and that row becomes the one shown.
void suitLignesChangees(modules::GridTexts& grid2, modules::GridTexts& grid3, std::string& label17,
                        modules::ChangementLignes changement);

// Whether row `row` carries a curve with points of its own, which a paste over the row drops
// (a pasted row is a new row). The curve shown is Grid3's and stays with the row number the
// label names, so the row shown drops none.
bool perdCourbeAuCollage(const modules::GridTexts& grid2, int row, const std::string& label17);

// One step, `sens` -1 for "<" and +1 for ">". Nothing happens at either end. The curve left
// is kept by its row with the points whose two values are given, wherever they stand among
// the ten rows. The data are not changed: they are the validation's to store.
void parcourtCourbes(modules::GridTexts& grid2, modules::GridTexts& grid3, std::string& label17, int sens);

// The curve Grid3 shows kept by the row it belongs to, as the browser keeps it when it leaves
// the layer.
void rangeCourbeMontree(modules::GridTexts& grid2, const modules::GridTexts& grid3, const std::string& label17);
// Grid3 shows the curve of the row whose curve was shown last (marked, else the one Label17
// names), and the label names that row.
void montreCourbeMarquee(modules::GridTexts& grid2, modules::GridTexts& grid3, std::string& label17);

}  // namespace gelva::haliko
