#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "frame/history_file.h"
#include "project/project_lock.h"
#include "project/projet_fichier.h"
#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "app/ui/menu_clicks.h"
#include "frame/ui/frame_texts.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/run_save.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "frame/ui/title_dialog.h"
#include "base/file_io.h"
#include "calc/windaxel/section_windaxel.h"
#include "scene3d/ui/scene_refresh.h"
#include "scene3d/ui/scene_shows_data.h"
#include "translation/french_tables.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

class ProjectCommandsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;
  int databaseOpenings_ = 0;

  ProjectCommands* commands() { return main_->findChild<ProjectCommands*>(); }
  QString projects(const QString& name) const {
    return QString::fromStdString((folder_->root() / "Mes projets").string()) + "/" + name;
  }
  QString caption() const { return main_->windowTitle(); }
  // A menu entry chosen as the user does: a disabled one does nothing.
  void choose(const QString& entry) {
    QAction* action = main_->findChild<QAction*>(entry);
    QVERIFY2(action, qPrintable(entry));
    action->trigger();
  }
  // A menu entry chosen with the mouse.
  void clickEntry(const QString& entry) { QVERIFY2(gelva::testing::clickMenuEntry(main_, entry), qPrintable(entry)); }
  Projet& projet() { return Session::instance().projet; }
  Form30* titleDialog() { return Session::instance().windowAs<Form30>("Form30"); }

  void fillTitle(const QStringList& texts) {
    Form30* dialog = titleDialog();
    QVERIFY(dialog);
    for (int k = 1; k <= 4; ++k) dialog->Text(k)->setText(texts[k - 1]);
    QTest::mouseClick(dialog->Command(1), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "Mes projets");
    dialogs_ = gelva::testing::freshSession(*folder_);
    main_ = createMainWindow();
    databaseOpenings_ = 0;
    main_->setCommand("Base_caract", [this] { ++databaseOpenings_; });
    main_->show();
    main_->MDIForm_Load(1280);
  }

  void cleanup() {
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void newSaveAsOpenSaveRoundTrip() {
    // Start-up without a project: the title dialog of a new project, cancel disabled.
    QVERIFY(titleDialog());
    QVERIFY(!titleDialog()->Command(2)->isEnabled());
    fillTitle({"  A-123 ", " Quai nord ", "Sondages SP1  ", ""});
    QCOMPARE(databaseOpenings_, 1);  // OK of a new project leads on to the database
    QCOMPARE(projet().Titre_Projet, std::string("Quai nord"));
    QCOMPARE(projet().Numero_Affaire, std::string("A-123"));
    QCOMPARE(caption(), Session::instance().TabTXT(901));

    // Save as: blanks of the file name become "_" and ".gvx" is added.
    dialogs_->files.push_back(projects("Essai quai"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const QString saved = projects("Essai_quai.gvx");
    QCOMPARE(QString::fromStdString(projet().Chemin_Projet), saved);
    QCOMPARE(caption(), Session::instance().TabTXT(900) + saved);
    QVERIFY(main_->action("Enregistrer_Projet")->isEnabled());
    QVERIFY(fs::exists(saved.toStdString()));
    QVERIFY(fs::exists(projects("Essai_quai.gvb").toStdString()));

    // New project: nothing to lose, nothing asked; the project is emptied and forgets its path,
    // so no later save can overwrite the saved one.
    dialogs_->messages.clear();
    choose("Nouveau_Projet");
    QVERIFY(dialogs_->messages.empty());
    // The caption names the new project rather than ending on a dash.
    QCOMPARE(caption(), Session::instance().TabTXT(900) + Session::instance().TabTXT(1054));
    QVERIFY(!caption().trimmed().endsWith('-'));
    QVERIFY(projet().Chemin_Projet.empty());
    QVERIFY(projet().Titre_Projet.empty());
    QVERIFY(!main_->action("Enregistrer_Projet")->isEnabled());
    QVERIFY(titleDialog() && !titleDialog()->Command(2)->isEnabled());
    QVERIFY(!commands()->Enregistrer_Projet_Click());  // no path: nothing written

    // Open: nothing typed in the new project, nothing to lose: no question (the open dialog is
    // cancelled here).
    dialogs_->messages.clear();
    dialogs_->fileTitles.clear();
    choose("Ouvrir_Projet");
    QVERIFY(dialogs_->messages.empty());
    QCOMPARE(dialogs_->fileTitles.size(), 1);
    // Its title typed: the question 902 comes first; No goes on to the dialog.
    fillTitle({"B-7", "Neuf", "", ""});
    dialogs_->answers.push_back(MsgAnswer::No);
    dialogs_->files.push_back(saved);
    choose("Ouvrir_Projet");
    QCOMPARE(dialogs_->messages.back().text, Session::instance().TabTXT(902));
    QCOMPARE(dialogs_->messages.back().icon, MsgIcon::Question);  // a question, not an error
    QCOMPARE(projet().Titre_Projet, std::string("Quai nord"));
    QCOMPARE(projet().Commentaire1, std::string("Sondages SP1"));
    QCOMPARE(caption(), Session::instance().TabTXT(900) + saved);
    QVERIFY(!titleDialog());  // an opening unloads the title dialog
    QCOMPARE(QString::fromStdString(fs::current_path().string()), projects("").chopped(1));

    // Save in place.
    projet().Commentaire2 = "Mise à jour";
    QVERIFY(commands()->Enregistrer_Projet_Click());
    QCOMPARE(caption(), Session::instance().TabTXT(900) + saved);
    QVERIFY(QString::fromStdString(*readFileBytes(saved.toStdString(), nullptr)).contains("Mise"));
  }

  // In an English session the independent layer is named in English whichever way the project
  // came: the program started, a new project, a project opened; as the layer chooser lists it
  // and a module layer row made independent shows it.
  void theIndependentLayerIsNamedInTheSessionsLanguage() {
    cleanup();
    folder_ = std::make_unique<ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "Mes projets");
    dialogs_ = gelva::testing::freshSession(*folder_);
    Session::instance().setLanguage(gelva::testing::englishTables());
    main_ = createMainWindow();
    main_->show();
    main_->MDIForm_Load(1280);
    const std::string anglais = Session::instance().TabTXT(904).toStdString();
    QCOMPARE(anglais, std::string("Independent layer"));
    QCOMPARE(projet().Base.Noms_Sols[0], anglais);  // started

    fillTitle({"1", "Quai", "", ""});
    dialogs_->files.push_back(projects("Quai"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    dialogs_->answers.push_back(MsgAnswer::No);
    choose("Nouveau_Projet");
    QCOMPARE(projet().Base.Noms_Sols[0], anglais);  // new project
    QVERIFY(commands()->openProject(projects("Quai.gvx"), projects("")));
    QCOMPARE(projet().Base.Noms_Sols[0], anglais);  // opened
  }

  void saveAsCopiesTheSideFiles() {
    fillTitle({"1", "Pieux", "", ""});
    dialogs_->files.push_back(projects("B.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    QVERIFY(!writeFileBytes(projects("B_3.jrv").toStdString(), "jrv"));
    QVERIFY(!writeFileBytes(projects("B_10.hlo").toStdString(), "hlo"));
    dialogs_->files.push_back(projects("N.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    QVERIFY(fs::exists(projects("N_3.jrv").toStdString()));
    QVERIFY(fs::exists(projects("N_10.hlo").toStdString()));
    QVERIFY(!fs::exists(projects("N_1.jrv").toStdString()));
  }

  void failingSaveAsKeepsPathAndCaption() {
    fillTitle({"1", "T", "", ""});
    dialogs_->files.push_back(projects("Bon.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const QString before = caption();
    dialogs_->messages.clear();
    dialogs_->files.push_back(projects("dossier absent/Autre.gvx"));
    QVERIFY(!commands()->Enregistrer_Projet_Sous());
    QCOMPARE(caption(), before);
    QCOMPARE(QString::fromStdString(projet().Chemin_Projet), projects("Bon.gvx"));
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QVERIFY(dialogs_->messages[0].text.startsWith(" 76 : "));
    QVERIFY(dialogs_->messages[0].icon == MsgIcon::Critical);
    QCOMPARE(dialogs_->messages[0].title, Session::instance().messageTitle());
    QVERIFY(fs::exists(projects("Bon.gvx.lock").toStdString()));  // the project open keeps its lock
  }

  void plainSaveReportsItsError() {
    fillTitle({"1", "T", "", ""});
    fs::create_directories(projects("Sous").toStdString());
    dialogs_->files.push_back(projects("Sous/P.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const QString before = caption();
    fs::remove_all(projects("Sous").toStdString());  // the folder has gone: the save cannot be written
    dialogs_->messages.clear();
    choose("Enregistrer_Projet");
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QVERIFY2(dialogs_->messages[0].text.startsWith(" 76 : "), qPrintable(dialogs_->messages[0].text));
    QVERIFY(dialogs_->messages[0].icon == MsgIcon::Critical);
    QCOMPARE(dialogs_->messages[0].title, Session::instance().messageTitle());
    QCOMPARE(caption(), before);
  }

  // The save offered before another project takes this one's place must be written for the
  // command to go on: a save that fails keeps the project and its unsaved work.
  void aFailedSaveKeepsTheWork() {
    fillTitle({"1", "Autre", "", ""});
    dialogs_->files.push_back(projects("Autre.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    for (const char* command : {"Nouveau_Projet", "Ouvrir_Projet", "hist2"}) {
      fs::create_directories(projects("Sous").toStdString());
      projet().Titre_Projet = "Gardé";
      projet().Commentaire1.clear();
      dialogs_->files.push_back(projects("Sous/Garde.gvx"));
      QVERIFY(commands()->Enregistrer_Projet_Sous());
      QCOMPARE(main_->action("hist2")->text(), projects("Autre.gvx"));
      projet().Commentaire1 = "travail non enregistré";
      fs::remove_all(projects("Sous").toStdString());  // the save offered cannot be written

      dialogs_->messages.clear();
      dialogs_->fileTitles.clear();
      dialogs_->answers.push_back(MsgAnswer::Yes);  // save first
      dialogs_->files.push_back(projects("Sous/Garde.gvx"));
      dialogs_->files.push_back(projects("Autre.gvx"));  // what the open dialog would choose
      choose(command);
      QVERIFY2(dialogs_->messages.back().text.startsWith(" 76 : "), command);
      QVERIFY(dialogs_->fileTitles.isEmpty());  // saved under its name, and no open dialog after it
      QCOMPARE(projet().Titre_Projet, std::string("Gardé"));
      QCOMPARE(projet().Commentaire1, std::string("travail non enregistré"));
      QCOMPARE(QString::fromStdString(projet().Chemin_Projet), projects("Sous/Garde.gvx"));
      QCOMPARE(caption(), Session::instance().TabTXT(900) + projects("Sous/Garde.gvx"));
      QVERIFY(!titleDialog());
      dialogs_->files.clear();
    }
  }

  // Cancel cancels: in the question or in the save dialog, a command that offers a save first
  // leaves the project, its work and every file as they were; before an opening it is the
  // default, so that one Enter loses nothing. Yes saves a project that has a name under that
  // name, as the tool bar's save does, and goes on; No goes on without saving.
  void cancelInTheOfferedSaveCancelsTheCommand() {
    fillTitle({"1", "Autre", "", ""});
    dialogs_->files.push_back(projects("Autre.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    struct Case {
      const char* command;
      MsgAnswer answer;  // to the save question
      bool named;        // else a new project, whose save dialog is cancelled
      bool goesOn;
    } cases[] = {
        {"Nouveau_Projet", MsgAnswer::Cancel, true, false}, {"Nouveau_Projet", MsgAnswer::Yes, true, true},
        {"Nouveau_Projet", MsgAnswer::Yes, false, false},   {"Nouveau_Projet", MsgAnswer::No, true, true},
        {"Ouvrir_Projet", MsgAnswer::Cancel, true, false},  {"Ouvrir_Projet", MsgAnswer::Yes, true, true},
        {"Ouvrir_Projet", MsgAnswer::Yes, false, false},    {"Ouvrir_Projet", MsgAnswer::No, true, true},
        {"hist2", MsgAnswer::Cancel, true, false},          {"hist2", MsgAnswer::Yes, true, true},
        {"hist2", MsgAnswer::Yes, false, false},            {"hist2", MsgAnswer::No, true, true},
    };
    for (const auto& c : cases) {
      const QString label = QString("%1, answer %2, %3").arg(c.command).arg(int(c.answer)).arg(c.named);
      projet().Commentaire1.clear();
      dialogs_->files.push_back(projects("Garde.gvx"));
      QVERIFY(commands()->Enregistrer_Projet_Sous());
      if (!c.named) {
        choose("Nouveau_Projet");  // just saved: nothing asked
      }
      projet().Commentaire1 = "travail non enregistré";
      // The title dialog of the new project shows it, as it would once typed there and stored.
      if (Form30* d = titleDialog()) d->Text(3)->setText(QString::fromUtf8("travail non enregistré"));
      const std::string onDisk = *readFileBytes(projects("Garde.gvx").toStdString(), nullptr);
      dialogs_->messages.clear();
      dialogs_->fileTitles.clear();
      dialogs_->answers.push_back(c.answer);
      if (!c.named) dialogs_->files.push_back(std::nullopt);  // the save dialog: cancelled
      dialogs_->files.push_back(projects("Autre.gvx"));        // what the open dialog would choose
      choose(c.command);
      const auto& question = dialogs_->messages.at(0);
      QVERIFY2(question.buttons == MsgButtons::YesNoCancel, qPrintable(label));
      const bool opening = QString(c.command) != "Nouveau_Projet";
      QVERIFY2(question.defaultButton == (opening ? MsgAnswer::Cancel : MsgAnswer::Yes), qPrintable(label));
      const bool wentOn = projet().Commentaire1 != "travail non enregistré";
      QVERIFY2(wentOn == c.goesOn, qPrintable(label));
      // Saved in place: no save dialog and no question about replacing the project's own file.
      const bool saved = c.answer == MsgAnswer::Yes && c.named;
      QVERIFY2((*readFileBytes(projects("Garde.gvx").toStdString(), nullptr) == onDisk) == !saved, qPrintable(label));
      if (saved) QVERIFY2(dialogs_->messages.size() == 1, qPrintable(label));
      if (c.answer == MsgAnswer::Cancel) QVERIFY2(dialogs_->fileTitles.isEmpty(), qPrintable(label));
      if (!c.goesOn && c.named) QCOMPARE(QString::fromStdString(projet().Chemin_Projet), projects("Garde.gvx"));
      dialogs_->files.clear();
      for (const char* name : {"Form30", "Form22"}) Session::instance().unload(name);
    }
  }

  // A new project leaves no picture of the project left: the 3D view draws the new project's
  // (empty) data at once, not once a module window opens. Cancel keeps both the data and their
  // picture; Yes saves the project left first.
  void newProjectRedrawsThe3DView() {
    Session& s = Session::instance();
    fillTitle({"1", "Pieu", "", ""});
    for (MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::Yes, MsgAnswer::No}) {
      const QString file = projects(QString("Pieu%1.gvx").arg(int(answer)));
      auto* section = projet().sectionAs<windaxel::SectionWindaxel>(ModuleId::Windaxel);
      windaxel::DonneesWindaxel& d = section->donnees();
      d.Titre_Pieu = "P4";
      d.Diametre_Pieu = 0.8;
      d.Couches[0] = {"-20", "800", "40", "1.1", 1};
      d.Nb_Couches_Pieu = 1;
      dialogs_->files.push_back(file);
      QVERIFY(commands()->Enregistrer_Projet_Sous());
      d.Titre_Pieu = "P4 modifié";
      s.Module_Courant = 8;
      actualise_3D(true);
      const int pile = s.scene3D().Scene_Dernier_Point();
      QVERIFY(pile > 0);
      const std::string onDisk = *readFileBytes(file.toStdString(), nullptr);
      dialogs_->answers.push_back(answer);
      choose("Nouveau_Projet");
      const bool wentOn = answer != MsgAnswer::Cancel;
      QCOMPARE(projet().Chemin_Projet.empty(), wentOn);
      QVERIFY2(gelva::testing::sceneDiffersFromTheData().empty(), gelva::testing::sceneDiffersFromTheData().c_str());
      QCOMPARE(s.scene3D().Scene_Dernier_Point() < pile, wentOn);
      const std::string after = *readFileBytes(file.toStdString(), nullptr);
      QCOMPARE(after != onDisk, answer == MsgAnswer::Yes);
      if (answer == MsgAnswer::Yes) QVERIFY(after.find("modifi") != std::string::npos);
      for (const char* name : {"Form30", "Form22"}) s.unload(name);
    }
  }

  // Quitting with "Oui" saves a project that has a name under that name, as the save command
  // does; a project without one goes through the save dialog.
  void quitSavesUnderTheProjectsName() {
    fillTitle({"1", "Quitter", "", ""});
    dialogs_->answers.push_back(MsgAnswer::Yes);  // save before quitting
    QVERIFY(!main_->close());                      // no name yet: the save dialog, cancelled
    QCOMPARE(dialogs_->fileTitles.size(), 1);
    dialogs_->files.push_back(projects("Q.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    projet().Commentaire1 = "avant de quitter";
    dialogs_->fileTitles.clear();
    dialogs_->answers.push_back(MsgAnswer::Yes);
    QVERIFY(main_->close());
    QVERIFY(dialogs_->fileTitles.isEmpty());
    QVERIFY(readFileBytes(projects("Q.gvx").toStdString(), nullptr)->find("avant de quitter") != std::string::npos);
  }

  // Saving over the project keeps the files' permissions and group, never writes through a
  // link planted where a save could put its temporary file, and a project reached through a
  // link is saved where the link leads.
  void savesKeepPermissionsAndLinks() {
    fillTitle({"1", "Droits", "", ""});
    fs::create_directories(projects("Vrai").toStdString());
    dialogs_->files.push_back(projects("Vrai/P.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const bool privileged = ::geteuid() == 0;
    const QStringList files = {projects("Vrai/P.gvx"), projects("Vrai/P.gvb")};
    QVERIFY(!writeFileBytes(projects("victime").toStdString(), "intact"));
    for (const QString& f : files) {
      QCOMPARE(::chmod(f.toUtf8().constData(), 0640), 0);
      if (privileged) QCOMPARE(::chown(f.toUtf8().constData(), 4321, 8765), 0);
      fs::create_symlink(projects("victime").toStdString(), (f + ".tmp~").toStdString());
    }
    struct stat before[2];
    for (int i = 0; i < 2; ++i) ::stat(files[i].toUtf8().constData(), &before[i]);

    projet().Commentaire1 = "deuxième";
    dialogs_->messages.clear();
    choose("Enregistrer_Projet");
    QVERIFY(dialogs_->messages.empty());
    QCOMPARE(*readFileBytes(projects("victime").toStdString(), nullptr), std::string("intact"));
    QVERIFY(readFileBytes(files[0].toStdString(), nullptr)->find("deuxi\xE8me") != std::string::npos);
    for (int i = 0; i < 2; ++i) {
      struct stat after;
      ::stat(files[i].toUtf8().constData(), &after);
      QCOMPARE(after.st_mode & 07777, 0640u);
      QCOMPARE(after.st_uid, before[i].st_uid);
      QCOMPARE(after.st_gid, before[i].st_gid);
      QVERIFY(fs::is_symlink((files[i] + ".tmp~").toStdString()));
    }

    fs::create_symlink("Vrai/P.gvx", projects("Lien.gvx").toStdString());
    fs::create_symlink("Vrai/P.gvb", projects("Lien.gvb").toStdString());
    dialogs_->answers.push_back(MsgAnswer::No);
    dialogs_->files.push_back(projects("Lien.gvx"));
    choose("Ouvrir_Projet");
    QCOMPARE(projet().Commentaire1, std::string("deuxième"));
    projet().Commentaire2 = "par le lien";
    choose("Enregistrer_Projet");
    QVERIFY(fs::is_symlink(projects("Lien.gvx").toStdString()));
    QVERIFY(fs::is_symlink(projects("Lien.gvb").toStdString()));
    QVERIFY(readFileBytes(files[0].toStdString(), nullptr)->find("par le lien") != std::string::npos);
  }

  // A save stopped before it had put the project and its database in place left its marker:
  // the opening reports it. A pair copied by hand, whatever its files' times, opens silently.
  void aSaveLeftHalfDoneIsReportedACopyIsNot() {
    fillTitle({"1", "Paire", "", ""});
    dialogs_->files.push_back(projects("Paire.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    fs::create_directories(projects("Copie").toStdString());
    for (const char* ext : {".gvx", ".gvb"})
      fs::copy_file(projects(QString("Paire") + ext).toStdString(), projects(QString("Copie/Paire") + ext).toStdString());
    const fs::path copy = projects("Copie/Paire.gvb").toStdString();
    fs::last_write_time(copy, fs::last_write_time(projects("Copie/Paire.gvx").toStdString()) - std::chrono::hours(5));
    struct Case {
      const char* name;
      bool marker;
    } cases[] = {{"copied", false}, {"a save stopped half-way", true}};
    for (const auto& c : cases) {
      if (c.marker) QVERIFY(!writeFileBytes(projects("Copie/Paire.gvx.saving").toStdString(), ""));
      // The new database the stopped save could not put in place.
      const QString left = projects("Copie/Paire.gvb.0123abcd.tmp~");
      QVERIFY(!writeFileBytes(left.toStdString(), "nouvelle base"));
      dialogs_->messages.clear();
      projet().Commentaire2 = "non enregistré";  // work to lose: the save question comes first
      dialogs_->answers.push_back(MsgAnswer::No);
      dialogs_->files.push_back(projects("Copie/Paire.gvx"));
      choose("Ouvrir_Projet");
      QCOMPARE(projet().Titre_Projet, std::string("Paire"));
      QVERIFY2(dialogs_->messages.size() == size_t(c.marker ? 2 : 1), c.name);
      if (c.marker) {
        const QString report = dialogs_->messages[1].text;
        QVERIFY2(report.startsWith(Session::instance().TabERR(msg::kBaseDecalee)), qPrintable(report));
        QVERIFY(report.contains("Paire.gvb"));
        QVERIFY2(report.contains(Session::instance().TabERR(msg::kNouvelleVersionLaissee)
                                     .arg(left, projects("Copie/Paire.gvb"))),
                 qPrintable(report));
        QVERIFY(dialogs_->messages[1].icon == MsgIcon::Exclamation);
      }
    }
    // Named on the command line, the report comes before the user asked anything: it takes no
    // key at first. Opened by the command in the menu, it was asked for.
    std::vector<bool> reportUnasked;
    dialogs_->onMessage = [this, &reportUnasked] {
      if (dialogs_->messages.back().text.startsWith(Session::instance().TabERR(msg::kBaseDecalee)))
        reportUnasked.push_back(dialogs_->unasked());
    };
    dialogs_->answers = {MsgAnswer::No, MsgAnswer::No};
    main_->startWithProject(projects("Copie/Paire.gvx"));
    dialogs_->answers = {MsgAnswer::No, MsgAnswer::No};
    dialogs_->files.push_back(projects("Copie/Paire.gvx"));
    choose("Ouvrir_Projet");
    QCOMPARE(reportUnasked, (std::vector<bool>{true, false}));
    QVERIFY(!dialogs_->unasked());
    dialogs_->onMessage = nullptr;
    // Saved again, the marker goes and the pair opens silently.
    QVERIFY(commands()->Enregistrer_Projet_Click());
    QVERIFY(!fs::exists(projects("Copie/Paire.gvx.saving").toStdString()));
  }

  // Two copies on one project: the second is told who holds it and opens it only on Yes; a
  // save over files that the other copy saved meanwhile asks first, and No keeps both the
  // other copy's files and this copy's work. The lock goes with the project.
  void twoCopiesOnOneProject() {
    fillTitle({"1", "Remblai", "", ""});
    dialogs_->files.push_back(projects("Remblai.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const std::string path = projects("Remblai.gvx").toStdString();
    const fs::path lock = path + ".lock";
    QVERIFY(fs::exists(lock));  // this copy holds the project it saved
    choose("Nouveau_Projet");  // a new project, nothing to lose: the lock goes
    QVERIFY(!fs::exists(lock));

    // The other copy opens the project and holds it.
    Projet other;
    QVERIFY(!iniGenerale(other, path).error);
    ProjectLock otherLock = ProjectLock::take(path, "l'autre copie");
    QVERIFY(otherLock.held());
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
      projet().Titre_Projet = "Ici";
      dialogs_->messages.clear();
      dialogs_->answers.push_back(MsgAnswer::No);  // no save of the current project first
      dialogs_->answers.push_back(answer);
      dialogs_->files.push_back(projects("Remblai.gvx"));
      choose("Ouvrir_Projet");
      QCOMPARE(dialogs_->messages.size(), size_t(2));
      const auto& question = dialogs_->messages[1];
      QVERIFY(question.text.contains(QString::fromStdString(LockHolder::self({}).user)));
      QVERIFY(question.text.contains(QString::number(::getpid())));
      QVERIFY(question.defaultButton == MsgAnswer::No);
      QCOMPARE(projet().Titre_Projet, std::string(answer == MsgAnswer::Yes ? "Remblai" : "Ici"));
      QCOMPARE(readLock(lock)->token, std::string("l'autre copie"));  // never taken from it
    }

    // The other copy saves; this copy's save asks, and No writes nothing.
    other.Titre_Projet = "Travail de l'autre copie";
    QVERIFY(!Sauvegarde(other));
    const std::string theirs = *readFileBytes(path, nullptr);
    projet().Commentaire1 = "travail d'ici";
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
      dialogs_->messages.clear();
      dialogs_->answers.push_back(answer);
      QCOMPARE(commands()->Enregistrer_Projet_Click(), answer == MsgAnswer::Yes);
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QVERIFY(dialogs_->messages[0].text.startsWith(QString::fromStdString(path) + "\n"));
      QVERIFY(dialogs_->messages[0].text.contains(Session::instance().TabERR(msg::kModifieAilleurs)));
      QVERIFY(dialogs_->messages[0].defaultButton == MsgAnswer::No);
      QCOMPARE(*readFileBytes(path, nullptr) == theirs, answer == MsgAnswer::No);
      QCOMPARE(projet().Commentaire1, std::string("travail d'ici"));
    }
    // Saved on purpose: the next save asks nothing.
    dialogs_->messages.clear();
    QVERIFY(commands()->Enregistrer_Projet_Click());
    QVERIFY(dialogs_->messages.empty());

    // The other copy saves its database too: both files are named, and the question speaks of
    // them both.
    other.Base.Nb_Sols = 1;
    other.Base.Noms_Sols[1] = "Sable";
    QVERIFY(!Sauvegarde(other));
    dialogs_->answers.push_back(MsgAnswer::No);
    QVERIFY(!commands()->Enregistrer_Projet_Click());
    const QString database = QString::fromStdString(baseName(path) + ".gvb");
    QCOMPARE(dialogs_->messages.back().text, QString::fromStdString(path) + "\n" + database + "\n\n" +
                                                 Session::instance().TabERR(msg::kModifiesAilleurs));

    // Once the other copy has closed it, this copy takes the lock at its opening and leaves it
    // with the project.
    otherLock.release();
    dialogs_->answers.push_back(MsgAnswer::No);
    dialogs_->files.push_back(projects("Remblai.gvx"));
    choose("Ouvrir_Projet");
    QCOMPARE(readLock(lock)->token.empty(), false);
    QVERIFY(readLock(lock)->token != "l'autre copie");
    choose("Nouveau_Projet");  // just opened: nothing asked
    QVERIFY(!fs::exists(lock));
  }

  // Saving under the name of a project that another copy holds names that copy, as an opening
  // does, in place of asking about a file that is there: No keeps every file and this copy's own
  // lock; Yes writes, this copy gives up the lock of the project it left, the other keeps its own.
  void saveAsOntoAProjectAnotherCopyHolds() {
    fillTitle({"1", "Copie B", "", ""});
    dialogs_->files.push_back(projects("B.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const fs::path ownLock = projects("B.gvx.lock").toStdString();
    QVERIFY(fs::exists(ownLock));
    Projet d;
    d.setPath(projects("D.gvx").toStdString());
    d.Titre_Projet = "Copie D";
    QVERIFY(!Sauvegarde(d));
    ProjectLock dLock = ProjectLock::take(d.Chemin_Projet, "copie D");
    QVERIFY(dLock.held());
    const std::string theirs = *readFileBytes(d.Chemin_Projet, nullptr);
    const LockHolder me = LockHolder::self({});
    const QString question =
        projects("D.gvx") + "\n\n" +
        Session::instance()
            .TabERR(msg::kEnregistrerSurDetenu)
            .arg(Session::instance().TabERR(msg::kDetenteur)
                     .arg(QString::fromStdString(me.user), QString::fromStdString(me.host), QString::number(me.pid)));
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
      dialogs_->messages.clear();
      dialogs_->answers.push_back(answer);
      dialogs_->files.push_back(projects("D.gvx"));
      QCOMPARE(commands()->Enregistrer_Projet_Sous(), answer == MsgAnswer::Yes);
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      // The one question names the files of that name it would replace.
      QCOMPARE(dialogs_->messages[0].text, question + "\n\n" + Session::instance().TabERR(msg::kRemplaces) + "\n" +
                                               projects("D.gvx") + "\n" + projects("D.gvb"));
      QVERIFY(dialogs_->messages[0].defaultButton == MsgAnswer::No);
      const bool written = answer == MsgAnswer::Yes;
      QCOMPARE(*readFileBytes(d.Chemin_Projet, nullptr) == theirs, !written);
      QCOMPARE(QString::fromStdString(projet().Chemin_Projet), projects(written ? "D.gvx" : "B.gvx"));
      QCOMPARE(fs::exists(ownLock), !written);
      QCOMPARE(readLock(d.Chemin_Projet + ".lock")->token, std::string("copie D"));
    }
  }

  // A lock naming another machine cannot be seen to end from here: once the user opened the
  // project anyway, the first save takes the lock over and says so; the saves after it say
  // nothing. A calculation's save does the same as the save command.
  void aLockOfAnotherMachineIsTakenOverAtTheFirstSave() {
    fillTitle({"1", "Voisin", "", ""});
    const QString path = projects("Voisin.gvx");
    dialogs_->files.push_back(path);
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const fs::path lock = (path + ".lock").toStdString();
    const std::string neighbour =
        "GELVA\r\nuser marie\r\nhost poste-voisin\r\npid 4242\r\nstart 1\r\nboot b\r\ntoken voisine\r\n";
    struct Case {
      const char* what;
      std::function<bool()> save;
    } cases[] = {
        {"the save command", [this] { return commands()->Enregistrer_Projet_Click(); }},
        {"a calculation's save", [this] { return runSave(main_); }},
    };
    for (const Case& c : cases) {
      choose("Nouveau_Projet");  // just saved: the project and its lock are left, nothing asked
      QVERIFY(!writeFileBytes(lock, neighbour));
      dialogs_->messages.clear();
      projet().Titre_Projet = "brouillon";
      dialogs_->answers.push_back(MsgAnswer::No);   // no save of the new project
      dialogs_->answers.push_back(MsgAnswer::Yes);  // open it anyway
      dialogs_->files.push_back(path);
      choose("Ouvrir_Projet");
      QCOMPARE(projet().Titre_Projet, std::string("Voisin"));
      QCOMPARE(*readFileBytes(lock, nullptr), neighbour);  // not at the opening

      dialogs_->messages.clear();
      projet().Commentaire1 = c.what;
      QVERIFY2(c.save(), c.what);
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QVERIFY2(dialogs_->messages[0].text.startsWith(path + "\n\n"), c.what);
      QVERIFY2(dialogs_->messages[0].text.contains(Session::instance().TabERR(msg::kVerrouRepris).section("%1", 0, 0)),
               c.what);
      QVERIFY2(dialogs_->messages[0].text.contains("poste-voisin"), c.what);
      QVERIFY2(readLock(lock) && readLock(lock)->token != "voisine", c.what);
      QVERIFY2(readLock(lock)->host == LockHolder::self({}).host, c.what);
      dialogs_->messages.clear();
      QVERIFY(c.save());
      QVERIFY2(dialogs_->messages.empty(), c.what);
    }
  }

  // A project in a place where no lock can be made says so at its opening: its saves there will
  // fail, and they do.
  void aProjectWhereNothingCanBeWrittenSaysSoAtOpening() {
    fillTitle({"1", "Ici", "", ""});
    dialogs_->files.push_back(projects("Ici.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const std::string project = *readFileBytes(projects("Ici.gvx").toStdString(), nullptr);
    const std::string database = *readFileBytes(projects("Ici.gvb").toStdString(), nullptr);
    struct Case {
      const char* what;
      QString folder;
      QString name;
      bool readOnly;
    } cases[] = {
        // A name the file system holds with no room left for the lock's suffix, nor the save's.
        {"name at the longest", projects("Long"), QString(251, 'p'), false},
        {"read-only folder", projects("Lecture seule"), "P", true},
    };
    for (const Case& c : cases) {
      if (c.readOnly && ::geteuid() == 0) continue;  // every folder can be written by root
      fs::create_directories(c.folder.toStdString());
      const QString path = c.folder + "/" + c.name + ".gvx";
      QVERIFY(!writeFileBytes(path.toStdString(), project));
      QVERIFY(!writeFileBytes((c.folder + "/" + c.name + ".gvb").toStdString(), database));
      if (c.readOnly) QCOMPARE(::chmod(c.folder.toUtf8().constData(), 0555), 0);
      dialogs_->messages.clear();
      projet().Commentaire2 = "non enregistré";
      dialogs_->answers.push_back(MsgAnswer::No);  // no save first
      dialogs_->files.push_back(path);
      choose("Ouvrir_Projet");
      QCOMPARE(QString::fromStdString(projet().Chemin_Projet), path);
      QCOMPARE(dialogs_->messages.size(), size_t(2));
      QCOMPARE(dialogs_->messages[1].text, path + "\n\n" + Session::instance().TabERR(msg::kDossierSansVerrou));
      projet().Commentaire1 = "modifié";
      dialogs_->messages.clear();
      QVERIFY2(!commands()->Enregistrer_Projet_Click(), c.what);
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QVERIFY(dialogs_->messages[0].icon == MsgIcon::Critical);
      QCOMPARE(*readFileBytes(path.toStdString(), nullptr), project);
      if (c.readOnly) ::chmod(c.folder.toUtf8().constData(), 0755);
    }
    // Where a lock can be made, nothing is said.
    dialogs_->messages.clear();
    dialogs_->answers.push_back(MsgAnswer::No);
    dialogs_->files.push_back(projects("Ici.gvx"));
    choose("Ouvrir_Projet");
    QCOMPARE(dialogs_->messages.size(), size_t(1));
  }

  // A file of the user's under the lock's name: the opening keeps it, opens the project without
  // a lock and says so once, naming it; the saves write and say nothing more; Quit leaves the
  // file as it was. Moved away, the lock is taken at the next save.
  void aFileOfTheLocksNameIsNeverReplacedNorRemoved() {
    fillTitle({"1", "Quai", "", ""});
    const QString path = projects("QUAI.gvx");
    dialogs_->files.push_back(path);
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    choose("Nouveau_Projet");
    QVERIFY(!fs::exists((path + ".lock").toStdString()));
    const fs::path lock = (path + ".lock").toStdString();
    const std::string notes = "Quai nord : ne pas diffuser avant le visa\r\n";
    QVERIFY(!writeFileBytes(lock, notes));

    dialogs_->messages.clear();
    dialogs_->files.push_back(path);
    clickEntry("Ouvrir_Projet");
    QCOMPARE(QString::fromStdString(projet().Chemin_Projet), path);
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QCOMPARE(dialogs_->messages[0].text, path + ".lock\n\n" + Session::instance().TabERR(msg::kVerrouEtranger));
    QCOMPARE(*readFileBytes(lock, nullptr), notes);

    for (const char* comment : {"premier", "second"}) {
      projet().Commentaire1 = comment;
      dialogs_->messages.clear();
      clickEntry("Enregistrer_Projet");
      QVERIFY(dialogs_->messages.empty());
      QVERIFY(readFileBytes(path.toStdString(), nullptr)->find(comment) != std::string::npos);
      QCOMPARE(*readFileBytes(lock, nullptr), notes);
    }
    clickEntry("Quitter");
    QVERIFY(!main_->isVisible());
    QCOMPARE(*readFileBytes(lock, nullptr), notes);
    delete main_;  // the program gone with its project
    main_ = nullptr;
    QCOMPARE(*readFileBytes(lock, nullptr), notes);
  }

  // Moved away, the file leaves the lock to the next save, which says nothing.
  void aFileOfTheLocksNameMovedAwayLetsTheNextSaveLock() {
    fillTitle({"1", "Quai", "", ""});
    const QString path = projects("Quai.gvx");
    const fs::path lock = (path + ".lock").toStdString();
    QVERIFY(!writeFileBytes(lock, "GEL"));
    dialogs_->messages.clear();
    dialogs_->files.push_back(path);
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    // The save under that name says it once, naming the file.
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QCOMPARE(dialogs_->messages[0].text, path + ".lock\n\n" + Session::instance().TabERR(msg::kVerrouEtranger));
    QCOMPARE(*readFileBytes(lock, nullptr), std::string("GEL"));
    fs::rename(lock, projects("verrou.txt").toStdString());
    dialogs_->messages.clear();
    projet().Commentaire1 = "repris";
    clickEntry("Enregistrer_Projet");
    QVERIFY(dialogs_->messages.empty());
    QVERIFY(readLock(lock));
    QCOMPARE(*readFileBytes(projects("verrou.txt").toStdString(), nullptr), std::string("GEL"));
  }

  // Quitting asks only when something would be lost: not at start-up, not after an opening or a
  // save that nothing changed since, not for a new project still empty.
  void quitAsksOnlyWithWorkToLose() {
    const auto asks = [this] {
      dialogs_->messages.clear();
      dialogs_->answers.push_back(MsgAnswer::Cancel);  // kept open when asked
      const bool closed = main_->close();
      const bool asked = !dialogs_->messages.empty();
      dialogs_->answers.clear();
      main_->show();
      return asked && !closed ? 1 : !asked && closed ? 0 : -1;
    };
    QCOMPARE(asks(), 0);  // start-up, nothing typed
    fillTitle({"1", "Quai", "", ""});
    QCOMPARE(asks(), 1);
    dialogs_->files.push_back(projects("Q.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    QCOMPARE(asks(), 0);
    projet().Commentaire1 = "modifié";
    QCOMPARE(asks(), 1);
    projet().Commentaire1.clear();  // typed back as it was
    QCOMPARE(asks(), 0);
    projet().Base.Nb_Sols = 1;
    projet().Base.Noms_Sols[1] = "Argile";
    QCOMPARE(asks(), 1);
    dialogs_->answers.push_back(MsgAnswer::No);
    dialogs_->files.push_back(projects("Q.gvx"));
    choose("Ouvrir_Projet");
    QCOMPARE(asks(), 0);  // just opened
    dialogs_->messages.clear();
    choose("Nouveau_Projet");
    QVERIFY(dialogs_->messages.empty());  // nothing to lose, nothing asked
    QCOMPARE(asks(), 0);  // a new project, nothing typed yet
  }

  // A project whose CALVORIN block cannot be read (its load count is beyond the module's
  // capacity), written as `path`: the file's bytes.
  std::string writePartlyReadable(const QString& path) {
    std::string bytes =
        readFileBytes(std::string(GELVA_FIXTURES) + "/project/projet_calvorin_tarvelo_windaxel.gvx", nullptr).value();
    const std::string loads = "\r\n 1 \r\n0 0 0 10 20 0 50\r\n";
    if (bytes.find(loads) == std::string::npos) return {};
    bytes.replace(bytes.find(loads), loads.size(), "\r\n 251 \r\n0 0 0 10 20 0 50\r\n");
    if (writeFileBytes(path.toStdString(), bytes)) return {};
    return bytes;
  }

  // A project read only in part is written over only when the user says so.
  void partlyReadProjectAsksBeforeOverwriting() {
    fillTitle({"", "", "", ""});
    const QString path = projects("Partiel.gvx");
    const std::string bytes = writePartlyReadable(path);
    QVERIFY(!bytes.empty());
    dialogs_->answers.push_back(MsgAnswer::No);  // no save of the current project first
    dialogs_->files.push_back(path);
    dialogs_->messages.clear();
    choose("Ouvrir_Projet");
    QVERIFY(projet().partlyRead);
    QVERIFY(dialogs_->messages.back().text.contains("CALVORIN"));  // the opening says what was left

    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
      dialogs_->messages.clear();
      dialogs_->answers.push_back(answer);
      choose("Enregistrer_Projet");
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QVERIFY(dialogs_->messages[0].buttons == MsgButtons::YesNo);
      const bool kept = *readFileBytes(path.toStdString(), nullptr) == bytes;
      QCOMPARE(kept, answer == MsgAnswer::No);
    }
    QVERIFY(!projet().partlyRead);  // written on purpose: no more question
  }

  // Every way that writes the project over its own file asks that question first, once: Non
  // leaves the file as it was and keeps the project, Oui writes it. A save under another name
  // replaces nothing and asks nothing.
  void partlyReadProjectAsksOnEveryWayThatWritesItsFile() {
    fillTitle({"", "", "", ""});
    const QString path = projects("Partiel.gvx");
    using Answers = std::vector<MsgAnswer>;
    // Each way gets the answer to the question; `before` runs first (a new module answered Non
    // turns the plain save into a save under a name, which the dialog proposes as the project's).
    struct Way {
      const char* name;
      std::function<void(MsgAnswer)> run;
      std::function<void()> before = [] {};
    };
    const auto answers = [this](Answers a) { dialogs_->answers.insert(dialogs_->answers.end(), a.begin(), a.end()); };
    const auto newModuleDeclined = [this] {
      dialogs_->answers.push_back(MsgAnswer::No);
      choose("Nouveau_Module");
      Session::instance().unload("Form9");
      QVERIFY(!main_->action("Enregistrer_Projet")->isEnabled());
    };
    const Way ways[] = {
        {"menu save", [&](MsgAnswer a) { answers({a}); choose("Enregistrer_Projet"); }},
        {"save as onto its name",
         [&](MsgAnswer a) {
           answers({a});
           dialogs_->files.push_back(path);
           choose("Enregistrer_sous");
         }},
        {"tool bar after a new module",
         [&](MsgAnswer a) {
           answers({a});
           dialogs_->files.push_back(path);
           main_->Toolbar1_ButtonClick("Enregistrer");
         },
         newModuleDeclined},
        {"quit after a new module",
         [&](MsgAnswer a) {
           answers({MsgAnswer::Yes, a});
           dialogs_->files.push_back(path);
           main_->close();
         },
         newModuleDeclined},
        {"quit", [&](MsgAnswer a) { answers({MsgAnswer::Yes, a}); main_->close(); }},
        {"new project", [&](MsgAnswer a) { answers({MsgAnswer::Yes, a}); choose("Nouveau_Projet"); }},
        {"open",
         [&](MsgAnswer a) {
           answers({MsgAnswer::Yes, a});
           dialogs_->files.push_back(std::nullopt);  // the open dialog, when it comes: cancelled
           choose("Ouvrir_Projet");
         }},
        {"history", [&](MsgAnswer a) { answers({MsgAnswer::Yes, a}); choose("hist1"); }},
        {"new module", [&](MsgAnswer a) { answers({MsgAnswer::Yes, a}); choose("Nouveau_Module"); }},
    };
    const int question = msg::kLuEnPartie;
    for (const Way& way : ways)
      for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        const QString label = QString("%1, %2").arg(way.name, answer == MsgAnswer::Yes ? "Oui" : "Non");
        const std::string bytes = writePartlyReadable(path);
        QVERIFY(!bytes.empty());
        QVERIFY(commands()->openProject(path, projects("")));
        QVERIFY2(projet().partlyRead, qPrintable(label));
        way.before();
        projet().Commentaire2 = "modifié";  // work a save would write
        dialogs_->messages.clear();
        dialogs_->answers.clear();
        dialogs_->files.clear();
        way.run(answer);
        int asked = 0;
        for (const auto& m : dialogs_->messages)
          if (m.text == Session::instance().TabERR(question)) {
            ++asked;
            QVERIFY2(m.buttons == MsgButtons::YesNo && m.defaultButton == MsgAnswer::No, qPrintable(label));
          }
        QVERIFY2(asked == 1, qPrintable(label));
        const std::string after = *readFileBytes(path.toStdString(), nullptr);
        QVERIFY2((after == bytes) == (answer == MsgAnswer::No), qPrintable(label));
        QVERIFY2((after.find("modifi") != std::string::npos) == (answer == MsgAnswer::Yes), qPrintable(label));
        // Non stops the command: the project read in part is still the one open.
        if (answer == MsgAnswer::No) {
          QVERIFY2(projet().partlyRead && QString::fromStdString(projet().Chemin_Projet) == path, qPrintable(label));
          QVERIFY2(main_->isVisible(), qPrintable(label));
        }
        for (const char* name : {"Form9", "Form22", "Form30"}) Session::instance().unload(name);
        main_->show();
      }

    // Under another name the file read in part stays as it was, without a question.
    const std::string bytes = writePartlyReadable(path);
    QVERIFY(commands()->openProject(path, projects("")));
    dialogs_->messages.clear();
    dialogs_->files.push_back(projects("Complet.gvx"));
    choose("Enregistrer_sous");
    for (const auto& m : dialogs_->messages) QVERIFY(m.text != Session::instance().TabERR(question));
    QVERIFY(*readFileBytes(path.toStdString(), nullptr) == bytes);
    QVERIFY(fs::exists(projects("Complet.gvx").toStdString()));
  }

  void openingAMissingFileKeepsTheProject() {
    fillTitle({"7", "Gardé", "", ""});
    dialogs_->files.push_back(projects("Garde.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const app::History before = app::readHistory(app::historyReadPath(Session::instance().programFiles()));
    dialogs_->messages.clear();
    dialogs_->answers.push_back(MsgAnswer::No);
    dialogs_->files.push_back(projects("absent.gvx"));
    choose("Ouvrir_Projet");
    QCOMPARE(projet().Titre_Projet, std::string("Gardé"));
    QCOMPARE(QString::fromStdString(projet().Chemin_Projet), projects("Garde.gvx"));
    QVERIFY(dialogs_->messages.back().text.startsWith(" 53 : "));
    QCOMPARE(app::readHistory(app::historyReadPath(Session::instance().programFiles())), before);
  }

  void historyMenuAfterFourOpenings() {
    fillTitle({"", "", "", ""});
    QStringList paths;
    for (const char* name : {"P1", "P2", "P3", "P4"}) {
      projet().Titre_Projet = name;
      dialogs_->files.push_back(projects(QString(name) + ".gvx"));
      QVERIFY(commands()->Enregistrer_Projet_Sous());
      paths << projects(QString(name) + ".gvx");
    }
    for (const QString& p : paths) {
      dialogs_->answers.push_back(MsgAnswer::No);
      dialogs_->files.push_back(p);
      choose("Ouvrir_Projet");
    }
    const QStringList expected = {paths[3], paths[2], paths[1], paths[0]};
    for (int k = 1; k <= 4; ++k) QCOMPARE(main_->action(QString("hist%1").arg(k))->text(), expected[k - 1]);
    // Reopening the second entry opens it and leaves the menu as it was.
    dialogs_->answers.push_back(MsgAnswer::No);
    choose("hist2");
    QCOMPARE(projet().Titre_Projet, std::string("P3"));
    for (int k = 1; k <= 4; ++k) QCOMPARE(main_->action(QString("hist%1").arg(k))->text(), expected[k - 1]);
  }

  // The save dialog checks the name as typed; the file really written is asked about.
  void saveAsAsksBeforeReplacingTheFileWritten() {
    struct Case {
      const char* typed;
      const char* existing;  // the file that would be replaced
    } cases[] = {
        {"Essai 1.gvx", "Essai_1.gvx"},
        {"Essai 1", "Essai_1.gvx"},
        {"Essai_1.gvx", "Essai_1.gvx"},
        {"Étude à Lyon", "Étude_à_Lyon.gvx"},
        {"sans extension", "sans_extension.gvx"},
    };
    fillTitle({"1", "Nouveau", "", ""});
    for (const auto& c : cases) {
      const QString existing = projects(c.existing);
      const FileError written = writeFileBytes(existing.toStdString(), "autre projet");
      QVERIFY(!written);
      for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        dialogs_->messages.clear();
        dialogs_->answers.push_back(answer);
        dialogs_->files.push_back(projects(c.typed));
        QCOMPARE(commands()->Enregistrer_Projet_Sous(), answer == MsgAnswer::Yes);
        QVERIFY2(dialogs_->saveExisting.back() == ExistingFile::LeaveToCaller, c.typed);
        QCOMPARE(dialogs_->messages.size(), size_t(1));
        // The question names the files of that name it would replace.
        QVERIFY2(dialogs_->messages[0].text.startsWith(Session::instance().TabERR(msg::kNomsDUnAutre)), qPrintable(dialogs_->messages[0].text));
        QVERIFY2(dialogs_->messages[0].text.contains("\n" + existing), qPrintable(dialogs_->messages[0].text));
        QVERIFY(dialogs_->messages[0].defaultButton == MsgAnswer::No);
        const std::string bytes = *readFileBytes(existing.toStdString(), nullptr);
        if (answer == MsgAnswer::No) {
          QCOMPARE(bytes, std::string("autre projet"));
          QVERIFY(projet().Chemin_Projet.empty());
        } else {
          QVERIFY(bytes.find("Nouveau") != std::string::npos);
          QCOMPARE(QString::fromStdString(projet().Chemin_Projet), existing);
        }
      }
      projet().setPath(std::string());
    }
    // A new name asks nothing.
    dialogs_->messages.clear();
    dialogs_->files.push_back(projects("Neuf"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    QVERIFY(dialogs_->messages.empty());
  }

  // Fixtures that are not projects: refused with their own message, nothing changed, nothing
  // recorded, and the next save writes the project that stayed open, not them.
  void aFileThatIsNotAProjectIsRefused() {
    fillTitle({"7", "Gardé", "", ""});
    dialogs_->files.push_back(projects("Garde.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const app::History history = app::readHistory(app::historyReadPath(Session::instance().programFiles()));
    const QString keptCaption = caption();
    std::string noise;
    for (int i = 0; i < 300; ++i) noise += static_cast<char>((i * 7919 + 13) & 0xFF);
    const std::string project = *readFileBytes(projects("Garde.gvx").toStdString(), nullptr);
    const struct {
      const char* name;
      std::string bytes;
    } fixtures[] = {
        {"vide.gvx", ""},
        {"image.gvx", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
        {"bruit.gvx", noise},
        {"coupe.gvx", project.substr(0, project.find("DONNEES JORAVEN") + 9)},
    };
    for (const auto& f : fixtures) {
      const QString path = projects(f.name);
      const FileError written = writeFileBytes(path.toStdString(), f.bytes);
      QVERIFY(!written);
      dialogs_->messages.clear();
      projet().Commentaire2 = f.name;  // work to lose: the save question comes first
      dialogs_->answers.push_back(MsgAnswer::No);
      dialogs_->files.push_back(path);
      main_->trigger("Ouvrir_Projet");
      QCOMPARE(dialogs_->messages.size(), size_t(2));  // the save question, then the refusal
      QCOMPARE(dialogs_->messages[1].text, path + "\n\n" + Session::instance().TabERR(168));
      QVERIFY(dialogs_->messages[1].icon == MsgIcon::Critical);
      QCOMPARE(projet().Titre_Projet, std::string("Gardé"));
      QCOMPARE(QString::fromStdString(projet().Chemin_Projet), projects("Garde.gvx"));
      QCOMPARE(caption(), keptCaption);
      QCOMPARE(app::readHistory(app::historyReadPath(Session::instance().programFiles())), history);
      QVERIFY(commands()->Enregistrer_Projet_Click());
      QCOMPARE(*readFileBytes(path.toStdString(), nullptr), f.bytes);
    }
  }

  void saveAsIntoAnotherFolderRecordsThatFolder() {
    fillTitle({"1", "Ailleurs", "", ""});
    const QString other = QString::fromStdString((folder_->root() / "Autre dossier").string());
    fs::create_directories(other.toStdString());
    dialogs_->files.push_back(other + "/R&D essai");
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const app::History history = app::readHistory(app::historyReadPath(Session::instance().programFiles()));
    QCOMPARE(QString::fromStdString(history.entry(1).folder), other);
    QCOMPARE(QString::fromStdString(history.entry(1).path), other + "/R&D_essai.gvx");
    // The menu shows the "&" of the name, not a mnemonic.
    QCOMPARE(main_->action("hist1")->text(), other + "/R&&D_essai.gvx");

    // Reopening it from elsewhere makes its folder current.
    fs::current_path(folder_->root());
    dialogs_->answers.push_back(MsgAnswer::No);
    main_->trigger("hist1");
    QCOMPARE(QString::fromStdString(fs::current_path().string()), other);
    QCOMPARE(QString::fromStdString(projet().Repertoire_Courant), other);
    QCOMPARE(projet().Titre_Projet, std::string("Ailleurs"));
  }

  // Another copy of the program records a project in the history file while this one's menu
  // shows its entries: the entry clicked opens the project its caption names.
  void aHistoryEntryOpensTheProjectItsCaptionNames() {
    fillTitle({"1", "Montré", "", ""});
    dialogs_->files.push_back(projects("Montre.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const QString shown = main_->action("hist1")->text();
    QVERIFY(shown.endsWith("Montre.gvx"));
    dialogs_->files.push_back(projects("Autre.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    // Back to the first, then the other copy records "Autre" on top of the file behind the menu.
    dialogs_->answers.push_back(MsgAnswer::No);
    QVERIFY(commands()->openProject(projects("Montre.gvx"), QString::fromStdString(folder_->root().string())));
    const QString menu = main_->action("hist1")->text();
    app::Mise_A_Jour_Historique(Session::instance().programFiles(), folder_->root().string(),
                                projects("Autre.gvx").toStdString());
    QVERIFY(app::readHistory(app::historyReadPath(Session::instance().programFiles())).entry(1).path !=
            menu.toStdString());
    dialogs_->answers.push_back(MsgAnswer::No);
    main_->trigger("hist1");
    QCOMPARE(QString::fromStdString(projet().Chemin_Projet), menu);
  }

  void questionsTakeTheirDefaultButton() {
    fillTitle({"1", "T", "", ""});
    dialogs_->files.push_back(projects("D.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    dialogs_->messages.clear();
    projet().Commentaire2 = "non enregistré";
    dialogs_->answers.push_back(MsgAnswer::No);
    main_->trigger("Ouvrir_Projet");  // the open dialog is cancelled
    QCOMPARE(dialogs_->messages.at(0).text, Session::instance().TabTXT(902));
    QCOMPARE(dialogs_->messages.at(0).title, Session::instance().TabTXT(903));
    QVERIFY(dialogs_->messages.at(0).defaultButton == MsgAnswer::Cancel);
  }

  // Characters outside the file's code page are named, field by field, before they are lost.
  void savingWarnsOfCharactersTheFileCannotHold() {
    fillTitle({"1", "q ≤ qa", "", "ω = 2"});
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
      dialogs_->messages.clear();
      dialogs_->answers.push_back(answer);
      dialogs_->files.push_back(projects("Grec.gvx"));
      QCOMPARE(commands()->Enregistrer_Projet_Sous(), answer == MsgAnswer::Yes);
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      const QString text = dialogs_->messages[0].text;
      QVERIFY2(text.startsWith(Session::instance().TabERR(169)), qPrintable(text));
      QVERIFY2(text.contains(QString::fromUtf8("Titre général du projet : ≤")), qPrintable(text));
      QVERIFY2(text.contains(QString::fromUtf8("Commentaire 2 : ω")), qPrintable(text));
      QVERIFY(dialogs_->messages[0].defaultButton == MsgAnswer::No);
      QCOMPARE(fs::exists(projects("Grec.gvx").toStdString()), answer == MsgAnswer::Yes);
    }
    QVERIFY(readFileBytes(projects("Grec.gvx").toStdString(), nullptr)->find("q ? qa") != std::string::npos);
  }

  // Enter in any box stores the title as OK does; the first box has the focus and its frame.
  void enterInTheTitleDialogPressesOk() {
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    Form30* dialog = titleDialog();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->Text(1)));
    QStyleOption frame;
    frame.initFrom(dialog->Text(1));
    QVERIFY(frame.state & QStyle::State_HasFocus);
    QVERIFY(frame.state & QStyle::State_KeyboardFocusChange);
    dialog->Text(3)->setText("Sondages");
    QTest::keyClick(dialog->Text(3), Qt::Key_Enter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(projet().Commentaire1, std::string("Sondages"));
    QCOMPARE(databaseOpenings_, 1);
    QVERIFY(!titleDialog());
  }

  // The dialog comes under a still mouse: the status bar says nothing of the box under it (the
  // first comment's) while the keys are in the job number; the mouse moved, the box's own hint.
  void theTitleDialogsHintsFollowTheMouseThatMoves() {
    QString hint;
    Session::instance().statusHelpSink = [&hint](const QString& t) { hint = t; };
    Form30* dialog = titleDialog();
    QVERIFY(dialog);
    hint.clear();
    QEvent under(QEvent::Enter);
    QCoreApplication::sendEvent(dialog->Text(3), &under);
    QCOMPARE(hint, QString());
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), dialog->Text(3)->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog->Text(3), &move);
    QCOMPARE(hint, QString::fromUtf8("Introduire le premier commentaire."));
    Session::instance().statusHelpSink = {};
  }

  void titleDialogLimitsAndUnit() {
    Form30* dialog = titleDialog();
    QCOMPARE(dialog->Text(1)->maxLength(), 10);
    for (int k = 2; k <= 4; ++k) QCOMPARE(dialog->Text(k)->maxLength(), 39);
    QVERIFY(!dialog->Option(1)->isEnabled());
    QVERIFY(dialog->Option(2)->isChecked());
    fillTitle({"1", "Titre", "", ""});

    // From the menu: cancel enabled, typed values dropped on cancel.
    projet().Unites_Projet = 1;
    choose("Titre_et_commentaires");
    dialog = titleDialog();
    QVERIFY(dialog->Command(2)->isEnabled());
    QVERIFY(dialog->Option(1)->isChecked());
    dialog->Text(2)->setText("Autre");
    QTest::mouseClick(dialog->Command(2), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(projet().Titre_Projet, std::string("Titre"));
    // OK keeps MN and MPa, and does not open the database from the menu.
    choose("Titre_et_commentaires");
    fillTitle({"1", "Titre 2", "", ""});
    QCOMPARE(projet().Unites_Projet, 1);
    QCOMPARE(projet().Prefixe_Unite(), std::string("M"));
    QCOMPARE(databaseOpenings_, 1);
  }
};

QTEST_MAIN(ProjectCommandsTest)
#include "project_commands_uitest.moc"
