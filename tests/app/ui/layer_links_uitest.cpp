// A module layer linked to a database layer that the project's database does not hold (its
// module file written beside another database) shows the independent layer; the window's
// Valider, clicked as the user clicks it, and the project's save keep the link as it was read.
// A layer the database window then adds at that number is another soil: the row stays the
// independent layer it shows, with its own values, now and once the project is opened again.
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "app/ui/program_bench.h"
#include "app/ui/row_gestures.h"
#include "base/file_io.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/project_commands.h"
#include "message_numbers.h"
#include "soildb/ui/form22.h"
#include "widgets/ui/grid_adapter.h"

using namespace gelva;
using gelva::testing::ProgramBench;
namespace gestes = gelva::testing::gestes;
namespace msg = gelva::testing::msg;

namespace {

// The first tab whose foot has a "Valider", shown, and that button.
QPushButton* validerShown(QWidget* w) {
  const QString valider = Session::instance().TabTXT(108).trimmed();
  auto* tabs = w->findChild<QTabWidget*>("SSTab1");
  for (int t = 0; tabs && t < tabs->count(); ++t) {
    if (!tabs->isTabVisible(t)) continue;
    tabs->setCurrentIndex(t);
    for (QPushButton* b : w->findChildren<QPushButton*>())
      if (b->isVisible() && b->text().trimmed() == valider) return b;
  }
  return nullptr;
}

// The module files read beside another database, one per module with layers.
void fixtureRows() {
  QTest::addColumn<int>("module");
  QTest::addColumn<QString>("fixture");
  const std::pair<ModuleId, const char*> rows[] = {
      {ModuleId::Calvorin, "calvorin/remblai_projet.cvr"}, {ModuleId::Dorima, "dorima/deux_couches.drm"},
      {ModuleId::Haliko, "haliko/pieu_pressio.hlo"},       {ModuleId::Joraven, "joraven/charges_k_donne.jrv"},
      {ModuleId::Sartovine, "sartovine/valide.szo"},       {ModuleId::Tarvelo, "tarvelo/bloc_ancien.tvq"},
      {ModuleId::Windaxel, "windaxel/bloc_ancien.wdx"}};
  for (const auto& [id, file] : rows)
    QTest::newRow(std::string(moduleInfo(id).name).c_str()) << moduleNumber(id) << QString(GELVA_FIXTURES) + "/calc/" + file;
}

// The project Etude with an empty database, the module's file opened into it: its window.
ModuleWindow* openedBesideAnEmptyDatabase(ProgramBench& b, int module, const QString& fixture) {
  b.saveAs("Etude.gvx");
  b.dialogs->files.push_back(fixture);
  b.main->trigger(q(moduleInfo(*moduleOfNumber(module)).open.name));
  return b.s().moduleWindows().window(module);
}

// Records the rows the coherence question is asked about, and keeps them.
struct AskedRows : CoherenceQuestion {
  std::vector<int> asked;
  int choose(QWidget*, int, int row, int) override {
    asked.push_back(row);
    return 1;
  }
};

// Every text of the rows 1..50 of the module's layer grid.
QStringList gridTexts(ModuleWindow* w) {
  auto* grid = w->findChild<QTableWidget*>("Grid1");
  QStringList texts;
  for (int r = 1; grid && r < grid->rowCount(); ++r)
    for (int c = 1; c < grid->columnCount(); ++c) texts << GridAdapter(grid).TextMatrix(r, c);
  return texts;
}

}  // namespace

class LayerLinksTest : public QObject {
  Q_OBJECT

 private slots:
  void aLinkTheDatabaseLacksIsKept_data() { fixtureRows(); }
  void aLinkTheDatabaseLacksIsKept() {
    QFETCH(int, module);
    QFETCH(QString, fixture);
    ProgramBench b;  // an empty database
    ModuleWindow* w = openedBesideAnEmptyDatabase(b, module, fixture);
    QVERIFY(w);

    // A row linked to a layer the database lacks, shown as the independent layer.
    const auto links = b.s().projet.Base.Ref_Sols[static_cast<size_t>(module)];
    const auto linked = std::find_if(links.begin() + 1, links.end(), [](int16_t r) { return r != 0; });
    QVERIFY2(linked != links.end(), "the fixture links a layer");
    const int row = int(linked - links.begin());
    auto* grid = w->findChild<QTableWidget*>("Grid1");
    QVERIFY(grid);
    QCOMPARE(GridAdapter(grid).TextMatrix(row, 1).toStdString(), b.s().projet.Base.Noms_Sols[0]);

    QPushButton* valider = validerShown(w);
    QVERIFY(valider);
    QTest::mouseClick(valider, Qt::LeftButton);
    QStringList shown;
    for (const auto& message : b.dialogs->messages) shown << message.text;
    QVERIFY2(b.s().Code_Erreur_Saisie == 0, qPrintable(shown.join("|")));  // accepted: a refusal puts links back
    QVERIFY(b.s().projet.Base.Ref_Sols[static_cast<size_t>(module)] == links);
    QCOMPARE(GridAdapter(grid).TextMatrix(row, 1).toStdString(), b.s().projet.Base.Noms_Sols[0]);

    // The project saved and opened again holds the links as they were read.
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    b.dialogs->files.push_back(QString::fromStdString(b.project("Etude.gvx").string()));
    b.main->trigger("Ouvrir_Projet");
    QVERIFY(b.s().projet.Base.Ref_Sols[static_cast<size_t>(module)] == links);
  }

