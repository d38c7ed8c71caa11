// How a data grid shows itself: numbers aligned by one rule, as wide as its columns in a window
// that grows to hold them, and, where the window has no more room, scrolling sideways to its
// last column with its row captions kept in view.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include "base/ui/twips.h"
#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "widgets/ui/frozen_headings.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_protocol.h"

using namespace gelva;

namespace {

// A window holding one data grid of 20 rows and `cols` columns of 1500 twips, row captions in
// column 0.
struct GridWindow : QWidget {
  QTableWidget* grid = new QTableWidget;
  explicit GridWindow(int cols) {
    (new QVBoxLayout(this))->addWidget(grid);
    setupDataGrid(grid, 20, cols);
    GridAdapter g(grid);
    for (int r = 1; r < 20; ++r) g.setTextMatrix(r, 0, QString::number(r));
    for (int c = 1; c < cols; ++c) {
      g.setTextMatrix(0, c, QString("H%1").arg(c));
      g.setColWidth(c, 1500);
    }
  }
};

// The columns' width and the grid's frame: what the grid needs to show them all.
int columnsWidth(const QTableWidget* t) {
  int w = 2 * t->frameWidth();
  for (int c = 0; c < t->columnCount(); ++c)
    if (!t->isColumnHidden(c)) w += t->columnWidth(c);
  return w;
}

}  // namespace

class GridViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { Session::reset(); }

  void numbersAlignOneWay_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    QTest::newRow("integer") << " 12" << true;
    QTest::newRow("negative decimal") << "-4.5" << true;
    QTest::newRow("exponent") << "1.00E-4" << true;
    QTest::newRow("layer name") << "Argile" << false;
    QTest::newRow("number then text") << "12 m" << false;
    QTest::newRow("family letter") << "A" << false;
  }

  void numbersAlignOneWay() {
    QFETCH(QString, text);
    QFETCH(bool, right);
    GridWindow w(4);
    GridAdapter g(w.grid);
    g.setTextMatrix(2, 1, text);
    const auto horizontal = Qt::Alignment(w.grid->item(2, 1)->textAlignment()) & Qt::AlignHorizontal_Mask;
    QCOMPARE(horizontal, right ? Qt::AlignRight : Qt::AlignLeft);
    // A column given its own alignment keeps it for what is written later, numbers or not.
    g.setColAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(Qt::Alignment(w.grid->item(2, 1)->textAlignment()), Qt::AlignHCenter | Qt::AlignVCenter);
    g.setTextMatrix(3, 1, text);
    QCOMPARE(Qt::Alignment(w.grid->item(3, 1)->textAlignment()), Qt::AlignHCenter | Qt::AlignVCenter);
  }

  // The grid takes its columns' width, the window around it grows with them, and no band is
  // left beside the last column when some are hidden.
  void theWindowGrowsWithTheColumns() {
    GridWindow w(5);
    w.resize(200, 300);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.grid->width(), columnsWidth(w.grid) + w.grid->verticalScrollBar()->sizeHint().width());
    GridAdapter g(w.grid);
    const int before = w.width();
    g.setColWidth(2, 3000);
    QTRY_VERIFY(w.width() >= before + twips::px(3000) - twips::px(1500));
    QCOMPARE(w.grid->width(), columnsWidth(w.grid) + w.grid->verticalScrollBar()->sizeHint().width());
    g.setColWidth(3, 1);
    QCoreApplication::processEvents();
    QCOMPARE(w.grid->maximumWidth(), columnsWidth(w.grid) + w.grid->verticalScrollBar()->sizeHint().width());
    QVERIFY(w.grid->width() <= w.grid->maximumWidth());
  }

  // In a main window's client area that holds the grid's columns but not the window around
  // them, the window takes the whole width, the grid scrolls to its last column and its row
  // captions stand over the scrolled columns; a cell made current is never left under them.
  void aGridWiderThanItsRoomScrollsWithItsCaptions() {
    QMdiArea area;
    auto* w = new GridWindow(8);
    const int wanted = columnsWidth(w->grid) + w->grid->verticalScrollBar()->sizeHint().width();
    area.resize(wanted + 2 * area.frameWidth() + 4, 500);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QMdiSubWindow* frame = area.addSubWindow(w);
    frame->move(150, 20);
    frame->show();
    growToLayout(w);
    QCoreApplication::processEvents();
    const int room = area.viewport()->width();
    QCOMPARE(frame->geometry().left(), 0);
    QVERIFY2(frame->width() <= room, qPrintable(QString("%1 in %2").arg(frame->width()).arg(room)));
    QTableWidget* t = w->grid;
    QVERIFY(t->horizontalScrollBar()->maximum() > 0);

    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const int last = t->columnCount() - 1;
    QCOMPARE(t->columnViewportPosition(last) + t->columnWidth(last), t->viewport()->width());
    // The captions' copy answers for the left of the grid: a click there selects the row.
    const QPoint left(t->columnWidth(0) / 2, t->rowViewportPosition(4) + t->rowHeight(4) / 2);
    QCOMPARE(cellAt(t, left).column(), 0);
    QCOMPARE(cellAt(t, left).row(), 4);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, left);
    const auto s = GridAdapter(t).selection();
    QCOMPARE(QList<int>({s.startRow, s.endRow, s.startCol, s.endCol}), QList<int>({4, 4, 1, last}));

    // A cell scrolled under the captions, made current, comes out from under them.
    GridAdapter(t).select(6, 2, 6, 2);
    QVERIFY(t->visualRect(t->model()->index(6, 2)).left() >= t->columnWidth(0));
    t->horizontalScrollBar()->setValue(0);
    QCOMPARE(cellAt(t, left).column(), 0);
  }

  // A window given back the size it stood at, narrower than its columns now ask (a pile switch
  // or a new calculation loading it again with other data), keeps that size: its grid scrolls.
  void aWindowGivenANarrowerSizeKeepsIt() {
    QMdiArea area;
    auto* w = new GridWindow(6);
    const int wanted = columnsWidth(w->grid) + w->grid->verticalScrollBar()->sizeHint().width();
    area.resize(wanted + 400, 500);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QMdiSubWindow* frame = area.addSubWindow(w);
    frame->show();
    growToLayout(w);
    QCoreApplication::processEvents();
    QVERIFY(frame->width() > wanted);
    const QSize kept(frame->width() - twips::px(1500), frame->height());
    resizeFrame(w, kept);
    QCoreApplication::processEvents();
    QCOMPARE(frame->size(), kept);
    QVERIFY(w->grid->horizontalScrollBar()->maximum() > 0);
  }
};

QTEST_MAIN(GridViewTest)
#include "grid_view_uitest.moc"
