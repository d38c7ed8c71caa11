#pragma once
// The perspective view's pages: the landscape page it prints, and the scene page of the
// graphics preview. Both draw the scene twice, then blank the margins and frame it with the
// header and title bands.
#include <functional>

#include "legacy/view3d/renderer.h"
#include "printing/canvas.h"
#include "printing/page_context.h"
#include "printing/landscape_frame.h"

namespace gelva::legacy {

// Draws the scene once on the page, for pass 1 or 2, given the page's half width and height.
using DessinScene = std::function<void(printing::Canvas&, int passe, double demiLargeur, double demiHauteur)>;

// The frames of the two pages.
printing::CadreStyle cadrePerspective();
printing::CadreStyle cadreApercu();

// The printed page: landscape, the scene's two passes, the frame, one document.
void imprimePerspective(printing::Canvas& page, const printing::PageContext& context, const DessinScene& scene);

// The scene page of the preview, on a drawing area in centimetres; no document to end.
void pageApercuScene(printing::Canvas& zone, const printing::PageContext& context, const DessinScene& scene);

// One drawing of the scene on a target: the projection centre one unit right of and below the
// target's middle, the camera aimed at the scene and the pyramid fitted to the target.
void dessinePerspective(PerspectiveRenderer& renderer, const scene3d::Scene3D& scene,
                        const CameraPosition& camera, printing::Canvas& cible, bool estImprimante,
                        double demiLargeur, double demiHauteur);

}  // namespace gelva::legacy
