/*
 * Lays out one page of up to five chart pictures side by side, with captions, extremes and a title
 * block, and leaves the document open for its caller. Where the extremes must come from a chart's
 * data, they are picked from its cells as texts and turned into labels stored in the page's
 * inputs, which has to happen before the page is drawn. The title block routine comes first on a
 * page: it sets the orientation, the centimetre scale and the pen width that the drawing after it
 * uses.
 */
#include "printing/five_chart_page.h"

#include <algorithm>
#include <tuple>

#include "base/joined_texts.h"
#include "base/leading_number.h"
#include "base/number_forms.h"
#include "printing/text_cut.h"
#include "printing/extremes_label.h"

namespace gelva::printing {
namespace {

constexpr double kTailleExtremes = 7;

void closedBox(Canvas& c, double left, double top, double right, double bottom) {
  c.Line(left, top, right, top);
  c.LineTo(right, bottom);
  c.LineTo(left, bottom);
  c.LineTo(left, top);
}


}  // namespace

// Compares numbers but returns the cells' own texts: among "3", "nan" and "12" the largest is
// "12", although "3" sorts higher as text. The strict comparisons keep the first text met among
// equal values.
ChartExtremes chartExtremes(const GridTexts& data) {
  ChartExtremes e;
  bool seeded = false;
  double largest = 0, smallest = 0;
  size_t columns = 0;
  // Rows may differ in length: the widest sets the column count, and shorter rows count as empty
  // beyond their end.
  for (const auto& row : data) columns = std::max(columns, row.size());
  for (size_t c = 0; c < columns; c += 2) {
    for (const auto& row : data) {
      // A cell without a number ("nan") is no value, as an empty one.
      const std::optional<double> read = c < row.size() ? leadingNumber(row[c]) : std::nullopt;
      if (!read) continue;
      const double v = *read;
      if (!seeded) {
        e.largest = e.smallest = row[c];
        largest = smallest = v;
        seeded = true;
        continue;
      }
      if (v > largest) {
        largest = v;
        e.largest = row[c];
      }
      if (v < smallest) {
        smallest = v;
        e.smallest = row[c];
      }
    }
  }
  return e;
}

void extremesFromCells(FiveChartInputs& in, const std::array<GridTexts, 5>& data) {
  std::array<std::optional<Extremes>, 5> row;
  for (size_t k = 0; k < row.size(); ++k) {
    const ChartExtremes e = chartExtremes(data[k]);
    // Hidden charts are left out before the labels are made, so that their values cannot switch
    // the visible ones to scientific form. One visible maximum of 2500 switches the whole row.
    if (in.cells[k].visible && !e.largest.empty()) row[k] = Extremes{Val(e.smallest), Val(e.largest)};
  }
  const auto labels = rowExtremesLabels(row, kChooserMask);
  // All five entries are overwritten, so a hidden or empty chart also loses any label it had.
  for (size_t k = 0; k < row.size(); ++k) in.cells[k].extremes = labels[k];
}

std::string calculationLine(int module, int pile) {
  // Indexed by module - 1. The empty entries hold the places of modules 3 and 4, whose text needs
  // the pile number and is built below.
  static const char* const lines[] = {"Calcul CALVORIN - ", "Calcul DORIMA - ",    "",
                                      "",                   "Calcul QUENDRA - ",   "Calcul SARTOVINE - ",
                                      "Calcul TARVELO - ",  "Calcul WINDAXEL - "};
  if (module == 3) return "Calcul HALIKO - Pieu " + Str(pile) + " - ";
  if (module == 4) return "Calcul JORAVEN - Pieu " + Str(pile) + " -  ";
  if (module == 9) return "Calcul OSTRIVAL - ";
  // Any other module number gives an empty text instead of reading outside the table.
  if (module < 1 || module > 8) return {};
  return lines[module - 1];
}

void fiveChartTitleBlock(Canvas& c, const PageContext& ctx, int pile) {
  c.setFontName("Arial");
  c.setFontSize(8);
  c.setOrientation(Orientation::Landscape);
  c.setScaleMode(ScaleMode::Centimetres);
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  const double L0 = 0.05 * W, R0 = 0.95 * W;
  if (ctx.logo) c.PaintPicture(*ctx.logo, L0 + 0.0075 * R0, 0.87 * H, 0.04 * R0, 0.04 * R0);
  // Each line left of the band's divider, a little short of it.
  const double room = L0 + 0.9 * W / 5 - 0.005 * W - (L0 + 0.06 * R0);
  for (const auto& [size, y, text] : {std::tuple{14.0, 0.86, ctx.Nom_Produit}, std::tuple{10.0, 0.89, ctx.Libelle_Version},
                                      std::tuple{12.0, 0.92, std::string(kNomFabricant)}}) {
    // The size is set before the fitting, which measures the text on this canvas.
    c.setFontSize(size);
    c.PrintAt(L0 + 0.06 * R0, y * H, fitText(c, text, room));
  }
  c.setFontSize(8);
  c.PrintAt(L0 + 0.0075 * R0, 0.955 * H, calculationLine(ctx.Module_Courant, pile), false);
  c.setFontSize(6);
  // The smaller type is started a little lower than the 8-point text before it on the same line.
  c.CurrentY = 0.957 * H;
  c.Print(ctx.Texte_Fichier + " " + Trim(ctx.Chemin_Projet) + " - Date : " + ctx.date +
          " - Heure : " + ctx.time);
  // Values read from another file than the project's are named under the project's file.
  if (const std::string valeurs = ctx.valuesFileLine(); !valeurs.empty()) c.PrintAt(L0 + 0.0075 * R0, 0.97 * H, valeurs);
  c.setFontSize(8);
  // The width is still 2 on return, so the columns and rules the callers draw next match this
  // frame.
  c.DrawWidth = 2;
  closedBox(c, L0, 0.05 * H, R0, 0.95 * H);
}

void imprim_graph5(Canvas& c, const PageContext& ctx, const FiveChartInputs& in) {
  fiveChartTitleBlock(c, ctx, in.pile);
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  // The title block keeps the width of one of five columns; the charts' columns share the
  // frame's width between the charts shown.
  const double L0 = 0.05 * W, R0 = 0.95 * W, C = 0.9 * W / 5;
  // Only visible charts are gathered, in their original order; from here on an index is a position
  // on the page, not a place in the inputs.
  std::vector<const ChartCell*> cells;
  for (const ChartCell& cell : in.cells)
    if (cell.visible) cells.push_back(&cell);
  // Three charts get 0.3 of the page width each. With none, the fallback avoids a division by
  // zero.
  const double column = cells.empty() ? C : 0.9 * W / static_cast<double>(cells.size());

  for (size_t k = 0; k < cells.size(); ++k) {
    const ChartCell& cell = *cells[k];
    const double left = L0 + static_cast<double>(k) * column;
    closedBox(c, left, 0.05 * H, left + column, 0.85 * H);
    // Under the caption band, so that the picture's backdrop covers neither the frame nor
    // the caption; it ends where the Part's picture ends, above the extremes.
    const double top = 0.105 * H, bottom = 0.05 * H + 0.9 * (0.96 * 0.85 * H - 0.05 * H);
    // The picture ends near 0.74 of the page height and the extremes start near 0.77, so the two
    // do not overlap.
    if (cell.chart) c.PaintPicture(*cell.chart, left + 0.1 * column, top, 0.8 * column, bottom - top);
    // About the size of the charts' own labels on the page.
    c.setFontSize(kTailleExtremes);
    if (const auto& e = cell.extremes) {
      const bool window = in.extremes == ExtremesPlace::IntoColumn;
      const double x = 1.01 * left + (window ? 0.5 : 0);
      const std::string first = window ? "Min = " + e->minimum : "Max = " + e->maximum;
      const std::string second = window ? "Max = " + e->maximum : "Min = " + e->minimum;
      c.PrintAt(x, 0.91 * 0.85 * H, first);
      // The second line is placed one text height down, measured at the extremes' font size, which
      // must still be set here.
      c.PrintAt(x, 0.91 * 0.85 * H + c.TextHeight(second), second);
    }
    c.setFontSize(8);
  }

  // This divider stays at a fifth of the frame however many charts are shown, because the title
  // block's texts are fitted to it.
  c.Line(L0 + C, 0.85 * H, L0 + C, 0.95 * H);
  c.setFontName("Arial");
  // The band's lines end short of the frame's right edge.
  const double room = R0 - 0.005 * W - (L0 + C);
  c.setFontSize(Int(0.4 * W));
  c.PrintAt(L0 + C, 0.86 * H,
            fitText(c, " Projet : " + joinedNonEmpty({firstCharacters(ctx.Titre_Projet, 40), Trim(ctx.studyTitle())}),
                    room));
  std::string authors = ctx.Utilisateur1;
  if (!Trim(ctx.Utilisateur2).empty()) authors += " - " + ctx.Utilisateur2;
  c.setFontSize(Int(0.4 * W));
  c.PrintAt(L0 + C, 0.895 * H, fitText(c, " Calcul effectué par : " + authors, room));
  c.Line(L0, 0.1 * H, R0, 0.1 * H);
  c.Line(L0 + C, 0.925 * H, R0, 0.925 * H);

  std::string comments;
  if (!Trim(ctx.Commentaire1).empty()) comments += " - " + ctx.Commentaire1;
  if (!Trim(ctx.Commentaire2).empty()) comments += " - " + ctx.Commentaire2;
  c.setFontSize(Int(0.3 * W));
  c.PrintAt(L0 + C + 0.005 * W, 0.93 * H, firstCharacters(comments, 60));

  c.setFontSize(Int(0.35 * W));
  c.setBold(true);
  c.setFontName("Arial");
  for (size_t k = 0; k < cells.size(); ++k) {
    // A caption wider than its column is printed smaller, within the column's rules.
    c.setFontSize(Int(0.35 * W));
    const std::string caption = fitText(c, Trim(cells[k]->caption), 0.96 * column);
    const double left = L0 + static_cast<double>(k) * column;
    // Centred with the width measured after the fitting, when text and size are final.
    c.PrintAt(left + (column - c.TextWidth(caption)) / 2, 0.06 * H, caption);
  }
  // Leaves the canvas in regular type for whatever the caller prints next.
  c.setFontName("Arial");
  c.setBold(false);
  c.setFontSize(Int(0.25 * W));
}

}  // namespace gelva::printing
