/*
 * Gives window code a table addressed by row and column numbers, with texts, selections and widths
 * in twips, on top of a Qt table view. Settings that must outlast an adapter are kept on the table
 * itself, as dynamic properties and as data of its vertical heading items, so adapters made for
 * the same table share them. A text written goes through alignment and then column widening, while
 * a width asked for goes through one routine that hides, shows or sizes the column. prepare() sets
 * the table up, and rows or columns added later get their fixed cells as the counts are set.
 */
#include "widgets/ui/grid_adapter.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QTableWidget>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

#include "base/number_forms.h"
#include "base/ui/twips.h"
#include "widgets/ui/frozen_headings.h"

namespace gelva {

namespace {

const char* const kHiddenWidths = "gelvaHiddenWidths";
// Twips of the row captions' column of a grid whose window gives it no width.
constexpr int kCaptionColumnWidth = 300;
// The width last asked of each column, in twips, with the pixels it gave: read back as asked
// while the column keeps those pixels.
const char* const kAskedWidths = "gelvaAskedWidths";
// The columns given an alignment of their own.
const char* const kColAlignments = "gelvaColAlignments";
// The last row identity the grid gave.
const char* const kLastRowIdentity = "gelvaLastRowIdentity";
// A row's state lies in its (hidden) vertical heading, apart from its cells.
constexpr int kIdentityRole = Qt::UserRole + 51;
constexpr int kValuesRole = Qt::UserRole + 52;

// Fixed cells look like headings and can be neither selected nor reached by the arrow keys.
void makeFixed(QTableWidget* table, QTableWidgetItem* item) {
  item->setFlags(Qt::NoItemFlags);
  item->setBackground(table->palette().button());
  item->setForeground(table->palette().buttonText());
}

// Fills row 0 and column 0 with fixed cells, the corner once: 4 rows by 3 columns give (0,0) to
// (0,2), then (1,0) to (3,0). A new item is styled before it enters the table, which then signals
// one change instead of one for each property.
void ensureFixedItems(QTableWidget* table) {
  const int rows = table->rowCount(), cols = table->columnCount();
  auto fix = [table](int r, int c) {
    QTableWidgetItem* it = table->item(r, c);
    // An item that takes no input already looks fixed: long grids keep theirs as they grow.
    if (it && it->flags() == Qt::NoItemFlags) return;
    if (!it) {
      it = new QTableWidgetItem();
      makeFixed(table, it);
      table->setItem(r, c, it);
      return;
    }
    makeFixed(table, it);
  };
  for (int c = 0; c < cols && rows > 0; ++c) fix(0, c);
  for (int r = 1; r < rows && cols > 0; ++r) fix(r, 0);
}

}  // namespace

// The second pointer is null for a view that is not a QTableWidget. Texts then go through the
// model, while counts and row states cannot be set.
GridAdapter::GridAdapter(QTableView* table) : table_(table), widget_(qobject_cast<QTableWidget*>(table)) {}

// A plain QTableView needs its model before this call: the column count is read from it, and the
// frozen headings connect to the selection model present at that moment.
void GridAdapter::prepare(QTableView* table, int rows, int cols) {
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  // Widths as small as the windows ask (an empty fitted column is 101 twips).
  table->horizontalHeader()->setMinimumSectionSize(1);
  // Rows of the grid's 240 twips, never lower than a line of text.
  table->verticalHeader()->setMinimumSectionSize(1);
  // Where 240 twips come to 16 pixels, a font 15 pixels high gives rows of 19.
  table->verticalHeader()->setDefaultSectionSize(std::max(twips::px(240), table->fontMetrics().height() + 4));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::ContiguousSelection);
  table->setSelectionBehavior(QAbstractItemView::SelectItems);
  table->setContextMenuPolicy(Qt::PreventContextMenu);
  table->setTabKeyNavigation(false);
  // Scrolled by the pixel, the last column comes whole into view whatever columns are hidden.
  table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  if (auto* widget = qobject_cast<QTableWidget*>(table)) {
    widget->setRowCount(std::max(rows, 0));
    widget->setColumnCount(std::max(cols, 0));
    ensureFixedItems(widget);
  }
  // The row captions' column as narrow as the window's own grids make it: its texts widen it.
  if (table->model()->columnCount() > 0) table->setColumnWidth(0, twips::px(kCaptionColumnWidth));
  freezeHeadings(table);
}

