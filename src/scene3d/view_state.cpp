/*
 * Compares views of the picture and builds the opening one, whose scale depends only on the
 * picture's proportions.
 */
#include "scene3d/view_state.h"

namespace gelva::scene3d {

namespace {
constexpr double kHauteurParDefaut = 600;
}  // namespace

// Exact comparison of the angles and scale; the mouse position and rotation state may differ
// between two views that count as the same.
bool memeVue(const VueScene& a, const VueScene& b) {
  const EchelleImage &e = a.echelle, &f = b.echelle;
  return a.Angle_X == b.Angle_X && a.Angle_Y == b.Angle_Y && a.Angle_Z == b.Angle_Z && e.ScaleLeft == f.ScaleLeft &&
         e.ScaleTop == f.ScaleTop && e.ScaleWidth == f.ScaleWidth && e.ScaleHeight == f.ScaleHeight;
}

double proportions(const TailleImage& image) {
  return image.largeur > 0 && image.hauteur > 0 ? image.largeur / image.hauteur : 1;
}

EchelleImage echelleParDefaut(const TailleImage& image) {
  EchelleImage e;
  e.ScaleHeight = kHauteurParDefaut;
  e.ScaleWidth = kHauteurParDefaut * proportions(image);
  // Half the extent on each side of the origin: a 1200 by 800 picture has proportions 1.5, so
  // width 900, left -450 and top -300.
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
