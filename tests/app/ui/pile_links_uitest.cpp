// A database change reaches every pile of HALIKO and JORAVEN, the pile shown and those kept in
// side files alike: a layer put above the ones a pile links to, or one of them removed, and the
// pile not shown reads the layers it meant (or an independent layer, named) when the user
// switches to it, before or after the project is saved. Its side file changes only with the save.
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <map>

#include "app/ui/database_changes.h"
#include "app/ui/program_bench.h"
#include "app/ui/row_gestures.h"
#include "base/file_io.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/project_commands.h"
#include "message_numbers.h"
#include "modules/ui/pile_switch.h"
#include "project/project_names.h"
#include "soildb/regles_copie.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form22.h"
#include "widgets/ui/grid_adapter.h"

using namespace gelva;
using gelva::testing::ProgramBench;
namespace msg = gelva::testing::msg;
namespace fs = std::filesystem;

namespace {

struct ModuleAPieux {
  ModuleId id;
  const char* fixture;
};

const ModuleAPieux kModulesAPieux[] = {{ModuleId::Haliko, "haliko/pieu_pressio.hlo"},
                                     {ModuleId::Joraven, "joraven/charges_k_donne.jrv"}};

ModuleWindow* windowOf(ModuleId id) { return Session::instance().moduleWindows().window(moduleNumber(id)); }
QTableWidget* layersOf(ModuleId id) { return windowOf(id)->findChild<QTableWidget*>("Grid1"); }

// A mouse button released over pile k's tab of the window's strip.
void choosePile(ModuleId id, int k) {
  auto* strip = windowOf(id)->findChild<QTabBar*>("SSTab2");
  strip->setCurrentIndex(tabOfPile(k));
  QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->tabRect(tabOfPile(k)).center());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}


std::string bytesOf(const fs::path& p) { return readFileBytes(p, nullptr).value_or(std::string()); }

// The pile shown read from the module's file, its rows 1 and 2 given Argile and Sable as the
// layer chooser gives them, and validated.
bool linkedPile(ProgramBench& b, const ModuleAPieux& m) {
  b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/" + m.fixture);
  b.main->trigger(q(moduleInfo(m.id).open.name));
  if (!windowOf(m.id)) return false;
  const int n = moduleNumber(m.id);
  GridAdapterTexts rows{GridAdapter(layersOf(m.id))};
  for (int r = 1; r <= 2; ++r) {
    soildb::Valide_Choix_Couche(rows, n, b.s().soilDatabase().option(n), r, 1, r, b.s().projet.Base);
    // HALIKO's Monnet law carries the layer's alpha.
    if (m.id == ModuleId::Haliko && rows.TextMatrix(r, 6).starts_with("-"))
      rows.setTextMatrix(r, 6, "-" + b.s().projet.Base.Caract_Sols[soildb::kRheologicalCoefficient][static_cast<size_t>(r)]);
  }
  return windowOf(m.id)->Valider() == 0;
}

// Piles 1 and 2 linked to Argile and Sable in the project Pont, pile 2 shown: pile 1 waits for
// the save, or (`saved`) is in its side file.
bool pileOneLeft(ProgramBench& b, const ModuleAPieux& m, bool saved) {
  b.layers();
  b.main->trigger(q(moduleInfo(m.id).show.name));
  if (!linkedPile(b, m)) return false;
  b.saveAs("Pont.gvx");
  choosePile(m.id, 2);
  if (b.s().projet.section(m.id).currentPile() != 2 || !linkedPile(b, m)) return false;
  const fs::path one = b.project(std::string("Pont_1.") + std::string(moduleInfo(m.id).extension));
  if (saved && !b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click()) return false;
  return fs::exists(one) == saved;
}
bool pileOneInItsFile(ProgramBench& b, const ModuleAPieux& m) { return pileOneLeft(b, m, true); }

// The database window: a layer put above Argile (the rows pasted one lower, "Remblai" typed in
// the first), or Argile's row deleted; then "Valider et Mettre à jour".
void changeTheDatabase(ProgramBench& b, bool removed) {
  auto* base = b.show<Form22>("Base_caract", "Form22");
  QVERIFY(base);
  if (removed)
    gelva::testing::argileSupprimee(b, base);
  else
    gelva::testing::remblaiAuDessusDArgile(b, base);
  b.dialogs->messages.clear();
  QTest::mouseClick(base->Command2, Qt::LeftButton);
}

