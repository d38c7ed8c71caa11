/*
 * Replaces the session's whole curve-colour table with what readCurveColours makes of
 * couleurs.dat.
 */
#include "charts/ui/etat_graphes.h"

#include "frame/ui/session.h"

namespace gelva::charts {

void chargeCouleursCourbes() {
  Session& s = Session::instance();
  s.graphes().Couleurs_Courbes = readCurveColours(s.programFiles().userFiles().readPath("couleurs.dat"));
}

}  // namespace gelva::charts
