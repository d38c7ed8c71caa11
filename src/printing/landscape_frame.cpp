/*
 * Paints the fixed parts of a landscape page and looks up the title printed on it. Each coordinate
 * is a fraction of the canvas's scale, multiplied by its width or height only at the draw call.
 * White margins go down first, then the rules, then the texts, so nothing drawn here is blanked
 * afterwards. The band texts are fitted to their cells one at a time, while the authors' cell
 * shares one size between two weights.
 */
#include "printing/landscape_frame.h"

#include <array>

#include "base/number_forms.h"
#include "printing/text_cut.h"
#include "base/qb_color.h"

namespace gelva::printing {

std::string graphicTitle(int module) {
  static const std::array<const char*, 7> titles = {
      "Représentation graphique Calvorin", "Représentation graphique Dorima",
      "Représentation graphique Haliko",   "Représentation graphique Joraven",
      "Représentation graphique Quendra",  "Représentation graphique Sartovine",
      "Représentation graphique TarVelo"};
  if (module < 1 || module > 7) return {};
  return titles[static_cast<size_t>(module - 1)];
}

void Cadre_paysage(Canvas& c, const PageContext& ctx, const CadreStyle& style) {
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  auto line = [&](double x1, double y1, double x2, double y2) { c.Line(x1 * W, y1 * H, x2 * W, y2 * H); };
  auto text = [&](double x, double y, const std::string& s, bool lineEnd = true) {
    c.PrintAt(x * W, y * H, s, lineEnd);
  };

  c.ForeColor = QBColor(0);
  c.DrawWidth = style.largeurTrait;
  // The inner edges of these boxes carry the border drawn next, so they must come before it.
  const Rgb white = QBColor(15);
  c.FilledBox(0, 0, 0.05 * W, H, white);
  c.FilledBox(0, 0, W, style.hautBlanc * H, white);
  c.FilledBox(0.95 * W, 0, W, H, white);
  c.FilledBox(0, 0.95 * H, W, H, white);
  line(0.05, 0.05, 0.95, 0.05);
  // Each LineTo goes on from the point the previous line ended at, so the border's four sides must
  // stay in this order.
  c.LineTo(0.95 * W, 0.95 * H);
  c.LineTo(0.05 * W, 0.95 * H);
  c.LineTo(0.05 * W, 0.05 * H);
  line(0.05, 0.915, 0.95, 0.915);
  line(0.05, 0.085, 0.95, 0.085);
  line(0.35, 0.05, 0.35, 0.085);
  line(0.65, 0.05, 0.65, 0.085);
  line(0.22, 0.915, 0.22, 0.95);
  line(0.87, 0.915, 0.87, 0.95);
  line(0.75, 0.915, 0.75, 0.95);
  c.DrawWidth = 1;

  if (ctx.logo) c.PaintPicture(*ctx.logo, 0.06 * W, 0.92 * H, 0.025 * H, 0.025 * H);

  c.setFontName("Arial");
  // Each text of the bands stays inside its cell, a little short of the rule that closes it:
  // a longer one is printed smaller, then cut.
  constexpr double kRetrait = 0.005;
  // The size is set again for each cell because fitting the previous text may have reduced it. For
  // x 0.085 and right 0.22 the text may take 0.13 of the width.
  auto cell = [&](double x, double right, double y, const std::string& s) {
    c.setFontSize(style.taille);
    text(x, y, fitText(c, s, (right - kRetrait - x) * W));
  };
  cell(0.085, 0.22, 0.925, ctx.Nom_Produit + " - " + firstCharacters(ctx.Libelle_Version, style.coupeVersion));
  cell(0.055, 0.35, 0.06, firstCharacters(ctx.studyTitle(), 50));
  cell(0.355, 0.65, 0.06, firstCharacters(ctx.Commentaire1, 39));
  cell(0.655, 0.95, 0.06, firstCharacters(ctx.Commentaire2, 39));
  cell(0.755, 0.87, 0.925, style.affaire + Trim(firstCharacters(ctx.Numero_Affaire, 10)));
  // Figure 0 means no number: the label is printed alone.
  cell(0.875, 0.95, 0.925, style.figure + (ctx.Numero_Figure == 0 ? std::string() : std::to_string(ctx.Numero_Figure)));
  c.setFontSize(style.petiteTaille);
  text(0.06, 0.88, "Date : " + ctx.date + " - Heure : " + ctx.time);
  if (style.fabricant) text(0.06, 0.895, kNomFabricant);
  text(0.055, 0.09, graphicTitle(ctx.Module_Courant));
  // The authors in bold after their caption, both brought down together to the cell.
  const std::string caption = "Etude réalisée par : ";
  std::string authors = Trim(ctx.Utilisateur1);
  if (!Trim(ctx.Utilisateur2).empty()) authors += " - " + Trim(ctx.Utilisateur2);
  // From the caption's start at 0.23 to just short of the rule at 0.75: 0.515 of the width.
  const double room = (0.75 - kRetrait - 0.23) * W;
  // Measures the caption in regular and the authors in bold, as they are printed, and leaves the
  // font regular at the size tried.
  auto width = [&](double size) {
    c.setFontSize(size);
    const double w = c.TextWidth(caption);
    c.setBold(true);
    const double b = c.TextWidth(authors);
    c.setBold(false);
    return w + b;
  };
  // Goes down by half points, 8 then 7.5 then 7, until both fit or the next step would pass the
  // smallest size.
  double size = style.taille;
  while (width(size) > room && size - 0.5 >= kSmallestFittedSize) size -= 0.5;
  c.setFontSize(size);
  const double captionWidth = c.TextWidth(caption);
  // No line end here, so that the authors follow on the same line.
  text(0.23, 0.925, caption, false);
  c.setBold(true);
  // The chosen size is also the floor, so authors still too long are cut rather than made smaller
  // than their caption.
  c.Print(fitText(c, authors, room - captionWidth, size));
  c.setBold(false);
  c.setFontSize(style.petiteTaille);
  text(0.06, 0.955, ctx.Texte_Fichier + " " + Trim(ctx.Chemin_Projet));
  c.setFontSize(style.taille);
}

}  // namespace gelva::printing
