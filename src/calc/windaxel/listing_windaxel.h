#pragma once
// The data part of a case in the WINDAXEL listing: the foundation, the layers, the rule, the
// stop criterion and the column heads of the rows that follow.
#include "base/text_writer.h"
#include "calc/windaxel/donnees_windaxel.h"
#include "calc/windaxel/options_windaxel.h"

namespace gelva::windaxel {

// Writes the data part of the module data (with its working criterion).
void FichierHli(const DonneesWindaxel& d, const OptionsCalculWindaxel& o, TextWriter& hli);

// The heading of a case: the case text, its number and the heading font.
void EnTeteCas(int numeroCas, const OptionsCalculWindaxel& o, TextWriter& hli);

}  // namespace gelva::windaxel
