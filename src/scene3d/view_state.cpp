#include "scene3d/view_state.h"

namespace gelva::scene3d {

namespace {
constexpr double kHauteurParDefaut = 600;
}  // namespace

double proportions(const TailleImage& image) {
  return image.largeur > 0 && image.hauteur > 0 ? image.largeur / image.hauteur : 1;
}

EchelleImage echelleParDefaut(const TailleImage& image) {
  EchelleImage e;
  e.ScaleHeight = kHauteurParDefaut;
  e.ScaleWidth = kHauteurParDefaut * proportions(image);
  e.ScaleLeft = -e.ScaleWidth / 2;
  e.ScaleTop = -kHauteurParDefaut / 2;
  return e;
}

VueScene vueInitiale(const TailleImage& image) {
  VueScene vue;
  vue.Angle_X = -15;
  vue.Angle_Y = -15;
  vue.echelle = echelleParDefaut(image);
  return vue;
}

}  // namespace gelva::scene3d
