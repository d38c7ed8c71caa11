/*
 * Drives the working-folder dialog through one cancelled and one accepted choice, against a
 * scratch program folder. The session is reset and pointed at that folder before the dialog is
 * first loaded. Both passes choose the same folder, so the differing outcomes come from the button
 * clicked. The checks cover the process's current folder, the bytes of langue.dat and the
 * session's settings.
 */
#include <QDir>
#include <QPushButton>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "frame/settings_file.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "frame/ui/working_folder_dialog.h"

using namespace gelva;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

class WorkingFolderDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void okRecordsTheFolderAndCancelChangesNothing() {
    ScratchProgramFolder folder;
    fs::create_directories(folder.root() / "travail");
    // "/ancien" is the eighth line. The literal is split after \xE7 because the following "a" is a
    // hex digit and would be absorbed into the escape.
    folder.write("langue.dat", "v\r\n 2 \r\nFran\xE7" "ais\r\nEnglish\r\n\r\n\r\n\r\n/ancien\r\n");
    Session::reset();
    Session& s = Session::instance();
    s.setProgramFolder(folder.program());
    s.setDialogs(std::make_unique<ScriptedDialogs>());
    const QString chosen = QString::fromStdString((folder.root() / "travail").string());

    // Cancel after browsing: nothing changes.
    const fs::path before = fs::current_path();
    RepDefaut* dialog = RepDefaut::load();
    dialog->choose(chosen);
    QTest::mouseClick(dialog->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
    QCOMPARE(fs::current_path(), before);
    QVERIFY(ScratchProgramFolder::read(folder.program() / "langue.dat").find("/ancien") != std::string::npos);
    QVERIFY(!s.isLoaded(QString::fromUtf8("Rep_Défaut")));

    // OK: the folder becomes current and line 8 changes alone.
    dialog = RepDefaut::load();
    dialog->choose(chosen);
    QCOMPARE(dialog->chosenFolder(), chosen);
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(fs::current_path().string()), chosen);
    // Comparing whole contents also proves that the blanks around 2, the \xE7 byte and the CRLF
    // endings survive the rewrite.
    QCOMPARE(ScratchProgramFolder::read(folder.program() / "langue.dat"),
             "v\r\n 2 \r\nFran\xE7" "ais\r\nEnglish\r\n\r\n\r\n\r\n" + chosen.toStdString() + "\r\n");
    QCOMPARE(s.settings.Repertoire_Travail, chosen.toStdString());
    // No event loop runs in this test, so deletions posted with deleteLater are delivered here
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

QTEST_MAIN(WorkingFolderDialogTest)
#include "working_folder_dialog_uitest.moc"
