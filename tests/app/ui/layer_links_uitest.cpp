// A module layer linked to a database layer that the project's database does not hold (its
// module file written beside another database) shows the independent layer; the window's
// Valider, clicked as the user clicks it, and the project's save keep the link as it was read.
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <array>

#include "app/ui/program_bench.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/project_commands.h"
#include "widgets/ui/grid_adapter.h"

using namespace gelva;
using gelva::testing::ProgramBench;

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

}  // namespace

class LayerLinksTest : public QObject {
  Q_OBJECT

 private slots:
  void aLinkTheDatabaseLacksIsKept_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("fixture");
    const std::pair<ModuleId, const char*> rows[] = {
        {ModuleId::Calvorin, "calvorin/remblai_projet.cvr"}, {ModuleId::Dorima, "dorima/deux_couches.drm"},
        {ModuleId::Haliko, "haliko/pieu_pressio.hlo"},       {ModuleId::Joraven, "joraven/charges_k_donne.jrv"},
        {ModuleId::Sartovine, "sartovine/valide.szo"},       {ModuleId::Tarvelo, "tarvelo/bloc_ancien.tvq"},
        {ModuleId::Windaxel, "windaxel/bloc_ancien.wdx"}};
    for (const auto& [id, file] : rows)
      QTest::newRow(std::string(moduleInfo(id).name).c_str())
          << moduleNumber(id) << QString(GELVA_FIXTURES) + "/calc/" + file;
  }
  void aLinkTheDatabaseLacksIsKept() {
    QFETCH(int, module);
    QFETCH(QString, fixture);
    ProgramBench b;  // an empty database
    b.saveAs("Etude.gvx");
    const ModuleDescriptor& m = moduleInfo(*moduleOfNumber(module));
    b.dialogs->files.push_back(fixture);
    b.main->trigger(q(m.open.name));
    ModuleWindow* w = b.s().moduleWindows().window(module);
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
};

QTEST_MAIN(LayerLinksTest)
#include "layer_links_uitest.moc"
