// The program's current folder is the project's: OSTRIVAL's "Combiner" runs its solver in the
// first table's folder without moving it there; the clean-up of result files lists the
// project's own results and no other's (none for a project never saved); a new project's save
// dialog offers a folder, not the name of the project left; and "Nouveau projet complet" right
// after an unchanged project was opened asks nothing.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QtTest>
#include <filesystem>

#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "modules/ui/form24.h"
#include "tools/ostrival/curve_files.h"
#include "tools/ostrival/ui/form44.h"

using namespace gelva;
using gelva::testing::ProgramBench;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// What the clean-up dialog lists, opened from its menu entry.
QStringList resultsListed(ProgramBench& b) {
  b.s().unload("Form24");
  settle();
  b.main->trigger(QString::fromUtf8("Supp_Résult"));
  auto* w = b.s().windowAs<Form24>("Form24");
  if (!w) return {"<no window>"};
  QStringList names;
  auto* files = w->findChild<QListWidget*>("File1");
  for (int i = 0; i < files->count(); ++i) names << files->item(i)->text();
  return names;
}

// Result files of the project Quai, of its pile 2, of another project of the folder and of a
// project whose name begins as Quai's does.
void resultsBeside(ProgramBench& b) {
  for (const char* name : {"Quai.Hli", "Quai.H01", "Quai_2.Bli", "Quai_2_charges.D01", "Autre.Ali", "Quai_old.Ali"})
    ScratchProgramFolder::writeAt(b.project(name), "resultat\r\n");
}

const QStringList kQuaisOwn = {"Quai.H01", "Quai.Hli", "Quai_2.Bli", "Quai_2_charges.D01"};

}  // namespace

class CurrentFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void ostrivalRunsInItsFolderAndTheProjectsStays() {
    ProgramBench b;
    b.layers();
    QVERIFY(b.pile());
    b.saveAs("Quai.gvx");
    resultsBeside(b);
    const fs::path mur = b.folder().root() / "mur";
    const char* axes[] = {"xx", "yy"};
    for (const char* axe : axes) {
      std::string t = "Mur\r\n Chg  Z  y  rot  M  T  p  k  x\r\n#zembo###\r\n";
      for (int p = 0; p < 4; ++p) t += "1 " + std::to_string(-p) + " 1E-03 2E-04 10 85 12 4500 0\r\n";
      ScratchProgramFolder::writeAt(mur / (std::string("mur_") + axe + ".D01"), t);
    }
    QFile::link(QString(GELVA_STANDINS_DIR) + "/standin_ostrival",
                QString::fromStdString((b.folder().program() / "ostrival").string()));
    b.main->trigger("OSTRIVAL");
    auto* f = b.s().windowAs<Form44>("Form44");
    QVERIFY(f);
    b.dialogs->files = {QString::fromStdString((mur / "mur_xx.D01").string()),
                        QString::fromStdString((mur / "mur_yy.D01").string())};
    for (int k = 1; k <= 3; ++k) QTest::mouseClick(f->Command(k), Qt::LeftButton);
    // The solver ran in the first table's folder.
    QVERIFY(fs::exists(ostrival::combinedFileName((mur / "mur_xx.D01").string())));
    // The program's folder, and what the clean-up lists, are the project's.
    QCOMPARE(fs::path(QDir::currentPath().toStdString()), b.project("").parent_path());
    QCOMPARE(resultsListed(b), kQuaisOwn);
    auto* w = b.s().windowAs<Form24>("Form24");
    QCOMPARE(fs::path(w->folder().toStdString()), b.project("").parent_path());
  }

  // A new project: nothing asked after an opening that changed nothing, nothing listed for
  // deletion, and its save dialog offers the working folder, not the project left.
  void aNewProjectHasNoFileOfTheOld() {
    ProgramBench b;
    b.layers();
    QVERIFY(b.pile());
    b.saveAs("Quai.gvx");
    resultsBeside(b);
    const QString quai = QString::fromStdString(b.project("Quai.gvx").string());
    b.dialogs->messages.clear();
    b.dialogs->answers.push_back(MsgAnswer::No);  // nothing of it to lose, or nothing asked
    QVERIFY(b.main->findChild<ProjectCommands*>()->openProject(quai, QString::fromStdString(b.project("").string())));
    QCOMPARE(resultsListed(b), kQuaisOwn);
    b.dialogs->messages.clear();
    b.main->trigger("Nouveau_Projet");
    b.s().unload("Form30");
    settle();
    QVERIFY2(b.dialogs->messages.empty(), qPrintable(b.dialogs->messages.front().text));
    QCOMPARE(b.dialogs->answers.size(), size_t(1));
    QVERIFY(b.s().projet.Chemin_Projet.empty());
    QCOMPARE(resultsListed(b), QStringList());
    b.dialogs->initialPaths.clear();
    b.main->trigger("Enregistrer_sous");  // cancelled
    QCOMPARE(b.dialogs->initialPaths.size(), qsizetype(1));
    QVERIFY2(QFileInfo(b.dialogs->initialPaths.front()).isDir(), qPrintable(b.dialogs->initialPaths.front()));

    // With work typed, the question comes again, and Annuler keeps it.
    b.s().projet.Titre_Projet = "Nouveau";
    b.dialogs->answers = {MsgAnswer::Cancel};
    b.main->trigger("Nouveau_Projet");
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QCOMPARE(b.s().projet.Titre_Projet, std::string("Nouveau"));
  }
};

QTEST_MAIN(CurrentFolderTest)
#include "current_folder_uitest.moc"
