#pragma once
// The database window changed as a user changes it, for the tests of what reaches the modules:
// a layer put above Argile (rows 1 and 2 copied one row lower, "Remblai" typed in the first), or
// Argile's row deleted. The window is left open, not validated.
#include <QtTest>

#include "app/ui/program_bench.h"
#include "app/ui/row_gestures.h"
#include "soildb/ui/form22.h"
#include "widgets/ui/grid_adapter.h"

namespace gelva::testing {

inline void remblaiAuDessusDArgile(ProgramBench& b, Form22* base) {
  GridAdapter g(base->Grid1);
  g.select(1, 1, 2, 13);
  b.s().Grille_Courante = base->Grid1;
  b.main->trigger("Copier");
  gestes::clique(base->Grid1, 2, 1);
  b.main->trigger("Coller");
  const char* remblai[] = {"Remblai", "3000", "0.3", "2500", "0.5", "0.4", "0.03", "0.3", "1", "18", "20", "0.2", "8000"};
  for (int c = 1; c <= 13; ++c) g.setTextMatrix(1, c, QString::fromUtf8(remblai[c - 1]));
}

inline void argileSupprimee(ProgramBench& b, Form22* base) {
  gestes::clique(base->Grid1, 1, 1);
  b.main->trigger("Supprimer");
}

}  // namespace gelva::testing
