/*
 * These tests drive real table widgets with clicks and keys and check what the grid protocol, the
 * commands and the session make of them. A click makes a grid current in the session; typing then
 * edits the current cell, and menu or toolbar entries act on the current grid through the grid
 * commands. Two pieces of session state matter throughout: which grid was last current, and
 * whether a grid still has the focus. Each test gets a new window, new commands and a reset
 * session. Focus checks need the window to be active, so setup waits for that.
 */
#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/form48.h"
#include "translation/language_tables.h"
#include "base/ui/twips.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_commands.h"
#include "widgets/ui/faulty_cell.h"
#include "widgets/ui/grid_protocol.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;

namespace {

// These serve as both the caption and the object name of the menu entries, and tests look entries
// up by them. The accented one is why they are converted from UTF-8.
const char* const kEntries[] = {"Copier", "Coller", "Copier_PressePapier", "Insérer", "Supprimer", "Initialiser",
                                "Ajust_Auto"};

// A window with two data grids, a line edit to take the focus away, and the pop-up menu.
// Grid1 is a list of rows (7 x 4), Grid2 a list of columns (4 x 5).
struct TestWindow : QWidget {
  QTableWidget* grid1;
  QTableWidget* grid2;
  QLineEdit* other;
  QMenu* flottant;

  TestWindow() {
    setObjectName("TestWindow");
    auto* layout = new QVBoxLayout(this);
    grid1 = new QTableWidget(this);
    grid1->setObjectName("Grid1");
    grid2 = new QTableWidget(this);
    grid2->setObjectName("Grid2");
    other = new QLineEdit(this);
    other->setObjectName("Other");
    layout->addWidget(grid1);
    layout->addWidget(grid2);
    layout->addWidget(other);
    // The setup gives the tables their size, which the filling then reads to bound its loops and
    // to choose between rows and columns. The order cannot be swapped.
    setupDataGrid(grid1, 7, 4);
    setupDataGrid(grid2, 4, 5);
    fill(grid1);
    fill(grid2);
    flottant = new QMenu("Flottant", this);
    flottant->setObjectName("Flottant");
    for (const char* e : kEntries) flottant->addAction(QString::fromUtf8(e))->setObjectName(QString::fromUtf8(e));
    resize(600, 700);
  }

  // Headings "H1".., labels "1".., data "r.c" except the last row (or column), left free.
  static void fill(QTableWidget* t) {
    GridAdapter g(t);
    const bool rows = g.Rows() > g.Cols();
    for (int c = 1; c < g.Cols(); ++c) g.setTextMatrix(0, c, QString("H%1").arg(c));
    for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, 0, QString::number(r));
    // Grid1 gets data in rows 1 to 5 and Grid2 in columns 1 to 3. The free line is skipped, not
    // blanked, so when a test fills a grid again, text typed there stays. The free line is also
    // what lets an insertion succeed.
    for (int r = 1; r < g.Rows(); ++r)
      for (int c = 1; c < g.Cols(); ++c)
        if ((rows ? r : c) < (rows ? g.Rows() : g.Cols()) - 1) g.setTextMatrix(r, c, QString("%1.%2").arg(r).arg(c));
  }

  // Gives null for an unknown name, and callers trigger the result at once, so a name passed here
  // must be one of kEntries.
  QAction* entry(const char* name) const {
    for (QAction* a : flottant->actions())
      if (a->objectName() == QString::fromUtf8(name)) return a;
    return nullptr;
  }
};

// The rectangle is in viewport coordinates, which is why clicks are sent to the viewport and not
// to the table itself.
QPoint cellCentre(QTableWidget* t, int row, int col) { return t->visualRect(t->model()->index(row, col)).center(); }

void clickCell(QTableWidget* t, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(t->viewport(), button, {}, cellCentre(t, row, col));
}

// Key presses carrying any character (the test's own key clicks take only Latin-1 letters).
void typeText(QWidget* target, const QString& text) {
  for (QChar ch : text) {
    // The character travels only in the event's text, with no key code. The event goes straight to
    // the target, whichever widget has the focus, and is handled before sendEvent returns.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(target, &press);
  }
}

QStringList column(QTableWidget* t, int col) {
  QStringList out;
  for (int r = 0; r < t->rowCount(); ++r) out << GridAdapter(t).TextMatrix(r, col);
  return out;
}

}  // namespace

class GridTest : public QObject {
  Q_OBJECT
  std::unique_ptr<TestWindow> w;
  std::unique_ptr<GridCommands> commands;

 private slots:
  // A signal spy stores arguments as variants, so a pointer type carried by a signal has to be
  // registered before the spy is made.
  void initTestCase() { qRegisterMetaType<QMenu*>(); }