  // The database window types layers 1 to one beyond the highest link, stores them and updates
  // the module windows ("Valider et Mettre à jour"): the rows linked to a layer the database
  // lacked keep the independent layer's name and their own values; the window's Valider asks
  // nothing; the project saved holds them as independent layers, and so does its next opening.
  void aLayerAddedLaterIsNotTheLinkedOne_data() { fixtureRows(); }
  void aLayerAddedLaterIsNotTheLinkedOne() {
    QFETCH(int, module);
    QFETCH(QString, fixture);
    ProgramBench b;
    ModuleWindow* w = openedBesideAnEmptyDatabase(b, module, fixture);
    QVERIFY(w);
    const auto links = b.s().projet.Base.Ref_Sols[static_cast<size_t>(module)];
    const int highest = *std::max_element(links.begin(), links.end());
    QVERIFY2(highest > 0, "the fixture links a layer");
    const QString independent = QString::fromStdString(b.s().projet.Base.Noms_Sols[0]);
    const QStringList before = gridTexts(w);
    QVERIFY(before.contains(independent));

    auto* base = b.show<Form22>("Base_caract", "Form22");
    QVERIFY(base);
    const char* values[] = {"1000", "0.3", "900", "0.5", "1.1", "0.02", "0.2", "1.5", "19", "40", "0.3", "12000"};
    for (int i = 1; i <= highest + 1; ++i) {
      gestes::tape(base->Grid1, i, 1, QString("Couche %1").arg(i));
      for (int k = 1; k <= soildb::kNbCaract; ++k) gestes::tape(base->Grid1, i, k + 1, values[k - 1]);
    }
    b.dialogs->messages.clear();
    QVERIFY(gestes::appuie(base->Command2));
    QCOMPARE(b.s().projet.Base.Nb_Sols, highest + 1);
    for (const auto& message : b.dialogs->messages) QVERIFY(!message.text.contains(b.s().TabERR(msg::kLiensRetires)));
    w = b.s().moduleWindows().window(module);
    QVERIFY(w);
    QCOMPARE(gridTexts(w), before);
    // The module's data too, for a save that comes before any Valider.
    for (size_t r = 1; r < links.size(); ++r)
      QCOMPARE(b.s().projet.Base.Ref_Sols[static_cast<size_t>(module)][r], int16_t(0));

    auto asked = std::make_unique<AskedRows>();
    AskedRows& question = *asked;
    b.s().soilDatabase().setCoherenceQuestion(std::move(asked));
    QPushButton* valider = validerShown(w);
    QVERIFY(valider);
    QTest::mouseClick(valider, Qt::LeftButton);
    QCOMPARE(b.s().Code_Erreur_Saisie, 0);
    QCOMPARE(question.asked, std::vector<int>());
    QCOMPARE(gridTexts(w), before);

    // Saved, opened again: the rows are independent layers, their values their own.
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    const std::optional<std::string> saved = readFileBytes(b.project("Etude.gvx"), nullptr);
    QVERIFY(saved);
    b.dialogs->files.push_back(QString::fromStdString(b.project("Etude.gvx").string()));
    b.main->trigger("Ouvrir_Projet");
    for (size_t r = 1; r < links.size(); ++r)
      QCOMPARE(b.s().projet.Base.Ref_Sols[static_cast<size_t>(module)][r], int16_t(0));
    w = b.s().moduleWindows().window(module);
    QVERIFY(w);
    QCOMPARE(gridTexts(w), before);
    valider = validerShown(w);
    QVERIFY(valider);
    QTest::mouseClick(valider, Qt::LeftButton);
    QCOMPARE(b.s().Code_Erreur_Saisie, 0);
    QCOMPARE(question.asked, std::vector<int>());
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    QCOMPARE(readFileBytes(b.project("Etude.gvx"), nullptr), saved);
  }
};

QTEST_MAIN(LayerLinksTest)
#include "layer_links_uitest.moc"
