/*
 * Checks the small editor that changes a soil name in a database grid. Each test builds its own
 * grid, opens the editor on a cell, closes it through a button, a key or a direct handler call,
 * and reads the cell back. The session tracks the open editor and the current grid, so a test
 * waits for the closed editor to leave the session before it opens another.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "frame/ui/session.h"
#include "soildb/ui/form42.h"
#include "widgets/ui/grid_adapter.h"
#include "translation/french_tables.h"

using namespace gelva;

namespace {

// The database grid: names in column 1, a number in column 2.
std::unique_ptr<QTableWidget> databaseGrid() {
  auto t = std::make_unique<QTableWidget>();
  // Row 0 is the header and row 3 holds only spaces, which gives the tests a cell that looks empty
  // but is not.
  GridAdapter::prepare(t.get(), 4, 3);
  GridAdapter g(t.get());
  g.setTextMatrix(0, 1, "Nom");
  g.setTextMatrix(1, 1, "Sable");
  g.setTextMatrix(1, 2, "18");
  g.setTextMatrix(2, 1, "Argile");
  g.setTextMatrix(3, 1, "   ");
  return t;
}

// A closed editor is deleted by the event loop.
void flushDeletes() { QTRY_VERIFY(!Session::instance().isLoaded("Form42")); }

}  // namespace

class Form42Test : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    Session::reset();
    // Set after the reset, so that the fresh session has the French texts the first test compares.
    Session::instance().setLanguage(gelva::testing::frenchTables());  // the buttons' texts
  }

  void opensOnlyOnANameThatIsNotBlank() {
    auto grid = databaseGrid();
    const struct {
      int row, col;
      bool opens;
    } cases[] = {{2, 1, true}, {3, 1, false}, {1, 2, false}, {0, 1, false}};
    // Only "Argile" at (2, 1) opens an editor. The others are refused: spaces at (3, 1), the
    // number 18 outside the name column at (1, 2), and the header at (0, 1).
    for (const auto& c : cases) {
      Form42* f = openNameEditor(grid.get(), c.row, c.col);
      QCOMPARE(f != nullptr, c.opens);
      if (!f) continue;
      QCOMPARE(f->Text1->text(), QString("Argile"));
      QCOMPARE(f->windowTitle(), QString("Modification du contenu de la cellule"));
      QCOMPARE(f->Command1->text(), QString("Valider"));
      QCOMPARE(f->Command2->text(), QString("Annuler"));
      QCOMPARE(Session::instance().Grille_Courante.data(), grid.get());
      QVERIFY(Session::instance().isLoaded("Form42"));
      f->Command2_Click();
      flushDeletes();
    }
  }

  void validateTrimsAndWritesIntoItsOwnCell() {
    auto grid = databaseGrid();
    auto other = databaseGrid();
    Form42* f = openNameEditor(grid.get(), 2, 1);
    QVERIFY(f);
    // The user clicks another grid while the editor is open.
    Session::instance().Grille_Courante = other.get();
    f->Text1->setText("  Argile  grise  ");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // Only the ends are trimmed; the two spaces inside the name stay.
    QCOMPARE(GridAdapter(grid.get()).TextMatrix(2, 1), QString("Argile  grise"));
    QCOMPARE(GridAdapter(other.get()).TextMatrix(2, 1), QString("Argile"));
    flushDeletes();
  }

  void enterValidatesAnnulerAndEscapeKeep() {
    auto grid = databaseGrid();
    Form42* f = openNameEditor(grid.get(), 1, 1);
    f->Text1->setText("Limon");
    QTest::keyClick(f->Text1, Qt::Key_Return);
    QCOMPARE(GridAdapter(grid.get()).TextMatrix(1, 1), QString("Limon"));
    flushDeletes();

    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one list.
    for (auto close : {+[](Form42* e) { QTest::mouseClick(e->Command2, Qt::LeftButton); },
                       +[](Form42* e) { QTest::keyClick(e->Text1, Qt::Key_Escape); }}) {
      Form42* e = openNameEditor(grid.get(), 2, 1);
      e->Text1->setText("Marne");
      close(e);
      QCOMPARE(GridAdapter(grid.get()).TextMatrix(2, 1), QString("Argile"));
      flushDeletes();
    }
  }

  void emptyTextAndAVanishedGrid() {
    auto grid = databaseGrid();
    Form42* f = openNameEditor(grid.get(), 2, 1);
    // A blank name cannot be opened for editing, but a name may be blanked: the spaces are trimmed
    // and an empty text is stored.
    f->Text1->setText("   ");
    f->Command1_Click();
    QCOMPARE(GridAdapter(grid.get()).TextMatrix(2, 1), QString(""));
    flushDeletes();

    Form42* g = openNameEditor(grid.get(), 1, 1);
    // The grid is destroyed while its editor is open. Validating must then still close the editor,
    // with no cell left to write.
    grid.reset();
    g->Command1_Click();
    flushDeletes();
  }
};

QTEST_MAIN(Form42Test)
#include "form42_uitest.moc"
