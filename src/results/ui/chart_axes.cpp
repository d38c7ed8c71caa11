#include "results/ui/chart_axes.h"

#include <map>

#include "charts/echelle_auto.h"
#include "charts/ui/vue_graphe.h"
#include "results/axis_label_rule.h"

namespace gelva::results {

void regleAxeX(VueGraphe& graphe) {
  charts::ModeleGraphe& g = graphe.modele();
  charts::Echelle scale = g.echelleTracee(charts::kAxeX);
  // The labels keep the chart's own form: round ticks, plain within a legible range.
  const AxisLabelChoice choice =
      axisLabelChoice(scale.minimum, scale.maximum, graphe.objectName() == QLatin1String("MSChart8"));
  // A scale the user typed stays as typed.
  if (choice.pinMinimumToZero && scale.suitLesDonnees())
    g.axes[charts::kAxeX].echelle = charts::echelleDepuisZero(scale);
  graphe.redessine();
}

void suitDonnees(const std::vector<VueGraphe*>& graphes, const std::function<void()>& draw) {
  std::map<const VueGraphe*, uint64_t> before;
  for (const VueGraphe* v : graphes) before[v] = v->modele().versionDonnees();
  draw();
  for (VueGraphe* v : graphes) {
    charts::Echelle& e = v->modele().axes[charts::kAxeX].echelle;
    if (v->modele().versionDonnees() != before[v] && e.suitLesDonnees()) e.automatique = true;
  }
}

}  // namespace gelva::results
