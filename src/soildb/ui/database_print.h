#pragma once
// The printed listing of the project's soil-layer database: one landscape page.
class QWidget;

namespace gelva {

// Prints the stored database; a printer failure is reported in the common error box.
void Imprime_Base_Sols(QWidget* parent);

}  // namespace gelva
