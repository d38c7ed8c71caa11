#pragma once
// The database reference of a module layer row, read back from the name its window shows.
#include <string>
#include <string_view>

#include "soildb/base_sols.h"

namespace gelva::soildb {

// Whether `ref` refers to a layer the database does not hold (a project or module file read
// beside another database): its row shows, and counts as, the independent layer.
bool referenceAbsente(const BaseSols& base, int ref);

// The name a module layer row linked to `ref` shows: the layer's, or the independent layer's
// when the database holds no name there (a layer it does not hold); "" for a reference outside
// the table.
std::string nomAffiche(const BaseSols& base, int ref);

// The reference of layer row `row` of module `module` whose window shows the name `nom`: the
// layer of that name (Cherche_Sol), except that a row still showing the independent layer for
// a reference the database does not hold keeps that reference, so that no validation changes
// a link the user never changed; the database that holds the layer brings the link back.
int referenceLue(BaseSols& base, int module, int row, std::string_view nom);

}  // namespace gelva::soildb
