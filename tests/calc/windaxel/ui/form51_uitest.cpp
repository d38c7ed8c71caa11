/*
 * Drives the Form51 assistant, which takes a pl*, a pile type and a soil class, proposes up to two
 * qs curves with their values and chart, and writes the chosen qs into a grid cell. Each test runs
 * on a scratch program folder holding the two data files, with a new session and scripted dialogs.
 * The usual path is to open the window for a cell, pick a soil class in Combo2, check the labels
 * or chart, then click Command4 for the first proposal or Command5 for the second. Further tests
 * cover units, reopening, layout, printing and opening from the database grid.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/file_io.h"
#include "base/ui/twips.h"
#include "calc/windaxel/ui/form51.h"
#include "charts/ui/vue_graphe.h"
#include "widgets/ui/grid_adapter.h"
#include "printing/ui/printer_choice.h"
#include "soildb/ui/form22.h"
#include "translation/french_tables.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
namespace fs = std::filesystem;

namespace {

// Pile type 1 ("Foré simple") with soil class 3 proposes Q2 and Q3 and the note of Q1; with
// class 9, Q4 and Q5.
constexpr int kClasseQ2Q3 = 2;
// Both constants are zero-based list indexes, one less than the class number: class 9 is index 8.
constexpr int kClasseQ4Q5 = 8;

}  // namespace

class Form51Test : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  // A test may reset this before cleanup() to see what the assistant does once its target grid is
  // gone.
  std::unique_ptr<QTableWidget> grid_;

  Session& s() { return Session::instance(); }
  // Carries out deletions posted by deleteLater(), so that a window closed by a click is really
  // gone before the next check or load.
  void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }
  // Column 4 of this grid receives the qs; pl is the text handed over as the cell's pl*.
  Form51* open(const QString& pl, int row = 3) { return Form51::load(grid_.get(), row, 4, pl); }
  // The buttons are found by object name, index included, as in "Command3(1)". findChild returns
  // null when no child has that name.
  QPushButton* reference(Form51* w, int i) { return w->findChild<QPushButton*>(QString("Command3(%1)").arg(i)); }

 private slots:
  // The folder comes first because the session is built on it, and the data files are in place
  // before any test loads the window.
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    s().Dossier_Langue = "Francais";
    gelva::testing::shipModuleFiles(*folder_, {"TypPieu.txt", "qs.txt"});
    grid_ = std::make_unique<QTableWidget>();
    GridAdapter::prepare(grid_.get(), 51, 6);
  }
  // Teardown runs against the order of init(): window, grid, session, and the folder last, so
  // nothing outlives what it was set up on.
  void cleanup() {
    s().unload("Form51");
    settle();
    grid_.reset();
    Session::reset();
    folder_.reset();
  }

  void proposalsOfAPileTypeAndASoilClass() {
    Form51* w = open("1000");
    QCOMPARE(w->windowTitle(), s().TabTXT(153));
    QCOMPARE(w->Frame1->title(), s().TabTXT(154));
    QCOMPARE(w->Combo1->count(), 11);
    QCOMPARE(w->Combo2->count(), 12);
    QCOMPARE(w->Combo2->itemText(9), s().TabTXT(813));
    w->Combo2->setCurrentIndex(kClasseQ2Q3);
    QCOMPARE(w->Check1[0]->text(), QString("Q2"));
    QVERIFY(w->Check1[0]->isChecked() && w->Check1[0]->isEnabled());
    QCOMPARE(w->Check1[1]->text(), QString("Q3"));
    QCOMPARE(w->Frame5->title(), QString("qs-Q2"));
    QCOMPARE(w->Frame6->title(), QString("qs-Q3"));
    QCOMPARE(w->Label1->text(), QString("60"));
    QCOMPARE(w->Label2->text(), QString("77"));
    // Only the first reference button shows, for the note of Q1. isVisible() is true only if the
    // parents are shown too, so this also proves that the window is on screen.
    for (int i = 1; i <= 7; ++i) QCOMPARE(reference(w, i)->isVisible(), i == 1);

    // The chart: the two curves and the marker at pl*, labelled for the legend.
    const charts::ModeleGraphe& g = w->MSChart1->modele();
    // The labels stand on columns 1, 3 and 5. The marker uses columns 4 and 5: pl* 1000 in row 1
    // and its qs, 60 within a thousandth, in row 2.
    QCOMPARE(g.titre.texte, s().TabTXT(816).toStdString());
    QCOMPARE(g.etiquetteColonne(1), std::string("Q2"));
    QCOMPARE(g.etiquetteColonne(3), std::string("Q3"));
    QCOMPARE(g.etiquetteColonne(5), std::string("X"));
    QCOMPARE(g.valeur(50, 1), std::optional<double>(80));
    QCOMPARE(g.valeur(1, 4), std::optional<double>(1000));
    QVERIFY(qAbs(*g.valeur(2, 5) - 60) < 1e-3);

    // Unticking box 1 leaves its qs as it was shown but takes its curve off the chart.
    w->Check1[0]->click();
    // g refers to the chart's own model, so it shows the change without being fetched again.
    QCOMPARE(g.etiquetteColonne(1), std::string("."));
    QCOMPARE(g.valeur(50, 0), std::optional<double>(0));

    // Another pile type starts again from its own proposals: Q1 alone, box 1 ticked again.
    w->Combo1->setCurrentIndex(3);
    // The soil class is not touched here; the new pile type alone replaces the proposals. With no
    // second one, box 2 is disabled and blank and its qs reads "***".
    QVERIFY(w->Check1[0]->isChecked());
    QCOMPARE(w->Check1[0]->text(), QString("Q1"));
    QVERIFY(!w->Check1[1]->isEnabled() && !w->Check1[1]->isChecked());
    QCOMPARE(w->Check1[1]->text(), QString());
    QCOMPARE(w->Frame6->title(), QString());
    QCOMPARE(w->Label1->text(), QString("36"));
    QCOMPARE(w->Label2->text(), QString("***"));
    for (int i = 1; i <= 7; ++i) QVERIFY(!reference(w, i)->isVisible());
  }

  // The upper bound 5000 still gives values while 5000.1 does not; at 200 there is already none. A
  // number followed by text counts by its leading part, so "2000kPa" gives the values for 2000.
  void qsAtTheBoundsOfPl_data() {
    QTest::addColumn<QString>("pl");
    QTest::addColumn<QString>("q4");
    QTest::addColumn<QString>("q5");
    QTest::newRow("5000") << "5000" << "160" << "259";
    QTest::newRow("200") << "200" << "***" << "***";
    QTest::newRow("199.9") << "199.9" << "***" << "***";
    QTest::newRow("5000.1") << "5000.1" << "***" << "***";
    QTest::newRow("not a number") << "abc" << "***" << "***";
    QTest::newRow("2000 with text after") << "2000kPa" << "142" << "166";
  }
  void qsAtTheBoundsOfPl() {
    QFETCH(QString, pl);
    QFETCH(QString, q4);
    QFETCH(QString, q5);
    Form51* w = open("1000");
    w->Combo2->setCurrentIndex(kClasseQ4Q5);
    w->Text1->setText(pl);
    QCOMPARE(w->Label1->text(), q4);
    QCOMPARE(w->Label2->text(), q5);
    // Without a qs there is no point to mark, so the marker's column loses its label.
    QCOMPARE(w->MSChart1->modele().etiquetteColonne(5), q4 == "***" ? std::string() : std::string("X"));
  }

  void transferWritesTheCellOrRefuses_data() {
    QTest::addColumn<QString>("pl");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QString>("written");  // empty: refused with text 812, the assistant open
    QTest::newRow("Q3 at 1000") << "1000" << true << "77";
    QTest::newRow("Q2 at 1000") << " 1000 " << false << "60";
    QTest::newRow("pl* 200") << "200" << true << "";
    // The value 201 lies just above the lower bound, yet the transfer is refused because the qs
    // itself is too small.
    QTest::newRow("qs below 0.5 kPa") << "201" << false << "";
  }
  void transferWritesTheCellOrRefuses() {
    QFETCH(QString, pl);
    QFETCH(bool, second);
    QFETCH(QString, written);
    GridAdapter(grid_.get()).setTextMatrix(3, 4, "old");
    Form51* w = open(pl);
    w->Combo2->setCurrentIndex(kClasseQ2Q3);
    // Command4 transfers the first proposal and Command5 the second: at 1000 that is 60 for Q2 and
    // 77 for Q3.
    QTest::mouseClick(second ? w->Command5 : w->Command4, Qt::LeftButton);
    settle();
    if (written.isEmpty()) {
      QCOMPARE(cell(grid_.get(), 3, 4), QString("old"));
      QVERIFY(Form51::loaded());
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QCOMPARE(dialogs_->messages[0].text, s().TabTXT(812));
      QCOMPARE(dialogs_->messages[0].title, s().messageTitle());
    } else {
      QCOMPARE(cell(grid_.get(), 3, 4), written);
      QCOMPARE(GridAdapter(grid_.get()).Col(), 4);
      QVERIFY(!Form51::loaded());
      QVERIFY(dialogs_->messages.empty());
    }
  }

  // In a project in MN and MPa the assistant still works in kPa: the cell's pl* of 1 MPa is
  // shown as 1000 kPa, and the qs chosen, 60 kPa, is written back as 0.06 MPa.
  void aProjectInMegaPascalsTransfersInItsUnit() {
    // The unit is set before the window loads, since the pl* passed to load is converted for
    // display.
    s().projet.Unites_Projet = 1;
    Form51* w = open("1");
    QCOMPARE(w->Text1->text(), QString("1000"));
    w->Combo2->setCurrentIndex(kClasseQ2Q3);
    QCOMPARE(w->Label1->text(), QString("60"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    settle();
    QCOMPARE(cell(grid_.get(), 3, 4), QString("0.06"));
  }

  void referenceNotes() {
    Form51* w = open("1000");
    // Text 805 is left out of the run because it is the title shared by all seven notes.
    const int notes[] = {804, 806, 807, 808, 809, 810, 811};
    for (int i = 1; i <= 7; ++i) {
      // The handler is called directly, so each note is reached without choosing the pile type and
      // soil class that show its button.
      w->Command3_Click(i);
      QCOMPARE(dialogs_->messages.back().text, s().TabTXT(notes[i - 1]));
      QCOMPARE(dialogs_->messages.back().title, s().TabTXT(805));
      QCOMPARE(dialogs_->messages.back().icon, MsgIcon::Information);
    }
  }

  void reopenedForAnotherCellWritesThere() {
    auto base = std::make_unique<QTableWidget>();
    GridAdapter::prepare(base.get(), 51, 12);
    Form51* w = Form51::load(base.get(), 5, 11, "2000");
    w->Combo2->setCurrentIndex(kClasseQ2Q3);
    QCOMPARE(w->Label1->text(), QString("80"));
    QCOMPARE(open("1000", 7), w);  // the same window, its lists as they were
    QCOMPARE(w->Combo2->currentIndex(), kClasseQ2Q3);
    QCOMPARE(w->Text1->text(), QString("1000"));
    // The qs follows the new pl* with no new choice of class: 80 at 2000 becomes 60 at 1000.
    QCOMPARE(w->Label1->text(), QString("60"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    settle();
    QCOMPARE(cell(grid_.get(), 7, 4), QString("60"));
    QCOMPARE(cell(base.get(), 5, 11), QString());

    // The grid closed meanwhile: said, nothing is written anywhere, the assistant stays.
    w = open("1000");
    // The transfer closed the earlier window, so this is a new one and the class has to be chosen
    // again.
    w->Combo2->setCurrentIndex(kClasseQ2Q3);
    grid_.reset();
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    settle();
    QCOMPARE(dialogs_->messages.back().text, s().TabERR(msg::kCibleFermee));
    QCOMPARE(Form51::loaded(), w);
    QCOMPARE(cell(base.get(), 5, 11), QString());
  }

  void layoutFollowsTheWindowSize() {
    Form51* w = open("1000");
    w->resize(900, 600);
    // The expected positions are worked out in twips and turned into pixels last, so only the
    // final result is rounded.
    const double W = twips::fromPixels(900), H = twips::fromPixels(600);
    QCOMPARE(w->Frame3->x() + w->Frame3->width(), twips::px(0.97 * W));
    QCOMPARE(w->Command1->y(), twips::px(H - 900));
    QCOMPARE(w->Command2->x(), twips::px(3 * W / 5));
    QCOMPARE(w->MSChart1->height(), twips::px(H - 2500));
    QVERIFY(w->Command4->x() > w->Frame5->x() + w->Frame5->width());
    QVERIFY(w->Command4->x() + w->Command4->width() <= w->width());
    // The four frames must keep their order from top to bottom, 3, 4, 5, 6, at this size.
    QVERIFY(w->Frame6->y() > w->Frame5->y() && w->Frame5->y() > w->Frame4->y() && w->Frame4->y() > w->Frame3->y());
  }

  void printsThePageIntoAPdfWithoutAPrinter() {
    Form51* w = open("1000");
    // Replacing the check makes the result independent of the printers on the machine running the
    // test.
    s().Choix_Imprimante().printersInstalled = [] { return false; };
    const fs::path pdf = folder_->root() / "qs.pdf";
    // The file name must be queued before the click, because the dialog that asks for it is
    // answered from this list.
    dialogs_->files.push_back(QString::fromStdString(pdf.string()));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QVERIFY(fs::exists(pdf) && fs::file_size(pdf) > 0);
    QVERIFY(Form51::loaded());
  }

  void theDatabaseGridOpensItThroughItsPlug() {
    MDIForm1* main = createMainWindow();
    auto base = std::make_unique<QTableWidget>();
    GridAdapter::prepare(base.get(), 51, 12);
    GridAdapter(base.get()).setTextMatrix(2, 6, " 1000 ");
    // Only the grid and the row are given: pl* is read from column 6, without its surrounding
    // spaces, and the qs goes to column 11 of the same row.
    ouvreAssistantQs(base.get(), 2);
    Form51* w = Form51::loaded();
    QVERIFY(w);
    QCOMPARE(w->Text1->text(), QString("1000"));
    w->Combo2->setCurrentIndex(kClasseQ2Q3);
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    settle();
    QCOMPARE(cell(base.get(), 2, 11), QString("77"));
    delete main;
  }
};

QTEST_MAIN(Form51Test)
#include "form51_uitest.moc"
