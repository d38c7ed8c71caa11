#include "widgets/ui/frozen_headings.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <array>

namespace gelva {

namespace {

const char* const kName = "gelvaFrozenHeadings";

enum class Part { Row, Column, Corner };

// A view of the grid's own model that shows one part of it: row 0, column 0, or their cell.
class FrozenCopy : public QTableView {
 public:
  // Made hidden, and without the grid's model until it is first shown.
  FrozenCopy(QTableView* table, Part part) : QTableView(table), part_(part) {
    setFocusPolicy(Qt::NoFocus);
    setAutoScroll(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(table->horizontalScrollMode());
    setVerticalScrollMode(table->verticalScrollMode());
    setFrameShape(QFrame::NoFrame);
    // The grid underneath takes the mouse (see cellAt).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

  // The copied part never scrolls away from the copy.
  void scrollTo(const QModelIndex&, ScrollHint) override {}

  // Shown at `place` with the grid's sizes and, along its free direction, the grid's scroll.
  void follow(const QTableView* table, bool shown, const QRect& place) {
    if (!shown) {
      hide();
      // A hidden copy lets go of the grid's model: a grid refilled with a hundred thousand rows
      // would otherwise lay them out for each of its copies too.
      if (model()) present(nullptr, nullptr);
      return;
    }
    if (model() != table->model()) present(table->model(), table->selectionModel());
    setShowGrid(table->showGrid());
    // The grid's own drawing of its cells (a window may align them its way).
    if (itemDelegate() != table->itemDelegate()) setItemDelegate(table->itemDelegate());
    // The columns of the heading row, the rows of the caption column.
    const int cols = part_ == Part::Row ? table->model()->columnCount() : std::min(table->model()->columnCount(), 1);
    const int rows = part_ == Part::Column ? table->model()->rowCount() : std::min(table->model()->rowCount(), 1);
    for (int c = 0; c < cols; ++c) {
      if (isColumnHidden(c) != table->isColumnHidden(c)) setColumnHidden(c, table->isColumnHidden(c));
      if (columnWidth(c) != table->columnWidth(c)) setColumnWidth(c, table->columnWidth(c));
    }
    for (int r = 0; r < rows; ++r) {
      if (isRowHidden(r) != table->isRowHidden(r)) setRowHidden(r, table->isRowHidden(r));
      if (rowHeight(r) != table->rowHeight(r)) setRowHeight(r, table->rowHeight(r));
    }
    setGeometry(place);
    copyScroll(horizontalScrollBar(), table->horizontalScrollBar(), part_ == Part::Row);
    copyScroll(verticalScrollBar(), table->verticalScrollBar(), part_ == Part::Column);
    show();
    raise();
  }

 private:
  // Shows the model with the grid's selection; the selection model a change of model makes for
  // the copy itself goes as soon as it is not in use.
  void present(QAbstractItemModel* m, QItemSelectionModel* selection) {
    QItemSelectionModel* before = selectionModel();
    setModel(m);
    QItemSelectionModel* made = selectionModel();
    if (selection) setSelectionModel(selection);
    for (QItemSelectionModel* s : {before, made})
      if (s && s != selectionModel() && s->parent() == this) delete s;
  }

  static void copyScroll(QScrollBar* own, const QScrollBar* grid, bool follows) {
    if (!follows) {
      own->setValue(0);
      return;
    }
    own->setRange(grid->minimum(), grid->maximum());
    own->setValue(grid->value());
  }

  Part part_;
};

class FrozenHeadings : public QObject {
 public:
  explicit FrozenHeadings(QTableView* table) : QObject(table), table_(table), viewport_(table->viewport()) {
    setObjectName(kName);
    // Made in this order, raised in this order: the corner over the caption column over the
    // heading row.
    for (Part p : {Part::Row, Part::Column, Part::Corner}) copies_[static_cast<size_t>(p)] = new FrozenCopy(table, p);

    // Signals of the grid's scroll bars, headers and its own only: those go before the model when
    // the grid is destroyed, and the model's last signals must not reach a grid half gone.
    for (QScrollBar* bar : {table->horizontalScrollBar(), table->verticalScrollBar()}) {
      connect(bar, &QScrollBar::valueChanged, this, &FrozenHeadings::follow);
      connect(bar, &QScrollBar::rangeChanged, this, &FrozenHeadings::follow);
    }
    for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
      connect(header, &QHeaderView::sectionResized, this, &FrozenHeadings::follow);
      connect(header, &QHeaderView::sectionCountChanged, this, &FrozenHeadings::follow);
    }
    // The selection model a view keeps for its model goes with the view too.
    if (QItemSelectionModel* selection = table->selectionModel())
      connect(selection, &QItemSelectionModel::currentChanged, this,
              [this](const QModelIndex& current) { uncover(current.row(), current.column()); });
    viewport_->installEventFilter(this);
  }

  FrozenCopy* copy(Part p) const { return copies_[static_cast<size_t>(p)]; }

  // The copies shown while their part is scrolled out of view.
  void follow() {
    const QTableView* table = grid();
    if (!table) return;
    const bool rowsScrolled = table->verticalScrollBar()->value() > 0 && table->model()->rowCount() > 1 && !table->isRowHidden(0);
    const bool colsScrolled =
        table->horizontalScrollBar()->value() > 0 && table->model()->columnCount() > 1 && !table->isColumnHidden(0);
    const QRect area = table->viewport()->geometry();
    const int width = std::min(area.width(), table->columnWidth(0));
    const int height = std::min(area.height(), table->rowHeight(0));
    copy(Part::Row)->follow(table, rowsScrolled, {area.left(), area.top(), area.width(), height});
    copy(Part::Column)->follow(table, colsScrolled, {area.left(), area.top(), width, area.height()});
    copy(Part::Corner)->follow(table, rowsScrolled && colsScrolled, {area.left(), area.top(), width, height});
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Compared with the viewport kept at installation: the table may be half destroyed here.
    if (watched != viewport_) return false;
    switch (event->type()) {
      case QEvent::Resize:
        follow();
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease: {
        // Clicks on a copy that no one took must not select the cell hidden under it.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (const FrozenCopy* c : copies_)
          if (c->isVisible() && at.x() < c->width() && at.y() < c->height()) return true;
        return false;
      }
      default:
        return false;
    }
  }

 private:
  // Null while the table is being destroyed.
  QTableView* grid() const { return qobject_cast<QTableView*>(table_.data()); }

  // A data cell made current under a copy is scrolled out from under it.
  void uncover(int row, int col) {
    QTableView* table = grid();
    if (!table || row < 0 || col < 0) return;
    follow();
    const QModelIndex index = table->model()->index(row, col);
    if (col > 0 && copy(Part::Column)->isVisible()) {
      QScrollBar* bar = table->horizontalScrollBar();
      for (int under = copy(Part::Column)->width() - table->visualRect(index).left(); under > 0 && bar->value() > 0;
           under = copy(Part::Column)->width() - table->visualRect(index).left())
        bar->setValue(table->horizontalScrollMode() == QAbstractItemView::ScrollPerPixel ? bar->value() - under
                                                                                          : bar->value() - 1);
    }
    if (row > 0 && copy(Part::Row)->isVisible()) {
      QScrollBar* bar = table->verticalScrollBar();
      for (int under = copy(Part::Row)->height() - table->visualRect(index).top(); under > 0 && bar->value() > 0;
           under = copy(Part::Row)->height() - table->visualRect(index).top())
        bar->setValue(table->verticalScrollMode() == QAbstractItemView::ScrollPerPixel ? bar->value() - under
                                                                                        : bar->value() - 1);
    }
  }

  QPointer<QObject> table_;
  QObject* viewport_;
  std::array<FrozenCopy*, 3> copies_{};
};

FrozenHeadings* frozenOf(const QTableView* table) {
  return static_cast<FrozenHeadings*>(table->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void freezeHeadings(QTableView* table) {
  if (!table || frozenOf(table)) return;
  new FrozenHeadings(table);
}

QModelIndex cellAt(const QTableView* table, QPoint viewportPos) {
  int row = table->rowAt(viewportPos.y()), col = table->columnAt(viewportPos.x());
  if (const FrozenHeadings* frozen = frozenOf(table)) {
    const FrozenCopy* headings = frozen->copy(Part::Row);
    const FrozenCopy* captions = frozen->copy(Part::Column);
    if (headings->isVisible() && viewportPos.y() < headings->height()) row = 0;
    if (captions->isVisible() && viewportPos.x() < captions->width()) col = 0;
  }
  return row < 0 || col < 0 ? QModelIndex() : table->model()->index(row, col);
}

}  // namespace gelva
