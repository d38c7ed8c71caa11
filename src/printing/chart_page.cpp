/*
 * Composes one-page landscape documents: the picture is painted first, the title block is drawn
 * over the page, then the document is ended. Positions are fractions of the printable width W and
 * height H, so the layout follows the page size. The title band runs from 0.85 H to 0.95 H, split
 * into cells at 0.23 W and 0.65 W.
 */
#include "printing/chart_page.h"

#include <string>
#include <tuple>

#include "printing/text_cut.h"

namespace gelva::printing {
namespace {

void startLandscapePage(Canvas& c) {
  // Set before the callers read W and H, since the scale follows the orientation.
  c.setOrientation(Orientation::Landscape);
  c.Print("");
}

}  // namespace

PlaceGraphe placeGraphe(const Canvas& c) {
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  // Ends at 0.93 W and 0.70 H, above the title band.
  return {0.07 * W, 0.15 * H, 0.86 * W, 0.55 * H};
}

void bordureCartouche(Canvas& c, const PageContext& ctx) {
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  c.Line(0.05 * W, 0.05 * H, 0.95 * W, 0.05 * H);
  c.Line(0.05 * W, 0.85 * H, 0.95 * W, 0.85 * H);
  c.Line(0.05 * W, 0.05 * H, 0.05 * W, 0.95 * H);
  c.Line(0.23 * W, 0.85 * H, 0.23 * W, 0.95 * H);
  c.Line(0.65 * W, 0.85 * H, 0.65 * W, 0.95 * H);
  c.Line(0.95 * W, 0.05 * H, 0.95 * W, 0.95 * H);
  c.Line(0.05 * W, 0.95 * H, 0.95 * W, 0.95 * H);
  // Both sides are taken from H, which keeps the logo's area square on any page.
  if (ctx.logo) c.PaintPicture(*ctx.logo, 0.06 * W, 0.87 * H, 0.06 * H, 0.06 * H);
}

// Blank kept between a text of the title band and the rule that closes its cell.
constexpr double kRetraitCellule = 0.005;

void produitCartouche(Canvas& c, const PageContext& ctx, double x) {
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  // With x = 0.12 the texts have 0.105 W.
  const double room = (0.23 - kRetraitCellule - x) * W;
  c.setFontName("Arial");
  for (const auto& [size, y, text] : {std::tuple{14.0, 0.86, ctx.Nom_Produit}, std::tuple{10.0, 0.89, ctx.Libelle_Version},
                                      std::tuple{12.0, 0.92, std::string(kNomFabricant)}}) {
    // The size comes before the fitting, because the printed width depends on it.
    c.setFontSize(size);
    c.PrintAt(x * W, y * H, fitText(c, text, room));
  }
}

void auteursCartouche(Canvas& c, const PageContext& ctx) {
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  c.setFontSize(10);
  c.PrintAt(0.75 * W, 0.86 * H, "Etude réalisée par :");
  c.setBold(true);
  auto centredInCell = [&](double y, const std::string& text) {
    c.setFontSize(10);
    // The cell is 0.3 W wide, less a blank on either side: 0.29 W. With W = 100, a text 10 wide
    // starts at 65 + (30 - 10) / 2 = 75.
    const std::string fitted = fitText(c, text, (0.3 - 2 * kRetraitCellule) * W);
    c.PrintAt(0.65 * W + (0.3 * W - c.TextWidth(fitted)) / 2, y, fitted);
  };
  centredInCell(0.89 * H, ctx.Utilisateur1);
  centredInCell(0.91 * H, ctx.Utilisateur2);
  c.setBold(false);
  c.setFontSize(10);
}

// Border, title band, logo and the product, author and study blocks.
void cartoucheGraphe(Canvas& c, const PageContext& ctx) {
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  bordureCartouche(c, ctx);
  // Goes before the other blocks: it selects Arial, and they set only size and bold.
  produitCartouche(c, ctx, 0.12);
  auteursCartouche(c, ctx);

  // The study of the module whose results are printed, each line inside its cell.
  const double room = (0.65 - kRetraitCellule - 0.24) * W;
  c.setFontSize(10);
  c.PrintAt(0.24 * W, 0.87 * H, fitText(c, "Etude : " + ctx.studyTitle(), room));
  c.setFontSize(10);
  // The line end before sent X to the left edge and Y one text height down, so only X is set
  // again.
  c.CurrentX = 0.24 * W;
  c.Print(fitText(c, "Fichier : " + fileNameOf(ctx.Chemin_Projet), room));
  c.setFontSize(10);
  c.CurrentX = 0.24 * W;
  c.Print(fitText(c, "Date : " + ctx.date + " Heure : " + ctx.time, room));
}

void impression_graphique(Canvas& c, const PageContext& ctx, const Picture& chart) {
  startLandscapePage(c);
  const PlaceGraphe p = placeGraphe(c);
  c.PaintPicture(chart, p.x, p.y, p.largeur, p.hauteur);
  cartoucheGraphe(c, ctx);
  c.EndDoc();
}

void imprim_fondation(Canvas& c, const PageContext& ctx, const Picture* sketch) {
  startLandscapePage(c);
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  if (sketch) c.PaintPicture(*sketch, 0.25 * W, 0.11 * H, 0.5 * W, 0.62 * H);
  cartoucheGraphe(c, ctx);
  c.EndDoc();
}

}  // namespace gelva::printing
