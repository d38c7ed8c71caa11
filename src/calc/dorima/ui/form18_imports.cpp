// The DORIMA window's two stress imports: its supplement tab's "Valider" first, so that the
// levels the rows are matched against are those on screen, then the dialog, which does not
// block the other windows. Data the window refuses open no import: its refusal said why.
#include "calc/dorima/ui/form18.h"
#include "calc/dorima/ui/form43.h"
#include "calc/dorima/ui/form57.h"

namespace gelva::dorima {

void Form18::Command22_Click() {
  if (valideEtActualise(true) == 0) Form43::load(this);
}

void Form18::Command26_Click() {
  if (valideEtActualise(true) == 0) Form57::load(this);
}

}  // namespace gelva::dorima
