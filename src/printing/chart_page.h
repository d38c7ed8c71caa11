#pragma once
// Landscape pages holding one picture (a chart of the results window or the foundation
// sketch) above a title block: border, logo, product, maker, authors, study, file and date.
#include "printing/canvas.h"
#include "printing/page_context.h"

namespace gelva::printing {

// The chart's place on such a page: (0.07 W, 0.15 H), 0.86 W x 0.55 H.
struct PlaceGraphe {
  double x, y, largeur, hauteur;
};
PlaceGraphe placeGraphe(const Canvas& canvas);
// Pieces of the title block every such page shares: the border with the block's two cell
// borders and the logo; the product, version and maker from `x` (in W); "Etude réalisée par :"
// and the two author lines centred in the third cell.
void bordureCartouche(Canvas& canvas, const PageContext& context);
void produitCartouche(Canvas& canvas, const PageContext& context, double x);
void auteursCartouche(Canvas& canvas, const PageContext& context);
// The page's border and title block (logo, product, authors, study, file and date), drawn
// over a landscape page whose picture is in place.
void cartoucheGraphe(Canvas& canvas, const PageContext& context);

// `impression_graphique`: the chart into its place; one document, ended here.
void impression_graphique(Canvas& canvas, const PageContext& context, const Picture& chart);
// `imprim_fondation`: the sketch stretched into (0.25 W, 0.11 H), 0.5 W x 0.62 H, a blank
// rectangle when there is none; one document, ended here.
void imprim_fondation(Canvas& canvas, const PageContext& context, const Picture* sketch);

}  // namespace gelva::printing
