#include "printing/listing_base.h"

#include "base/number_forms.h"
#include "soildb/tableau_liste_base.h"

namespace gelva::printing {

namespace {

// Arial for the texts; the table's fixed-width text in a fixed-pitch face, so every field's
// bar stands under the same bar on every line.
constexpr const char* kTextFont = "Arial";
constexpr const char* kTableFont = "Courier New";

void font(Canvas& c, double size, bool bold, const char* name = kTextFont) {
  c.setFontName(name);
  c.setFontSize(size);
  c.setBold(bold);
}

void emptyLines(Canvas& c, int count) {
  for (int i = 0; i < count; ++i) c.Print("");
}

// The frame, in centimetres: the page border, the title-block band and its two dividers.
constexpr double kFrame[][4] = {
    {0.5, 0.5, 28, 0.5}, {0.5, 0.5, 0.5, 19.2}, {28, 0.5, 28, 19.2}, {0.5, 19.2, 28, 19.2},
    {0.5, 17, 28, 17},   {18, 17, 18, 19.2},    {6.5, 17, 6.5, 19.2},
};

}  // namespace

void Imprime_Base_Sols(Canvas& c, const soildb::BaseSols& base, const PageContext& context) {
  c.setOrientation(Orientation::Landscape);
  c.setScaleMode(ScaleMode::Centimetres);

  font(c, 8, true);
  emptyLines(c, 4);
  // From the frame's left edge: five blanks of Arial are narrower than the margin it leaves.
  for (const char* title : {"     GELVA - Base de données des couches de sols", "     -------------------------------------------"}) {
    c.CurrentX = kFrame[0][0];
    c.Print(title);
  }
  font(c, 6, false, kTableFont);
  emptyLines(c, 3);
  for (const std::string& line : soildb::lignesTableauBase(base)) c.Print(line);

  for (const auto& l : kFrame) c.Line(l[0], l[1], l[2], l[3]);

  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  if (context.logo) c.PaintPicture(*context.logo, 0.04 * W, 0.87 * H, 0.06 * H, 0.06 * H);
  font(c, 14, false);
  c.PrintAt(0.09 * W, 0.86 * H, context.Nom_Produit);
  font(c, 10, false);
  c.PrintAt(0.09 * W, 0.89 * H, context.Libelle_Version);
  font(c, 12, false);
  c.PrintAt(0.09 * W, 0.92 * H, kNomFabricant);
  font(c, 10, false);
  c.PrintAt(0.75 * W, 0.86 * H, "Etude réalisée par :");
  font(c, 10, true);
  for (const auto& [author, y] : {std::pair{&context.Utilisateur1, 0.89}, std::pair{&context.Utilisateur2, 0.91}})
    c.PrintAt(0.65 * W + (0.3 * W - c.TextWidth(*author)) / 2, y * H, *author);
  font(c, 10, false);
  c.PrintAt(0.24 * W, 0.86 * H, context.Titre_Projet);
  c.PrintAt(0.24 * W, 0.88 * H, context.Commentaire1);
  c.PrintAt(0.24 * W, 0.90 * H, context.Commentaire2);
  font(c, 6, false);
  c.PrintAt(0.03 * W, 0.97 * H,
            context.Texte_Fichier + " " + Trim(context.Chemin_Projet) + " - " + context.date + " - " +
                context.time);
  c.EndDoc();
}

}  // namespace gelva::printing
