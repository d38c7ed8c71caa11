#pragma once
// The frame of portrait table and listing pages: border, header band with the print title and
// the study, footer band with the logo, product, maker, authors, page number and project file.
#include <string>
#include <vector>

#include "printing/canvas.h"
#include "printing/page_context.h"

namespace gelva::printing {

// The page-frame record, in the canvas's scale units.
struct CadreRecord {
  double Cadre_Gauche = 0, Cadre_Haut = 0, Cadre_Droite = 0, Cadre_Bas = 0;
  double Cadre_Largeur = 0, Cadre_Filet_Affaire = 0, Cadre_Entete = 0, Cadre_Pied = 0;
  double Cadre_Marge = 0, Cadre_Ligne = 0, Pas_Colonnes = 0, Pas_Lignes = 0;
  int Cadre_Quadrillage = 0;
  // The row slots the grid rules from the top of the printing area: all 50, or on a table's
  // last page only those its rows take.
  int Lignes_Quadrillage = 50;
  // The x of the rules between the table's columns, when a table sets its own; empty: eight
  // columns of one width.
  std::vector<double> Colonnes_Quadrillage;
  int Numero_Page = 1;
  std::string Titre_Cadre;

  // L, T, R and B of a portrait page: 0.05 and 0.95 of the scale, then the derived rules.
  void setPortraitEdges(const Canvas& canvas);
  // The middle and the header and footer rules, from L, T, R and B.
  void deriveRules();
};

// The print title of a module: "GELVA - Calvorin" ... "GELVA - WindAxel"; empty for another
// number.
std::string Remplissage_Cadre(int module);

// Draws the frame of the current page. Leaves the canvas at size 8, not bold, and the pen
// 4 wide (1 when the table grid was ruled).
void Imprime_Cadre_Page(Canvas& canvas, CadreRecord& cadre, const PageContext& context);
// The right half of the header: job number, project title, study title; leaves size 10.
void specif3(Canvas& canvas, const CadreRecord& cadre, const PageContext& context);

}  // namespace gelva::printing
