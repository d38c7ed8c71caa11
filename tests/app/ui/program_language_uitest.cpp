/*
 * Runs the program's start-up once per language case and checks that menus, tool tips, message box
 * buttons and the file dialog all speak the same language. Each case builds its own program folder
 * with language files and a settings file, resets the shared session, then goes through the start
 * window to the main window. The real modal dialogs are read and dismissed by handlers armed
 * before the calls that open them.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/application.h"
#include "frame/ui/main_window.h"
#include "app/ui/modal_watch.h"
#include "frame/ui/session.h"
#include "app/ui/start_window.h"

using namespace gelva;
using gelva::testing::ScratchProgramFolder;

using gelva::testing::whenModalShows;

namespace {

// Takes a copy because remove() edits in place: "&Oui" becomes "Oui". Every ampersand goes, a
// doubled one included.
QString withoutMnemonic(QString text) { return text.remove('&'); }

}  // namespace

// The language recorded in the settings file is the run's language, Qt's own texts included:
// the real message box and file dialog of the dialog services, not scripted ones, are checked.
class ProgramLanguageTest : public QObject {
  Q_OBJECT
 private slots:
  void recordedLanguageSpeaksThroughout() {
    struct Case {
      const char* name;
      const char* recorded;  // line 2 of the settings file
      bool englishShipped;
      const char* fileMenu;
      const char* openProject;
      const char* moduleTip;
      QStringList buttons;  // Yes, No, Cancel
      const char* fileName;  // the file dialog's label
    } cases[] = {
        {"French", " 1 ", true, "&Fichier", "&Ouvrir un projet...", "Appel du Module CALVORIN",
         {"Oui", "Non", "Annuler"}, "Nom de fichier :"},
        {"English", " 2 ", true, "&File", "&Open a project...", "Open the CALVORIN Module", {"Yes", "No", "Cancel"},
         "File name:"},
        {"English without its files", " 2 ", false, "&Fichier", "&Ouvrir un projet...", "Appel du Module CALVORIN",
         {"Oui", "Non", "Annuler"}, "Nom de fichier :"},
    };
    for (const auto& c : cases) {
      ScratchProgramFolder folder;
      std::vector<const char*> files = {"Francais.txt", "FrancaisERR.txt"};
      // With English recorded but its files absent, the third case expects the French texts.
      if (c.englishShipped) files.insert(files.end(), {"Anglais.txt", "AnglaisERR.txt"});
      std::filesystem::create_directories(folder.program() / "langues");
      for (const char* name : files)
        std::filesystem::copy_file(std::filesystem::path(GELVA_DATA_DIR) / "langues" / name,
                                   folder.program() / "langues" / name);
      // The literal is split after \xE7 because the "a" of "ais" would otherwise be read as
      // another hex digit of the escape.
      folder.write("langue.dat",
                   std::string("v\r\n") + c.recorded + "\r\nFran\xE7" "ais\r\nEnglish\r\n\r\n\r\n\r\n\r\n");
      // The session is shared by all cases, so it is reset before it is given this case's folder
      // and before the program starts.
      Session::reset();
      Session::instance().setProgramFolder(folder.program());

      FrmAcceuil* start = startProgram();
      QTest::mouseClick(start->findChild<QPushButton*>("Command1"), Qt::LeftButton);
      auto* main = qobject_cast<MDIForm1*>(Session::instance().mainWindow.data());
      QVERIFY2(main, c.name);
      QCOMPARE(main->menu("Fichier")->title(), QString(c.fileMenu));
      QCOMPARE(main->action("Ouvrir_Projet")->text(), QString(c.openProject));
      QCOMPARE(main->toolbar2()->actions().at(0)->toolTip(), QString(c.moduleTip));

      QStringList shown;
      // Armed before message() is called, since that call returns only once the box has been
      // answered.
      whenModalShows([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Another kind of modal is closed so the run can go on; `shown` then stays empty and the
        // comparison below fails.
        if (!box) {
          modal->close();
          return;
        }
        // Asked for by role, so the order on screen doesn't matter; a missing button adds an empty
        // text and keeps the others in place.
        for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
          shown << (box->button(b) ? withoutMnemonic(box->button(b)->text()) : QString());
        box->button(QMessageBox::No)->click();
      });
      const MsgAnswer answer = Session::instance().dialogs().message(
          main, Session::instance().TabERR(157), Session::instance().messageTitle(), MsgButtons::YesNoCancel,
          MsgIcon::Question);
      QCOMPARE(answer, MsgAnswer::No);
      QCOMPARE(shown, c.buttons);

      QString fileNameLabel;
      whenModalShows([&fileNameLabel](QWidget* modal) {
        // The label is a child of Qt's own file dialog; if it isn't found, the text stays empty
        // and the comparison fails.
        if (auto* label = modal->findChild<QLabel*>("fileNameLabel")) fileNameLabel = label->text();
        modal->close();
      });
      // Closing the dialog chooses no file, so saveFile() must give an empty result.
      QVERIFY(!Session::instance().dialogs().saveFile(main, "t", "Projet GELVA (*.gvx)|*.gvx", folder.root().c_str()));
      QCOMPARE(withoutMnemonic(fileNameLabel), QString(c.fileName));
      delete main;  // not closed: closing asks whether to save
    }
  }
};

QTEST_MAIN(ProgramLanguageTest)
#include "program_language_uitest.moc"
