#include "printing/listing_print.h"

#include <algorithm>
#include <string>

#include "base/number_forms.h"
#include "printing/listing_font.h"
#include "printing/text_cut.h"

namespace gelva::printing {

namespace {

// A listing line in the font of its tag, that font brought down where the line would be wider
// than `largeur` (a damaged tag may ask 72 points), no lower than a fitted text goes, and the
// rest cut: the text to print, and its advance in `avance`.
std::string ligneDansLeCadre(Canvas& c, const ListingLine& line, double largeur, double& avance) {
  avance = Applique_Police_Ligne(c, line.tag, line.text);
  const double largeurTexte = c.TextWidth(line.text);
  if (largeurTexte <= largeur) return std::string(line.text);
  // A text's width follows its font's size closely: the size it would fit at first, then
  // fitted as any cell's text.
  const double plusPetite = std::min(kSmallestFittedSize, c.font.size);
  c.setFontSize(std::max(plusPetite, c.font.size * largeur / largeurTexte));
  std::string texte = fitText(c, line.text, largeur, plusPetite);
  avance = 1.1 * c.TextHeight(texte);
  return texte;
}

}  // namespace

std::optional<size_t> listingSectionIndex(std::string_view Text1, size_t sectionCount) {
  const long long index = CLng(Val(Text1) - 1);
  if (index < 0 || static_cast<size_t>(index) >= sectionCount) return std::nullopt;
  return static_cast<size_t>(index);
}

void imprim_resultat(Canvas& c, CadreRecord& f, const PageContext& ctx, const printing::ListingSection& section) {
  c.setFontName("Arial");
  c.setFontSize(8);
  c.setOrientation(Orientation::Portrait);
  f.setPortraitEdges(c);
  f.Cadre_Quadrillage = 0;
  f.Numero_Page = 1;

  std::vector<printing::ListingLine> lines = section.lines();
  lines.push_back({});

  // Every line within the frame's sides and above its footer rule.
  const double marge = 0.01 * (f.Cadre_Droite - f.Cadre_Gauche);
  const double x = f.Cadre_Gauche + marge;
  const double largeur = f.Cadre_Droite - marge - x;

  double y = 0;
  bool pageFull = false;  // the next line starts a page (none is left blank at the end)
  const auto pageSuivante = [&] {
    pageFull = true;
    y = 0;
    Police_Defaut_Imprimante(c);
    ++f.Numero_Page;
  };
  for (const auto& line : lines) {
    double h = 0;
    std::string texte;
    for (bool essai = true; essai; ) {
      if (pageFull) {
        c.NewPage();
        pageFull = false;
      }
      if (y == 0) {
        Imprime_Cadre_Page(c, f, ctx);
        specif3(c, f, ctx);
      }
      texte = ligneDansLeCadre(c, line, largeur, h);
      // A line that would run past the footer rule starts the next page.
      essai = y > 0 && f.Cadre_Entete + y + h > f.Cadre_Pied;
      if (essai) pageSuivante();
    }
    c.PrintAt(x, f.Cadre_Entete + y, texte);
    y += h;
    if (y > 0.85 * f.Cadre_Pied) pageSuivante();
  }
  c.EndDoc();
}

}  // namespace gelva::printing
