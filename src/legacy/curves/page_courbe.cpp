#include "legacy/curves/page_courbe.h"

#include <cmath>

#include "base/number_forms.h"

namespace gelva::legacy {

using printing::Canvas;

namespace {

struct Trait {
  double x1, y1, x2, y2;
};
// The frame and the cell borders of the title block, in fractions of the page.
constexpr Trait kCadre[] = {
    {0.05, 0.05, 0.95, 0.05}, {0.05, 0.85, 0.95, 0.85}, {0.05, 0.05, 0.05, 0.95}, {0.23, 0.85, 0.23, 0.95},
    {0.65, 0.85, 0.65, 0.95}, {0.95, 0.05, 0.95, 0.95}, {0.05, 0.95, 0.95, 0.95},
};

void texte(Canvas& c, double taille, double x, double y, const std::string& t) {
  c.setFontSize(taille);
  c.PrintAt(x, y, t);
}

// An author line centred in the third cell of the block.
void auteur(Canvas& c, double y, const std::string& t) {
  const double sw = c.ScaleWidth();
  c.PrintAt(0.65 * sw + (0.3 * sw - c.TextWidth(t)) / 2, y * c.ScaleHeight(), t);
}

// A line of the title column, under the previous one.
void ligneSuivante(Canvas& c, const std::string& t) {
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
  const double sw = c.ScaleWidth(), sh = c.ScaleHeight();
  const Place r = rectangleGrapheImprime(sw, sh);
  c.PaintPicture(graphe, r.gauche, r.haut, r.largeur, r.hauteur);
  c.ForeColor = 0;
  for (const Trait& t : kCadre) c.Line(t.x1 * sw, t.y1 * sh, t.x2 * sw, t.y2 * sh);
  if (x.logo) c.PaintPicture(*x.logo, 0.06 * sw, 0.87 * sh, 0.06 * sh, 0.06 * sh);
  texte(c, 14, 0.11 * sw, 0.86 * sh, x.Nom_Produit);
  texte(c, 10, 0.11 * sw, 0.89 * sh, x.Libelle_Version);
  texte(c, 12, 0.11 * sw, 0.92 * sh, printing::kNomFabricant);
  texte(c, 10, 0.75 * sw, 0.86 * sh, "Etude réalisée par :");
  c.setBold(true);
  auteur(c, 0.89, x.Utilisateur1);
  auteur(c, 0.91, x.Utilisateur2);
  c.setBold(false);
  texte(c, 10, 0.24 * sw, 0.86 * sh, x.Titre_Projet);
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
