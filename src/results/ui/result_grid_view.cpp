#include "results/ui/result_grid_view.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "base/ui/twips.h"
#include "widgets/ui/grid_adapter.h"

namespace gelva::results {

namespace {
// The shape of a grid before its first fill: two rows, two columns, all empty.
ResultGrid emptyGrid() { return ResultGrid({"", ""}, {{}}); }

// The cells drawn as the style draws them, a data cell more directly: it holds one number on
// one line in a column sized for it, where the style lays out every cell as a paragraph that
// may wrap and be cut, which costs most of a table's first showing. The heading row's texts of
// two or three lines, a text wider than its column and the cell with the focus go the style's
// way.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (index.row() == 0 || (option.state & QStyle::State_HasFocus)) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    if (text.contains(QLatin1Char('\n')) || option.fontMetrics.horizontalAdvance(text) > textRect.width()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) group = QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    const QVariant background = index.data(Qt::BackgroundRole), foreground = index.data(Qt::ForegroundRole);
    if (selected) painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    else if (background.canConvert<QBrush>()) painter->fillRect(option.rect, background.value<QBrush>());
    if (text.isEmpty()) return;
    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    if (selected) painter->setPen(option.palette.color(group, QPalette::HighlightedText));
    else painter->setPen(foreground.canConvert<QBrush>() ? foreground.value<QBrush>().color()
                                                          : option.palette.color(group, QPalette::Text));
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    painter->drawText(textRect, alignment.isValid() ? alignment.toInt() : int(option.displayAlignment), text);
    painter->restore();
  }
};
}  // namespace

ResultGridModel::ResultGridModel(QObject* parent) : QAbstractTableModel(parent), grid_(emptyGrid()) {
  rows_ = static_cast<int>(grid_.rowCount());
  columns_ = static_cast<int>(grid_.columnCount());
}

void ResultGridModel::setFixedBrushes(QBrush background, QBrush foreground) {
  fixedBackground_ = std::move(background);
  fixedForeground_ = std::move(foreground);
}

void ResultGridModel::setGrid(ResultGrid grid) {
  grid_ = std::move(grid);
  written_.clear();
  // A grid without headings still shows one column, as a grid of no column cannot.
  const int rows = static_cast<int>(grid_.rowCount());
  const int columns = std::max(1, static_cast<int>(grid_.columnCount()));
  if (rows == rows_ && columns == columns_) {
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
    return;
  }
  beginResetModel();
  rows_ = rows;
  columns_ = columns;
  endResetModel();
}

int ResultGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int ResultGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QString ResultGridModel::text(int row, int column) const {
  if (auto it = written_.constFind(key(row, column)); it != written_.cend()) return *it;
  const size_t c = static_cast<size_t>(column);
  if (row == 0) return c < grid_.columnCount() ? QString::fromStdString(grid_.headings[c]) : QString();
  const std::string_view cell = grid_.cell(static_cast<size_t>(row - 1), c);
  return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

QVariant ResultGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row(), column = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return text(row, column);
    case Qt::TextAlignmentRole:
      // The data cells of a headed column but the first are centred.
      if (row > 0 && static_cast<size_t>(column) < grid_.columnCount() && ResultGrid::centred(static_cast<size_t>(column)))
        return QVariant(int(Qt::AlignCenter));
      return {};
    case Qt::BackgroundRole:
      return isFixed(row, column) ? QVariant(fixedBackground_) : QVariant();
    case Qt::ForegroundRole:
      return isFixed(row, column) ? QVariant(fixedForeground_) : QVariant();
    default:
      return {};
  }
}

bool ResultGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || (role != Qt::EditRole && role != Qt::DisplayRole)) return false;
  written_.insert(key(index.row(), index.column()), value.toString());
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags ResultGridModel::flags(const QModelIndex& index) const {
  // Fixed cells can be neither selected nor reached by the arrow keys.
  if (!index.isValid() || isFixed(index.row(), index.column())) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

ResultGridView::ResultGridView(const char* name, QWidget* parent) : QTableView(parent), model_(new ResultGridModel(this)) {
  setObjectName(name);
  model_->setFixedBrushes(palette().button(), palette().buttonText());
  setModel(model_);
  setItemDelegate(new CellDelegate(this));
  GridAdapter::prepare(this, 2, 2);
  setMouseTracking(true);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { widenForRowsInView(); });
}

void ResultGridView::fill(ResultGrid grid, std::span<const int> widths) {
  model_->setGrid(std::move(grid));
  // The heading row is high enough for headings of two or three lines.
  setRowHeight(0, twips::px(ResultGrid::kHeadingRowHeight));
  pendingWidths_.emplace(widths.begin(), widths.end());
  if (isVisible()) sizeColumns();
}

void ResultGridView::sizeColumns() {
  if (!pendingWidths_) return;
  const std::vector<int> widths = std::move(*pendingWidths_);
  pendingWidths_.reset();
  const ResultGrid& grid = model_->grid();
  GridAdapter g(this);
  for (size_t c = 0; c < static_cast<size_t>(g.Cols()); ++c) {
    const int column = static_cast<int>(c);
    if (c < widths.size() && c < grid.columnCount()) g.setColWidthBeforeFill(column, widths[c]);
    g.widenFor(0, column);
  }
  // Widened once for its heading and its longest value rather than cell by cell.
  widenFor(grid.longestRows());
  sampled_ = grid.dataRowCount() > ResultGrid::kRowsReadWhole;
  widenForRowsInView();
}

void ResultGridView::widenFor(const std::vector<std::optional<size_t>>& longest) {
  GridAdapter g(this);
  for (size_t c = 0; c < longest.size() && c < static_cast<size_t>(g.Cols()); ++c)
    if (longest[c]) g.widenFor(static_cast<int>(*longest[c]) + 1, static_cast<int>(c));
}

void ResultGridView::widenForRowsInView() {
  if (!sampled_ || pendingWidths_ || !isVisible()) return;
  // Grid rows in view, the heading row aside.
  const int top = std::max(1, rowAt(0));
  const int bottom = rowAt(viewport()->height() - 1);
  const int last = bottom < 0 ? model_->rowCount() - 1 : bottom;
  if (last < top) return;
  widenFor(model_->grid().longestRowsAmong(static_cast<size_t>(top - 1), static_cast<size_t>(last - 1)));
}

void ResultGridView::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  sizeColumns();
}

void ResultGridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  widenForRowsInView();
}

void ResultGridView::clear() {
  model_->setGrid(ResultGrid(model_->grid().headings, {}));
  pendingWidths_.reset();
  sampled_ = false;
}

}  // namespace gelva::results
