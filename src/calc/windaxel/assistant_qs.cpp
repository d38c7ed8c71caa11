/*
 * Turns pl* and up to two curve numbers into qs values, labels and a chart table. Qs_Choix answers
 * in MPa, which Libelle_Qs and GraphQsPl both scale to kPa.
 */
#include "calc/windaxel/assistant_qs.h"

#include "base/number_forms.h"
#include "calc/windaxel/courbes_qs.h"

namespace gelva::windaxel {

bool Pl_Dans_Domaine(double plKpa) { return plKpa >= kPlMinQs && plKpa <= kPlMaxQs; }

double Qs_Choix(int courbe, double plKpa) {
  // Rechqs is reached only with a valid curve and pl*; the 0 returned otherwise means "no value"
  // to the label and the marker.
  if (courbe < 1 || courbe > kNbCourbesQs || !Pl_Dans_Domaine(plKpa)) return 0;
  return Rechqs(plKpa, courbe);
}

std::string Libelle_Qs(double qsMPa) { return qsMPa != 0 ? Format(qsMPa * 1000, "###") : "***"; }

bool Qs_Transferable(const std::string& libelle) {
  const std::string t = Trim(libelle);
  return !t.empty() && t != "***";
}

GrapheQs GraphQsPl(int courbe1, int courbe2, double plKpa, double qs1MPa, double qs2MPa) {
  GrapheQs g;
  // Row 0 keeps its default cells; points fill the rows from 1.
  g.donnees.assign(kNbPointsCourbe + 1, std::vector<charts::Cellule>(7));
  auto courbe = [&](int n, size_t x, std::string& etiquette) {
    const bool tracee = n >= 1 && n <= kNbCourbesQs;
    etiquette = tracee ? libelleCourbe(n) : ".";
    const auto points = tracee ? QsPl(n) : std::array<PointQs, kNbPointsCourbe>{};
    for (size_t k = 0; k < points.size(); ++k) {
      g.donnees[k + 1][x] = points[k].pl;
      g.donnees[k + 1][x + 1] = points[k].qs;
    }
  };
  courbe(courbe1, 0, g.etiquette1);
  courbe(courbe2, 2, g.etiquette2);
  const bool marque = qs1MPa != 0 || qs2MPa != 0;
  if (marque) g.etiquette3.push_back('X');
  for (size_t k = 1; k <= kNbPointsCourbe; ++k) {
    g.donnees[k][4] = marque ? plKpa : 0.0;
    // The marker climbs at constant pl*: with 0.05 and 0.08 MPa the rows hold 0, 50, then 80 to
    // the end.
    g.donnees[k][5] = !marque ? 0.0 : k == 1 ? 0.0 : k == 2 ? qs1MPa * 1000 : qs2MPa * 1000;
  }
  return g;
}

}  // namespace gelva::windaxel
