// The DORIMA window's two stress imports: its supplement tab's "Valider" first, so that the
// levels the rows are matched against are those on screen, then the dialog, which does not
// block the other windows.
#include "calc/dorima/ui/form18.h"
#include "calc/dorima/ui/form43.h"
#include "calc/dorima/ui/form57.h"

namespace gelva::dorima {

void Form18::Command22_Click() {
  valideEtActualise(true);
  Form43::load(this);
}

void Form18::Command26_Click() {
  valideEtActualise(true);
  Form57::load(this);
}

}  // namespace gelva::dorima
