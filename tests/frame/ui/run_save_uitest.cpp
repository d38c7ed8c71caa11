/*
 * Drives the calculation buttons of four modules in a started main window, against a project file
 * that was saved whole and then altered on disk. The test writes that file, reopens it through
 * ProjectCommands so that the reading marks the project as partly read, then clicks each button
 * with "No" scripted as the answer. The recorded messages show whether the question came up, and
 * the file's bytes and the folder's entries show whether anything was written. Project, windows
 * and language folder all live in the one Session instance, which is why it is set up and reset
 * around each test.
 */
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/text_reader.h"
#include "base/windows1252.h"
#include "calc/calvorin/exemple_calvorin.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/calvorin/ui/form3.h"
#include "calc/sartovine/section_sartovine.h"
#include "calc/sartovine/ui/form21.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/tarvelo/tarvelo_essais.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "calc/windaxel/section_windaxel.h"
#include "calc/windaxel/ui/form49.h"
#include "project/projet_fichier.h"

using namespace gelva;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

// A project read only in part (a block of a module GELVA does not read yet): every calculation
// asks before its save, and "Non" leaves the project file and every other file as they were.
class RunSaveTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  // Not deleted here; each init replaces the pointer with the dialogs of the new session.
  ScriptedDialogs* dialogs_ = nullptr;
  // Owned by the test: cleanup deletes it.
  MDIForm1* main_ = nullptr;

  // An empty name gives the folder itself, which is how the test lists it and passes it to
  // openProject.
  fs::path file(const std::string& name) const { return folder_->root() / "p" / name; }
  Projet& projet() { return Session::instance().projet; }

  // The four modules' data saved, then a DORIMA block slipped in that no reader takes.
  void writePartlyReadableProject() {
    Projet& p = projet();
    p.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)->donnees() = gelva::testing::exempleCalvorin();
    p.sectionAs<tarvelo::SectionTarvelo>(ModuleId::Tarvelo)->donnees() = tarvelo::essais::calculZd().donnees;
    TextReader wdx(decodeFileText(ScratchProgramFolder::read(fs::path(GELVA_FIXTURES) / "calc/windaxel/bloc_complet.wdx")));
    windaxel::DonneesWindaxel& pieu = p.sectionAs<windaxel::SectionWindaxel>(ModuleId::Windaxel)->donnees();
    QVERIFY(!windaxel::Lit_Windaxel(wdx, pieu));
    pieu.Couches[1].Pl = "1.8";  // every value a calculation needs
    pieu.Couches[2].Kp = "1.4";
    sartovine::DonneesSartovine& poutre = p.sectionAs<sartovine::SectionSartovine>(ModuleId::Sartovine)->donnees();
    poutre.Titre_Sartovine = "Longrine";
    // Rows are filled from index 1, not 0: this count of 1 goes with Couches[1], and the two
    // counts below go with row 1 of their grids.
    poutre.Nb_Couches_Sartovine = 1;
    poutre.Couches[1].col = {"", "-8", "20000", "0.3"};
    poutre.Donnee_Generale_Sartovine = 4;
    poutre.Nb_Lignes_Grille2_Sartovine = 1;
    poutre.XP_Sartovine = poutre.YP_Sartovine = poutre.ZP_Sartovine = poutre.Theta_Sartovine = "0";
    poutre.DLY_Sartovine = "1";
    poutre.Grille_A_Sartovine[1] = {"", "10", "0.001", "4"};
    poutre.Nb_Charges_Trapezoidales_Sartovine = 1;
    poutre.Grille_D_Sartovine[1] = {"", "2", "10", "20"};
    p.setPath(file("Etude.gvx").string());
    QVERIFY(!Sauvegarde(p));
    std::string bytes = ScratchProgramFolder::read(file("Etude.gvx"));
    // The saved block is a header followed by 0, with CRLF line ends. The search must match it
    // exactly: on npos, replace would throw, hence the check first.
    const std::string absent = "DONNEES DORIMA\r\n0\r\n";
    QVERIFY(bytes.find(absent) != std::string::npos);
    bytes.replace(bytes.find(absent), absent.size(), "DONNEES DORIMA\r\n1\r\nBloc d'une version plus récente\r\n 7 \r\n");
    ScratchProgramFolder::writeAt(file("Etude.gvx"), bytes);
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    Session::instance().Dossier_Langue = "Francais";
    gelva::testing::shipModuleFiles(*folder_, {"cvrgrid1.txt", "cvrgrid2.txt", "cvrgrid5.txt", "tvqgrid1.txt",
                                               "wdxgrid1.txt", "szogrid1.txt", "szogrid2.txt", "szogrid3.txt",
                                               "szogrid4.txt", "szogrid5.txt", "szogrid6.txt"});
    fs::create_directories(folder_->root() / "p");
    main_ = gelva::testing::startedMainWindow();
  }

  void cleanup() {
    // The window goes first, while the session and the folder it worked with still exist.
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void noToThePartlyReadQuestionStopsEveryCalculation() {
    writePartlyReadableProject();
    const QString path = QString::fromStdString(file("Etude.gvx").string());
    // The project in memory was complete; only reading the altered file back sets partlyRead.
    QVERIFY(main_->findChild<ProjectCommands*>()->openProject(path, QString::fromStdString(file("").string())));
    QVERIFY(projet().partlyRead);
    // Taken after the opening, so that only what the calculations do can make a difference.
    const std::string before = ScratchProgramFolder::read(file("Etude.gvx"));

    struct Case {
      const char* module;
      // Called inside the loop, so each window is looked up only when its turn comes, and the
      // button is checked for null before the click.
      std::function<QPushButton*()> calculate;
    };
    const Case cases[] = {
        {"CALVORIN", [] { return Session::instance().windowAs<Form3>("Form3")->Command19; }},
        {"TARVELO", [] { return Session::instance().windowAs<tarvelo::FrmTarvelo>("frmTarvelo")->Command10; }},
        {"WINDAXEL", [] { return windaxel::Form49::loaded()->Command19; }},
        {"SARTOVINE", [] { return sartovine::Form21::loaded()->Command29; }},
    };
    for (const Case& c : cases) {
      dialogs_->messages.clear();
      // Assigned, not appended: an answer the previous module left unused cannot serve this one.
      dialogs_->answers = {MsgAnswer::No};
      QPushButton* button = c.calculate();
      QVERIFY2(button, c.module);
      button->click();
      // One Yes/No box among the messages is enough; others may come before or after it, and all
      // their texts go into the failure report.
      bool asked = false;
      for (const auto& m : dialogs_->messages) asked |= m.buttons == MsgButtons::YesNo;
      QStringList shown;
      for (const auto& m : dialogs_->messages) shown << m.text;
      QVERIFY2(asked, qPrintable(QString(c.module) + ": " + shown.join(" | ")));
      // The same bytes serve all four modules, so a change made by one would also show in the
      // next.
      QVERIFY2(ScratchProgramFolder::read(file("Etude.gvx")) == before, c.module);
      // Nothing else was written either: no input, data or result file (the lock of the project
      // open is no file of the run).
      for (const auto& entry : fs::directory_iterator(file("")))
        QVERIFY2(entry.path().extension() == ".gvx" || entry.path().extension() == ".gvb" ||
                     entry.path().extension() == ".lock",
                 (std::string(c.module) + ": " + entry.path().filename().string()).c_str());
    }
  }
};

QTEST_MAIN(RunSaveTest)
#include "run_save_uitest.moc"
