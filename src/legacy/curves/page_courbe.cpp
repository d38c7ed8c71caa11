/*
 * Prints one curve on a landscape page: the chart picture, the title block, then the project path
 * with date and time. Positions are fractions of the page size, and the title lines follow one
 * another from the canvas's current position.
 */
#include "legacy/curves/page_courbe.h"

#include <cmath>

#include "base/number_forms.h"
#include "printing/chart_page.h"

namespace gelva::legacy {

using printing::Canvas;

namespace {

void texte(Canvas& c, double taille, double x, double y, const std::string& t) {
  c.setFontSize(taille);
  c.PrintAt(x, y, t);
}

// A line of the title column, under the previous one.
void ligneSuivante(Canvas& c, const std::string& t) {
  // Only the horizontal position is set; the vertical one stays where the previous print left it.
  c.CurrentX = 0.24 * c.ScaleWidth();
  c.Print(t);
}

}  // namespace

Place rectangleGrapheImprime(double sw, double sh) {
  return {std::round(0.05 * sw), std::round(0.05 * sh), std::round(0.9 * sw), std::round(0.8 * sh)};
}

TaillesTextes taillesImpression(TaillesTextes ecran) { return {75, 50, 50, ecran[kLegende]}; }

void imprimeCourbe(Canvas& c, const printing::PageContext& x, const printing::Picture& graphe, int etude) {
  c.setOrientation(printing::Orientation::Landscape);
  c.setFontName("Arial");
  c.setBold(false);
  c.Print("");
  // Read after the orientation is set, since turning the page swaps its width and height.
  const double sw = c.ScaleWidth(), sh = c.ScaleHeight();
  const Place r = rectangleGrapheImprime(sw, sh);
  c.PaintPicture(graphe, r.gauche, r.haut, r.largeur, r.hauteur);
  c.ForeColor = 0;
  printing::bordureCartouche(c, x);
  printing::produitCartouche(c, x, 0.11);
  printing::auteursCartouche(c, x);
  texte(c, 10, 0.24 * sw, 0.86 * sh, x.Titre_Projet);
  // Studies count from 1; with 0 or a number past the list, the line is left out and the comments
  // follow the project title directly.
  if (etude >= 1 && etude <= static_cast<int>(x.studyTitles.size()))
    ligneSuivante(c, x.studyTitles[static_cast<size_t>(etude - 1)]);
  ligneSuivante(c, x.Commentaire1);
  ligneSuivante(c, x.Commentaire2);
  texte(c, 6, 0.06 * sw, 0.955 * sh,
        "Fichier de sauvegarde du Projet : " + Trim(x.Chemin_Projet) + " - " + x.date + " - " + x.time);
  c.setFontSize(8);
  c.EndDoc();
}

}  // namespace gelva::legacy
