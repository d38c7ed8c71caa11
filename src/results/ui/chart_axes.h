#pragma once
// The X axis of a result chart: a positive minimum pinned to 0, as the chart's range calls for,
// and a scale that follows new data; a scale the user typed is left as typed.
#include <functional>
#include <vector>

namespace gelva {
class VueGraphe;
}

namespace gelva::results {

void regleAxeX(VueGraphe& graphe);
// Runs `draw`; each of `graphes` whose data it changed follows them again: its X scale, which
// the axis rule had fixed on the data drawn before, is automatic once more. A typed one stays.
void suitDonnees(const std::vector<VueGraphe*>& graphes, const std::function<void()>& draw);

}  // namespace gelva::results
