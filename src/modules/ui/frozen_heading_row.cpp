#include "modules/ui/frozen_heading_row.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

namespace gelva {

namespace {

const char* const kName = "gelvaFrozenHeadingRow";

class FrozenHeadingRow : public QTableView {
 public:
  explicit FrozenHeadingRow(QTableView* table) : QTableView(table), table_(table) {
    setObjectName(kName);
    setModel(table->model());
    setSelectionModel(table->selectionModel());
    setFocusPolicy(Qt::NoFocus);
    setAutoScroll(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(table->horizontalScrollMode());
    setFrameShape(QFrame::NoFrame);
    // The grid underneath takes the mouse (see cellAt).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();

    // Signals of the grid's scroll bars and headers only: those go before the model when the
    // grid is destroyed, and the model's last signals must not reach a grid half gone.
    for (QScrollBar* bar : {table->horizontalScrollBar(), table->verticalScrollBar()}) {
      connect(bar, &QScrollBar::valueChanged, this, &FrozenHeadingRow::follow);
      connect(bar, &QScrollBar::rangeChanged, this, &FrozenHeadingRow::follow);
    }
    for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
      connect(header, &QHeaderView::sectionResized, this, &FrozenHeadingRow::follow);
      connect(header, &QHeaderView::sectionCountChanged, this, &FrozenHeadingRow::follow);
    }
    viewport_ = table->viewport();
    viewport_->installEventFilter(this);
  }

  // The heading row never scrolls away from the copy.
  void scrollTo(const QModelIndex&, ScrollHint) override {}

  // Shown while row 0 is scrolled out, with the grid's columns and scroll.
  void follow() {
    const bool scrolled = table_->verticalScrollBar()->value() > 0 && table_->model() && table_->model()->rowCount() > 1 &&
                          !table_->isRowHidden(0);
    if (!scrolled) {
      hide();
      return;
    }
    setShowGrid(table_->showGrid());
    for (int c = 0; c < table_->model()->columnCount(); ++c) {
      setColumnHidden(c, table_->isColumnHidden(c));
      if (columnWidth(c) != table_->columnWidth(c)) setColumnWidth(c, table_->columnWidth(c));
    }
    setRowHeight(0, table_->rowHeight(0));
    const QRect area = table_->viewport()->geometry();
    setGeometry(area.left(), area.top(), area.width(), std::min(area.height(), table_->rowHeight(0)));
    horizontalScrollBar()->setRange(table_->horizontalScrollBar()->minimum(), table_->horizontalScrollBar()->maximum());
    horizontalScrollBar()->setValue(table_->horizontalScrollBar()->value());
    verticalScrollBar()->setValue(0);
    show();
    raise();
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
      case QEvent::MouseButtonRelease:
        // Clicks on the copy that no one took must not select the row hidden under it.
        return isVisible() && static_cast<QMouseEvent*>(event)->position().y() < height();
      default:
        return false;
    }
  }

 private:
  QTableView* table_;
  QWidget* viewport_ = nullptr;
};

FrozenHeadingRow* frozenRowOf(const QTableView* table) {
  return static_cast<FrozenHeadingRow*>(table->findChild<QTableView*>(kName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void freezeHeadingRow(QTableView* table) {
  if (!table || frozenRowOf(table)) return;
  new FrozenHeadingRow(table);
}

QModelIndex cellAt(const QTableView* table, QPoint viewportPos) {
  const FrozenHeadingRow* frozen = frozenRowOf(table);
  if (frozen && frozen->isVisible() && viewportPos.y() < frozen->height()) {
    const int col = table->columnAt(viewportPos.x());
    return col < 0 ? QModelIndex() : table->model()->index(0, col);
  }
  return table->indexAt(viewportPos);
}

}  // namespace gelva
