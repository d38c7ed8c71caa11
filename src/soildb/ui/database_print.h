#pragma once
// The printed listing of a soil-layer database: one landscape page.
#include "soildb/base_sols.h"

class QWidget;

namespace gelva {

// Prints `base` (the database window's grid as it shows it); a printer failure is reported in
// the common error box.
void Imprime_Base_Sols(QWidget* parent, const soildb::BaseSols& base);

}  // namespace gelva
