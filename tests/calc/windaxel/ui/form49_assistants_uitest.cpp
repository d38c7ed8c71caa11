// The WINDAXEL window's kp, qs and profile-import buttons open the dialogs on its own grid.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <functional>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/file_io.h"
#include "calc/windaxel/ui/form49.h"
#include "calc/windaxel/ui/form50.h"
#include "calc/windaxel/ui/form51.h"
#include "modules/ui/form53.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/target_cell.h"
#include "translation/french_tables.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::windaxel::Form49;
namespace fs = std::filesystem;

// Each test slot runs between its own init and cleanup, so no grid content, message or open dialog
// passes from one to the next.
class Form49AssistantsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  // Owned here: cleanup deletes it.
  MDIForm1* main_ = nullptr;

  Session& s() { return Session::instance(); }
  // Windows closed with deleteLater are destroyed only when their DeferredDelete event is
  // delivered, which a test slot that never returns to the event loop must force. Without it,
  // checks on loaded() could still meet a closing window.
  void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }
  Form49* open() {
    main_->trigger("Afficher_WindAxel");
    return Form49::loaded();
  }

 private slots:
  // The order matters: the session is built on the scratch folder, the language and the module
  // files are in place before the main window is created, and startWithoutProject is emptied
  // before MDIForm_Load runs.
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    s().Dossier_Langue = "Francais";
    gelva::testing::shipModuleFiles(*folder_, {"wdxgrid1.txt", "TypPieu.txt", "qs.txt"});
    main_ = createMainWindow();
    main_->startWithoutProject = nullptr;
    main_->show();
    main_->MDIForm_Load(1280);
  }
  // Reverse order of init: the main window goes while the session still exists, and the folder
  // goes last.
  void cleanup() {
    delete main_;
    main_ = nullptr;
    Session::reset();
    folder_.reset();
  }

  void kpFromADoubleClickFollowsTheDisplacementOption() {
    Form49* w = open();
    QVERIFY(w);
    w->Option8->click();  // "Oui"
    emit w->Grid1->cellDoubleClicked(2, 5);
    Form50* kp = Form50::loaded();
    QVERIFY(kp);
    // Option8 decides which of the two transfer buttons is live: with "Oui" it is Command4 alone.
    QVERIFY(!kp->Command3->isEnabled() && kp->Command4->isEnabled());
    // Entry 4 gives "4.2", the avecRefoulement text of row 4 in kTableKp.
    kp->Combo1->setCurrentIndex(4);
    kp->Command4->click();
    settle();
    QCOMPARE(cell(w->Grid1, 2, 5), QString("4.2"));
    QVERIFY(!Form50::loaded());
  }

  void qsFromTheButtonGoesIntoTheQsColumn() {
    Form49* w = open();
    GridAdapter(w->Grid1).setTextMatrix(3, 3, " 1000 ");
    // The button has no cell argument, unlike the double click, so the grid's current row must be
    // set first.
    GridAdapter(w->Grid1).setRow(3);
    w->Command3->click();
    Form51* qs = Form51::loaded();
    QVERIFY(qs);
    // The blanks around the pl* in the cell are dropped on the way to the assistant.
    QCOMPARE(qs->Text1->text(), QString("1000"));
    qs->Combo2->setCurrentIndex(2);  // Q2 and Q3
    qs->Command5->click();
    settle();
    QCOMPARE(cell(w->Grid1, 3, 4), QString("77"));
    QCOMPARE(cell(w->Grid1, 3, 11), QString());
  }

  // The qs offered is that of the row it goes to: a pl* retyped in the row while the assistant
  // stays open is the one it works from, unless the user typed a pl* of his own in it. The
  // figure expected is what an assistant opened afresh gives for that pl*.
  void qsFollowsThePlRetypedInItsRow() {
    const struct {
      const char* what;
      const char* ownPl;  // typed in the assistant first; "" for none
      const char* expectedPl;
    } cases[] = {{"pl* retyped in the row", "", "2500"}, {"pl* of the user's own kept", "1500", "1500"}};
    for (const auto& c : cases) {
      Form49* w = open();
      QVERIFY(w);
      // Works in row 4 so that row 3, the one under test, stays untouched. The assistant is
      // unloaded without a transfer and the pl* cleared, leaving nothing behind but the figure
      // returned.
      const auto fresh = [&](const QString& pl) {
        GridAdapter(w->Grid1).setTextMatrix(4, 3, pl);
        GridAdapter(w->Grid1).setRow(4);
        w->Command3->click();
        Form51* a = Form51::loaded();
        a->Combo2->setCurrentIndex(2);
        const QString qs = a->Label2->text();
        s().unload("Form51");
        settle();
        GridAdapter(w->Grid1).setTextMatrix(4, 3, "");
        return qs;
      };
      const QString expected = fresh(c.expectedPl);
      // Guards the test itself: if 1000 gave the same qs as the expected pl*, an assistant that
      // ignored the retyping would pass the last comparison.
      QVERIFY2(expected != fresh("1000"), c.what);

      GridAdapter(w->Grid1).setTextMatrix(3, 3, "1000");
      GridAdapter(w->Grid1).setRow(3);
      w->Command3->click();
      Form51* qs = Form51::loaded();
      QVERIFY2(qs, c.what);
      qs->Combo2->setCurrentIndex(2);
      // An empty ownPl starts with the terminating zero and skips the typing. Otherwise selectAll
      // makes the keys replace the 1000 instead of adding to it.
      if (*c.ownPl) {
        qs->Text1->selectAll();
        QTest::keyClicks(qs->Text1, c.ownPl);
      }
      // Typed in the row's pl* cell.
      const QModelIndex plCell = w->Grid1->model()->index(3, 3);
      // Real mouse and key events take the path of a user's entry, where setTextMatrix would write
      // the cell directly. Return ends the entry before the cell is read.
      QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {}, w->Grid1->visualRect(plCell).center());
      QTest::keyClicks(w->Grid1, "2500");
      QTest::keyClick(w->Grid1, Qt::Key_Return);
      QCOMPARE(cell(w->Grid1, 3, 3), QString("2500"));
      QCOMPARE(qs->Text1->text(), QString(c.expectedPl));
      qs->Command5->click();
      settle();
      QCOMPARE(cell(w->Grid1, 3, 4), expected);
      // Module 8 is this window; closing it gives the next case a new one.
      s().moduleWindows().unload(8);
      settle();
    }
  }

  // An assistant whose WINDAXEL window was closed meanwhile says so and writes nothing; it
  // stays open, and called again from the reopened window it serves that window's cell.
  void anAssistantWhoseWindowClosedSaysSoAndWritesNothing() {
    const struct {
      const char* what;
      // Returns null when the dialog did not open, which the caller reports under the case's name.
      std::function<QWidget*(Form49*)> opens;  // the assistant, open on row 2
      const char* transfer;                    // its button
      int column;                              // the cell it writes
    } cases[] = {
        {"kp",
         [](Form49* w) -> QWidget* {
           emit w->Grid1->cellDoubleClicked(2, 5);
           Form50* kp = Form50::loaded();
           if (kp) kp->Combo1->setCurrentIndex(4);
           return kp;
         },
         "Command3", 5},
        {"qs",
         [](Form49* w) -> QWidget* {
           // Set at each call, because the reopened window starts without the pl* typed in the
           // first one.
           GridAdapter(w->Grid1).setTextMatrix(2, 3, "1000");
           GridAdapter(w->Grid1).setRow(2);
           w->Command3->click();
           Form51* qs = Form51::loaded();
           if (qs) qs->Combo2->setCurrentIndex(2);
           return qs;
         },
         "Command5", 4},
    };
    for (const auto& c : cases) {
      dialogs_->messages.clear();
      QWidget* assistant = c.opens(open());
      QVERIFY2(assistant, c.what);
      // Kept as text because the second transfer closes the assistant: the later lookup by name
      // then needs no pointer to a destroyed widget.
      const QString name = assistant->objectName();
      s().moduleWindows().unload(8);
      settle();
      QVERIFY(!Form49::loaded());
      QTest::mouseClick(assistant->findChild<QPushButton*>(c.transfer), Qt::LeftButton);
      settle();
      // One message exactly, counted from the clear at the top of the loop.
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QCOMPARE(dialogs_->messages[0].text, s().TabERR(msg::kCibleFermee));
      QVERIFY(s().window(name));

      Form49* w = open();
      QVERIFY(w);
      // The refused transfer must not surface in the new window either.
      QCOMPARE(cell(w->Grid1, 2, c.column), QString());
      // The same widget has to come back, now aimed at the new window's cell, not a second
      // assistant.
      QCOMPARE(c.opens(w), assistant);
      QTest::mouseClick(assistant->findChild<QPushButton*>(c.transfer), Qt::LeftButton);
      settle();
      QVERIFY(!cell(w->Grid1, 2, c.column).isEmpty());
      QVERIFY(!s().window(name));
      // Still the one message of the refused transfer: the second one succeeds silently.
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      s().moduleWindows().unload(8);
      settle();
    }
  }

  void profileImportFillsTheLayerGrid() {
    // The first line holds the number of layers, 2, and one line per layer follows.
    gelva::testing::ScratchProgramFolder::writeAt(folder_->root() / "profils" / "p.txt", "2\r\n3.5 1.8 25\r\n5 2 30\r\n");
    Form49* w = open();
    w->Command22->click();
    // The import button must make this window's module the current one before the dialog is used.
    QCOMPARE(s().Module_Courant, 8);
    Form53* import = Form53::loaded();
    QVERIFY(import);
    import->setDossier(QString::fromStdString((folder_->root() / "profils").string()));
    import->File1->setCurrentRow(0);
    import->Combo1->setCurrentIndex(1);
    import->Text1->setText("10");
    import->Command1->click();
    settle();
    // Row 2 comes from the file's second layer, "5 2 30". QCOMPARE is exact, so the blank before
    // the 5 is part of what is expected, while the 2 has none.
    QCOMPARE(cell(w->Grid1, 2, 2), QString(" 5"));
    QCOMPARE(cell(w->Grid1, 2, 3), QString("2"));
    QCOMPARE(cell(w->Grid1, 1, 1), QString::fromStdString(s().projet.Base.Noms_Sols[0]));
  }
};

// Supplies a main with a QApplication, which the widgets need, and runs the private slots. The moc
// include after it is required because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(Form49AssistantsTest)
#include "form49_assistants_uitest.moc"
