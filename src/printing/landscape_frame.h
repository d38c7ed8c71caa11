#pragma once
// The frame and title block of a landscape graphic page (the 3D view's print): margins
// blanked, border, header with the study and the comments, footer with product, authors, job
// and figure numbers, date, the graphic's title and the project file. Positions are fractions
// of the scale, so any scale unit serves.
#include <string>

#include "printing/canvas.h"
#include "printing/page_context.h"

namespace gelva::printing {

// "Représentation graphique Calvorin" ... "Représentation graphique TarVelo"; empty for
// WINDAXEL and any other number.
std::string graphicTitle(int module);

// What sets one graphic frame apart from another: the 3D window's print is the default; the
// perspective view's page and its preview change the sizes, the labels and the blanked top.
struct CadreStyle {
  double hautBlanc = 0.05;  // the top margin is blanked down to this fraction of the height
  int largeurTrait = 2;     // pen of the frame and its bands
  double taille = 8;        // the texts of the bands
  double petiteTaille = 6;  // date, graphic title and project file
  size_t coupeVersion = std::string::npos;  // characters of the version label printed
  std::string affaire = "Affaire n° ";
  std::string figure = "Figure n° ";
  bool fabricant = true;  // the maker's name under the date
};

// Draws on the current page; leaves Arial at the style's size, not bold, pen 1 wide, black,
// the page not ended.
void Cadre_paysage(Canvas& canvas, const PageContext& context, const CadreStyle& style = {});

}  // namespace gelva::printing
