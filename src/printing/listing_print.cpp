#include "printing/listing_print.h"

#include "base/number_forms.h"
#include "printing/listing_font.h"

namespace gelva::printing {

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

  std::vector<printing::ListingLine> lines = section.lines;
  lines.push_back({"", std::string(kDefaultTag)});

  double y = 0;
  bool pageFull = false;  // the next line starts a page (none is left blank at the end)
  for (const auto& line : lines) {
    if (pageFull) {
      c.NewPage();
      pageFull = false;
    }
    if (y == 0) {
      Imprime_Cadre_Page(c, f, ctx);
      specif3(c, f, ctx);
    }
    const double h = Applique_Police_Ligne(c, line.tag, line.text);
    c.PrintAt(f.Cadre_Gauche + 0.01 * (f.Cadre_Droite - f.Cadre_Gauche), f.Cadre_Entete + y, line.text);
    y += h;
    if (y > 0.85 * f.Cadre_Pied) {
      pageFull = true;
      y = 0;
      Police_Defaut_Imprimante(c);
      ++f.Numero_Page;
    }
  }
  c.EndDoc();
}

}  // namespace gelva::printing