int GridAdapter::Rows() const { return table_->model()->rowCount(); }
int GridAdapter::Cols() const { return table_->model()->columnCount(); }

void GridAdapter::setRows(int rows) {
  if (!widget_) return;
  widget_->setRowCount(std::max(rows, 0));
  ensureFixedItems(widget_);
}

void GridAdapter::setCols(int cols) {
  if (!widget_) return;
  widget_->setColumnCount(std::max(cols, 0));
  ensureFixedItems(widget_);
}

// Null stands both for a position outside the grid and for a cell that never received an item;
// TextMatrix reads either as an empty text.
QTableWidgetItem* GridAdapter::item(int row, int col) const {
  if (!widget_ || row < 0 || col < 0 || row >= Rows() || col >= Cols()) return nullptr;
  return widget_->item(row, col);
}

QString GridAdapter::TextMatrix(int row, int col) const {
  if (widget_) {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
  }
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return {};
  return table_->model()->index(row, col).data().toString();
}

// An unchanged text returns early, without signals or measuring, and an empty text makes no item
// where there is none. Positions outside the grid are ignored. Columns only widen here: a shorter
// text leaves the width as it was.
void GridAdapter::setTextMatrix(int row, int col, const QString& text) {
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return;
  if (!widget_) {
    const QModelIndex index = table_->model()->index(row, col);
    if (index.data().toString() == text || !table_->model()->setData(index, text)) return;
    widenFor(row, col);
    return;
  }
  QTableWidgetItem* it = widget_->item(row, col);
  if (it) {
    if (it->text() == text) return;
    it->setText(text);
  } else {
    if (text.isEmpty()) return;
    it = new QTableWidgetItem(text);
    if (isFixed(row, col)) makeFixed(widget_, it);
    widget_->setItem(row, col, it);
  }
  if (!isFixed(row, col)) it->setTextAlignment(alignmentFor(col, text));
  widenFor(row, col);
}

