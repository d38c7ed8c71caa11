/*
 * Runs the start window against a scratch program folder and checks what it shows, what it writes
 * to langue.dat and when it opens the main window. Each test lets prepare() lay out the folder and
 * replace the session, then creates FrmAcceuil and calls Form_Load(), which reads the settings and
 * may press OK itself. The session is shared by the whole process, so prepare() has to come before
 * the window and before anything the test sets on the session.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "app/ui/application.h"
#include "app/ui/start_window.h"

using namespace gelva;
using gelva::testing::ScratchProgramFolder;

namespace {

// A program folder with the shipped French files and the given settings file.
void prepare(const ScratchProgramFolder& folder, const std::string& settings) {
  for (const char* name : {"Francais.txt", "FrancaisERR.txt"}) {
    std::filesystem::create_directories(folder.program() / "langues");
    // copy_file throws when the target exists, so prepare() can be called only once for a given
    // folder.
    std::filesystem::copy_file(std::filesystem::path(GELVA_DATA_DIR) / "langues" / name,
                               folder.program() / "langues" / name);
  }
  // Empty settings leave the folder without langue.dat, as on a first start.
  if (!settings.empty()) folder.write("langue.dat", settings);
  Session::reset();
  Session::instance().setProgramFolder(folder.program());
  Session::instance().setDialogs(std::make_unique<ScriptedDialogs>());
}

}  // namespace

class StartWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void preselectsTheRecordedLanguage() {
    struct Case {
      const char* name;
      std::string line2;
      int option;  // 0: none
    } cases[] = {
        {"blank, 2, blank", " 2 ", 2},
        {"empty line", "", 1},
        {"not a number", "abc", 1},
        {"unknown number", "7", 0},
        {"a language without a name", "3", 3},
    };
    // Text that is no number falls back to option 1, while a number without an option, such as 7,
    // selects none; selectedOption() is then empty and compares as 0.
    for (const auto& c : cases) {
      ScratchProgramFolder folder;
      // The literal is split after \xE7 because the "a" that follows is a hex digit and would be
      // taken into the escape. E7 is the single Windows-1252 byte of "ç".
      prepare(folder, "v\r\n" + c.line2 + "\r\nFran\xE7" "ais\r\nEnglish\r\n\r\n\r\n\r\n\r\n");
      FrmAcceuil w;
      w.Form_Load();
      QCOMPARE(w.selectedOption().value_or(0), c.option);
      QCOMPARE(w.option(1)->text(), QString::fromUtf8("Français"));
      // Languages 3 and 4 have no names: they are offered only when in force.
      for (int k : {3, 4}) QCOMPARE(w.option(k)->isHidden(), k != c.option);
      QCOMPARE(w.findChild<QPushButton*>("Command1")->text(), QString("OK"));
      QCOMPARE(Session::instance().TabTXT(6), QString("Quitter"));  // French loaded in every case
    }
  }

  void okRecordsTheChoiceAndOpensTheMainWindow() {
    ScratchProgramFolder folder;
    prepare(folder, "v\r\n 1 \r\nFran\xE7" "ais\r\nEnglish\r\n");
    FrmAcceuil* w = new FrmAcceuil;
    int opened = 0;
    w->openMainWindow = [&opened] { ++opened; };
    w->Form_Load();
    QVERIFY(w->isVisible());
    w->option(2)->setChecked(true);
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(opened, 1);
    const std::string written = ScratchProgramFolder::read(folder.program() / "langue.dat");
    const std::string expected = "v2.0.2 du 07/11/2005\r\n 2 \r\nFran\xE7" "ais\r\nEnglish\r\n\r\n\r\n\r\n" +
                                 std::filesystem::current_path().string() + "\r\n";
    QCOMPARE(written, expected);  // all eight lines, the short file's working folder filled in
    QVERIFY(!std::filesystem::exists(folder.program() / "test.txt"));
    // The cast holds because prepare() installed a ScriptedDialogs.
    auto* dialogs = static_cast<ScriptedDialogs*>(&Session::instance().dialogs());
    QVERIFY(dialogs->messages.empty());  // the decimal test passes with our number forms
    QCOMPARE(Session::instance().TabTXT(6), QString("Quitter"));  // this run keeps its texts
  }

  // Enter presses OK wherever the focus stands, and the focused control shows its frame.
  void enterPressesOk() {
    ScratchProgramFolder folder;
    prepare(folder, "v\r\n 1 \r\nFran\xE7" "ais\r\nEnglish\r\n");
    FrmAcceuil* w = new FrmAcceuil;
    int opened = 0;
    w->openMainWindow = [&opened] { ++opened; };
    w->Form_Load();
    w->activateWindow();
    // Activation is asynchronous, and there is no focus widget to check until the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* ok = w->findChild<QPushButton*>("Command1");
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ok));
    QStyleOptionButton shown;
    shown.initFrom(ok);
    QVERIFY(shown.state & QStyle::State_HasFocus);
    // Many styles draw the focus frame only when this state is set as well as State_HasFocus.
    QVERIFY(shown.state & QStyle::State_KeyboardFocusChange);

    w->option(2)->setFocus();
    QTest::keyClick(w->option(2), Qt::Key_Right);  // arrows move within the options
    // The arrow key may have moved the focus, so Enter goes to whichever option holds it now, not
    // to OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(opened, 1);
  }

  void unreadableLanguageAndUnwritableSettingsAreReported() {
    ScratchProgramFolder folder;
    prepare(folder, "v\r\n 1 \r\n");
    std::filesystem::remove_all(folder.program() / "langues");
    std::filesystem::remove(folder.program() / "langue.dat");
    std::filesystem::create_directory(folder.program() / "langue.dat");  // cannot be written over
    auto* dialogs = static_cast<ScriptedDialogs*>(&Session::instance().dialogs());
    FrmAcceuil* w = new FrmAcceuil;
    int opened = 0;
    w->openMainWindow = [&opened] { ++opened; };
    w->Form_Load();
    // Both French text files are gone, yet a single message is expected.
    QCOMPARE(dialogs->messages.size(), size_t(1));
    QVERIFY(dialogs->messages[0].text.contains("Francais.txt"));
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(dialogs->messages.size(), size_t(2));
    QVERIFY(dialogs->messages[1].text.contains("langue.dat"));
    QCOMPARE(opened, 1);  // the program opens all the same
  }

  void commandLinePressesOkItself() {
    struct Case {
      QStringList arguments;
      bool waits;
    } cases[] = {{{"/tmp/Essai quai.gvx"}, false}, {{"   "}, true}, {{}, true}};
    for (const auto& c : cases) {
      ScratchProgramFolder folder;
      prepare(folder, "");
      Session::instance().arguments = c.arguments;
      FrmAcceuil* w = new FrmAcceuil;
      int opened = 0;
      // Set before Form_Load(), which already calls it when a project is named on the command
      // line.
      w->openMainWindow = [&opened] { ++opened; };
      w->Form_Load();
      QCOMPARE(opened, c.waits ? 0 : 1);
      QCOMPARE(w->isVisible(), c.waits);
      // prepare() wrote no settings here, so the file exists only if OK was pressed.
      QVERIFY(std::filesystem::exists(folder.program() / "langue.dat") != c.waits);
      if (c.waits) delete w;
    }
  }

  // A project named relative to the folder the program is started in is still that project once
  // the start has entered the recorded working folder.
  void aRelativeProjectNameKeepsTheStartingFolder() {
    ScratchProgramFolder folder;
    std::filesystem::create_directories(folder.root() / "etudes" / "pont");
    std::filesystem::create_directories(folder.root() / "travail");
    prepare(folder, "v\r\n 1 \r\nFran\xE7" "ais\r\nEnglish\r\n\r\n\r\n\r\n" +
                        (folder.root() / "travail").string() + "\r\n");
    std::filesystem::current_path(folder.root() / "etudes");
    // Must run while "etudes" is the current folder, since the relative name is resolved against
    // it; Form_Load() then moves to "travail".
    prepareApplication({"pont/Pont sur l'Aa.gvx"});
    FrmAcceuil w;
    w.openMainWindow = [] {};
    w.Form_Load();
    QCOMPARE(std::filesystem::current_path(), folder.root() / "travail");
    QCOMPARE(Session::instance().commandLineProject(),
             QString::fromStdString((folder.root() / "etudes" / "pont" / "Pont sur l'Aa.gvx").string()));
    prepareApplication({"/un/chemin/entier.gvx"});  // a whole path is kept as it is
    QCOMPARE(Session::instance().commandLineProject(), QString("/un/chemin/entier.gvx"));
  }
};

// Supplies main() with a QApplication, which widgets need.
QTEST_MAIN(StartWindowTest)
#include "start_window_uitest.moc"
