#include "printing/table_print.h"

#include <algorithm>
#include <array>

#include "base/number_forms.h"

namespace gelva::printing {
namespace {

constexpr int kRowSlots = 50;
// The size the page heading leaves, the table's unless its texts need less.
constexpr double kTableSize = 10;
// Blank kept between a cell's text and each of its column's rules, a fraction of the frame.
constexpr double kCellPadding = 0.006;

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
  f.Colonnes_Quadrillage.clear();

  // The table as it prints: DORIMA's first two columns joined as "a|b" at the left of the
  // first column; then only the columns that hold a heading or a value.
  const bool joined = ctx.Module_Courant == 2 && table == 1;
  auto heading = [&](size_t k) { return k < headings.size() ? Trim(headings[k]) : std::string(); };
  GridTexts rows;  // printed texts, rows[0] the headings
  size_t columns = 0;
  for (const auto& row : cells) columns = std::max(columns, row.size());
  const size_t printed = joined && columns > 0 ? columns - 1 : columns;
  rows.assign(cells.size(), std::vector<std::string>(printed));
  for (size_t r = 0; r < cells.size(); ++r)
    for (size_t k = 0; k < printed; ++k) {
      if (r == 0) {
        rows[r][k] = heading(k);
        continue;
      }
      auto cell = [&](size_t col) { return col < cells[r].size() ? Trim(cells[r][col]) : std::string(); };
      rows[r][k] = joined && k == 0 ? Trim(cell(0) + "|" + cell(1)) : cell(joined ? k + 1 : k);
    }
  std::vector<size_t> shown;
  for (size_t k = 0; k < printed; ++k)
    if (std::any_of(rows.begin(), rows.end(), [k](const auto& row) { return !row[k].empty(); })) shown.push_back(k);

  // One size for the whole table: the page's, or less when the widest text of each column
  // could not stand side by side; each column as wide as its widest text, the room left
  // shared between them, the frame's rules following them.
  c.setFontSize(kTableSize);
  const double width = f.Cadre_Droite - f.Cadre_Gauche;
  const double padding = kCellPadding * width;
  std::vector<double> needed(shown.size());
  double texts = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    for (const auto& row : rows) needed[i] = std::max(needed[i], c.TextWidth(row[shown[i]]));
    texts += needed[i];
  }
  const double room = width - 2 * padding * static_cast<double>(shown.size());
  const double scale = texts > room && texts > 0 && room > 0 ? room / texts : 1;
  const double tableSize = kTableSize * scale;
  double extra = width;
  for (double& n : needed) {
    n = n * scale + 2 * padding;
    extra -= n;
  }
  std::vector<double> left(shown.size());
  double x = f.Cadre_Gauche;
  for (size_t i = 0; i < shown.size(); ++i) {
    needed[i] += std::max(0.0, extra) / static_cast<double>(shown.size());
    left[i] = x;
    x += needed[i];
    if (i + 1 < shown.size()) f.Colonnes_Quadrillage.push_back(x);
  }
  // The grid of a page rules the rows the page holds: page 1 the headings and up to 49 rows,
  // each later page the headings again and up to 49 more; no empty ruled rows after the last.
  size_t rowsLeft = rows.size();
  auto frame = [&] {
    const size_t onPage = std::min<size_t>(rowsLeft, kRowSlots);
    f.Lignes_Quadrillage = static_cast<int>(onPage);
    rowsLeft -= onPage;
    Imprime_Cadre_Page(c, f, ctx);
    specif3(c, f, ctx);
  };
  frame();
  ++rowsLeft;  // every later page repeats the headings in its first slot
  f.Cadre_Ligne = f.Cadre_Entete + 0.003 * f.Cadre_Bas;
  f.Pas_Lignes = (f.Cadre_Pied - f.Cadre_Entete) / kRowSlots;
  c.setFontSize(tableSize);
  auto print = [&](int slot, size_t i, const std::string& text) {
    const double y = f.Cadre_Ligne + slot * f.Pas_Lignes;
    if (joined && shown[i] == 0 && slot > 0)
      c.PrintAt(left[i] + padding, y, text);
    else
      c.PrintAt(left[i] + (needed[i] - c.TextWidth(text)) / 2, y, text);
  };
  int s = -1;
  for (const auto& row : rows) {
    ++s;
    if (s == kRowSlots) {
      c.NewPage();
      ++f.Numero_Page;
      frame();
      ++rowsLeft;
      c.setFontSize(tableSize);
      for (size_t i = 0; i < shown.size(); ++i) print(0, i, rows[0][shown[i]]);
      s = 1;
    }
    for (size_t i = 0; i < shown.size(); ++i) print(s, i, row[shown[i]]);
  }
  c.setFontSize(kTableSize);
  f.Cadre_Quadrillage = 0;
  f.Lignes_Quadrillage = kRowSlots;
  f.Colonnes_Quadrillage.clear();
}

}  // namespace gelva::printing