// An alignment set for the column wins over the one chosen from the text. Without it, a cell
// changes sides when its text turns from a number into words.
Qt::Alignment GridAdapter::alignmentFor(int col, const QString& text) const {
  const QVariant own = table_->property(kColAlignments).toMap().value(QString::number(col));
  if (own.isValid()) return Qt::Alignment(own.toInt());
  return (isNumber(text.toStdString()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// The stored value serves cells filled later, through alignmentFor; the loop realigns those
// already there, leaving out the headings and captions.
void GridAdapter::setColAlignment(int col, Qt::Alignment alignment) {
  if (col < 0 || col >= Cols()) return;
  QVariantMap own = table_->property(kColAlignments).toMap();
  own.insert(QString::number(col), int(alignment));
  table_->setProperty(kColAlignments, own);
  for (int r = 1; r < Rows(); ++r)
    if (QTableWidgetItem* it = item(r, col); it && !isFixed(r, col)) it->setTextAlignment(alignment);
}

// Width in pixels of the longest line, in the cell's own font if it has one. An advance of 40 with
// a style margin of 2 gives 40 + 2 * 3 + 2 = 48. An empty text asks for nothing.
int GridAdapter::textWidth(int row, int col) const {
  const QString text = TextMatrix(row, col);
  if (text.isEmpty()) return 0;
  const QVariant own = table_->model()->index(row, col).data(Qt::FontRole);
  const QFontMetrics metrics(own.isValid() ? own.value<QFont>() : table_->font());
  int widest = 0;
  for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  // The item view's text margins on both sides, and the grid line.
  const int margin = table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1;
  return widest + 2 * margin + 2;
}

// Hidden columns are passed over; setColWidth measures their cells when it shows them again.
void GridAdapter::widenFor(int row, int col) {
  if (table_->isColumnHidden(col)) return;
  const int needed = textWidth(row, col);
  if (needed > table_->columnWidth(col)) table_->setColumnWidth(col, needed);
}

bool GridAdapter::ColHidden(int col) const { return table_->isColumnHidden(col); }

int GridAdapter::Row() const { return table_->currentIndex().row(); }
int GridAdapter::Col() const { return table_->currentIndex().column(); }

// Only the first selected range counts. With nothing selected the current cell stands for the
// selection, and with no current cell either, the result is cell (0,0).
modules::Selection GridAdapter::selection() const {
  const QItemSelection ranges = table_->selectionModel() ? table_->selectionModel()->selection() : QItemSelection();
  if (!ranges.isEmpty()) {
    const QItemSelectionRange& r = ranges.first();
    return {r.top(), r.bottom(), r.left(), r.right()};
  }
  const int row = std::max(Row(), 0), col = std::max(Col(), 0);
  return {row, row, col, col};
}

// The end of the selection away from the current row: with rows 2 to 5 selected, current row 2
// gives 5 and current row 5 gives 2.
int GridAdapter::RowSel() const {
  const auto s = selection();
  return Row() == s.startRow ? s.endRow : s.startRow;
}

int GridAdapter::ColSel() const {
  const auto s = selection();
  return Col() == s.startCol ? s.endCol : s.startCol;
}

// The current cell is one corner and (rowSel, colSel) the opposite one, in either direction, hence
// the min and max. The current cell moves with NoUpdate so that it adds nothing to the selection.
// A corner outside the grid leaves nothing selected.
void GridAdapter::select(int row, int col, int rowSel, int colSel) {
  QItemSelectionModel* selection = table_->selectionModel();
  const QAbstractItemModel* model = table_->model();
  if (!selection) return;
  table_->clearSelection();
  selection->setCurrentIndex(model->index(row, col), QItemSelectionModel::NoUpdate);
  const QModelIndex first = model->index(std::min(row, rowSel), std::min(col, colSel));
  const QModelIndex last = model->index(std::max(row, rowSel), std::max(col, colSel));
  if (first.isValid() && last.isValid()) selection->select(QItemSelection(first, last), QItemSelectionModel::Select);
}

void GridAdapter::setRow(int row) { select(row, std::max(Col(), 0), row, std::max(Col(), 0)); }
void GridAdapter::setCol(int col) { select(std::max(Row(), 0), col, std::max(Row(), 0), col); }
// Unlike setRow, which shrinks the selection to one cell, this keeps the current cell and the
// column extent: from current cell (2,1) with columns 1 to 3 selected, row 6 selects rows 2 to 6
// of those columns.
void GridAdapter::setRowSel(int row) { select(Row(), Col(), row, ColSel()); }
void GridAdapter::setColSel(int col) { select(Row(), Col(), RowSel(), col); }

QString GridAdapter::Text() const { return TextMatrix(Row(), Col()); }
void GridAdapter::setText(const QString& text) { setTextMatrix(Row(), Col(), text); }

// Pixels cannot give back every width in twips: if 101 twips become 7 pixels of 15 twips,
// converting back gives 105. The asked value is therefore returned while the pixels still match,
// even for a column opened wider to hold its texts. After any other resize the real width is
// converted.
int GridAdapter::ColWidth(int col) const {
  if (col < 0 || col >= Cols()) return 0;
  if (table_->isColumnHidden(col)) return table_->property(kHiddenWidths).toMap().value(QString::number(col), 0).toInt();
  const QVariantList asked = table_->property(kAskedWidths).toMap().value(QString::number(col)).toList();
  if (asked.size() == 2 && asked[1].toInt() == table_->columnWidth(col)) return asked[0].toInt();
  return static_cast<int>(std::lround(twips::fromPixels(table_->columnWidth(col))));
}

void GridAdapter::setColWidth(int col, int widthTwips) { applyColWidth(col, widthTwips, true); }

// Measures every row, which is costly on a long grid. setColWidthBeforeFill avoids this, and the
// texts written afterwards widen the column themselves.
int GridAdapter::shownWidth(int col, int widthTwips) const {
  int width = twips::px(widthTwips);
  for (int r = 0; r < Rows(); ++r) width = std::max(width, textWidth(r, col));
  return width;
}
void GridAdapter::setColWidthBeforeFill(int col, int widthTwips) { applyColWidth(col, widthTwips, false); }

// A width of 1 twip or less hides the column and is remembered, so that ColWidth returns it as
// asked. The map is a copy of the property, so it is written back at the end whichever branch ran.
void GridAdapter::applyColWidth(int col, int widthTwips, bool measureCells) {
  if (col < 0 || col >= Cols()) return;
  QVariantMap hidden = table_->property(kHiddenWidths).toMap();
  if (widthTwips <= 1) {
    hidden.insert(QString::number(col), widthTwips);
    table_->setColumnHidden(col, true);
  } else {
    hidden.remove(QString::number(col));
    table_->setColumnHidden(col, false);
    const int width = measureCells ? shownWidth(col, widthTwips) : twips::px(widthTwips);
    table_->setColumnWidth(col, width);
    QVariantMap asked = table_->property(kAskedWidths).toMap();
    asked.insert(QString::number(col), QVariantList{widthTwips, width});
    table_->setProperty(kAskedWidths, asked);
  }
  table_->setProperty(kHiddenWidths, hidden);
}

modules::EtatLigne GridAdapter::rowState(int row) const {
  modules::EtatLigne state;
  if (!widget_ || row < 0 || row >= Rows()) return state;
  const QTableWidgetItem* h = widget_->verticalHeaderItem(row);
  if (!h) return state;
  state.identite = h->data(kIdentityRole).toULongLong();
  const QVariantMap values = h->data(kValuesRole).toMap();
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    state.valeurs[it.key().toStdString()] = it.value().toString().toStdString();
  return state;
}

// An empty state makes no heading item where there is none, but overwrites an existing one. The
// values are replaced as a whole, not merged with the old ones.
void GridAdapter::setRowState(int row, const modules::EtatLigne& state) {
  if (!widget_ || row < 0 || row >= Rows()) return;
  QTableWidgetItem* h = widget_->verticalHeaderItem(row);
  if (!h) {
    if (state == modules::EtatLigne{}) return;
    h = new QTableWidgetItem();
    widget_->setVerticalHeaderItem(row, h);
  }
  QVariantMap values;
  for (const auto& [key, value] : state.valeurs) values.insert(QString::fromStdString(key), QString::fromStdString(value));
  h->setData(kIdentityRole, QVariant::fromValue<qulonglong>(state.identite));
  h->setData(kValuesRole, values);
}

// A row receives its number when first asked for it, then keeps it. The counter lies on the table
// and only rises here, so removing a row does not free its number. Row 0 and rows outside the grid
// give 0, which means no identity.
uint64_t GridAdapter::identiteLigne(int row) {
  if (!widget_ || row < 1 || row >= Rows()) return 0;
  modules::EtatLigne state = rowState(row);
  if (state.identite == 0) {
    state.identite = widget_->property(kLastRowIdentity).toULongLong() + 1;
    widget_->setProperty(kLastRowIdentity, QVariant::fromValue<qulonglong>(state.identite));
    setRowState(row, state);
  }
  return state.identite;
}

// Row 0 holds the headings and never matches, so 0 can mean not found.
int GridAdapter::ligneDe(uint64_t identite) const {
  if (identite == 0) return 0;
  for (int r = 1; r < Rows(); ++r)
    if (rowState(r).identite == identite) return r;
  return 0;
}

// The copy has the grid's full size either way. Without the data, only row 0 and column 0 carry
// texts and no row state is copied: a 4 by 3 grid passes on 6 texts.
modules::TextGrid copieGrille(QTableView* table, bool donnees) {
  const GridAdapter g(table);
  modules::TextGrid copie(g.Rows(), g.Cols());
  for (int r = 0; r < g.Rows(); ++r) {
    for (int c = 0; c < g.Cols(); ++c)
      if (donnees || r == 0 || c == 0) copie.setTextMatrix(r, c, g.TextMatrix(r, c).toStdString());
    if (donnees) copie.setRowState(r, g.rowState(r));
  }
  return copie;
}

}  // namespace gelva
