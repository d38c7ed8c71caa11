// The files a calculation writes beside the project.
//
// A calculation in a copy of a project under another extension (A.bak beside A.gvx, which
// share the base name A): the run's input, a pile's side file among them, and its results are
// A's files. The question asked before the run names every file the run would write there: Non
// writes nothing and runs nothing; Oui runs, and every file it wrote had been named. Each module's
// "Calculer", with its button clicked, each answer compared with the folder's bytes.
//
// A run's input over a file that is not the project's: the user's module file that stood under
// the name the project took is asked about before the run replaces it; the project's own earlier
// input is not. And a module file saved under a pile's side file, the input of that pile's run.
//
// And a JORAVEN pile with its loads, calculated, saved and opened again: its side file, which
// the run wrote, gives the pile back whole, and no save asks about a file it could not read.
#include <QFile>
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>
#include <filesystem>
#include <map>
#include <vector>

#include "app/ui/program_bench.h"
#include "base/file_identity.h"
#include "base/file_io.h"
#include "frame/ui/module_window.h"
#include "message_numbers.h"
#include "modules/ui/pile_switch.h"
#include "project/module_descriptors.h"
#include "project/current_pile.h"
#include "project/project_names.h"
#include "scratch_folder.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::folderFiles;
using gelva::testing::ProgramBench;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

std::string bytesOf(const fs::path& p) { return readFileBytes(p, nullptr).value_or(std::string()); }

void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void installSolvers(ProgramBench& b) {
  for (const char* solver : {"calvorin", "dorima", "haliko", "rumbex", "quendra", "sartovine"})
    QFile::link(QString(GELVA_STANDINS_DIR) + "/standin_" + solver,
                QString::fromStdString((b.folder().program() / solver).string()));
}

// A module's study as its test file holds it (TARVELO and WINDAXEL typed), its window's
// "Calculer", and for a module of piles, another pile's file to stand as A's pile 1.
struct ModuleRow {
  ModuleId id;
  const char* file;  // read into the module ("": typed)
  const char* calculer;
  const char* aPile;  // A's own side file of pile 1 ("": none)
  const char* input;  // the file the run writes as its input, A's
};
const ModuleRow kStudies[] = {
    {ModuleId::Calvorin, "calvorin/remblai_solveur.cvr", "Command19", "", "A.cvr"},
    {ModuleId::Dorima, "dorima/deux_couches.drm", "Command19", "", "A.drm"},
    {ModuleId::Haliko, "haliko/pieu_pressio.hlo", "Command38", "haliko/pieu_point.hlo", "A_1.hlo"},
    {ModuleId::Joraven, "joraven/charges_k_donne.jrv", "Command19", "joraven/sans_options_k_calcule.jrv", "A_1.jrv"},
    {ModuleId::Quendra, "quendra/deux_pieux.qnr", "Command26", "", "A.qnr"},
    {ModuleId::Sartovine, "sartovine/valide.szo", "Command29", "", "A.szo"},
    {ModuleId::Tarvelo, "", "Command10", "", "A.tvq"},
    {ModuleId::Windaxel, "", "Command19", "", "A.wdx"},
};

// The module's study in the session's project, its window validated; false when it did not go.
bool study(ProgramBench& b, const ModuleRow& row) {
  const ModuleDescriptor& m = moduleInfo(row.id);
  if (row.id == ModuleId::Tarvelo) {
    if (!b.footing()) return false;
  } else if (row.id == ModuleId::Windaxel) {
    if (!b.pile()) return false;
  } else {
    b.main->trigger(q(m.show.name));
    b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/" + row.file);
    b.main->trigger(q(m.open.name));
  }
  ModuleWindow* w = b.s().moduleWindows().window(moduleNumber(row.id));
  return w && w->Valider() == 0;
}

