#pragma once
// Fitting the view to the model.
#include <functional>
#include <string>
#include <utility>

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

// The width and height, in pixels of the picture, of a label as the window draws it.
using MesureLibelle = std::function<std::pair<double, double>(const std::string&)>;

// Refit: the angles go back to -53 and -37 (and no turn about the vertical), and the scale
// shows everything the drawing puts on the picture at those angles, its labels whole when
// they can be measured, with a small margin all round, centred. An empty scene gets the
// default scale.
void mise_echelle(VueScene& vue, const Scene3D& scene, const TailleImage& image, const MesureLibelle& mesure = {});

}  // namespace gelva::scene3d
