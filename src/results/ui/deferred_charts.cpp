#include "results/ui/deferred_charts.h"

#include <exception>

#include "frame/ui/calculation_window.h"
#include "results/ui/results_routines.h"

namespace gelva::results {

void GraphesDifferes::acheve() const {
  if (!dessin_) return;
  // Taken first: what it draws asks for the charts in its turn.
  const std::function<void()> dessin = std::move(dessin_);
  dessin_ = nullptr;
  if (garde_ && !garde_()) return;
  try {
    dessin();
  } catch (const std::exception& e) {
    FrmAttend::unload();
    montreErreurResultats(fenetre_, e);
  }
}

}  // namespace gelva::results
