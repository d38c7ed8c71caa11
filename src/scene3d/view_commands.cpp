#include "scene3d/view_commands.h"

#include <algorithm>
#include <cmath>

#include "base/number_forms.h"
#include "scene3d/view_fit.h"

namespace gelva::scene3d {

namespace {

// Each "+" shows a tenth less of the picture's height, each "-" as much more.
constexpr double kFacteurZoom = 0.9;
constexpr double kFractionDeplacement = 0.1;
// A drag over this fraction of the picture turns the view once round.
constexpr double kFractionTour = 0.6;
constexpr double kTour = 360;

// Each plane seen square on, depth downwards on the side views: XoZ with x across, YoZ with
// y across (the model turned a quarter about the vertical first).
struct AnglesPlans {
  VuePlane plan;
  double x, y, z;
};
constexpr AnglesPlans kPlans[] = {
    {VuePlane::XoY, 0, 0, 0},
    {VuePlane::XoZ, -90, 0, 0},
    {VuePlane::YoZ, -90, 0, -90},
};

// Multiples of the horizontal and vertical steps added to ScaleLeft and ScaleTop.
struct Pas {
  Deplacement sens;
  int gauche, haut;
};
constexpr Pas kPave[] = {
    {Deplacement::HautGauche, 1, 1},  {Deplacement::Haut, 0, 1},  {Deplacement::HautDroite, -1, 1},
    {Deplacement::Gauche, 1, 0},      {Deplacement::Droite, -1, 0},
    {Deplacement::BasGauche, 1, -1},  {Deplacement::Bas, 0, -1}, {Deplacement::BasDroite, -1, -1},
};

void zoom(VueScene& vue, const TailleImage& image, double nouvelleHauteur) {
  EchelleImage& s = vue.echelle;
  const double nouvelleLargeur = nouvelleHauteur * proportions(image);
  s.ScaleTop += (s.ScaleHeight - nouvelleHauteur) / 2;
  s.ScaleLeft += (s.ScaleWidth - nouvelleLargeur) / 2;
  s.ScaleHeight = nouvelleHauteur;
  s.ScaleWidth = nouvelleLargeur;
}

double angleRamene(double angle) {
  if (angle > kTour) return 0;
  if (angle < -kTour) return kTour;
  return angle;
}

}  // namespace

void vuePlane(VueScene& vue, VuePlane plan) {
  for (const AnglesPlans& p : kPlans) {
    if (p.plan != plan) continue;
    vue.Angle_X = p.x;
    vue.Angle_Y = p.y;
    vue.Angle_Z = p.z;
  }
}

void zoomAvant(VueScene& vue, const TailleImage& image) { zoom(vue, image, vue.echelle.ScaleHeight * kFacteurZoom); }

void zoomArriere(VueScene& vue, const TailleImage& image) { zoom(vue, image, vue.echelle.ScaleHeight / kFacteurZoom); }

void Translation(VueScene& vue, int vertical, int horizontal) {
  vue.echelle.ScaleTop += vertical;
  vue.echelle.ScaleLeft += horizontal;
}

void deplace(VueScene& vue, Deplacement sens) {
  const auto pasH = static_cast<int>(CLng(kFractionDeplacement * vue.echelle.ScaleWidth));
  const auto pasV = static_cast<int>(CLng(kFractionDeplacement * vue.echelle.ScaleHeight));
  for (const Pas& p : kPave) {
    if (p.sens == sens) Translation(vue, p.haut * pasV, p.gauche * pasH);
  }
}

void centre(VueScene& vue, const Scene3D& scene, const TailleImage& image, const MesureLibelle& mesure) {
  mise_echelle(vue, scene, image, mesure);
}

void sourisEnfoncee(VueScene& vue, BoutonSouris bouton, double x, double y) {
  if (bouton == BoutonSouris::Droit) vue.Cadre_Actif = true;
  if (bouton == BoutonSouris::Gauche) vue.Rotation_Souris = true;
  vue.Souris_X0 = x;
  vue.Souris_Y0 = y;
}

EffetSouris sourisDeplacee(VueScene& vue, double x, double y) {
  EffetSouris effet;
  if (vue.Rotation_Souris) {
    const EchelleImage& s = vue.echelle;
    vue.Angle_X = angleRamene(vue.Angle_X + kTour / (kFractionTour * s.ScaleHeight) * (y - vue.Souris_Y0));
    vue.Angle_Y = angleRamene(vue.Angle_Y + kTour / (kFractionTour * s.ScaleWidth) * (x - vue.Souris_X0));
    vue.Souris_Y0 = y;
    vue.Souris_X0 = x;
    effet.redessine = true;
    // The turn about the vertical of a plane view stays: the drag starts from what is shown.
    effet.angles = vue.angles();
  }
  if (vue.Cadre_Actif) {
    effet.cadre = CadreElastique{vue.Souris_X0, vue.Souris_Y0, x, y};
    effet.redessine = true;
    effet.angles = vue.angles();
  }
  return effet;
}

void sourisRelachee(VueScene& vue, double x, double y, const TailleImage& image) {
  vue.Rotation_Souris = false;
  if (!vue.Cadre_Actif) return;
  vue.Cadre_Actif = false;
  if (y == vue.Souris_Y0) return;
  EchelleImage& s = vue.echelle;
  s.ScaleHeight = std::fabs(y - vue.Souris_Y0);
  s.ScaleWidth = s.ScaleHeight * proportions(image);
  s.ScaleLeft = std::min(x, vue.Souris_X0);
  s.ScaleTop = std::min(y, vue.Souris_Y0);
}

std::array<TraitEcran, 4> Cadre(double x1, double y1, double x2, double y2) {
  const Couleur noir = QBColor(0);
  return {TraitEcran{x1, y1, x2, y1, noir, {}}, TraitEcran{x1, y1, x1, y2, noir, {}},
          TraitEcran{x1, y2, x2, y2, noir, {}}, TraitEcran{x2, y1, x2, y2, noir, {}}};
}

Angles tickRotation(VueScene& vue) {
  if (vue.Compteur_Rotation > kTour) vue.Compteur_Rotation = 0;
  const double n = ++vue.Compteur_Rotation;
  return {n - 10, n, n - 30};
}

}  // namespace gelva::scene3d
