/*
 * Builds a running copy of the program in a scratch folder, then drives it through menu entries,
 * grids, fields and buttons. The constructor prepares the folder, the session, the language and
 * the main window in that order, and the destructor undoes them. The study methods enter data in
 * the module windows, and the result methods build on them by saving the project, calculating and
 * returning the window that opens. All of them work on the one global Session, so two benches must
 * not live at once. Answers to file dialogs are queued before the command that asks for them.
 */
#pragma once
// The program as its user sees it: a program folder holding the files the program ships, the
// session in French or English, the main window at 1600 x 1000, a soil-layer database and the
// studies a user types and calculates (a WINDAXEL pile, a TARVELO footing, a CALVORIN soil mass
// run by the stand-in solver).
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "calc/calvorin/exemple_calvorin.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/calvorin/ui/calcul_calvorin.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "calc/windaxel/ui/form49.h"
#include "widgets/ui/grid_adapter.h"
#include "printing/ui/printer_choice.h"
#include "results/ui/form10.h"
#include "tools/ostrival/ui/form44.h"
#include "tools/ostrival/ui/frm_graphostrival.h"
#include "soildb/ui/database_links.h"
#include "translation/language_files.h"

namespace gelva::testing {

inline constexpr int kFrench = 1, kEnglish = 2;

// Every layer a module window asks about agrees with the database.
struct KeepTheRow : CoherenceQuestion {
  // Gives the same answer for any arguments and opens no window, so a test never stops on this
  // question.
  int choose(QWidget*, int, int, int) override { return 1; }
};

class ProgramBench {
 public:
  explicit ProgramBench(int language = kFrench) : folder_(std::make_unique<ScratchProgramFolder>()) {
    namespace fs = std::filesystem;
    // The copy must come before loadLanguage, which reads from the program folder, and it keeps a
    // test's writes away from the shared data directory.
    fs::copy(GELVA_DATA_DIR, folder_->program(), fs::copy_options::recursive);
    fs::create_directories(folder_->root() / "p");
    dialogs = freshSession(*folder_);
    Session& s = Session::instance();
    translation::LoadedLanguage loaded = translation::loadLanguage(folder_->program(), language);
    // The tables are moved out here; the next line reads only loaded.files, which the move leaves
    // intact.
    s.setLanguage(std::move(loaded.load.tables));
    s.Dossier_Langue = QString::fromStdString(loaded.files.Dossier_Langue);
    s.Repertoire_Application = QString::fromStdString(folder_->program().string()) + "/";
    s.soilDatabase().setCoherenceQuestion(std::make_unique<KeepTheRow>());
    // Reports no printer whatever the machine has, so results don't depend on where the test runs.
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    main = startedMainWindow();
    main->showNormal();
    main->resize(1600, 1000);
    // Delivers the pending show and resize events before a test touches the window.
    QCoreApplication::processEvents();
  }
  ~ProgramBench() {
    // The window goes while its session still exists; folder_, a member, is destroyed only after
    // this body ends.
    delete main;
    Session::reset();
  }
  ProgramBench(const ProgramBench&) = delete;
  ProgramBench& operator=(const ProgramBench&) = delete;

  MDIForm1* main = nullptr;
  ScriptedDialogs* dialogs = nullptr;

  Session& s() const { return Session::instance(); }
  ScratchProgramFolder& folder() const { return *folder_; }
  // Only builds the path and creates no file; an empty name gives the project folder itself.
  std::filesystem::path project(const std::string& name) const { return folder_->root() / "p" / name; }

  void saveAs(const std::string& name) const {
    // The path is queued first because the save command takes its file name from the scripted
    // dialogs.
    dialogs->files.push_back(QString::fromStdString(project(name).string()));
    main->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous();
  }

  template <typename W>
  W* show(const char* entry, const char* window) const {
    main->trigger(entry);
    return s().windowAs<W>(window);
  }

  void layers() const {
    soildb::BaseSols& b = s().projet.Base;
    const char* rows[][13] = {
        {"Argile limoneuse grise", "5000", "0.33", "4500", "0.66", "1.2", "0.02", "0.2", "1.5", "19", "40", "0.3", "12000"},
        {"Sable et graviers", "20000", "0.3", "18000", "0.33", "2.5", "0.005", "0.05", "1", "20", "80", "0.4", "40000"}};
    for (const auto& row : rows) {
      // The count is raised before use, so in an empty base the rows land at 1 and 2 and index 0
      // stays unused. A second call appends the same two layers again, at 3 and 4.
      const int i = ++b.Nb_Sols;
      b.Noms_Sols[static_cast<size_t>(i)] = row[0];
      for (size_t k = 1; k <= 12; ++k) b.Caract_Sols[k][static_cast<size_t>(i)] = row[k];
    }
  }

