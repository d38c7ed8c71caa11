#include "printing/table_print.h"

#include <algorithm>
#include <array>

#include "base/number_forms.h"

namespace gelva::printing {
namespace {

constexpr int kRowSlots = 50;
// Blank kept between a cell's text and each of its column's rules, a fraction of the column.
constexpr double kCellPadding = 0.03;

struct TableTemplates {
  const char* table1;
  const char* table2;
};

// By module number 1 to 8; WINDAXEL's table 1 is chosen by the design code.
constexpr std::array<TableTemplates, 8> kTemplates = {{
    {"cvrres1.txt", "cvrres2.txt"},
    {"drmres2.txt", ""},
    {"hlkres1.txt", "hlkres3.txt"},
    {"jrvres1.txt", ""},
    {"", ""},
    {"szores2.txt", ""},
    {"tvqres1.txt", ""},
    {"wdxres2.txt", ""},
}};

}  // namespace

std::string lefichier(int module, int table, int Code_Calcul) {
  if (module < 1 || module > 8 || (table != 1 && table != 2)) return {};
  if (module == 8 && table == 1 && Code_Calcul != 0) return "wdxres4.txt";
  const auto& t = kTemplates[static_cast<size_t>(module - 1)];
  return table == 1 ? t.table1 : t.table2;
}

void Imprim_Tableau(Canvas& c, CadreRecord& f, const PageContext& ctx, const GridTexts& cells,
                    const std::vector<std::string>& headings, int table) {
  f.Numero_Page = 1;
  c.setFontName("Arial");
  c.setOrientation(Orientation::Portrait);
  f.setPortraitEdges(c);
  f.Cadre_Quadrillage = 1;
  Imprime_Cadre_Page(c, f, ctx);
  specif3(c, f, ctx);

  f.Cadre_Ligne = f.Cadre_Entete + 0.003 * f.Cadre_Bas;
  f.Pas_Lignes = (f.Cadre_Pied - f.Cadre_Entete) / kRowSlots;
  f.Cadre_Marge = f.Cadre_Gauche + 0.012 * f.Cadre_Droite;
  f.Pas_Colonnes = (f.Cadre_Droite - f.Cadre_Gauche) / 8;

  // Centred on the width of the text as it is, printed trimmed. A text wider than its column
  // takes a smaller size, just enough to keep within the column's rules; the headings all take
  // the size the widest of them needs.
  const double size = c.font.size;
  auto middle = [&](int k) { return f.Cadre_Marge + f.Pas_Colonnes / 2 + k * f.Pas_Colonnes; };
  auto fitting = [&](int k, const std::string& text) {
    const double left = f.Cadre_Gauche + k * f.Pas_Colonnes;
    const double room =
        2 * (std::min(middle(k) - left, left + f.Pas_Colonnes - middle(k)) - kCellPadding * f.Pas_Colonnes);
    const double width = c.TextWidth(Trim(text));
    return width > room && room > 0 ? size * room / width : size;
  };
  auto centred = [&](int slot, int k, const std::string& text, double at) {
    c.setFontSize(at);
    c.PrintAt(middle(k) - c.TextWidth(text) / 2, f.Cadre_Ligne + slot * f.Pas_Lignes, Trim(text));
    c.setFontSize(size);
  };
  auto heading = [&](size_t k) { return k < headings.size() ? headings[k] : std::string(); };
  const size_t columns = cells.empty() ? 0 : cells.front().size();
  double headingSize = size;
  for (size_t k = 0; k < columns; ++k) headingSize = std::min(headingSize, fitting(static_cast<int>(k), heading(k)));
  const bool joined = ctx.Module_Courant == 2 && table == 1;  // DORIMA: columns 0 and 1 as "a|b"

  int s = -1;
  for (const auto& row : cells) {
    ++s;
    int k = 0;
    std::string kept;
    for (size_t col = 0; col < row.size(); ++col) {
      if (s == kRowSlots) {
        c.NewPage();
        ++f.Numero_Page;
        Imprime_Cadre_Page(c, f, ctx);
        specif3(c, f, ctx);
        for (size_t h = 0; h < row.size(); ++h) centred(0, static_cast<int>(h), heading(h), headingSize);
        s = 1;
      }
      if (s == 0) {
        centred(0, k, heading(static_cast<size_t>(k)), headingSize);
      } else if (joined && col == 0) {
        kept = row[col];
        --k;
      } else if (joined && col == 1) {
        c.PrintAt(f.Cadre_Gauche + c.TextWidth("."), f.Cadre_Ligne + s * f.Pas_Lignes,
                  Trim(Trim(kept) + "|" + Trim(row[col])));
      } else {
        centred(s, k, row[col], fitting(k, row[col]));
      }
      ++k;
    }
  }
  f.Cadre_Quadrillage = 0;
}

}  // namespace gelva::printing
