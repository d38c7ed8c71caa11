#pragma once
// The view commands of the 3D window: plane views, zoom, pan, centring, mouse rotation and
// rubber band, automatic rotation. Each changes the view state only; the window redraws.
#include <array>
#include <optional>

#include "scene3d/scene_drawing.h"
#include "scene3d/scene_store.h"
#include "scene3d/view_fit.h"
#include "scene3d/view_state.h"

namespace gelva::scene3d {

enum class VuePlane { XoY, XoZ, YoZ };
void vuePlane(VueScene& vue, VuePlane plan);

// "+" and "-" (and the mouse wheel): the visible height shrinks or grows by a tenth about the
// same centre, a step that shows at every scale.
void zoomAvant(VueScene& vue, const TailleImage& image);
void zoomArriere(VueScene& vue, const TailleImage& image);

// The pan pad, rows top to bottom: each moves the view a tenth of its width or height,
// rounded to whole units.
enum class Deplacement { HautGauche, Haut, HautDroite, Gauche, Droite, BasGauche, Bas, BasDroite };
void Translation(VueScene& vue, int vertical, int horizontal);
void deplace(VueScene& vue, Deplacement sens);

// The centre button: the refit.
void centre(VueScene& vue, const Scene3D& scene, const TailleImage& image, const MesureLibelle& mesure = {});

enum class BoutonSouris { Gauche, Droit, Autre };

// The rubber band's corners: the anchor at the button press, the other at the mouse.
struct CadreElastique {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct EffetSouris {
  bool redessine = false;               // redraw at `angles`
  Angles angles;
  std::optional<CadreElastique> cadre;  // clear, draw this band, then the scene over it
};

void sourisEnfoncee(VueScene& vue, BoutonSouris bouton, double x, double y);
EffetSouris sourisDeplacee(VueScene& vue, double x, double y);
// Ends a drag; a rubber band with height becomes the new view (its width does not count).
// The window then redraws at the view's angles.
void sourisRelachee(VueScene& vue, double x, double y, const TailleImage& image);

// The rubber band's four sides, in black.
std::array<TraitEcran, 4> Cadre(double x1, double y1, double x2, double y2);

// One tick of the automatic rotation: the angles to draw at; the view's own angles stay.
Angles tickRotation(VueScene& vue);

}  // namespace gelva::scene3d
