/*
 * Composes the two pages from a scene callback and the landscape frame, and provides the drawing
 * step such a callback can use. The frame comes after both passes because it blanks the margins
 * over whatever the scene left there.
 */
#include "legacy/view3d/view_page.h"

namespace gelva::legacy {

printing::CadreStyle cadrePerspective() {
  printing::CadreStyle s;
  s.fabricant = false;
  return s;
}

printing::CadreStyle cadreApercu() {
  printing::CadreStyle s;
  s.hautBlanc = 0.085;
  s.largeurTrait = 1;
  s.taille = 7;
  s.petiteTaille = 7;
  s.coupeVersion = 5;
  s.affaire = "Affaire: ";
  s.figure = "Figure: ";
  s.fabricant = false;
  return s;
}

namespace {

void deuxPasses(printing::Canvas& c, const DessinScene& scene) {
  // Measured once, after any change of orientation, so both passes share one centre.
  const double demiLargeur = c.ScaleWidth() / 2, demiHauteur = c.ScaleHeight() / 2;
  for (int passe = 1; passe <= 2; ++passe) scene(c, passe, demiLargeur, demiHauteur);
}

}  // namespace

void imprimePerspective(printing::Canvas& c, const printing::PageContext& ctx, const DessinScene& scene) {
  c.setOrientation(printing::Orientation::Landscape);
  c.DrawStyle = 0;
  c.DrawWidth = 2;
  deuxPasses(c, scene);
  printing::Cadre_paysage(c, ctx, cadrePerspective());
  // Only the printed page ends a document; the preview stays on its drawing area.
  c.EndDoc();
}

void pageApercuScene(printing::Canvas& c, const printing::PageContext& ctx, const DessinScene& scene) {
  deuxPasses(c, scene);
  printing::Cadre_paysage(c, ctx, cadreApercu());
}

void dessinePerspective(PerspectiveRenderer& r, const scene3d::Scene3D& scene, const CameraPosition& position,
                        printing::Canvas& cible, bool estImprimante, double demiLargeur, double demiHauteur) {
  // Centre and optics must be set before tracing. A target 20 units wide gives a half width of 10
  // and a centre at 11.
  r.Centre_X = demiLargeur + 1;
  r.Centre_Y = demiHauteur + 1;
  const Camera camera = aimCamera(position, scene);
  r.setOptics(fitOptics(camera, scene, demiLargeur, demiHauteur));
  r.trace_perspective(scene, camera, cible, estImprimante);
}

}  // namespace gelva::legacy
