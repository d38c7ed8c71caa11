/*
 * Scales the chart and its two buttons with the window's inner size, except the fixed button
 * height.
 */
#include "legacy/curves/disposition_courbes.h"

namespace gelva::legacy {

DispositionForm34 disposeForm34(double sw, double sh) {
  DispositionForm34 d;
  d.Graph1 = {0.01 * sw, 0.01 * sh, 0.98 * sw, 0.85 * sh};
  d.Command1 = {0.2 * sw, 0.9 * sh, 0.2 * sw, kHauteurBouton};
  d.Command2 = {0.6 * sw, 0.9 * sh, 0.2 * sw, kHauteurBouton};
  return d;
}

}  // namespace gelva::legacy
