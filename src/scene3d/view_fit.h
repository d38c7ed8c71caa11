#pragma once
// Fitting the view to the soil block.
#include "scene3d/scene_store.h"
#include "scene3d/view_state.h"

namespace gelva::scene3d {

// Projected extents of the dark-blue points; they always contain the origin.
struct EtenduesEcran {
  double Ecran_X_Min = 0, Ecran_X_Max = 0;
  double Ecran_Y_Min = 0, Ecran_Y_Max = 0;  // the minimum is rounded to a whole number
};

EtenduesEcran calcul_extremite(const Scene3D& scene, const Angles& angles);

// Whether the scene holds a point the fit measures (a dark-blue one).
bool cadrable(const Scene3D& scene);

// Refit: extents at the angles in force, then the angles go back to -53 and -37 and the
// scale shows the extents with 15 units above and below (a quarter of them for a small model),
// origin at the centre. With no
// dark-blue point right of the origin, the default scale.
void mise_echelle(VueScene& vue, const Scene3D& scene, const TailleImage& image);

}  // namespace gelva::scene3d
