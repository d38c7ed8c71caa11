/*
 * Drives the window that lists the result files of a folder, gathers chosen ones in a second list
 * and deletes them. Qt Test calls init before a test slot and cleanup after it, so a test starts
 * with a new scratch folder, a new session and a newly loaded window. The tests press buttons by
 * object name, then compare the two lists, the files on disk and the messages kept by the scripted
 * dialogs. File1 shows bare names, List2 full paths.
 */
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/file_io.h"
#include "modules/ui/form24.h"
#include "translation/french_tables.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
namespace fs = std::filesystem;

class Form24Test : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  // Valid from init to cleanup only: cleanup unloads the window and leaves this pointer as it was.
  Form24* form_ = nullptr;

  // The cast is unchecked: it relies on the session made in init holding scripted dialogs.
  ScriptedDialogs& dialogs() { return static_cast<ScriptedDialogs&>(Session::instance().dialogs()); }
  fs::path results() const { return folder_->root() / "resultats"; }
  QListWidget* list(const char* name) { return form_->findChild<QListWidget*>(name); }
  QStringList texts(const char* name) {
    QStringList out;
    for (int i = 0; i < list(name)->count(); ++i) out << list(name)->item(i)->text();
    return out;
  }
  QString path(const char* name) { return QString::fromStdString((results() / name).string()); }
  void click(const char* name) { form_->findChild<QPushButton*>(name)->click(); }
  // The handler is called directly because setting an index that is already current emits no
  // change signal.
  void chooseKind(int k) {
    form_->findChild<QComboBox*>("Combo1")->setCurrentIndex(k);
    form_->Combo1_Click();
  }
  void selectFile(const char* listName, int row) { list(listName)->setCurrentRow(row); }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    gelva::testing::freshSession(*folder_);
    fs::create_directories(results() / "sous");
    for (const char* name : {"p.Hli", "p.H01", "p.Ali", "notes.txt"}) QVERIFY(!writeFileBytes(results() / name, "x"));
    // The window lists the results of the project open: here p, saved in that folder.
    Session::instance().projet.setPath((results() / "p.gvx").string());
    form_ = Form24::load();
    form_->Dir1_Change(QString::fromStdString(results().string()));
  }

  // The order matters: deferred deletions wait for an event loop, so they are delivered by hand,
  // and the window goes before the session and folder it works on.
  void cleanup() {
    Session::instance().unload("Form24");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Session::reset();
    folder_.reset();
  }

  void listsTheKindChosenAndTheMountedVolumes() {
    Session& s = Session::instance();
    QCOMPARE(form_->windowTitle(), s.TabTXT(36));
    QCOMPARE(form_->findChild<QLabel*>("Label3")->text(), s.TabTXT(38));
    auto* kinds = form_->findChild<QComboBox*>("Combo1");
    QCOMPARE(kinds->count(), 9);
    QCOMPARE(kinds->itemText(0), s.TabTXT(624) + " (*.?li *.?01 *.?02 *.?03 *.?04)");
    QCOMPARE(kinds->itemText(5), s.TabTXT(625) + "(*.Eli *.E01 *.E02)");
    QCOMPARE(kinds->currentIndex(), 0);
    // notes.txt has no result extension and sous is a folder, so three names remain, in name
    // order.
    QCOMPARE(texts("File1"), (QStringList{"p.Ali", "p.H01", "p.Hli"}));
    chooseKind(8);
    QCOMPARE(texts("File1"), (QStringList{"p.H01", "p.Hli"}));
    auto* drives = form_->findChild<QComboBox*>("Drive1");
    QVERIFY(drives->findText("/") >= 0);
    // Browsing into a folder without result files.
    form_->Dir1_Change(QString::fromStdString((results() / "sous").string()));
    QVERIFY(texts("File1").isEmpty());
    click("Command2");
    QVERIFY(texts("List2").isEmpty());
  }

  void gatheringButtons() {
    chooseKind(8);
    click("Command2");  // >>>
    QCOMPARE(texts("List2"), (QStringList{path("p.H01"), path("p.Hli")}));
    // Row 1 of File1 is p.Hli, since p.H01 sorts before it.
    selectFile("File1", 1);
    click("Command3");  // > adds even what is listed already
    click("Command3");
    QCOMPARE(texts("List2"), (QStringList{path("p.H01"), path("p.Hli"), path("p.Hli"), path("p.Hli")}));
    click("Command2");  // empties first
    QCOMPARE(texts("List2").size(), 2);
    selectFile("List2", 0);
    click("Command4");  // <
    QCOMPARE(texts("List2"), QStringList{path("p.Hli")});
    click("Command5");  // <<<
    QVERIFY(texts("List2").isEmpty());
  }

  void deletionRefreshesEmptiesAndNamesWhatStayed() {
    Session& s = Session::instance();
    click("Command2");
    selectFile("File1", 1);
    // Kind 0 gathered three files, so the list now holds four entries, p.H01 twice.
    click("Command3");  // p.H01 twice: its second deletion is no failure
    // p.Hli turns into something that cannot be deleted before the deletion runs.
    fs::remove(results() / "p.Hli");
    fs::create_directory(results() / "p.Hli");
    QVERIFY(!writeFileBytes(results() / "p.Hli" / "dedans", "x"));
    click("Command6");
    QVERIFY(!fs::exists(results() / "p.Ali"));
    QVERIFY(!fs::exists(results() / "p.H01"));
    QVERIFY(texts("List2").isEmpty());
    // p.Hli still fits the pattern by name but is now a folder, which the list leaves out.
    QVERIFY(texts("File1").isEmpty());
    QCOMPARE(dialogs().messages.size(), size_t(1));
    QCOMPARE(dialogs().messages[0].text, s.TabERR(msg::kFichiersNonSupprimes) + "\n" + path("p.Hli"));

    // An empty list only refreshes the file list.
    QVERIFY(!writeFileBytes(results() / "p.G02", "x"));
    click("Command6");
    QCOMPARE(texts("File1"), QStringList{"p.G02"});
    // Still the one message of the first deletion: the empty one added none.
    QCOMPARE(dialogs().messages.size(), size_t(1));
    click("Command1");
    QVERIFY(!s.isLoaded("Form24"));
  }
};

// The test class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(Form24Test)
#include "form24_uitest.moc"
