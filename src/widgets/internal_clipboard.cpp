#include "widgets/internal_clipboard.h"

#include <algorithm>

namespace gelva::modules {

namespace {
const std::string kEmpty;
}

const std::string& PressePapiersInterne::entry(int col, int row) const {
  return inside(col, row) ? entries_[static_cast<size_t>(col) * kRows + row] : kEmpty;
}

void PressePapiersInterne::setEntry(int col, int row, const std::string& text) {
  if (inside(col, row)) entries_[static_cast<size_t>(col) * kRows + row] = text;
}

void PressePapiersInterne::Efface_Presse_Papiers_Interne() {
  for (auto& e : entries_) e.clear();
  for (auto& e : states_) e.reset();
}

const std::optional<EtatLigne>& PressePapiersInterne::rowState(int row) const {
  static const std::optional<EtatLigne> kNone;
  return row >= 0 && row < kRows ? states_[static_cast<size_t>(row)] : kNone;
}

void PressePapiersInterne::setRowState(int row, const EtatLigne& state) {
  if (row >= 0 && row < kRows) states_[static_cast<size_t>(row)] = EtatLigne{0, state.valeurs};
}

bool PressePapiersInterne::isEmpty() const {
  return std::all_of(entries_.begin(), entries_.end(), [](const std::string& e) { return e.empty(); });
}

void Copier(const GridTexts& grid, const Selection& selection, PressePapiersInterne& clipboard,
            ProgressSink& progress) {
  const Selection s = selection.dataCells();
  clipboard.Efface_Presse_Papiers_Interne();
  const int lastRow = std::min({s.endRow, grid.Rows() - 1, s.startRow + PressePapiersInterne::kRows - 1});
  const int lastCol = std::min({s.endCol, grid.Cols() - 1, s.startCol + PressePapiersInterne::kColumns - 1});
  progress.setRange(s.startRow, s.endRow);
  for (int i = s.startRow; i <= lastRow; ++i) {
    for (int j = s.startCol; j <= lastCol; ++j)
      clipboard.setEntry(j - s.startCol, i - s.startRow, grid.TextMatrix(i, j));
    if (s.startCol == 1) clipboard.setRowState(i - s.startRow, grid.rowState(i));
    progress.setValue(i);
  }
}

void Coller(GridTexts& grid, const Selection& selection, const PressePapiersInterne& clipboard,
            ProgressSink& progress) {
  // Row 0 and column 0 hold the headings: a selection reaching them pastes from row or column 1.
  const Selection s = selection.dataCells();
  const int lastRow = std::min(grid.Rows() - 1, s.startRow + PressePapiersInterne::kRows - 1);
  const int lastCol = std::min(grid.Cols() - 1, s.startCol + PressePapiersInterne::kColumns - 1);
  progress.setRange(s.startRow, grid.Rows() - 1);
  for (int i = s.startRow; i <= lastRow; ++i) {
    for (int j = s.startCol; j <= lastCol; ++j) {
      const std::string& e = clipboard.entry(j - s.startCol, i - s.startRow);
      if (!e.empty()) grid.setTextMatrix(i, j, e);
    }
    const std::optional<EtatLigne>& copie = clipboard.rowState(i - s.startRow);
    if (s.startCol == 1 && copie && (!copie->valeurs.empty() || !clipboard.entry(0, i - s.startRow).empty()))
      grid.setRowState(i, {grid.rowState(i).identite, copie->valeurs});
    progress.setValue(i);
  }
}

}  // namespace gelva::modules
