/*
 * Computes the geometry of a page frame and draws it with its optional grid, title and foot. The
 * edges are set first and the inner rules derived from them; drawing derives the rules again, then
 * works from both. The heading texts are printed by a separate call that reads the same record, so
 * it needs the rules already derived. The page number is printed as found, and advancing it is
 * left to the caller.
 */
#include "printing/page_frame.h"

#include <algorithm>
#include <array>

#include "base/number_forms.h"

namespace gelva::printing {

void CadreRecord::setPortraitEdges(const Canvas& canvas) {
  Cadre_Gauche = canvas.ScaleLeft() + 0.05 * canvas.ScaleWidth();
  Cadre_Haut = canvas.ScaleTop() + 0.05 * canvas.ScaleHeight();
  Cadre_Droite = 0.95 * canvas.ScaleWidth();
  Cadre_Bas = 0.95 * canvas.ScaleHeight();
  deriveRules();
}

// Offsets are fractions of the bottom edge's coordinate, not of the frame's height. With top 5 and
// bottom 95, the rules fall at 7.375, 12.125 and 89.3. Cadre_Largeur receives the middle abscissa
// between the sides, not a width.
void CadreRecord::deriveRules() {
  Cadre_Largeur = (Cadre_Gauche + Cadre_Droite) / 2;
  Cadre_Filet_Affaire = Cadre_Haut + 0.025 * Cadre_Bas;
  Cadre_Entete = Cadre_Haut + 0.075 * Cadre_Bas;
  Cadre_Pied = Cadre_Bas - 0.06 * Cadre_Bas;
}

std::string Remplissage_Cadre(int module) {
  static const std::array<const char*, 8> titles = {
      "GELVA - Calvorin", "GELVA - Dorima",    "GELVA - Haliko",  "GELVA - Joraven",
      "GELVA - Quendra",  "GELVA - Sartovine", "GELVA - TarVelo", "GELVA - WindAxel"};
  if (module < 1 || module > 8) return {};
  return titles[static_cast<size_t>(module - 1)];
}

void Imprime_Cadre_Page(Canvas& c, CadreRecord& f, const PageContext& ctx) {
  // Derived again so that edges changed since the last page move the inner rules with them.
  f.deriveRules();
  const double L = f.Cadre_Gauche, T = f.Cadre_Haut, R = f.Cadre_Droite, B = f.Cadre_Bas;
  const double M = f.Cadre_Largeur, P = f.Cadre_Pied;

  c.DrawWidth = 4;
  c.Line(L, T, R, T);
  c.LineTo(R, B);
  c.LineTo(L, B);
  c.LineTo(L, T);
  c.Line(L, T + 0.05 * B, R, T + 0.05 * B);
  // Ends at the same height as the Cadre_Entete rule, which closes the heading.
  c.Line(M, T, M, T + 0.075 * B);
  c.Line(M, f.Cadre_Filet_Affaire, R, f.Cadre_Filet_Affaire);
  c.Line(L, f.Cadre_Entete, R, f.Cadre_Entete);
  c.Line(L, P, R, P);

  if (f.Cadre_Quadrillage == 1) {
    // Each rule from its own index, so rounding never drops the last one.
    c.DrawWidth = 1;
    constexpr int kSlots = 50;
    // The row height is always a fiftieth of the body, so fewer rows give a shorter grid, not
    // taller rows; counts outside 0 to 50 are brought back to the nearest limit.
    const int rows = std::clamp(f.Lignes_Quadrillage, 0, kSlots);
    const double rowStep = (P - f.Cadre_Entete) / kSlots;
    auto rowY = [&](int k) { return k == kSlots ? P : f.Cadre_Entete + k * rowStep; };
    // One rule more than there are rows, to close the last: 10 rows take 11 rules, and 0 rows
    // leave one on the heading's rule.
    for (int k = 0; k <= rows; ++k) c.Line(L, rowY(k), R, rowY(k));
    const double bottom = rowY(rows);
    std::vector<double> rules = f.Colonnes_Quadrillage;
    // Without columns of its own the grid gets seven inner rules, making eight equal columns; the
    // two sides are drawn apart below.
    if (rules.empty())
      for (int k = 1; k < 8; ++k) rules.push_back(L + k * (R - L) / 8);
    c.Line(L, f.Cadre_Entete, L, bottom);
    for (const double x : rules) c.Line(x, f.Cadre_Entete, x, bottom);
    c.Line(R, f.Cadre_Entete, R, bottom);
  }

  // Both sizes are taken from R, so the logo's box is square in scale units.
  if (ctx.logo) c.PaintPicture(*ctx.logo, L + 0.02 * R, P + 0.01 * B, 0.06 * R, 0.06 * R);

  c.setFontSize(24);
  c.setBold(true);
  c.PrintAt(L + 0.015 * R, T + 0.005 * B, Trim(f.Titre_Cadre));
  c.setFontSize(8);
  c.setBold(false);
  c.setFontSize(18);
  c.PrintAt(L + 0.1 * R, P + 0.005 * B, ctx.Nom_Produit);
  c.Line(L + 0.35 * R, P, L + 0.35 * R, B);
  c.setFontSize(10);
  c.PrintAt(L + 0.1 * R, P + 0.0275 * B, ctx.Libelle_Version);
  c.setFontSize(12);
  c.PrintAt(L + 0.1 * R, P + 0.04 * B, kNomFabricant);
  c.setFontSize(8);
  c.PrintCentred(L + 0.65 * R, P + 0.002 * B, "Calcul réalisé par :");
  c.setFontSize(10);
  c.setBold(true);
  c.PrintCentred(L + 0.65 * R, P + 0.02 * B, ctx.Utilisateur1);
  c.PrintCentred(L + 0.65 * R, P + 0.04 * B, ctx.Utilisateur2);
  c.setFontSize(8);
  c.setBold(false);
  c.PrintAt(L + 0.85 * R, P + 0.07 * B, "Page :" + std::to_string(f.Numero_Page));
  c.setFontSize(6);
  c.PrintAt(L + 0.01 * R, P + 0.065 * B,
            ctx.Texte_Fichier + " " + Trim(ctx.Chemin_Projet) + " - " + ctx.date + " - " + ctx.time);
  // Values read from another file than the project's are named under the project's file.
  if (const std::string valeurs = ctx.valuesFileLine(); !valeurs.empty())
    c.PrintAt(L + 0.01 * R, P + 0.077 * B, valeurs);
  c.setFontSize(8);
  c.setBold(false);
}

// The three texts start 0.005 of the bottom edge below the rules at 0, 0.025 and 0.05, one in each
// cell right of the middle. Only the size is set, and it stays at 10; face and weight are those
// the canvas already has.
void specif3(Canvas& c, const CadreRecord& f, const PageContext& ctx) {
  const double x = f.Cadre_Largeur + 0.015 * f.Cadre_Droite;
  c.setFontSize(10);
  c.PrintAt(x, f.Cadre_Haut + 0.005 * f.Cadre_Bas, ctx.Texte_Affaire + " " + ctx.Numero_Affaire);
  c.PrintAt(x, f.Cadre_Haut + 0.03 * f.Cadre_Bas, ctx.Titre_Projet);
  c.PrintAt(x, f.Cadre_Haut + 0.055 * f.Cadre_Bas, ctx.studyTitle());
}

}  // namespace gelva::printing