bool shown(const ProgramBench& b, const QString& text) {
  for (const auto& m : b.dialogs->messages)
    if (m.text.contains(text)) return true;
  return false;
}

}  // namespace

class PileLinksTest : public QObject {
  Q_OBJECT

 private slots:
  void thePilesNotShownFollowTheDatabase_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("capitals");
    for (const ModuleAPieux& m : kModulesAPieux)
      for (const bool removed : {false, true})
        for (const bool saved : {false, true})
          for (const bool capitals : {false, true})
            QTest::newRow((std::string(moduleInfo(m.id).name) + (removed ? ", Argile removed" : ", Remblai above") +
                           (saved ? ", saved and opened again" : "") + (capitals ? ", PONT_1 in capitals" : ""))
                              .c_str())
                << moduleNumber(m.id) << removed << saved << capitals;
  }
  // A side file named in capitals (copied from another system) is the pile's file all the same.
  void thePilesNotShownFollowTheDatabase() {
    QFETCH(int, module);
    QFETCH(bool, removed);
    QFETCH(bool, saved);
    QFETCH(bool, capitals);
    const ModuleAPieux& m = *std::find_if(std::begin(kModulesAPieux), std::end(kModulesAPieux),
                                        [module](const ModuleAPieux& p) { return moduleNumber(p.id) == module; });
    ProgramBench b;
    QVERIFY(pileOneInItsFile(b, m));
    const fs::path written = b.project(std::string("Pont_1.") + std::string(moduleInfo(m.id).extension));
    fs::path side = written;
    if (capitals) {
      side = b.project(QString::fromStdString(written.filename().string()).toUpper().toStdString());
      fs::rename(written, side);
    }
    const std::string before = bytesOf(side);

    changeTheDatabase(b, removed);
    // The removed layer's rows are named, the pile's with them.
    QCOMPARE(shown(b, b.s().TabERR(msg::kLiensRetires)), removed);
    if (removed) QVERIFY(shown(b, q(moduleInfo(m.id).name) + " : Argile limoneuse grise"));
    QCOMPARE(bytesOf(side), before);  // nothing written before the save

    if (saved) {
      QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
      QVERIFY(bytesOf(side) != before);
      b.dialogs->files.push_back(QString::fromStdString(b.project("Pont.gvx").string()));
      b.main->trigger("Ouvrir_Projet");
      QVERIFY(windowOf(m.id));
    }
    // No second file beside the one in capitals.
    QCOMPARE(fs::exists(written), !capitals);
    // The pile shown and the pile read from its side file alike.
    for (const int pile : {2, 1}) {
      choosePile(m.id, pile);
      QCOMPARE(b.s().projet.section(m.id).currentPile(), pile);
      const auto& links = b.s().projet.Base.Ref_Sols[static_cast<size_t>(module)];
      QCOMPARE(int(links[1]), removed ? 0 : 2);
      QCOMPARE(int(links[2]), removed ? 1 : 3);
      QCOMPARE(GridAdapter(layersOf(m.id)).TextMatrix(1, 1).toStdString(),
               removed ? b.s().projet.Base.Noms_Sols[0] : std::string("Argile limoneuse grise"));
      QCOMPARE(GridAdapter(layersOf(m.id)).TextMatrix(2, 1), QString("Sable et graviers"));
    }
  }

  // Pile 1 left for pile 2 without a save, then the database changed: nothing is written, and
  // pile 1 comes back with the layers it meant (an independent layer for a removed one, named),
  // in the program and, once saved, in its side file.
  void aPileLeftBeforeTheSaveFollowsTheDatabase_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("removed");
    for (const ModuleAPieux& m : kModulesAPieux)
      for (const bool removed : {false, true})
        QTest::newRow((std::string(moduleInfo(m.id).name) + (removed ? ", Argile removed" : ", Remblai above")).c_str())
            << moduleNumber(m.id) << removed;
  }
  void aPileLeftBeforeTheSaveFollowsTheDatabase() {
    QFETCH(int, module);
    QFETCH(bool, removed);
    const ModuleAPieux& m = *std::find_if(std::begin(kModulesAPieux), std::end(kModulesAPieux),
                                        [module](const ModuleAPieux& p) { return moduleNumber(p.id) == module; });
    ProgramBench b;
    QVERIFY(pileOneLeft(b, m, false));
    const fs::path one = b.project(std::string("Pont_1.") + std::string(moduleInfo(m.id).extension));
    changeTheDatabase(b, removed);
    QCOMPARE(shown(b, b.s().TabERR(msg::kLiensRetires)), removed);
    if (removed) QVERIFY(shown(b, q(moduleInfo(m.id).name) + " : Argile limoneuse grise"));
    QVERIFY(!fs::exists(one));
    for (const bool saved : {false, true}) {
      if (saved) {
        choosePile(m.id, 2);
        QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
        QVERIFY(fs::exists(one));
        b.dialogs->files.push_back(QString::fromStdString(b.project("Pont.gvx").string()));
        b.main->trigger("Ouvrir_Projet");
        QVERIFY(windowOf(m.id));
      }
      choosePile(m.id, 1);
      QCOMPARE(b.s().projet.section(m.id).currentPile(), 1);
      const auto& links = b.s().projet.Base.Ref_Sols[static_cast<size_t>(module)];
      QCOMPARE(int(links[1]), removed ? 0 : 2);
      QCOMPARE(int(links[2]), removed ? 1 : 3);
      QCOMPARE(GridAdapter(layersOf(m.id)).TextMatrix(1, 1).toStdString(),
               removed ? b.s().projet.Base.Noms_Sols[0] : std::string("Argile limoneuse grise"));
      QCOMPARE(GridAdapter(layersOf(m.id)).TextMatrix(2, 1), QString("Sable et graviers"));
    }
  }

  // A pile brought back from what waits for the save, a link of which no longer holds (Sable's
  // name gone from the database behind its back): the note on its links names the pile, not a
  // side file that does not hold it (none stands).
  void aPileWaitingIsNamedInTheNoteOnItsLinks_data() {
    QTest::addColumn<int>("module");
    for (const ModuleAPieux& m : kModulesAPieux) QTest::newRow(std::string(moduleInfo(m.id).name).c_str()) << moduleNumber(m.id);
  }
  void aPileWaitingIsNamedInTheNoteOnItsLinks() {
    QFETCH(int, module);
    const ModuleAPieux& m = *std::find_if(std::begin(kModulesAPieux), std::end(kModulesAPieux),
                                        [module](const ModuleAPieux& p) { return moduleNumber(p.id) == module; });
    ProgramBench b;
    QVERIFY(pileOneLeft(b, m, false));
    b.s().projet.Base.Noms_Sols[2].clear();
    b.dialogs->messages.clear();
    choosePile(m.id, 1);
    QCOMPARE(b.s().projet.section(m.id).currentPile(), 1);
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    const QStringList lines = b.dialogs->messages[0].text.split("\n");
    QCOMPARE(lines.first(), windowOf(m.id)->windowTitle());
    QVERIFY(!lines.first().contains("Pont_1"));
  }

  // The database changed and the project left without saving: the side file, the project and
  // its database are on disk as they were, and agree.
  void leftWithoutSavingTheFilesAgree_data() {
    QTest::addColumn<int>("module");
    for (const ModuleAPieux& m : kModulesAPieux) QTest::newRow(std::string(moduleInfo(m.id).name).c_str()) << moduleNumber(m.id);
  }
  void leftWithoutSavingTheFilesAgree() {
    QFETCH(int, module);
    const ModuleAPieux& m = *std::find_if(std::begin(kModulesAPieux), std::end(kModulesAPieux),
                                        [module](const ModuleAPieux& p) { return moduleNumber(p.id) == module; });
    ProgramBench b;
    QVERIFY(pileOneInItsFile(b, m));
    std::map<fs::path, std::string> files;
    for (const auto& e : fs::directory_iterator(b.project("")))
      if (!e.path().filename().string().ends_with(".lock")) files[e.path()] = bytesOf(e.path());
    changeTheDatabase(b, false);
    b.dialogs->files.push_back(QString::fromStdString(b.project("Pont.gvx").string()));
    b.dialogs->answers = {MsgAnswer::No};  // not saved
    b.main->trigger("Ouvrir_Projet");
    QVERIFY(files.size() >= 3);
    for (const auto& [path, bytes] : files) QVERIFY2(bytesOf(path) == bytes, qPrintable(QString::fromStdString(path.string())));
    // Pile 2 was shown when saved: the project gives it with the links it meant.
    QCOMPARE(b.s().projet.section(m.id).currentPile(), 2);
    const auto& links = b.s().projet.Base.Ref_Sols[static_cast<size_t>(module)];
    QCOMPARE(int(links[1]), 1);
    QCOMPARE(int(links[2]), 2);
    QCOMPARE(GridAdapter(layersOf(m.id)).TextMatrix(1, 1), QString("Argile limoneuse grise"));
  }

  // Pile 1 read from the module's file beside an empty database, its rows linked to layers the
  // database lacks, kept in its side file while pile 2 is shown; the database window then types
  // layers up to one beyond its highest link: those are other soils. Nothing is named as
  // removed, and pile 1, switched to (before or after a save), shows independent layers.
  void aSideFileLinkTheDatabaseLackedStaysIndependent_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("saved");
    for (const ModuleAPieux& m : kModulesAPieux)
      for (const bool saved : {false, true})
        QTest::newRow((std::string(moduleInfo(m.id).name) + (saved ? ", saved and opened again" : "")).c_str())
            << moduleNumber(m.id) << saved;
  }
  void aSideFileLinkTheDatabaseLackedStaysIndependent() {
    QFETCH(int, module);
    QFETCH(bool, saved);
    const ModuleAPieux& m = *std::find_if(std::begin(kModulesAPieux), std::end(kModulesAPieux),
                                        [module](const ModuleAPieux& p) { return moduleNumber(p.id) == module; });
    ProgramBench b;
    b.main->trigger(q(moduleInfo(m.id).show.name));
    b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/" + m.fixture);
    b.main->trigger(q(moduleInfo(m.id).open.name));
    QVERIFY(windowOf(m.id));
    const auto links = b.s().projet.Base.Ref_Sols[static_cast<size_t>(module)];
    const int highest = *std::max_element(links.begin(), links.end());
    QVERIFY(highest > 0);
    const QString independent = QString::fromStdString(b.s().projet.Base.Noms_Sols[0]);
    QCOMPARE(GridAdapter(layersOf(m.id)).TextMatrix(1, 1), independent);
    b.saveAs("Pont.gvx");
    choosePile(m.id, 2);
    QCOMPARE(b.s().projet.section(m.id).currentPile(), 2);

    auto* base = b.show<Form22>("Base_caract", "Form22");
    QVERIFY(base);
    const char* values[] = {"1000", "0.3", "900", "0.5", "1.1", "0.02", "0.2", "1.5", "19", "40", "0.3", "12000"};
    for (int i = 1; i <= highest + 1; ++i) {
      gelva::testing::gestes::tape(base->Grid1, i, 1, QString("Couche %1").arg(i));
      for (int k = 1; k <= soildb::kNbCaract; ++k) gelva::testing::gestes::tape(base->Grid1, i, k + 1, values[k - 1]);
    }
    b.dialogs->messages.clear();
    QTest::mouseClick(base->Command2, Qt::LeftButton);
    QCOMPARE(b.s().projet.Base.Nb_Sols, highest + 1);
    QVERIFY(!shown(b, b.s().TabERR(msg::kLiensRetires)));
    if (saved) {
      QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
      b.dialogs->files.push_back(QString::fromStdString(b.project("Pont.gvx").string()));
      b.main->trigger("Ouvrir_Projet");
      QVERIFY(windowOf(m.id));
    }
    choosePile(m.id, 1);
    QCOMPARE(b.s().projet.section(m.id).currentPile(), 1);
    const auto& now = b.s().projet.Base.Ref_Sols[static_cast<size_t>(module)];
    for (int r = 1; r <= b.s().projet.section(m.id).layerRows(); ++r) {
      QCOMPARE(int(now[static_cast<size_t>(r)]), 0);
      QCOMPARE(GridAdapter(layersOf(m.id)).TextMatrix(r, 1), independent);
    }
  }
};

QTEST_MAIN(PileLinksTest)
#include "pile_links_uitest.moc"
