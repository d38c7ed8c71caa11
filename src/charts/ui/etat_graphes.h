#pragma once
// What the charts share while the program runs: the curve colours the main window reads at
// start-up (couleurs.dat) and the chart selection the chart protocol keeps. The session holds
// it: Session::instance().graphes().
#include <QPointer>
#include <cstdint>

#include "charts/curve_colours.h"

namespace gelva {

class VueGraphe;

namespace charts {

struct EtatGraphes {
  CouleursCourbes Couleurs_Courbes{};  // 1..500
  // The chart last pressed or picked, the kind of element picked last (0 the plot, 1 chart,
  // 2 title, 5 legend, 6 axis, 7 series), the series and the axis picked last.
  QPointer<VueGraphe> Graphe_Courant;
  int16_t Element_Graphe = 0;
  int16_t Serie_Courante = 0;
  int16_t Axe_Courant = 0;
};

// Reads couleurs.dat from the configuration folder or the program folder into the table.
void chargeCouleursCourbes();

}  // namespace charts
}  // namespace gelva