  // A bored pile of 0.6 m through both layers, loaded on the last case tab.
  windaxel::Form49* pile() const {
    auto* w = show<windaxel::Form49>("Afficher_WindAxel", "Form49");
    if (!w) return nullptr;
    GridAdapter g(w->Grid1);
    const char* rows[][5] = {{"Argile limoneuse grise", "-4", "1.2", "40", "1.1"},
                             {"Sable et graviers", "-15", "2.5", "80", "1.2"}};
    // Grid data starts at row 1, column 1, the array at 0: r = 2, c = 1 puts "-15" in cell (2, 2).
    for (int r = 1; r <= 2; ++r)
      for (int c = 0; c < 5; ++c) g.setTextMatrix(r, c + 1, QString::fromUtf8(rows[r - 1][c]));
    w->Text1->setText("0.6");
    w->Text4->setText("0");
    w->Text11->setText("100");
    // The case tab and its option are chosen before Text6 is filled, so that the load is entered
    // for that case.
    w->SSTab2->setCurrentIndex(9);
    w->Option3->click();
    w->Text6->setText("5000");
    return w;
  }

  results::Form10* windaxelResults() const {
    windaxel::Form49* w = pile();
    if (!w) return nullptr;
    saveAs("Quai.gvx");
    // A calculation that reports failure ends here with null, before the results are asked for.
    if (!w->Command19_Click()) return nullptr;
    w->Command27->click();
    return results::Form10::loaded();
  }

  tarvelo::FrmTarvelo* footing() const {
    auto* w = show<tarvelo::FrmTarvelo>("Afficher_TarVelo", "frmTarvelo");
    if (!w) return nullptr;
    GridAdapter g(w->Grid1);
    const char* rows[][3] = {{"0", "800", "9000"}, {"-2", "1200", "12000"}, {"-4", "1500", "15000"}, {"-6", "1600", "16000"}};
    for (int r = 1; r <= 4; ++r) {
      g.setTextMatrix(r, 1, QString::fromUtf8("Argile limoneuse grise"));
      // Column 1 already holds the layer name, so the numbers start at column 2: r = 2, c = 1 puts
      // "1200" in cell (2, 3).
      for (int c = 0; c < 3; ++c) g.setTextMatrix(r, c + 2, rows[r - 1][c]);
    }
    w->Text2->setText("-0.5");
    w->Text6->setText(QString::fromUtf8("Semelle filante sous le mur de soutènement"));
    w->setOngletCas(9);
    w->Text16->setText("300");
    w->Text24->setText("20");
    return w;
  }

  results::Form10* tarveloResults() const {
    tarvelo::FrmTarvelo* w = footing();
    if (!w) return nullptr;
    saveAs("Semelle.gvx");
    w->Command10->click();
    w->Command38->click();
    return results::Form10::loaded();
  }

  // Two JORAVEN pile tables combined by the stand-in solver, in the OSTRIVAL chart window.
  frmGraphostrival* combinationCharts() const {
    QFile::link(QString(GELVA_STANDINS_DIR) + "/standin_ostrival",
                QString::fromStdString((folder_->program() / "ostrival").string()));
    const char* axes[] = {"xx", "yy"};
    for (int f = 0; f < 2; ++f) {
      std::string t = "Quai\r\n Chg  Z  y  rot  M  T  p  k  x\r\n#zembo###\r\n";
      // Each table has four rows, from level 0 down to -3. For f = 1 and p = 2 the row is "1 -2
      // 2E-03 2E-04 300 85 12 4500 0".
      for (int p = 0; p < 4; ++p)
        t += "1 " + std::to_string(-p) + " " + std::to_string(f + 1) + "E-03 2E-04 " + std::to_string(150 * p) +
             " 85 12 4500 0\r\n";
      ScratchProgramFolder::writeAt(project(std::string("pieu_1_") + axes[f] + ".D01"), t);
    }
    main->trigger("OSTRIVAL");
    auto* f = s().windowAs<Form44>("Form44");
    if (!f) return nullptr;
    // Assigning replaces whatever was still queued, so the two tables are the next files handed
    // out, xx before yy.
    dialogs->files = {QString::fromStdString(project("pieu_1_xx.D01").string()),
                      QString::fromStdString(project("pieu_1_yy.D01").string())};
    for (int k = 1; k <= 4; ++k) f->Command(k)->click();
    return s().windowAs<frmGraphostrival>("frmGraphostrival");
  }

  // The soil-mass study, calculated by the stand-in solver.
  bool settlements() const {
    QFile::link(QString(GELVA_STANDINS_DIR) + "/standin_calvorin",
                QString::fromStdString((folder_->program() / "calvorin").string()));
    auto* section = s().projet.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin);
    // The study is filled in before the save, so the project on disk holds the same data the
    // solver is given.
    section->donnees() = exempleCalvorin();
    saveAs("Dallage.gvx");
    calvorin::CalculCalvorin c;
    c.fenetre = main;
    return calvorin::Calcul_Calvorin(c, section->donnees()) == calvorin::IssueCalcul::Reussi;
  }

 private:
  std::unique_ptr<ScratchProgramFolder> folder_;  // removed after the windows and the session
};

}  // namespace gelva::testing