  // The session is reset first, so that the window and commands start from clean shared state. The
  // commands must exist before the menu is connected to them. The wait at the end matters because
  // an inactive window gets no keyboard focus, and the tests depend on focus changes.
  void init() {
    Session::reset();
    w = std::make_unique<TestWindow>();
    commands = std::make_unique<GridCommands>();
    connectFlottant(w->flottant, *commands);
    Session::instance().mainWindow = w.get();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
  }

  // The window goes first: its menu is connected to the commands, so no entry is left that could
  // trigger a destroyed object.
  void cleanup() {
    w.reset();
    commands.reset();
  }

  void adapterKeepsTheGridModel() {
    GridAdapter g(w->grid1);
    QCOMPARE(g.Rows(), 7);
    QCOMPARE(g.Cols(), 4);
    QCOMPARE(g.TextMatrix(0, 2), QString("H2"));
    QCOMPARE(g.TextMatrix(3, 0), QString("3"));
    // Reading outside the 7 x 4 grid gives an empty text instead of failing.
    QCOMPARE(g.TextMatrix(9, 9), QString());
    QVERIFY(w->grid1->horizontalHeader()->isHidden());

    // The current cell is set before the far corner, because setting the row pulls the end of the
    // selection along: setRow(5) below leaves RowSel at 5, no longer at 4. In the other order the
    // block would be lost.
    g.setRow(2);
    g.setCol(1);
    g.setRowSel(4);
    g.setColSel(3);
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 1);
    QCOMPARE(g.RowSel(), 4);
    QCOMPARE(g.ColSel(), 3);
    const auto s = g.selection();
    QCOMPARE(QList<int>({s.startRow, s.endRow, s.startCol, s.endCol}), QList<int>({2, 4, 1, 3}));
    QCOMPARE(g.Text(), QString("2.1"));
    g.setRow(5);
    QCOMPARE(g.RowSel(), 5);

    // Widths are in twips, 1440 to the inch, so 1500 twips are 100 pixels at 96 dots per inch. A
    // width of 1 means hidden, and reads back as 1. Setting a larger width shows the column again.
    g.setColWidth(2, 1500);
    QCOMPARE(w->grid1->columnWidth(2), twips::px(1500));
    QCOMPARE(g.ColWidth(2), 1500);
    g.setColWidth(2, 1);
    QVERIFY(w->grid1->isColumnHidden(2));
    QCOMPARE(g.ColWidth(2), 1);
    g.setColWidth(2, 900);
    QVERIFY(!w->grid1->isColumnHidden(2));
    QCOMPARE(g.ColWidth(2), 900);

