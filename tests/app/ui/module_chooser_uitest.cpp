// The module chooser of "Nouveau module" on a module that holds data: the module is emptied
// only as its own "Nouveau calcul" empties it, after the same question and its answers.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "modules/module_file.h"
#include "modules/ui/form9.h"
#include "project/module_descriptors.h"
#include "project/module_section.h"
#include "message_numbers.h"

using namespace gelva;
using gelva::testing::ProgramBench;
namespace fs = std::filesystem;

namespace {

constexpr gelva::testing::Message kEffacerModule{"vont être effacées pour un nouveau calcul. Les enregistrer d'abord ?"};

std::string bytesOf(const fs::path& p) { return readFileBytes(p, nullptr).value_or(std::string("<absent>")); }

// A module holding data: read from its data file (none: the bench's WINDAXEL pile, typed), the
// field the marker is typed into, the option that shows that field (none: it shows), and the
// values typed before the project is saved, so that the window's Valider accepts what it shows.
struct Module {
  int number;
  const char* fixture;
  const char* field;
  const char* option = nullptr;
  std::vector<std::pair<const char*, const char*>> typed = {};
};

const Module kModulesWithData[] = {
    {1, "calvorin/remblai_solveur.cvr", "Text1"}, {2, "dorima/deux_couches.drm", "Text1"},
    {3, "haliko/pieu_pressio.hlo", "Text1"},      {4, "joraven/charges_k_donne.jrv", "Text9"},
    {5, "quendra/deux_pieux.qnr", "Text1", "Option2"}, {6, "sartovine/valide.szo", "Text1"},
    {7, "tarvelo/bloc_complet.tvq", "Text6", nullptr, {{"Text1", "1.5"}, {"Text3", "1.5"}, {"Text19", "0"}, {"Text20", "0"}}},
    {8, nullptr, "Text5"},
};

const char* const kMarker = "Marque avant le choix";

ModuleWindow* windowOf(int module) { return Session::instance().moduleWindows().window(module); }

QString fieldText(const Module& m) {
  ModuleWindow* w = windowOf(m.number);
  auto* field = w ? w->findChild<QLineEdit*>(m.field) : nullptr;
  return field ? field->text() : QString("<no window>");
}

}  // namespace

class ModuleChooserTest : public QObject {
  Q_OBJECT

 private slots:
  // Each module, saved with its data, the marker then typed into its window: chosen in the
  // chooser, the question of its new calculation answered Oui (saved first, then emptied), Non
  // (emptied, nothing written) or Annuler (nothing changes, the chooser stays).
  void aModuleHoldingDataIsAskedAbout_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("answer");
    for (size_t r = 0; r < std::size(kModulesWithData); ++r)
      for (const auto& [answer, name] : {std::pair{MsgAnswer::Yes, "Oui"}, std::pair{MsgAnswer::No, "Non"},
                                          std::pair{MsgAnswer::Cancel, "Annuler"}}) {
        const std::string module(moduleInfo(*moduleOfNumber(kModulesWithData[r].number)).name);
        QTest::newRow((module + ", " + name).c_str()) << int(r) << int(answer);
      }
  }
  void aModuleHoldingDataIsAskedAbout() {
    QFETCH(int, row);
    QFETCH(int, answer);
    const Module& m = kModulesWithData[row];
    const ModuleDescriptor& d = moduleInfo(*moduleOfNumber(m.number));
    const bool windaxel = m.fixture == nullptr;
    ProgramBench b;
    b.layers();
    if (windaxel) {
      QVERIFY(b.pile());
    } else {
      b.main->trigger(q(d.show.name));
      b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/" + m.fixture);
      b.main->trigger(q(d.open.name));
    }
    QVERIFY(windowOf(m.number));
    if (m.option) QTest::mouseClick(windowOf(m.number)->findChild<QAbstractButton*>(m.option), Qt::LeftButton);
    for (const auto& [name, text] : m.typed) {
      auto* e = windowOf(m.number)->findChild<QLineEdit*>(name);
      QVERIFY(e);
      e->selectAll();
      QTest::keyClicks(e, text);
    }
    b.saveAs("N.gvx");
    const std::string saved = bytesOf(b.project("N.gvx"));
    QVERIFY(b.s().projet.isPresent(d.id));
    QVERIFY(saved.find(kMarker) == std::string::npos);

    auto* field = windowOf(m.number)->findChild<QLineEdit*>(m.field);
    QVERIFY(field);
    field->selectAll();
    QTest::keyClicks(field, kMarker);
    const std::string stored = projectBytes(b.s().projet.section(d.id), b.s().projet.Base, b.s().projet.Unites_Projet);

    b.dialogs->messages.clear();
    b.dialogs->answers = {MsgAnswer::No, MsgAnswer(answer)};  // no save before the chooser
    // Oui names the file in the save dialog, the chooser having set the plain save aside.
    if (MsgAnswer(answer) == MsgAnswer::Yes)
      b.dialogs->files.push_back(QString::fromStdString(b.project(windaxel ? "N.wdx" : "N.gvx").string()));
    b.main->trigger("Nouveau_Module");
    auto* chooser = b.s().windowAs<Form9>("Form9");
    QVERIFY(chooser);
    QTest::mouseClick(chooser->Image(m.number), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The module's question, after the project's.
    QVERIFY(b.dialogs->messages.size() >= 2);
    QCOMPARE(b.dialogs->messages[1].text, b.s().TabERR(kEffacerModule).arg(q(d.name)));
    QVERIFY(b.dialogs->answers.empty());

    switch (MsgAnswer(answer)) {
      case MsgAnswer::Cancel:
        QVERIFY(b.s().isLoaded("Form9"));
        QCOMPARE(fieldText(m), QString(kMarker));
        QVERIFY(projectBytes(b.s().projet.section(d.id), b.s().projet.Base, b.s().projet.Unites_Projet) == stored);
        QVERIFY(bytesOf(b.project("N.gvx")) == saved);
        break;
      case MsgAnswer::No:
        QVERIFY(!b.s().isLoaded("Form9"));
        QVERIFY(!b.s().projet.isPresent(d.id));
        QVERIFY(fieldText(m) != QString(kMarker));
        QVERIFY(bytesOf(b.project("N.gvx")) == saved);
        break;
      default:
        QVERIFY(!b.s().isLoaded("Form9"));
        QVERIFY(!b.s().projet.isPresent(d.id));
        QVERIFY(fieldText(m) != QString(kMarker));
        // WINDAXEL keeps its data in its own file; the others in the project.
        if (windaxel) {
          QVERIFY(bytesOf(b.project("N.gvx")) == saved);
          QVERIFY(bytesOf(b.project("N.wdx")).find(kMarker) != std::string::npos);
        } else {
          QVERIFY(bytesOf(b.project("N.gvx")).find(kMarker) != std::string::npos);
        }
        break;
    }
  }
};

QTEST_MAIN(ModuleChooserTest)
#include "module_chooser_uitest.moc"
