// A project whose file name is not UTF-8 (unpacked from a Windows archive): opened from the
// command line, saved and recorded under its own bytes, reopened from the history; what Qt
// cannot take (the open dialog's list, a solver's command line) is said, not pretended.
#include <QAction>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "base/file_io.h"
#include "base/text_writer.h"
#include "base/ui/path_text.h"
#include "frame/history_file.h"
#include "frame/ui/frame_texts.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_calculation.h"
#include "project/projet_fichier.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

class ProjectNameBytesTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;

  Session& s() { return Session::instance(); }
  fs::path folder() const { return folder_->root() / "Archive"; }
  // "Projéÿ.gvx" in the Windows code page.
  std::string raw() const { return (folder() / "Proj\xE9\xFF.gvx").string(); }
  ProjectCommands* commands() { return main_->findChild<ProjectCommands*>(); }
  QStringList messages() const {
    QStringList t;
    for (const auto& m : dialogs_->messages) t << m.text;
    return t;
  }
  std::vector<std::string> namesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    dialogs_ = gelva::testing::freshSession(*folder_);
    fs::create_directories(folder());
    Projet p;
    p.Titre_Projet = "Quai nord";
    p.setPath(raw());
    QVERIFY(!Sauvegarde(p));
    s().arguments = QStringList{pathText(raw())};
    main_ = createMainWindow();
    main_->show();
    main_->MDIForm_Load(1280);
  }

  void cleanup() {
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void opensSavesAndIsRecordedUnderItsOwnBytes() {
    Projet& p = s().projet;
    QCOMPARE(p.Chemin_Projet, raw());
    QCOMPARE(p.Titre_Projet, std::string("Quai nord"));
    QVERIFY(main_->windowTitle().endsWith(QString::fromUtf8("Projéÿ.gvx")));
    // Opened, and told what cannot take the name.
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QVERIFY(dialogs_->messages[0].text.endsWith(s().TabERR(msg::kNomNonUtf8)));
    QCOMPARE(dialogs_->messages[0].icon, MsgIcon::Information);

    // Saved in place: the same file, no other name beside it.
    const std::vector<std::string> before = namesInFolder();
    p.Titre_Projet = "Quai sud";
    QVERIFY(commands()->Enregistrer_Projet_Click());
    QCOMPARE(namesInFolder(), before);
    Projet read;
    QVERIFY(!iniGenerale(read, raw()).error);
    QCOMPARE(read.Titre_Projet, std::string("Quai sud"));

    // Recorded: the history shows the name as Windows wrote it and opens the same file again.
    QCOMPARE(main_->action("hist1")->text(), QString::fromUtf8("%1/Projéÿ.gvx").arg(QString::fromStdString(folder().string())));
    dialogs_->answers.push_back(MsgAnswer::No);
    main_->action("Nouveau_Projet")->trigger();
    QVERIFY(p.Chemin_Projet.empty());
    dialogs_->answers.push_back(MsgAnswer::No);
    main_->action("hist1")->trigger();
    QCOMPARE(p.Chemin_Projet, raw());
    QCOMPARE(p.Titre_Projet, std::string("Quai sud"));
    // Recording it again does not name it twice.
    QCOMPARE(main_->action("hist2")->text(), QString());
  }

  void whatCannotTakeTheNameSaysSo() {
    dialogs_->messages.clear();
    // The open dialog cannot list the file: cancelled in its folder, it is named.
    dialogs_->lastFolder = QString::fromStdString(folder().string());
    // The project open holds nothing unsaved: no question before the dialog.
    main_->action("Ouvrir_Projet")->trigger();
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QCOMPARE(dialogs_->messages[0].text,
             s().TabERR(msg::kProjetsNonMontres) + "\n" + QString::fromUtf8("Projéÿ.gvx"));

    // No solver is handed a name of another file: refused before anything is written.
    dialogs_->messages.clear();
    const std::vector<std::string> before = namesInFolder();
    CalculSolveur c;
    c.module = 1;
    c.extension = "cvr";
    c.ecritEntree = [](TextWriter& w) { w.line("x"); };
    c.solveur = "calvorin";
    QCOMPARE(calculeAvecSolveur(c), IssueCalcul::Refuse);
    QCOMPARE(messages(), QStringList{s().TabERR(msg::kNomNonUtf8)});
    QCOMPARE(namesInFolder(), before);
  }
};

QTEST_MAIN(ProjectNameBytesTest)
#include "project_name_bytes_uitest.moc"