    // A heading selects its column's data cells; a row label its row's.
    clickCell(w->grid1, 0, 2);
    const auto col = g.selection();
    QCOMPARE(QList<int>({col.startRow, col.endRow, col.startCol, col.endCol}), QList<int>({1, 6, 2, 2}));
    clickCell(w->grid1, 3, 0);
    const auto row = g.selection();
    QCOMPARE(QList<int>({row.startRow, row.endRow, row.startCol, row.endCol}), QList<int>({3, 3, 1, 3}));
  }

  void clickAndFocusMarkTheCurrentGrid() {
    auto& s = Session::instance();
    QCOMPARE(s.Tableau_Actif, 0);
    clickCell(w->grid1, 2, 2);
    QCOMPARE(s.Tableau_Actif, 1);
    QCOMPARE(s.Grille_Courante.data(), w->grid1);
    // Leaving for another control clears Tableau_Actif but keeps Grille_Courante. The first says
    // that a grid has the focus now, the second which grid was used last.
    w->other->setFocus();
    QCOMPARE(s.Tableau_Actif, 0);
    QCOMPARE(s.Grille_Courante.data(), w->grid1);
    clickCell(w->grid2, 1, 1);
    QCOMPARE(s.Tableau_Actif, 1);
    QCOMPARE(s.Grille_Courante.data(), w->grid2);
    // Going from one grid to the other involves one losing the focus and one gaining it. The loss
    // must not undo the gain, so Tableau_Actif has to end at 1.
    clickCell(w->grid1, 1, 1);
    QCOMPARE(s.Tableau_Actif, 1);
    QCOMPARE(s.Grille_Courante.data(), w->grid1);
  }

  void typedKeysFollowTheTypingRules() {
    GridAdapter g(w->grid1);
    // The first key after a click replaces the old text: "25" becomes "1", not "251". Keys after
    // that are appended, and Backspace takes off one character without ending the typing.
    g.setTextMatrix(1, 1, "25");
    clickCell(w->grid1, 1, 1);
    QTest::keyClicks(w->grid1, "1");
    QCOMPARE(g.TextMatrix(1, 1), QString("1"));
    QTest::keyClicks(w->grid1, "2");
    QCOMPARE(g.TextMatrix(1, 1), QString("12"));
    QTest::keyClick(w->grid1, Qt::Key_Backspace);
    QCOMPARE(g.TextMatrix(1, 1), QString("1"));
    // In a number cell letters and spaces are dropped one by one, so all three keys leave "1"
    // unchanged.
    QTest::keyClicks(w->grid1, "a x");
    QCOMPARE(g.TextMatrix(1, 1), QString("1"));
    // A French keyboard's decimal comma is the point.
    QTest::keyClicks(w->grid1, ",5");
    QCOMPARE(g.TextMatrix(1, 1), QString("1.5"));
    QCOMPARE(g.Row(), 1);

    // Moving with the arrows makes the next key replace the new cell's text.
    QTest::keyClick(w->grid1, Qt::Key_Down);
    QCOMPARE(g.Row(), 2);
    QTest::keyClicks(w->grid1, "1.5E-3");
    QCOMPARE(g.TextMatrix(2, 1), QString("1.5E-3"));

    // Clicking the same cell again starts a fresh replacement.
    clickCell(w->grid1, 2, 1);
    QTest::keyClicks(w->grid1, "7");
    QCOMPARE(g.TextMatrix(2, 1), QString("7"));
  }

  // Enter, Tab, Shift+Tab and the arrows end the cell typed and move, so that the next value
  // goes to the next cell: never appended to the last one, never sent to another control.
  void keysEndTheCellAndMove() {
    struct Step {
      Qt::Key key;       // Qt::Key_unknown: type `text`
      const char* text;
    };
    struct Expect {
      int row, col;
      const char* text;
    };
    // In the Tab case "7" goes into (1, 2), "8" into (1, 3), and the next Tab wraps to (2, 1),
    // since column 0 holds labels. In the last-row case Enter cannot move, but it still ends the
    // typing, so "2" replaces "1" where appending would give "12".
    struct Case {
      const char* name;
      int row, col;  // the cell clicked first
      std::vector<Step> steps;
      std::vector<Expect> cells;
      int endRow, endCol;  // the current cell at the end
    } cases[] = {
        {"Enter moves down", 1, 1, {{Qt::Key_unknown, "0,33"}, {Qt::Key_Return, ""}, {Qt::Key_unknown, "5000"}},
         {{1, 1, "0.33"}, {2, 1, "5000"}}, 2, 1},
        {"Tab moves right, then to the next row",
         1,
         2,
         {{Qt::Key_unknown, "7"}, {Qt::Key_Tab, ""}, {Qt::Key_unknown, "8"}, {Qt::Key_Tab, ""}, {Qt::Key_unknown, "9"}},
         {{1, 2, "7"}, {1, 3, "8"}, {2, 1, "9"}},
         2,
         1},
        {"Shift+Tab moves left, then to the row before",
         2,
         1,
         {{Qt::Key_unknown, "4"}, {Qt::Key_Backtab, ""}, {Qt::Key_unknown, "5"}},
         {{2, 1, "4"}, {1, 3, "5"}},
         1,
         3},
        {"Enter on the last row keeps the cell, which the next key starts anew",
         6,
         1,
         {{Qt::Key_unknown, "1"}, {Qt::Key_Enter, ""}, {Qt::Key_unknown, "2"}},
         {{6, 1, "2"}},
         6,
         1},
        {"the arrows move",
         3,
         1,
         {{Qt::Key_unknown, "6"}, {Qt::Key_Right, ""}, {Qt::Key_unknown, "7"}, {Qt::Key_Up, ""}, {Qt::Key_unknown, "8"}},
         {{3, 1, "6"}, {3, 2, "7"}, {2, 2, "8"}},
         2,
         2},
    };
    for (const auto& c : cases) {
      // Earlier cases have typed over the data, so the grid is filled again. The click then sets
      // the current cell and starts a new replacement.
      TestWindow::fill(w->grid1);
      clickCell(w->grid1, c.row, c.col);
      for (const Step& step : c.steps) {
        if (step.key == Qt::Key_unknown) QTest::keyClicks(w->grid1, step.text);
        else QTest::keyClick(w->grid1, step.key, step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      }
      GridAdapter g(w->grid1);
      for (const Expect& e : c.cells) QVERIFY2(g.TextMatrix(e.row, e.col) == QString(e.text), c.name);
      QVERIFY2(g.Row() == c.endRow && g.Col() == c.endCol, c.name);
      // Checked for every case, because Tab would by default be free to take the focus to the next
      // control.
      QVERIFY2(w->grid1->hasFocus(), c.name);
    }
  }

  // Tab passes over hidden columns and cells that take no typing, and goes on to the next
  // control only from the grid's last cell.
  void tabSkipsWhatTakesNoTypingAndLeavesFromTheLastCell() {
    GridAdapter g(w->grid1);
    g.setColWidth(2, 1);  // hidden
    // With column 2 hidden and (2, 1) closed, the first Tab goes from (1, 1) to (1, 3). The second
    // passes over (2, 1) and the hidden (2, 2) and stops at (2, 3).
    GridProtocol::of(w->grid1)->cellEditable = [](int row, int col) { return !(row == 2 && col == 1); };
    clickCell(w->grid1, 1, 1);
    QTest::keyClick(w->grid1, Qt::Key_Tab);
    QCOMPARE(g.Col(), 3);
    QTest::keyClick(w->grid1, Qt::Key_Tab);
    QCOMPARE(QList<int>({g.Row(), g.Col()}), QList<int>({2, 3}));
    // From (6, 3) no cell is left to go to, so Tab gives up the focus. The current cell stays
    // where it was.
    clickCell(w->grid1, 6, 3);
    QTest::keyClick(w->grid1, Qt::Key_Tab);
    QVERIFY(!w->grid1->hasFocus());
    QCOMPARE(QList<int>({g.Row(), g.Col()}), QList<int>({6, 3}));
  }

  // The cell typed is ended whenever the focus leaves the grid: coming back, the next key
  // replaces its text instead of adding to it.
  void leavingTheGridEndsTheCell() {
    GridAdapter g(w->grid1);
    clickCell(w->grid1, 1, 1);
    QTest::keyClicks(w->grid1, "12");
    w->other->setFocus();
    // The focus comes back without a click, since a click would itself start a new replacement and
    // hide whether leaving had ended the cell.
    w->grid1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(w->grid1, "3");
    QCOMPARE(g.TextMatrix(1, 1), QString("3"));
  }

  // After a refusal the faulty cell is current and takes the keys at once, whatever had the
  // focus, and the first key replaces the faulty text.
  void theFaultyCellTakesTheKeysAtOnce() {
    GridAdapter g(w->grid1);
    clickCell(w->grid1, 1, 1);
    w->other->setFocus();
    focusFaultyCell(w->grid1, FauteCellule{4, 2, {}, {}});
    QCOMPARE(w->focusWidget(), w->grid1);
    // The keys go to whichever widget has the focus, not to the grid by name. Had the focus stayed
    // in the line edit, the text would land there, which the last check rules out.
    QTest::keyClicks(w->focusWidget(), "0,5");
    QCOMPARE(g.TextMatrix(4, 2), QString("0.5"));
    QCOMPARE(w->other->text(), QString());
  }

  // A number cell left with what is not a number, or a value beyond the limits, is refused
  // there, however it is left: one message naming the cell, the cell still current with its
  // text, and the next key replacing that text. Texts the cell was not typed into are the
  // window's checks' to judge.
  void halfTypedNumbersAreRefusedWhenLeft() {
    // The session owns the scripted dialogs; this plain pointer only reads and clears the recorded
    // messages while the session holds them.
    auto* dialogs = new ScriptedDialogs;
    Session::instance().setDialogs(std::unique_ptr<DialogServices>(dialogs));
    auto* valider = new QPushButton("Valider", w.get());
    w->layout()->addWidget(valider);
    enum Leave { Enter, Tab, Down, ClickCell, ClickField, ClickButton };
    // "1e" and "1e-" lack the digits of their exponent and "-" has no digits, so none is a number.
    // "1e400" is well formed but larger than a double can hold, about 1.8e308, hence a different
    // message. "1e3" is simply 1000.
    struct Case {
      const char* name;
      const char* typed;
      Leave leave;
      int message;  // 0: none
    } cases[] = {
        {"1e and Enter", "1e", Enter, msg::kPasUnNombre},
        {"1e400 and Tab", "1e400", Tab, msg::kHorsLimites},
        {"a lone sign and an arrow", "-", Down, msg::kPasUnNombre},
        {"a click in another cell", "1e-", ClickCell, msg::kPasUnNombre},
        {"a click in another control", "1e", ClickField, msg::kPasUnNombre},
        {"a sound number", "1e3", Enter, 0},
        {"a button does what it does: its window's checks judge the cell", "1e", ClickButton, 0},
    };
    GridAdapter g(w->grid1);
    // A text the program wrote is left without a word.
    g.setTextMatrix(5, 2, "Argile");
    clickCell(w->grid1, 5, 2);
    QTest::keyClick(w->grid1, Qt::Key_Return);
    QCOMPARE(g.Row(), 6);
    QVERIFY(dialogs->messages.empty());
    for (const Case& c : cases) {
      TestWindow::fill(w->grid1);
      clickCell(w->grid1, 2, 1);
      // Cleared after the click and before the typing, so the count below covers this case's
      // departure alone.
      dialogs->messages.clear();
      QTest::keyClicks(w->grid1, c.typed);
      switch (c.leave) {
        case Enter: QTest::keyClick(w->grid1, Qt::Key_Return); break;
        case Tab: QTest::keyClick(w->grid1, Qt::Key_Tab); break;
        case Down: QTest::keyClick(w->grid1, Qt::Key_Down); break;
        case ClickCell: clickCell(w->grid1, 4, 3); break;
        case ClickField: QTest::mouseClick(w->other, Qt::LeftButton); break;
        case ClickButton: QTest::mouseClick(valider, Qt::LeftButton); break;
      }
      // Lets anything queued by the departure run before the messages are counted, so a late
      // second message would be noticed.
      QCoreApplication::processEvents();
      QCOMPARE(g.TextMatrix(2, 1), QString(c.typed));
      if (!c.message) {
        QVERIFY2(dialogs->messages.empty(), c.name);
        continue;
      }
      QVERIFY2(dialogs->messages.size() == 1, c.name);
      // The cell is named by its row label and its column heading, here label "2" and heading
      // "H1".
      QCOMPARE(dialogs->messages.front().text, messageText({{c.message, {}}, {0, "2 : H1"}}));
      QVERIFY2(g.Row() == 2 && g.Col() == 1 && w->focusWidget() == w->grid1, c.name);
      // Replacing is told apart from appending here: added to "1e", the key would give "1e4", a
      // valid number that would pass without a word. The cell must hold just "4", and Enter must
      // then move to row 3 with no second message.
      QTest::keyClicks(w->grid1, "4");
      QTest::keyClick(w->grid1, Qt::Key_Return);
      QCOMPARE(g.TextMatrix(2, 1), QString("4"));
      QVERIFY2(g.Row() == 3 && dialogs->messages.size() == 1, c.name);
    }
    // Left by a button, the cell is refused once the grid is used again.
    clickCell(w->grid1, 4, 3);
    QCOMPARE(dialogs->messages.size(), size_t{1});
    QCOMPARE(g.Row(), 2);
  }

  // A key typed into a cell that takes no typing says how to fill it.
  void aClosedCellSaysHowToFillIt() {
    Session& s = Session::instance();
    s.setLanguage(translation::LanguageTables::withEntries({{1053, "double-cliquez"}}));
    QString hint;
    s.statusHelpSink = [&hint](const QString& text) { hint = text; };
    // Only column 1 is closed, so the same key can be tried in a closed cell and in an open one.
    GridProtocol::of(w->grid1)->cellEditable = [](int, int col) { return col != 1; };
    clickCell(w->grid1, 1, 1);
    QTest::keyClicks(w->grid1, "9");
    QCOMPARE(GridAdapter(w->grid1).TextMatrix(1, 1), QString("1.1"));
    QCOMPARE(hint, QString("double-cliquez"));
    // Emptied before the second attempt. Otherwise the first hint would still be there and the
    // silence of the open cell could not be shown.
    hint.clear();
    clickCell(w->grid1, 1, 2);
    QTest::keyClicks(w->grid1, "9");
    QCOMPARE(hint, QString());
  }

  void closedCellsNamesAndReadOnlyGrids() {
    auto* p1 = GridProtocol::of(w->grid1);
    p1->cellEditable = [](int, int col) { return col != 1; };
    p1->nameGrid = true;  // column 1 would take names, but it is closed here
    GridAdapter g(w->grid1);
    clickCell(w->grid1, 1, 1);
    QTest::keyClicks(w->grid1, "9");
    QCOMPARE(g.TextMatrix(1, 1), QString("1.1"));

    // Without a predicate the cells are open again, and nameGrid takes effect: column 1 accepts
    // letters and spaces, and Enter leaves the name with no number check.
    p1->cellEditable = nullptr;
    clickCell(w->grid1, 1, 1);
    typeText(w->grid1, QString::fromUtf8("Grès fin"));
    QCOMPARE(g.TextMatrix(1, 1), QString::fromUtf8("Grès fin"));
    QTest::keyClick(w->grid1, Qt::Key_Return);
    QCOMPARE(g.TextMatrix(1, 1), QString::fromUtf8("Grès fin"));
    clickCell(w->grid1, 1, 2);
    // Names are limited to column 1. Column 2 still follows the number rules, so "x" is dropped
    // and "4" replaces the old text.
    QTest::keyClicks(w->grid1, "x4");
    QCOMPARE(g.TextMatrix(1, 2), QString("4"));

    auto* p2 = GridProtocol::of(w->grid2);
    // A read-only grid ignores both typing and Delete, yet a click still makes it the current
    // grid, so commands that only read it can find it.
    p2->readOnly = true;
    clickCell(w->grid2, 1, 1);
    QTest::keyClicks(w->grid2, "5");
    QTest::keyClick(w->grid2, Qt::Key_Delete);
    QCOMPARE(GridAdapter(w->grid2).TextMatrix(1, 1), QString("1.1"));
    QCOMPARE(Session::instance().Grille_Courante.data(), w->grid2);
  }

  void deleteBlanksTheSelection() {
    GridAdapter g(w->grid1);
    QSignalSpy edited(GridProtocol::of(w->grid1), &GridProtocol::cellsEdited);
    clickCell(w->grid1, 2, 1);
    // The click gives the grid the focus and one current cell; the selection is then widened to
    // rows 2 and 3, columns 1 and 2. A click after this would shrink it again.
    g.select(2, 1, 3, 2);
    QTest::keyClick(w->grid1, Qt::Key_Delete);
    QCOMPARE(column(w->grid1, 1), QStringList({"H1", "1.1", "", "", "4.1", "5.1", ""}));
    QCOMPARE(column(w->grid1, 2), QStringList({"H2", "1.2", "", "", "4.2", "5.2", ""}));
    QCOMPARE(column(w->grid1, 3), QStringList({"H3", "1.3", "2.3", "3.3", "4.3", "5.3", ""}));
    QCOMPARE(column(w->grid1, 0), QStringList({"", "1", "2", "3", "4", "5", "6"}));
    // One signal for the whole deletion, although four cells were blanked.
    QCOMPARE(edited.count(), 1);
  }

  void rightButtonOpensFlottantOverTheSelection() {
    GridAdapter g(w->grid2);
    QSignalSpy opening(GridProtocol::of(w->grid2), &GridProtocol::flottantOpening);
    // Grid1 is made current first, so that finding Grid2 current later proves the right click
    // changed it.
    clickCell(w->grid1, 1, 1);
    g.select(1, 1, 2, 2);
    // The click at (3, 3) is outside the selected block of rows and columns 1 to 2. The selection
    // must not move, because the menu's commands apply to it.
    clickCell(w->grid2, 3, 3, Qt::RightButton);
    QVERIFY(w->flottant->isVisible());
    QCOMPARE(opening.count(), 1);
    QCOMPARE(Session::instance().Grille_Courante.data(), w->grid2);
    const auto s = g.selection();
    QCOMPARE(QList<int>({s.startRow, s.endRow, s.startCol, s.endCol}), QList<int>({1, 2, 1, 2}));
    // An open pop-up takes the mouse, so it is closed before the window goes.
    w->flottant->hide();
  }

  void copyAndPasteBetweenGrids() {
    // Copy a 2 x 2 block of Grid1 and paste it at (2, 3) of Grid2, where it is clipped.
    GridAdapter(w->grid1).setTextMatrix(2, 2, "");
    clickCell(w->grid1, 1, 1);
    GridAdapter(w->grid1).select(1, 1, 2, 2);
    w->entry("Copier")->trigger();
    // Column offset first: entry (1, 0) is one column right of the first copied cell, hence "1.2"
    // and not "2.1".
    QCOMPARE(QString::fromStdString(commands->Presse_Papiers_Interne().entry(1, 0)), QString("1.2"));
    clickCell(w->grid2, 2, 3);
    w->entry("Coller")->trigger();
    GridAdapter g2(w->grid2);
    QCOMPARE(g2.TextMatrix(2, 3), QString("1.1"));
    QCOMPARE(g2.TextMatrix(2, 4), QString("1.2"));
    QCOMPARE(g2.TextMatrix(3, 3), QString("2.1"));
    QCOMPARE(g2.TextMatrix(3, 4), QString(""));
    QCOMPARE(g2.Rows(), 4);
    QCOMPARE(g2.Cols(), 5);
    // The command has already unloaded its progress window when it returns.
    QVERIFY(!Session::instance().isLoaded("Form48"));
  }

  void commandsRunWithoutYieldingUnderTheProgressWindow() {
    bool timerFired = false, firedDuringWork = false, progressShown = true, modal = true;
    // A zero timer fires as soon as an event loop runs, so it reveals any event processing in the
    // middle of the command.
    QTimer::singleShot(0, this, [&] { timerFired = true; });
    // The table signals each cell it changes while the command is still at work, so the state is
    // sampled at every write. One bad sample is enough to spoil a flag for good: the first can
    // only turn true, the other two only false.
    connect(w->grid1, &QTableWidget::itemChanged, this, [&] {
      firedDuringWork |= timerFired;
      auto* f = Session::instance().windowAs<Form48>("Form48");
      progressShown &= f && f->isVisible();
      modal &= f && f->isModal();
    });
    clickCell(w->grid1, 2, 1);
    w->entry("Insérer")->trigger();
    QVERIFY(!firedDuringWork);
    QVERIFY(progressShown);
    QVERIFY(modal);
    QVERIFY(!Session::instance().isLoaded("Form48"));
    // Only now are events processed. The timer firing here shows that it was really pending during
    // the command and that the check above could have failed.
    QTRY_VERIFY(timerFired);
  }

  void rowAndColumnCommands() {
    // Row mode: open a row at 2, then remove rows 3 and 4.
    clickCell(w->grid1, 2, 2);
    w->entry("Insérer")->trigger();
    QCOMPARE(column(w->grid1, 1), QStringList({"H1", "1.1", "", "2.1", "3.1", "4.1", "5.1"}));
    QCOMPARE(column(w->grid1, 0), QStringList({"", "1", "2", "3", "4", "5", "6"}));
    // The first insertion pushed "5.1" into row 6, so there is no free row left. The second is
    // refused and the column stays as it was.
    w->entry("Insérer")->trigger();
    QCOMPARE(column(w->grid1, 1), QStringList({"H1", "1.1", "", "2.1", "3.1", "4.1", "5.1"}));
    // Rows 3 and 4 now hold "2.1" and "3.1". Removing them brings "4.1" and "5.1" up and leaves
    // two blank rows at the end.
    GridAdapter(w->grid1).select(3, 1, 4, 1);
    w->entry("Supprimer")->trigger();
    QCOMPARE(column(w->grid1, 1), QStringList({"H1", "1.1", "", "4.1", "5.1", "", ""}));

    // Column mode (4 x 5): removing column 2 moves 3 left.
    clickCell(w->grid2, 1, 2);
    w->entry("Supprimer")->trigger();
    GridAdapter g2(w->grid2);
    // Column 3 takes the content of the free column 4 and turns blank. The headings do not move
    // with the data, so column 2 is still "H2".
    QCOMPARE(g2.TextMatrix(1, 2), QString("1.3"));
    QCOMPARE(g2.TextMatrix(1, 3), QString(""));
    QCOMPARE(g2.TextMatrix(0, 2), QString("H2"));

    // A single cell is selected, yet every data cell is blanked: clearing ignores the selection
    // and spares only headings and labels.
    GridAdapter(w->grid2).select(2, 2, 2, 2);
    w->entry("Initialiser")->trigger();
    for (int r = 1; r < 4; ++r)
      for (int c = 1; c < 5; ++c) QVERIFY(g2.TextMatrix(r, c).isEmpty());
    QCOMPARE(g2.TextMatrix(0, 4), QString("H4"));
    QCOMPARE(g2.TextMatrix(3, 0), QString("3"));
  }

  void copyToTheSystemClipboard() {
    GridAdapter g(w->grid1);
    g.setTextMatrix(0, 0, "");
    clickCell(w->grid1, 3, 2);
    // Only column 2 is selected, but the text carries each row from its label to its last column.
    g.select(3, 2, 4, 2);
    w->entry("Copier_PressePapier")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("\t\tH1\tH2\tH3\r\t3\t3.1\t3.2\t3.3\r\t4\t4.1\t4.2\t4.3\r"));
  }

  void fitTheColumnWidths() {
    GridAdapter g(w->grid1);
    g.setTextMatrix(0, 1, "A heading much wider than its data");
    // Column 2 is blanked from its heading down, so no text can set its width. It is expected to
    // come out at 101 twips.
    for (int r = 0; r < 7; ++r) g.setTextMatrix(r, 2, "");
    g.setTextMatrix(4, 3, "-123456.789");
    // Column 0 must keep this width, and column 3 must stay hidden however long its data is:
    // fitting applies to visible data columns.
    g.setColWidth(0, 600);
    g.setColWidth(3, 1);  // hidden by its window
    clickCell(w->grid1, 1, 1);
    w->entry("Ajust_Auto")->trigger();

    // The widest text and a 100-twip margin, to the pixel.
    const QFontMetrics fm(w->grid1->font());
    // The text width is turned into twips, the margin added, and the sum turned back into pixels.
    // At 15 twips to the pixel, 240 pixels make 3600, then 3700 twips, or 246.67 pixels. Rounding
    // can go either way, so one pixel of difference is accepted.
    const int fitted = twips::px(twips::fromPixels(fm.horizontalAdvance("A heading much wider than its data")) + 100);
    QVERIFY(qAbs(w->grid1->columnWidth(1) - fitted) <= 1);
    QCOMPARE(w->grid1->columnWidth(2), twips::px(101));
    QCOMPARE(g.ColWidth(0), 600);
    QVERIFY(w->grid1->isColumnHidden(3));
  }

  void mainWindowToolbarKeysNeedAClickedGrid() {
    std::unique_ptr<MDIForm1> main(createMainWindow());
    // Replaced by an empty function before the load, so that nothing is started for the missing
    // project.
    main->startWithoutProject = [] {};
    main->MDIForm_Load(1280);
    // The main window has its own grid commands, and with them its own internal clipboard,
    // separate from the one connected to the pop-up menu.
    GridCommands& viaMain = *main->findChild<GridCommands*>();
    // Set after the load, so that the session points to the test window while the toolbar is used.
    Session::instance().mainWindow = w.get();
    const auto press = [&main](const char* key) { main->findChild<QAction*>(QString("Toolbar1_") + key)->trigger(); };

    // A grid was current, but its focus has gone: the keys do nothing.
    clickCell(w->grid1, 1, 1);
    // Grid1 remains the last current grid, but it has lost the focus. The toolbar goes by the
    // focus, so the copy must leave the clipboard empty and the deletion must leave row 1 in
    // place.
    w->other->setFocus();
    press("Copier");
    QVERIFY(viaMain.Presse_Papiers_Interne().isEmpty());
    press("Supprimer");
    QCOMPARE(GridAdapter(w->grid1).TextMatrix(1, 1), QString("1.1"));

    clickCell(w->grid1, 1, 1);
    press("Copier");
    QCOMPARE(QString::fromStdString(viaMain.Presse_Papiers_Interne().entry(0, 0)), QString("1.1"));
    // Row 1 is removed and "2.1" moves up. Row 5 becomes blank, so the "1.1" found there later can
    // only come from the paste.
    press("Supprimer");
    QCOMPARE(GridAdapter(w->grid1).TextMatrix(1, 1), QString("2.1"));
    clickCell(w->grid1, 5, 1);
    press("Coller");
    QCOMPARE(GridAdapter(w->grid1).TextMatrix(5, 1), QString("1.1"));
    main->findChild<QAction*>("Initialiser")->trigger();
    QCOMPARE(GridAdapter(w->grid1).TextMatrix(5, 1), QString(""));
  }

  void commandsWithoutACurrentGridDoNothing() {
    clickCell(w->grid1, 1, 1);
    w->entry("Copier")->trigger();
    // The session's reference to the current grid turns null by itself when the table is
    // destroyed. The window's own pointer does not, so it is cleared by hand.
    delete w->grid1;
    w->grid1 = nullptr;
    QVERIFY(!Session::instance().Grille_Courante);
    // Every entry is triggered with no current grid. The clipboard must still hold the "1.1"
    // copied before, so a copy without a grid does not empty it, and no progress window may stay
    // loaded.
    for (const char* e : kEntries) w->entry(e)->trigger();
    QCOMPARE(QString::fromStdString(commands->Presse_Papiers_Interne().entry(0, 0)), QString("1.1"));
    QVERIFY(!Session::instance().isLoaded("Form48"));
  }

  void progressWindowCaptions() {
    // The language is set before the window is built, so its captions can be taken from these
    // entries.
    Session::instance().setLanguage(translation::LanguageTables::withEntries(
        {{146, "GELVA - Internal processing"}, {147, "Working... Please wait..."}}));
    Form48 f;
    QCOMPARE(f.windowTitle(), QString("GELVA - Internal processing"));
    QCOMPARE(f.Label1->text(), QString("Working... Please wait..."));
    // At 15 twips to the pixel this is 242 x 76 pixels.
    QCOMPARE(f.size(), twips::size(3630, 1140));
    // Equal bounds are what a copy of one row reports. The bar must accept the value 3 within
    // them.
    f.setRange(3, 3);
    f.setValue(3);
    QCOMPARE(f.ProgressBar1->value(), 3);
  }
};

QTEST_MAIN(GridTest)
#include "grid_uitest.moc"
