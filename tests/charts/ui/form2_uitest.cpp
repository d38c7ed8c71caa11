/*
 * Drives the curve colour dialog through its real buttons and checks three places that must agree:
 * the dialog's boxes, the session's colour table and the colour file in a scratch program folder.
 * Tests set the table through the session, open the dialog, queue answers for the colour dialog,
 * click, wait for the window to unload, then compare. Command1 commits to the file and the table,
 * while Command2 puts the table back as it was on opening. A fresh session and folder surround
 * each test, so no colour file exists unless the test produces one.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <filesystem>

#include "app/scratch_program_folder.h"
#include "charts/ui/etat_graphes.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/file_io.h"
#include "charts/ui/form2.h"
#include "translation/language_files.h"
#include "translation/french_tables.h"

using namespace gelva;
namespace fs = std::filesystem;

class Form2Test : public QObject {
  Q_OBJECT

  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  // Owned by the session once init hands it over. It stays usable until the session is reset or
  // given other dialogs.
  ScriptedDialogs* dialogs_ = nullptr;

  Session& s() { return Session::instance(); }
  fs::path colourFile() { return folder_->program() / "couleurs.dat"; }
  QPushButton* button(Form2* f, const QString& name) { return f->findChild<QPushButton*>(name); }
  void closed() { QTRY_VERIFY(!s().isLoaded("Form2")); }

 private slots:
  // Qt Test runs this before each test slot. The reset comes before the folder, language and
  // dialogs are set, since these belong to the new session.
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    Session::reset();
    s().setProgramFolder(folder_->program());
    s().setLanguage(gelva::testing::frenchTables());
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs_ = dialogs.get();
    s().setDialogs(std::move(dialogs));
  }

  // The session goes first, while its program folder still exists on disk.
  void cleanup() {
    Session::reset();
    folder_.reset();
  }

  void writesTheWholeTableOnValidation() {
    for (int k = 1; k <= 50; ++k) s().graphes().Couleurs_Courbes[k] = k * 1000 + 0.4;  // boxes keep whole colours
    // Entries from 51 on have no box, so they keep their fraction: entry 51 is 51.5, whereas entry
    // 7, set to 7000.4, is cut to 7000 by its box.
    for (int k = 51; k <= 500; ++k) s().graphes().Couleurs_Courbes[k] = k + 0.5;
    Form2* f = Form2::ouvre();
    QCOMPARE(f->windowTitle(), QString("Choix des couleurs des courbes"));
    QCOMPARE(f->findChild<QLineEdit*>("Text1")->text(), QString("51"));
    QCOMPARE(f->couleurBoite(7), 7000u);
    QTest::mouseClick(button(f, "Command1"), Qt::LeftButton);
    closed();
    FileError error;
    const auto golden = readFileBytes(fs::path(GELVA_FIXTURES) / "charts/couleurs.dat", &error);
    // The two fallback texts differ on purpose: if both files were missing, the comparison would
    // still fail.
    QCOMPARE(readFileBytes(colourFile(), &error).value_or("<absent>"), golden.value_or("<no golden file>"));
    QCOMPARE(readCurveColours(colourFile())[7], 7000.0);
    QCOMPARE(s().graphes().Couleurs_Courbes[7], 7000.0);
  }

  void boxesAndRandomColoursAreUndoneByAnnuler() {
    for (int k = 1; k <= 500; ++k) s().graphes().Couleurs_Courbes[k] = 0;
    const CouleursCourbes before = s().graphes().Couleurs_Courbes;
    Form2* f = Form2::ouvre();
    QCOMPARE(f->couleurBoite(1), 0u);  // no colour file: black boxes
    dialogs_->colours.push_back(QColor(255, 0, 0));
    QTest::mouseClick(button(f, "Picture1_7"), Qt::LeftButton);
    // Red sits in the low byte, so QColor(255, 0, 0) becomes 255.
    QCOMPARE(f->couleurBoite(7), 255u);
    // A box pick stays in the dialog until validation; the table still holds its old value.
    QCOMPARE(s().graphes().Couleurs_Courbes[7], 0.0);
    // Cancelling the colour dialog keeps the box.
    QTest::mouseClick(button(f, "Picture1_7"), Qt::LeftButton);
    // The first click used up the one queued colour, so this second request got no answer.
    QCOMPARE(f->couleurBoite(7), 255u);
    QTest::mouseClick(button(f, "Command3"), Qt::LeftButton);
    QVERIFY(s().graphes().Couleurs_Courbes[200] != 0);
    QTest::mouseClick(button(f, "Command2"), Qt::LeftButton);
    closed();
    QCOMPARE(s().graphes().Couleurs_Courbes, before);
    QVERIFY(!fs::exists(colourFile()));
  }

  void randomColoursReadBackFromTheFile() {
    Form2* f = Form2::ouvre();
    QTest::mouseClick(button(f, "Command3"), Qt::LeftButton);
    QTest::mouseClick(button(f, "Command1"), Qt::LeftButton);
    closed();
    const CouleursCourbes read = readCurveColours(colourFile());
    int fractions = 0;
    for (int k = 1; k <= 500; ++k) {
      // The same colours (the file keeps 15 significant digits of the fractions).
      QCOMPARE(colourOfEntry(read[k]), colourOfEntry(s().graphes().Couleurs_Courbes[k]));
      // A 24-bit colour takes up to eight digits before the point, as in 16777215. Fifteen
      // significant digits then leave seven decimals, well within the tolerance.
      QVERIFY(std::fabs(read[k] - s().graphes().Couleurs_Courbes[k]) < 1e-6);
      if (k <= 50) QCOMPARE(read[k], std::floor(read[k]));
      else if (read[k] != std::floor(read[k])) ++fractions;
    }
    // Of the 450 entries past the boxes, a few random ones may happen to be whole, hence a
    // threshold rather than an exact count.
    QVERIFY(fractions > 400);
  }

  void chosenCurveFrom51To500() {
    Form2* f = Form2::ouvre();
    auto* scroll = f->findChild<QScrollBar*>("HScroll1");
    QCOMPARE(scroll->minimum(), 51);
    QCOMPARE(scroll->maximum(), 500);
    QCOMPARE(scroll->pageStep(), 10);
    scroll->setValue(120);
    QCOMPARE(f->findChild<QLineEdit*>("Text1")->text(), QString("120"));
    dialogs_->colours.push_back(QColor(0, 0, 255));
    QTest::mouseClick(button(f, "Picture2"), Qt::LeftButton);
    // Unlike the boxes, this pick reaches the table at once, which is why cancelling has to
    // restore it. Blue is the high byte: 0xFF0000.
    QCOMPARE(s().graphes().Couleurs_Courbes[120], double(0xFF0000));
    QCOMPARE(f->couleurChoisie(), 0xFF0000u);
    QTest::mouseClick(button(f, "Command2"), Qt::LeftButton);
    closed();
    QCOMPARE(s().graphes().Couleurs_Courbes[120], 0.0);
  }

  void anUnwritableFileIsReportedAndTheDialogStays() {
    // A folder stands where the file should go: the write fails whatever the user's rights.
    fs::create_directories(colourFile());
    Form2* f = Form2::ouvre();
    dialogs_->colours.push_back(QColor(255, 0, 0));
    QTest::mouseClick(button(f, "Picture1_3"), Qt::LeftButton);
    QTest::mouseClick(button(f, "Command1"), Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QCOMPARE(dialogs_->messages[0].icon, MsgIcon::Critical);
    QVERIFY(s().isLoaded("Form2"));
    QCOMPARE(f->couleurBoite(3), 255u);
    // The failed write leaves the table untouched while box 3 keeps the pick, so the user can
    // retry or cancel.
    QCOMPARE(s().graphes().Couleurs_Courbes[3], 0.0);
    QVERIFY(fs::is_directory(colourFile()));
    QTest::mouseClick(button(f, "Command2"), Qt::LeftButton);
    closed();
  }
};

QTEST_MAIN(Form2Test)
#include "form2_uitest.moc"
