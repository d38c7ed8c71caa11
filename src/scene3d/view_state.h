#pragma once
// What the 3D window keeps of its view: the angles, the picture's scale and the mouse state.
#include "scene3d/projection.h"

namespace gelva::scene3d {

// The picture's size on screen; only the ratio of width to height matters here.
struct TailleImage {
  double largeur = 1;
  double hauteur = 1;
};

// The picture's user scale, in model metres: the top-left corner and the visible extent.
// The width always follows the height and the picture's proportions.
struct EchelleImage {
  double ScaleLeft = 0;
  double ScaleTop = 0;
  double ScaleWidth = 0;
  double ScaleHeight = 0;
};

struct VueScene {
  double Angle_X = 0;
  double Angle_Y = 0;
  double Angle_Z = 0;
  EchelleImage echelle;
  double Souris_X0 = 0;
  double Souris_Y0 = 0;
  bool Rotation_Souris = false;
  bool Cadre_Actif = false;
  int Compteur_Rotation = 0;

  Angles angles() const { return {Angle_X, Angle_Y, Angle_Z}; }
};

// Whether two views show the picture alike: same angles, same scale.
bool memeVue(const VueScene& a, const VueScene& b);

// Picture width over height (1 for a picture not laid out yet).
double proportions(const TailleImage& image);

// The 600-unit scale centred on the model origin.
EchelleImage echelleParDefaut(const TailleImage& image);

// The view of a freshly loaded window: angles -15 and -15, the default scale.
VueScene vueInitiale(const TailleImage& image);

}  // namespace gelva::scene3d
