#include "printing/chart_page.h"

#include <string>

namespace gelva::printing {
namespace {

void startLandscapePage(Canvas& c) {
  c.setOrientation(Orientation::Landscape);
  c.Print("");
}

}  // namespace

PlaceGraphe placeGraphe(const Canvas& c) {
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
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
  if (ctx.logo) c.PaintPicture(*ctx.logo, 0.06 * W, 0.87 * H, 0.06 * H, 0.06 * H);
}

void produitCartouche(Canvas& c, const PageContext& ctx, double x) {
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  c.setFontName("Arial");
  c.setFontSize(14);
  c.PrintAt(x * W, 0.86 * H, ctx.Nom_Produit);
  c.setFontSize(10);
  c.PrintAt(x * W, 0.89 * H, ctx.Libelle_Version);
  c.setFontSize(12);
  c.PrintAt(x * W, 0.92 * H, kNomFabricant);
}

void auteursCartouche(Canvas& c, const PageContext& ctx) {
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  c.setFontSize(10);
  c.PrintAt(0.75 * W, 0.86 * H, "Etude réalisée par :");
  c.setBold(true);
  auto centredInCell = [&](double y, const std::string& text) {
    c.PrintAt(0.65 * W + (0.3 * W - c.TextWidth(text)) / 2, y, text);
  };
  centredInCell(0.89 * H, ctx.Utilisateur1);
  centredInCell(0.91 * H, ctx.Utilisateur2);
  c.setBold(false);
}

// Border, title band, logo and the product, author and study blocks.
void cartoucheGraphe(Canvas& c, const PageContext& ctx) {
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  bordureCartouche(c, ctx);
  produitCartouche(c, ctx, 0.12);
  auteursCartouche(c, ctx);

  // The study of the module whose results are printed.
  c.setFontSize(10);
  c.PrintAt(0.24 * W, 0.87 * H, "Etude : " + ctx.studyTitle());
  c.CurrentX = 0.24 * W;
  c.Print("Fichier : " + fileNameOf(ctx.Chemin_Projet));
  c.CurrentX = 0.24 * W;
  c.Print("Date : " + ctx.date + " Heure : " + ctx.time);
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
