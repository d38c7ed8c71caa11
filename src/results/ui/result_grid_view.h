#pragma once
// The results window's tables: a table view over a model of the rows the table file was read
// into, so that a table of many thousand rows opens and steps in the time of the rows in view.
// It has the grid's manners (GridAdapter): fixed row 0 and column 0, TextMatrix, the selection,
// column widths in twips; the grid commands may write cells over, as on any grid.
#include <QAbstractTableModel>
#include <QBrush>
#include <QHash>
#include <QTableView>
#include <optional>
#include <span>
#include <vector>

#include "results/result_grid.h"

namespace gelva::results {

class ResultGridModel : public QAbstractTableModel {
 public:
  explicit ResultGridModel(QObject* parent = nullptr);

  // The rows shown from now on. A grid of the same shape has every cell told changed, so that
  // the view keeps its scroll, its selection and its row heights when a step shows a section
  // of the same shape; any other is a reset, as a view lays out a hundred thousand rows anew
  // much faster than added or taken away (its headers keep the sizes of the rows and columns
  // that stay, as they did).
  void setGrid(ResultGrid grid);
  const ResultGrid& grid() const { return grid_; }
  // The look of row 0 and column 0.
  void setFixedBrushes(QBrush background, QBrush foreground);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  static bool isFixed(int row, int column) { return row == 0 || column == 0; }
  static quint64 key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }
  QString text(int row, int column) const;

  ResultGrid grid_;
  int rows_ = 0, columns_ = 0;
  // Cells the grid commands wrote over, by row and column.
  QHash<quint64, QString> written_;
  QBrush fixedBackground_, fixedForeground_;
};

class ResultGridView : public QTableView {
 public:
  explicit ResultGridView(const char* name, QWidget* parent = nullptr);
  ResultGridModel* gridModel() const { return model_; }

  // Shows `grid`. With `widths` (twips, from column 0), each column takes its width, then
  // widens for its heading and its longest text; without, the columns keep their widths and
  // only widen. A grid out of sight has its columns sized when it shows. A grid of many rows is
  // sized from a sample of them (ResultGrid::longestRows), and each column widens further for
  // a longer text in the rows that come into view, so that no value shown is cut.
  void fill(ResultGrid grid, std::span<const int> widths = {});
  // The rows let go, the heading row alone left.
  void clear();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void sizeColumns();
  // Each column widened for the longest text of the given data rows.
  void widenFor(const std::vector<std::optional<size_t>>& longest);
  // The same for the rows in view, of a grid whose columns were sized from a sample.
  void widenForRowsInView();

  ResultGridModel* model_;
  // The widths the last fill asks for, until the columns are sized.
  std::optional<std::vector<int>> pendingWidths_;
  // Whether the columns were sized from a sample of the rows, not every one.
  bool sampled_ = false;
};

}  // namespace gelva::results
