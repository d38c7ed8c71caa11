#pragma once
// The listing section (.Gli) and result-table section (.G01) of one load case.
#include <string>

#include "calc/tarvelo/contexte_tarvelo.h"

namespace gelva {
class TextWriter;
}

namespace gelva::tarvelo {

// Writes what follows the case heading in the listing, and the case's section of the table.
// The case must have been calculated at its typed level. In the depth-profile calculation it
// recalculates every level and leaves the results of the typed level again at its end.
// `horodatage` is the time and date line of the table section.
void RapportTVQ(ContexteTarvelo& c, const std::string& horodatage, TextWriter& gli, TextWriter& g01);

// One result row: the listing's (no row mark) and the table's ("1 ", every field apart).
std::string ligneResultat(const ResultatsTarvelo& r, double z, bool table);

}  // namespace gelva::tarvelo
