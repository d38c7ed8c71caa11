#include "tools/validation/report_print.h"

#include "printing/font_tag.h"
#include "printing/listing_font.h"

namespace gelva::validation {

void imprimeRapport(printing::Canvas& canvas, const std::vector<std::string>& lines) {
  int page = 1;
  canvas.setFontName("Courier New");
  canvas.setFontSize(8);
  canvas.setOrientation(printing::Orientation::Portrait);
  double y = 0;
  for (const std::string& line : lines) {
    // The line cut once into its text and its tag.
    const TaggedLine tagged = splitTaggedLine(line);
    const double h = printing::Applique_Police_Ligne(canvas, tagged.tag, tagged.text);
    canvas.PrintAt(0, y, tagged.text);
    y += h;
    if (y > 0.95 * canvas.ScaleHeight()) {
      canvas.Print("Page : " + std::to_string(page));
      canvas.NewPage();
      ++page;
      y = 0;
    }
  }
  canvas.EndDoc();
}

}  // namespace gelva::validation
