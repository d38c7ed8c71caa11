#include "widgets/ui/fitted_width.h"

#include <QEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include "frame/ui/child_window.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"

namespace gelva {

namespace {

const char* const kName = "gelvaFittedWidth";
// Grids of at most so many rows show them all.
constexpr int kFewRows = 6;
// Set on a window while its growth waits for the event loop: columns change by the dozen.
const char* const kGrowing = "gelvaGrowing";

// The window the grid stands in: a child of the main window, or a window of its own.
QWidget* windowOf(QWidget* w) {
  while (w->parentWidget() && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
    w = w->parentWidget();
  return w;
}

// The width of the room the window has, or will have once shown in the main window.
int roomWidth(QWidget* window) {
  if (window->isVisible() || qobject_cast<QMdiSubWindow*>(window->parentWidget())) return roomOf(window).width();
  if (auto* main = qobject_cast<MDIForm1*>(Session::instance().mainWindow.data()))
    return main->mdiArea()->viewport()->width();
  return roomOf(window).width();
}

class FittedWidth : public QObject {
 public:
  explicit FittedWidth(QTableWidget* table) : QObject(table), table_(table) {
    setObjectName(kName);
    table->setProperty(kNarrowable, true);
    // Signals of the grid's headers only: those go before the model when the grid is destroyed.
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, &FittedWidth::fit);
    connect(table->horizontalHeader(), &QHeaderView::sectionCountChanged, this, &FittedWidth::fit);
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this, &FittedWidth::fit);
    connect(table->verticalHeader(), &QHeaderView::sectionCountChanged, this, &FittedWidth::fit);
    table->installEventFilter(this);
    fit();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A new height may bring or take away the vertical scroll bar.
    if (watched == table_ && event->type() == QEvent::Resize) fit();
    return false;
  }

 private:
  void fit() {
    auto* table = qobject_cast<QTableWidget*>(table_.data());
    if (!table) return;
    const bool taller = fitHeight(table);
    int wanted = 2 * table->frameWidth();
    for (int c = 0; c < table->columnCount(); ++c)
      if (!table->isColumnHidden(c)) wanted += table->columnWidth(c);
    // Rows taller than the grid bring a vertical scroll bar, which takes its width from them; a
    // grid that keeps its bar whatever its rows has its room from the start.
    if (table->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
        (table->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
         table->verticalHeader()->length() > table->height() - 2 * table->frameWidth()))
      wanted += table->verticalScrollBar()->sizeHint().width();
    // Columns that no window could show side by side (a grid of one record a column) are not
    // asked for: the window keeps its own width and the grid scrolls.
    if (wanted > roomWidth(windowOf(table))) {
      if (table->minimumWidth() != 0 || table->maximumWidth() != QWIDGETSIZE_MAX) {
        table->setMinimumWidth(0);
        table->setMaximumWidth(QWIDGETSIZE_MAX);
      }
      if (taller) growSoon(windowOf(table));
      return;
    }
    const QVariant narrowed = table->property(kNarrowedTo);
    const int leastWidth = narrowed.isValid() ? std::min(wanted, narrowed.toInt()) : wanted;
    const bool wider = leastWidth > table->minimumWidth();
    if (table->minimumWidth() != leastWidth || table->maximumWidth() != wanted) {
      table->setMinimumWidth(leastWidth);
      table->setMaximumWidth(wanted);
    }
    if (wider || taller) growSoon(windowOf(table));
  }

  // A grid of a few rows (a row of times, a beam's segments) shows them all, with the scroll
  // bar its columns may need below them.
  static bool fitHeight(QTableWidget* table) {
    if (table->rowCount() > kFewRows) return false;
    int height = 2 * table->frameWidth() + table->horizontalScrollBar()->sizeHint().height();
    for (int r = 0; r < table->rowCount(); ++r)
      if (!table->isRowHidden(r)) height += table->rowHeight(r);
    const bool taller = height > table->minimumHeight();
    if (table->minimumHeight() != height) table->setMinimumHeight(height);
    return taller;
  }

  // The window grows once the columns have settled, when it is on screen; a window about to be
  // shown grows as it is shown.
  static void growSoon(QWidget* window) {
    if (!window->isVisible() || window->property(kGrowing).toBool()) return;
    window->setProperty(kGrowing, true);
    QTimer::singleShot(0, window, [window] {
      window->setProperty(kGrowing, false);
      growToLayout(window);
    });
  }

  QPointer<QObject> table_;
};

}  // namespace

void fitWidthToColumns(QTableWidget* table) {
  if (!table || table->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return;
  new FittedWidth(table);
}

}  // namespace gelva
