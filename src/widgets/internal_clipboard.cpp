#include "widgets/internal_clipboard.h"

#include <algorithm>

namespace gelva::modules {

namespace {
const std::string kEmpty;

// The columns from `first` to `last` that a copy takes and a paste fills: in a grid of rows,
// those the user sees (the clipboard holds them side by side); in a grid of columns, each a
// line, all of them.
std::vector<int> colonnesMontrees(const GridTexts& grid, GridMode mode, int first, int last) {
  std::vector<int> colonnes;
  for (int j = first; j <= last; ++j)
    if (mode == GridMode::Columns || grid.columnShown(j)) colonnes.push_back(j);
  return colonnes;
}
}  // namespace

const std::string& PressePapiersInterne::entry(int col, int row) const {
  return inside(col, row) ? entries_[static_cast<size_t>(col) * kRows + row] : kEmpty;
}

void PressePapiersInterne::setEntry(int col, int row, const std::string& text) {
  if (inside(col, row)) entries_[static_cast<size_t>(col) * kRows + row] = text;
}

void PressePapiersInterne::Efface_Presse_Papiers_Interne() {
  for (auto& e : entries_) e.clear();
  voisines_ = {};
  lignes_.reset();
}

bool PressePapiersInterne::isEmpty() const {
  return std::all_of(entries_.begin(), entries_.end(), [](const std::string& e) { return e.empty(); });
}

void Copier(const GridTexts& grid, const Selection& selection, PressePapiersInterne& clipboard,
            ProgressSink& progress, Voisines voisines, std::string_view origine, bool lignesChoisies) {
  const Selection s = selection.dataCells();
  clipboard.Efface_Presse_Papiers_Interne();
  const int lastRow = std::min({s.endRow, grid.Rows() - 1, s.startRow + PressePapiersInterne::kRows - 1});
  const int lastCol = std::min({s.endCol, grid.Cols() - 1, s.startCol + PressePapiersInterne::kColumns - 1});
  progress.setRange(s.startRow, s.endRow);
  const GridMode mode = gridMode(grid);
  const std::vector<int> colonnes = colonnesMontrees(grid, mode, s.startCol, lastCol);
  for (int i = s.startRow; i <= lastRow; ++i) {
    for (size_t k = 0; k < colonnes.size(); ++k)
      clipboard.setEntry(static_cast<int>(k), i - s.startRow, grid.TextMatrix(i, colonnes[k]));
    progress.setValue(i);
  }
  if (!selectionDeLignes(grid, s, lignesChoisies)) return;
  clipboard.setLignes(mode);
  if (voisines.empty()) return;
  PressePapiersInterne::LignesVoisines copie{std::string(origine), {}};
  const int first = mode == GridMode::Rows ? s.startRow : s.startCol;
  const int last = mode == GridMode::Rows ? lastRow : lastCol;
  for (const GrilleVoisine& v : voisines) {
    Lignes l(*v.grille, mode);
    auto& lignes = copie.grilles.emplace_back();
    for (int i = first; i <= last; ++i) {
      auto& textes = lignes.emplace_back(static_cast<size_t>(std::max(l.width(), 1)));
      if (l.contient(i + v.decalage))
        for (int k = 1; k < l.width(); ++k) textes[static_cast<size_t>(k)] = l.text(i + v.decalage, k);
    }
  }
  clipboard.setVoisines(std::move(copie));
}

namespace {

// Row 0 and column 0 hold the headings: a selection reaching them pastes from row or column 1.
int derniereLigneCollee(const GridTexts& grid, const Selection& s) {
  return std::min(grid.Rows() - 1, s.startRow + PressePapiersInterne::kRows - 1);
}

// Whether a paste at `s` (data cells) pastes whole lines: the clipboard holds lines of a grid
// in this grid's mode, and they land at the first cell of a line.
bool collageDeLignes(const GridTexts& grid, const Selection& s, const PressePapiersInterne& clipboard) {
  const GridMode mode = gridMode(grid);
  return clipboard.lignes() == mode && (mode == GridMode::Rows ? s.startCol : s.startRow) == 1;
}

// Whether row `i` of a paste of whole lines takes a text in its column 1, and so becomes a new
// row.
bool devientNouvelle(GridMode mode, const Selection& s, const PressePapiersInterne& clipboard, int i) {
  return mode == GridMode::Rows && !clipboard.entry(0, i - s.startRow).empty();
}

}  // namespace

std::vector<int> lignesRemplacees(const GridTexts& grid, const Selection& selection,
                                  const PressePapiersInterne& clipboard) {
  const Selection s = selection.dataCells();
  const GridMode mode = gridMode(grid);
  std::vector<int> lignes;
  if (!collageDeLignes(grid, s, clipboard)) return lignes;
  for (int i = s.startRow; i <= derniereLigneCollee(grid, s); ++i)
    if (devientNouvelle(mode, s, clipboard, i)) lignes.push_back(i);
  return lignes;
}

void Coller(GridTexts& grid, const Selection& selection, const PressePapiersInterne& clipboard,
            ProgressSink& progress, Voisines voisines, std::string_view origine) {
  const Selection s = selection.dataCells();
  const GridMode mode = gridMode(grid);
  const bool enLignes = collageDeLignes(grid, s, clipboard);
  const int lastRow = derniereLigneCollee(grid, s);
  const int lastCol = std::min(grid.Cols() - 1, s.startCol + PressePapiersInterne::kColumns - 1);
  // The clipboard's columns go into the columns shown from the first cell on, in order.
  std::vector<int> colonnes = colonnesMontrees(grid, mode, s.startCol, grid.Cols() - 1);
  if (colonnes.size() > static_cast<size_t>(PressePapiersInterne::kColumns)) colonnes.resize(PressePapiersInterne::kColumns);
  progress.setRange(s.startRow, grid.Rows() - 1);
  for (int i = s.startRow; i <= lastRow; ++i) {
    for (size_t k = 0; k < colonnes.size(); ++k) {
      const std::string& e = clipboard.entry(static_cast<int>(k), i - s.startRow);
      if (!e.empty()) grid.setTextMatrix(i, colonnes[k], e);
    }
    // A new row, and so are its lines beside.
    if (enLignes && devientNouvelle(mode, s, clipboard, i)) {
      grid.setRowState(i, {});
      for (const GrilleVoisine& v : voisines) v.grille->setRowState(i + v.decalage, {});
    }
    progress.setValue(i);
  }
  const auto& copiees = clipboard.voisines();
  if (!enLignes || copiees.grilles.empty() || copiees.grilles.size() != voisines.size() ||
      copiees.origine != origine)
    return;
  const int first = mode == GridMode::Rows ? s.startRow : s.startCol;
  const int last = mode == GridMode::Rows ? lastRow : lastCol;
  for (int i = first; i <= last; ++i) {
    const int o = i - first;
    if ((mode == GridMode::Rows ? clipboard.entry(0, o) : clipboard.entry(o, 0)).empty()) continue;
    for (size_t g = 0; g < voisines.size(); ++g) {
      const auto& lignes = copiees.grilles[g];
      if (o >= static_cast<int>(lignes.size())) continue;
      Lignes l(*voisines[g].grille, mode);
      if (!l.contient(i + voisines[g].decalage)) continue;
      const auto& textes = lignes[static_cast<size_t>(o)];
      for (int k = 1; k < l.width() && k < static_cast<int>(textes.size()); ++k)
        if (!textes[static_cast<size_t>(k)].empty()) l.setText(i + voisines[g].decalage, k, textes[static_cast<size_t>(k)]);
    }
  }
}

}  // namespace gelva::modules
