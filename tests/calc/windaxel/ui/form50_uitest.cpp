/*
 * Drives the Form50 assistant, which shows the kp of a chosen class and writes it into a grid
 * cell, with message boxes replaced by scripted ones. Each test starts from a reset session with
 * French texts and a newly prepared grid, loads the dialog for a cell, and works its list and
 * buttons. Results are read back from the labels, the grid and the recorded messages. Where a
 * click may close the dialog, settle() carries out the pending deletion before the checks.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "calc/windaxel/ui/form50.h"
#include "widgets/ui/grid_adapter.h"
#include "translation/french_tables.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;

class Form50Test : public QObject {
  Q_OBJECT
  ScriptedDialogs* dialogs_ = nullptr;
  // Owned here rather than by the dialog, so that a test can destroy the grid while the dialog is
  // still open.
  std::unique_ptr<QTableWidget> grid_;

  Session& s() { return Session::instance(); }
  // An object given to deleteLater() lives until its DeferredDelete event is delivered; the null
  // receiver delivers those of all objects at once, without an event loop.
  void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  QString cell(int row, int col) { return GridAdapter(grid_.get()).TextMatrix(row, col); }

 private slots:
  void init() {
    Session::reset();
    s().setLanguage(gelva::testing::frenchTables());
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // The raw pointer is taken before the move, which leaves the local unique_ptr null.
    dialogs_ = dialogs.get();
    s().setDialogs(std::move(dialogs));
    grid_ = std::make_unique<QTableWidget>();
    GridAdapter::prepare(grid_.get(), 51, 6);
  }
  // The dialog goes first, while the grid it was loaded for and the session still exist.
  void cleanup() {
    s().unload("Form50");
    settle();
    grid_.reset();
    Session::reset();
  }

  void rowsFollowTheDisplacementOption_data() {
    QTest::addColumn<int>("option");  // 1 "Oui", 0 "Non", -1 neither
    QTest::addColumn<bool>("row1");
    QTest::addColumn<bool>("row2");
    QTest::newRow("Oui") << 1 << false << true;
    QTest::newRow("Non") << 0 << true << false;
    QTest::newRow("neither") << -1 << true << true;
  }
  void rowsFollowTheDisplacementOption() {
    QFETCH(int, option);
    QFETCH(bool, row1);
    QFETCH(bool, row2);
    // The table's -1 becomes an empty optional, which leaves both rows enabled; 1 gives true and 0
    // gives false.
    Form50* w = Form50::load(grid_.get(), 2, 5, option < 0 ? std::nullopt : std::optional<bool>(option == 1));
    QCOMPARE(w->windowTitle(), s().TabTXT(149));
    QCOMPARE(w->Label1->text(), s().TabTXT(150));
    QCOMPARE(w->Command3->isEnabled(), row1);
    QCOMPARE(w->Label2->isEnabled(), row1);
    QCOMPARE(w->Command4->isEnabled(), row2);
    QVERIFY(w->Command5->isEnabled());
  }

  void classesShowTheirKpAndTheNote() {
    Form50* w = Form50::load(grid_.get(), 1, 5, true);
    QCOMPARE(w->Combo1->count(), 15);
    QCOMPARE(w->Combo1->itemText(0), s().TabTXT(793));
    QCOMPARE(w->Combo1->itemText(3), QString(71, '-'));
    QCOMPARE(w->Label2->text(), QString("1.1"));
    QCOMPARE(w->Label4->text(), QString("1.4"));
    QCOMPARE(w->Label6->text(), QString("1.3"));
    QVERIFY(w->Command2->isHidden());
    // Entry 14 is the last of the 15. Its row 2 kp is a range, not a single number, and the note
    // button appears with it.
    w->Combo1->setCurrentIndex(14);
    QVERIFY(!w->Command2->isHidden());
    QCOMPARE(w->Label4->text(), QString::fromUtf8("1.8 à 3.2"));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QCOMPARE(dialogs_->messages[0].text, s().TabTXT(789) + s().TabTXT(790));
    QCOMPARE(dialogs_->messages[0].title, s().TabTXT(791));
    QCOMPARE(dialogs_->messages[0].icon, MsgIcon::Information);
    // Back on the separator, the note button must hide again and the kp give way to asterisks.
    w->Combo1->setCurrentIndex(3);
    QVERIFY(w->Command2->isHidden());
    QCOMPARE(w->Label6->text(), QString("***"));
  }

  void transferWritesThePlainKpOnly_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("written");  // empty: refused with text 792, the dialog open
    QTest::newRow("entry 4, Oui, row 2") << 4 << 5 << "4.2";
    QTest::newRow("entry 14, a range") << 14 << 5 << "";
    QTest::newRow("separator") << 7 << 5 << "";
    QTest::newRow("another column") << 4 << 4 << "";
  }
  void transferWritesThePlainKpOnly() {
    QFETCH(int, entry);
    QFETCH(int, col);
    QFETCH(QString, written);
    // The earlier content tells a refusal, which keeps "old", from a transfer that writes an empty
    // text.
    GridAdapter(grid_.get()).setTextMatrix(3, col, "old");
    // The option is true because Command4 is disabled for "Non", and a disabled button ignores the
    // click.
    Form50* w = Form50::load(grid_.get(), 3, col, true);
    w->Combo1->setCurrentIndex(entry);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    settle();
    if (written.isEmpty()) {
      QCOMPARE(cell(3, col), QString("old"));
      QVERIFY(Form50::loaded());
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QCOMPARE(dialogs_->messages[0].text, s().TabTXT(792));
      QCOMPARE(dialogs_->messages[0].title, s().messageTitle());
    } else {
      QCOMPARE(cell(3, col), written);
      GridAdapter g(grid_.get());
      // A transfer also leaves the written cell as the grid's current one.
      QCOMPARE(g.Row(), 3);
      QCOMPARE(g.Col(), col);
      QVERIFY(!Form50::loaded());
      QVERIFY(dialogs_->messages.empty());
    }
  }

  void keepsTheCellItWasReopenedFor() {
    Form50* w = Form50::load(grid_.get(), 2, 5, false);
    // Reopened for row 7, the dialog writes there, not into the cell it was first opened for.
    QCOMPARE(Form50::load(grid_.get(), 7, 5, false), w);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle();
    QCOMPARE(cell(7, 5), QString("1.1"));
    QCOMPARE(cell(2, 5), QString());
    QCOMPARE(cell(9, 4), QString());
  }

  // Said, and nothing written; the assistant stays to be called again from a cell.
  void aClosedGridGetsNothing() {
    Form50* w = Form50::load(grid_.get(), 2, 5, false);
    grid_.reset();
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle();
    QCOMPARE(dialogs_->messages.back().text, s().TabERR(msg::kCibleFermee));
    QCOMPARE(Form50::loaded(), w);
    // Loading with a null grid is accepted, and Command1 closes the dialog without needing a cell
    // to write to.
    QTest::mouseClick(Form50::load(nullptr, 1, 5, false)->Command1, Qt::LeftButton);
    settle();
    QVERIFY(!Form50::loaded());
  }
};

QTEST_MAIN(Form50Test)
#include "form50_uitest.moc"