// The window's "Calculer", clicked.
bool clickCalculer(ProgramBench& b, const ModuleRow& row) {
  const ModuleDescriptor& m = moduleInfo(row.id);
  ModuleWindow* w = b.s().moduleWindows().window(moduleNumber(row.id));
  if (!w) {
    b.main->trigger(q(m.show.name));
    w = b.s().moduleWindows().window(moduleNumber(row.id));
  }
  auto* button = w ? w->findChild<QPushButton*>(row.calculer) : nullptr;
  if (!button) return false;
  w->show();
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  settle();
  return true;
}

// "Calculer" clicked with the question that holds `question` answered Oui or Non, any other Oui:
// whether the button was there, and the texts of that question as asked.
struct Asked {
  bool clicked = false;
  QStringList texts;
};
Asked calculerEnRepondant(ProgramBench& b, const ModuleRow& row, const QString& question, bool oui) {
  Asked asked;
  b.dialogs->messages.clear();
  b.dialogs->onMessage = [&] {
    const QString text = b.dialogs->messages.back().text;
    if (!text.contains(question)) return;
    asked.texts << text;
    b.dialogs->answers.push_front(oui ? MsgAnswer::Yes : MsgAnswer::No);
  };
  asked.clicked = clickCalculer(b, row);
  b.dialogs->onMessage = nullptr;
  return asked;
}

// The names of the folder's files that are `name` in another case of letters, or `name` itself.
QStringList namesNoCase(const Files& files, const std::string& name) {
  QStringList out;
  for (const auto& [file, bytes] : files)
    if (QString::fromStdString(file).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
      out << QString::fromStdString(file);
  return out;
}

// Each file of the folder as it stands (a file written again, even with the same bytes, is
// another).
std::map<std::string, FileIdentity> standing(const fs::path& dir) {
  std::map<std::string, FileIdentity> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (auto id = FileIdentity::of(e.path())) out[e.path().filename().string()] = *id;
  return out;
}

QString fileNames(const Files& files) {
  QStringList names;
  for (const auto& [name, bytes] : files) names << QString::fromStdString(name);
  return names.join(", ");
}

}  // namespace

class RunFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void calculerDansUneCopie_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("oui");
    for (const ModuleRow& r : kStudies)
      for (bool oui : {true, false})
        QTest::newRow(qPrintable(QString("%1, %2").arg(q(moduleInfo(r.id).name), oui ? "Oui" : "Non")))
            << moduleNumber(r.id) << oui;
  }
  void calculerDansUneCopie() {
    QFETCH(int, module);
    QFETCH(bool, oui);
    const ModuleRow& row = *std::find_if(std::begin(kStudies), std::end(kStudies),
                                         [module](const ModuleRow& r) { return moduleNumber(r.id) == module; });
    ProgramBench b;
    installSolvers(b);
    b.layers();
    QVERIFY(study(b, row));
    b.saveAs("A.gvx");
    ScratchProgramFolder::writeAt(b.project("A.bak"), bytesOf(b.project("A.gvx")));
    if (*row.aPile)
      ScratchProgramFolder::writeAt(b.project(sideFileName("A", 1, moduleInfo(row.id).extension)),
                                    bytesOf(fs::path(GELVA_FIXTURES) / "calc" / row.aPile));
    QVERIFY(b.main->findChild<ProjectCommands*>()->openProject(QString::fromStdString(b.project("A.bak").string()),
                                                                 QString::fromStdString(b.project("").string())));
    settle();
    const Files before = folderFiles(b.project(""));

    // The question about A's files answered as the cell says; any other, Oui.
    const Asked calcul = calculerEnRepondant(b, row, b.s().TabERR(msg::kNomsDUnAutre), oui);
    QVERIFY(calcul.clicked);
    const QStringList& asked = calcul.texts;
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.front().startsWith(b.s().TabERR(msg::kNomsDUnAutre)));
    // Whatever the answer, the run's input, A's, is named.
    QVERIFY2(asked.front().contains(row.input), qPrintable(asked.front()));

    const Files after = folderFiles(b.project(""));
    if (!oui) {
      QVERIFY2(after == before, qPrintable("changed: " + fileNames(after)));
      return;
    }
    // The run went: every file it wrote or replaced beside the copy's own file was named.
    Files written;
    for (const auto& [name, bytes] : after)
      if (name != "A.bak" && (!before.count(name) || before.at(name) != bytes)) written[name] = bytes;
    QVERIFY2(written.size() > 1, qPrintable("written: " + fileNames(written)));
    for (const auto& [name, bytes] : written)
      QVERIFY2(asked.front().contains(QString::fromStdString(name)), qPrintable(QString::fromStdString(name) + " not named in:\n" + asked.front()));
    QCOMPARE(bytesOf(b.project("A.gvx")), before.at("A.gvx"));
    for (const auto& [name, bytes] : before)
      if (!written.count(name) && name != "A.bak") QVERIFY2(after.count(name) && after.at(name) == bytes, name.c_str());
  }

  // A file under the name a run writes its input to, for each module that writes it under the
  // project's name: the user's module file saved there before the project took that name (as
  // typed or in capitals; or opened into the module with "Ouvrir un fichier" since), or the
  // project's own input of an earlier run (as written, or renamed in capitals as copied from
  // another system). Before the run replaces the user's file it is asked about, naming it: Non
  // writes nothing and runs nothing, Oui runs and writes over it. The project's own input is
  // written over without a question. Either way the file that stands is the one written, in any
  // case of letters: no second file beside it.
  void calculerSurLeFichierDUnAutre_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("user");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<bool>("oui");
    struct Situation {
      const char* name;
      bool user, opened, capitals;
    };
    const Situation situations[] = {
        {"fichier de l'utilisateur", true, false, false},
        {"fichier de l'utilisateur en capitales", true, false, true},
        {"fichier de l'utilisateur ouvert", true, true, false},
        {"entrée du projet", false, false, false},
        {"entrée du projet en capitales", false, false, true},
    };
    for (const ModuleRow& r : kStudies) {
      if (*r.aPile) continue;  // a pile's side file: the names question of the save names it
      for (const Situation& t : situations)
        // The project's own input is not asked about: no answer to give.
        for (bool oui : t.user ? std::vector<bool>{true, false} : std::vector<bool>{true})
          QTest::newRow(qPrintable(QString("%1, %2%3").arg(q(moduleInfo(r.id).name), QString::fromUtf8(t.name),
                                                           t.user ? (oui ? ", Oui" : ", Non") : "")))
              << moduleNumber(r.id) << t.user << t.opened << t.capitals << oui;
    }
  }
  void calculerSurLeFichierDUnAutre() {
    QFETCH(int, module);
    QFETCH(bool, user);
    QFETCH(bool, opened);
    QFETCH(bool, capitals);
    QFETCH(bool, oui);
    const ModuleRow& row = *std::find_if(std::begin(kStudies), std::end(kStudies),
                                         [module](const ModuleRow& r) { return moduleNumber(r.id) == module; });
    const ModuleDescriptor& m = moduleInfo(row.id);
    const std::string input = "etude." + std::string(m.extension);
    const std::string stands = capitals ? QString::fromStdString(input).toUpper().toStdString() : input;
    ProgramBench b;
    installSolvers(b);
    b.layers();
    QVERIFY(study(b, row));
    if (user) {
      // The module's "Enregistrer un fichier", before the project has a name.
      b.dialogs->files.push_back(QString::fromStdString(b.project(stands).string()));
      b.main->trigger(q(m.save.name));
      QVERIFY(fs::exists(b.project(stands)));
    }
    b.saveAs("etude.gvx");
    QVERIFY(fs::exists(b.project("etude.gvx")));
    if (opened) {
      // "Ouvrir un fichier": the module's data are the file's.
      b.dialogs->files.push_back(QString::fromStdString(b.project(stands).string()));
      b.main->trigger(q(m.open.name));
      settle();
    }
    if (!user) {
      QVERIFY(clickCalculer(b, row));
      QVERIFY(fs::exists(b.project(input)));
      if (capitals) fs::rename(b.project(input), b.project(stands));
    }
    const Files before = folderFiles(b.project(""));
    const auto stoodBefore = standing(b.project(""));
    QCOMPARE(namesNoCase(before, input), QStringList{QString::fromStdString(stands)});

    // The question about the run's input answered as the cell says; any other, Oui.
    const Asked calcul = calculerEnRepondant(b, row, b.s().TabERR(msg::kNomsDUnAutre), oui);
    QVERIFY(calcul.clicked);
    const QStringList& asked = calcul.texts;
    const Files after = folderFiles(b.project(""));
    if (user) {
      QCOMPARE(asked.size(), 1);
      // The file named under "Remplacés :", by its name as it stands.
      const QString named = b.s().TabERR(msg::kRemplaces) + "\n" + QString::fromStdString(b.project(stands).string());
      QVERIFY2(asked.front().contains(named), qPrintable(asked.front()));
    } else {
      QVERIFY2(asked.isEmpty(), qPrintable(asked.join("\n")));
    }
    const auto stoodAfter = standing(b.project(""));
    if (user && !oui) {
      QVERIFY2(after == before, qPrintable("changed: " + fileNames(after)));
      QVERIFY(stoodAfter == stoodBefore);
      return;
    }
    // The run went: its input written over the file that stood (left as it is when it held the
    // same bytes), its results beside it.
    QCOMPARE(namesNoCase(after, input), QStringList{QString::fromStdString(stands)});
    QStringList results;
    for (const auto& [name, id] : stoodAfter)
      if (isResultFileOf("etude", name) && (!stoodBefore.count(name) || !(stoodBefore.at(name) == id)))
        results << QString::fromStdString(name);
    QVERIFY2(!results.isEmpty(), qPrintable("no result written: " + fileNames(after)));
  }

  // A module of piles writes its run's input into its current pile's side file: a module file
  // saved under that name ("Enregistrer un fichier", the name typed or in capitals) is asked
  // about as the one the next calculation replaces. Non writes nothing; Oui writes the file.
  void enregistrerSousLeFichierDuPieu_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<bool>("oui");
    for (const ModuleRow& r : kStudies) {
      if (!*r.aPile) continue;
      for (bool capitals : {false, true})
        for (bool oui : {true, false})
          QTest::newRow(qPrintable(QString("%1%2, %3").arg(q(moduleInfo(r.id).name), capitals ? " en capitales" : "",
                                                           oui ? "Oui" : "Non")))
              << moduleNumber(r.id) << capitals << oui;
    }
  }
  void enregistrerSousLeFichierDuPieu() {
    QFETCH(int, module);
    QFETCH(bool, capitals);
    QFETCH(bool, oui);
    const ModuleRow& row = *std::find_if(std::begin(kStudies), std::end(kStudies),
                                         [module](const ModuleRow& r) { return moduleNumber(r.id) == module; });
    const ModuleDescriptor& m = moduleInfo(row.id);
    ProgramBench b;
    b.layers();
    QVERIFY(study(b, row));
    b.saveAs("A.gvx");
    QCOMPARE(b.s().projet.section(row.id).currentPile(), 1);
    const std::string side = sideFileName("A", 1, m.extension);
    const std::string typed = capitals ? QString::fromStdString(side).toUpper().toStdString() : side;
    const Files before = folderFiles(b.project(""));
    const auto stoodBefore = standing(b.project(""));

    const QString question = b.s().TabERR(msg::kFichierDuCalcul);
    QStringList asked;
    b.dialogs->messages.clear();
    b.dialogs->onMessage = [&] {
      const QString text = b.dialogs->messages.back().text;
      if (!text.contains(question)) return;
      asked << text;
      b.dialogs->answers.push_front(oui ? MsgAnswer::Yes : MsgAnswer::No);
    };
    b.dialogs->files.push_back(QString::fromStdString(b.project(typed).string()));
    b.main->trigger(q(m.save.name));
    b.dialogs->onMessage = nullptr;
    QCOMPARE(asked.size(), 1);
    const Files after = folderFiles(b.project(""));
    if (!oui) {
      QVERIFY2(after == before, qPrintable("changed: " + fileNames(after)));
      QVERIFY(standing(b.project("")) == stoodBefore);
      return;
    }
    // Written under the one name of the pile's file, as it stands or as typed.
    const QStringList names = namesNoCase(after, side);
    QCOMPARE(names.size(), 1);
    QCOMPARE(after.at(names.front().toStdString()), currentPileBytes(b.s().projet, row.id));
  }

  // A JORAVEN pile calculated (without loads; with loads, the solver failing at its first
  // run; with loads), then saved, opened again, left for pile 2 and shown again, then saved: no
  // question about a file that could not be read, no file set aside, and the pile as it was
  // before the run, its loads included, read back from its side file.
  void pieuApresCalcul_data() {
    QTest::addColumn<bool>("charges");
    QTest::addColumn<QString>("solver");
    QTest::newRow("sans charges") << false << "rumbex";
    QTest::newRow("avec charges, premier calcul en echec") << true << "fail";
    QTest::newRow("avec charges") << true << "rumbex";
  }
  void pieuApresCalcul() {
    QFETCH(bool, charges);
    QFETCH(QString, solver);
    ProgramBench b;
    QFile::link(QString(GELVA_STANDINS_DIR) + "/standin_" + solver,
                QString::fromStdString((b.folder().program() / "rumbex").string()));
    b.layers();
    const ModuleRow& row = kStudies[3];
    QVERIFY(study(b, row));
    ModuleWindow* w = b.s().moduleWindows().window(moduleNumber(ModuleId::Joraven));
    if (!charges) {
      for (const char* box : {"Check2", "Check3"}) {
        auto* check = w->findChild<QCheckBox*>(box);
        QVERIFY(check && check->isChecked());
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
        QVERIFY(!check->isChecked());
      }
      QCOMPARE(w->Valider(), 0);
    }
    b.saveAs("P.gvx");
    const std::string pile = currentPileBytes(b.s().projet, ModuleId::Joraven);
    QCOMPARE(pile.find("quai_a_xx") != std::string::npos, charges);

    b.dialogs->messages.clear();
    QVERIFY(clickCalculer(b, row));
    const fs::path side = b.project("P_1.jrv");
    QVERIFY(fs::exists(side));
    // The side file the run left reads back as the pile, whole.
    QVERIFY2(!pileToWrite(b.s().projet, ModuleId::Joraven), bytesOf(side).c_str());
    b.main->trigger("Enregistrer_Projet");
    settle();
    QVERIFY(b.main->findChild<ProjectCommands*>()->openProject(QString::fromStdString(b.project("P.gvx").string()),
                                                                 QString::fromStdString(b.project("").string())));
    settle();
    for (int pieu : {2, 1}) {
      w = b.s().moduleWindows().window(moduleNumber(ModuleId::Joraven));
      auto* strip = w ? w->findChild<QTabBar*>("SSTab2") : nullptr;
      QVERIFY(strip);
      QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tabOfPile(pieu)).center());
      settle();
    }
    QCOMPARE(b.s().projet.section(ModuleId::Joraven).currentPile(), 1);
    b.main->trigger("Enregistrer_Projet");
    settle();

    const QString unread = b.s().TabERR(msg::kPieuIlliseRemplace), unreadable = b.s().TabERR(msg::kPieuIllisible);
    for (const auto& m : b.dialogs->messages)
      QVERIFY2(!m.text.contains(unread) && !m.text.contains(unreadable), qPrintable(m.text));
    QVERIFY(!fs::exists(b.project("P_1.bak.jrv")));
    QCOMPARE(currentPileBytes(b.s().projet, ModuleId::Joraven), pile);
  }
};

QTEST_MAIN(RunFilesTest)
#include "run_files_uitest.moc"
