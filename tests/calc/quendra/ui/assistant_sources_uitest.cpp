// QUENDRA's automatic assistant takes each pile module's piles where they are: the pile the
// module shows from its data, the others from their side files; each family of QUENDRA piles
// gets the results of its own piles.
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <map>

#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "base/ui/utf8_text.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/project_commands.h"
#include "message_numbers.h"
#include "modules/ui/pile_switch.h"
#include "project/project_names.h"
#include "widgets/ui/grid_adapter.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ProgramBench;
namespace fs = std::filesystem;

namespace {

void choisitPieu(QWidget* w, int k) {
  auto* bande = w->findChild<QTabBar*>("SSTab2");
  QTest::mouseClick(bande, Qt::LeftButton, {}, bande->tabRect(tabOfPile(k)).center());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The family list of the window shown, moved by the keys to `lettre`, then its tab's Valider.
void familleEtValide(ModuleWindow* w, const QString& lettre) {
  auto* liste = w->findChild<QComboBox*>("Combo1");
  auto* onglets = w->findChild<QTabWidget*>("SSTab1");
  for (int i = 0; i < onglets->count(); ++i)
    if (onglets->widget(i)->isAncestorOf(liste))
      QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(i).center());
  liste->setFocus();
  const int cible = liste->findText(lettre);
  while (liste->currentIndex() != cible)
    QTest::keyClick(liste, liste->currentIndex() < cible ? Qt::Key_Down : Qt::Key_Up);
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->isVisible() && b->text().remove('&') == QStringLiteral("Valider")) QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

class AssistantSourcesTest : public QObject {
  Q_OBJECT

 private slots:
  // HALIKO pile 1 (with layers) in family B, switched away and back, so that its side file says
  // B; then its family set to A and validated. Its results go to the QUENDRA pile of family A,
  // and the pile of family B, whose piles have no results, is named.
  void aPileShownGivesItsResultsToItsFamily() {
    ProgramBench b;
    b.main->trigger(q(moduleInfo(ModuleId::Haliko).show.name));
    b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/haliko/pieu_pressio.hlo");
    b.main->trigger(q(moduleInfo(ModuleId::Haliko).open.name));
    b.saveAs("Pont.gvx");
    ModuleWindow* haliko = b.s().moduleWindows().window(3);
    QVERIFY(haliko);
    familleEtValide(haliko, "B");
    choisitPieu(haliko, 2);
    choisitPieu(b.s().moduleWindows().window(3), 1);
    haliko = b.s().moduleWindows().window(3);
    const std::string base = baseName(b.project("Pont.gvx").string());
    QCOMPARE(b.s().projet.section(ModuleId::Haliko).pileFamily(), 2);
    familleEtValide(haliko, "A");
    QCOMPARE(b.s().projet.section(ModuleId::Haliko).pileFamily(), 1);
    fs::copy_file(fs::path(GELVA_FIXTURES) / "calc/quendra/assistant/projet_1.B03", base + "_1.B03");

    b.main->trigger(q(moduleInfo(ModuleId::Quendra).show.name));
    ModuleWindow* quendra = b.s().moduleWindows().window(5);
    QVERIFY(quendra);
    GridAdapter g1(quendra->findChild<QTableWidget*>("Grid1")), g2(quendra->findChild<QTableWidget*>("Grid2"));
    const QStringList pieux[] = {{"0", "0", "12", "0", "0", "0"}, {"3", "0", "12", "0", "0", "0"}};
    for (int r = 1; r <= 2; ++r)
      for (int c = 1; c <= 6; ++c) g1.setTextMatrix(r, c, pieux[r - 1][c - 1]);
    g2.setTextMatrix(1, 9, "A");
    g2.setTextMatrix(2, 9, "B");
    b.dialogs->messages.clear();
    QTest::mouseClick(quendra->findChild<QPushButton*>("Command30"), Qt::LeftButton);

    GridAdapter g3(quendra->findChild<QTableWidget*>("Grid3"));
    QCOMPARE(g2.TextMatrix(1, 1), QString("0.31"));
    QCOMPARE(g3.TextMatrix(1, 5), QString("120"));
    QCOMPARE(g2.TextMatrix(2, 1), QString());
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QCOMPARE(b.dialogs->messages[0].text, b.s().TabERR(msg::kFamillesSansResultat) + "B");
  }

  // HALIKO pile 1 in family A, left for pile 2 without a save: its side file is not written yet,
  // yet its family is the one the save will write. Its results go to the QUENDRA pile of family
  // A, once the project is saved with it.
  void aPileLeftBeforeTheSaveGivesItsResults() {
    ProgramBench b;
    b.main->trigger(q(moduleInfo(ModuleId::Haliko).show.name));
    b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/haliko/pieu_pressio.hlo");
    b.main->trigger(q(moduleInfo(ModuleId::Haliko).open.name));
    b.saveAs("Pont.gvx");
    familleEtValide(b.s().moduleWindows().window(3), "A");
    choisitPieu(b.s().moduleWindows().window(3), 2);
    QCOMPARE(b.s().projet.section(ModuleId::Haliko).currentPile(), 2);
    const std::string base = baseName(b.project("Pont.gvx").string());
    QVERIFY(!fs::exists(base + "_1.hlo"));
    fs::copy_file(fs::path(GELVA_FIXTURES) / "calc/quendra/assistant/projet_1.B03", base + "_1.B03");

    b.main->trigger(q(moduleInfo(ModuleId::Quendra).show.name));
    ModuleWindow* quendra = b.s().moduleWindows().window(5);
    QVERIFY(quendra);
    GridAdapter g1(quendra->findChild<QTableWidget*>("Grid1")), g2(quendra->findChild<QTableWidget*>("Grid2"));
    for (int c = 1; c <= 6; ++c) g1.setTextMatrix(1, c, c == 3 ? "12" : "0");
    g2.setTextMatrix(1, 9, "A");
    b.dialogs->messages.clear();
    QTest::mouseClick(quendra->findChild<QPushButton*>("Command30"), Qt::LeftButton);

    GridAdapter g3(quendra->findChild<QTableWidget*>("Grid3"));
    QCOMPARE(g2.TextMatrix(1, 1), QString("0.31"));
    QCOMPARE(g3.TextMatrix(1, 5), QString("120"));
    QVERIFY(b.dialogs->messages.empty());
    QVERIFY(fs::exists(base + "_1.hlo"));  // the save before the transfer wrote it
  }

  // HALIKO removed (its piles' files stay on disk until the next save): its pile of family A
  // and that pile's results are no longer the project's. The family is named, nothing is
  // filled, and nothing on disk changes.
  void aRemovedModulesPilesGiveNothing() {
    ProgramBench b;
    b.main->trigger(q(moduleInfo(ModuleId::Haliko).show.name));
    b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/haliko/pieu_pressio.hlo");
    b.main->trigger(q(moduleInfo(ModuleId::Haliko).open.name));
    b.saveAs("Pont.gvx");
    familleEtValide(b.s().moduleWindows().window(3), "A");
    choisitPieu(b.s().moduleWindows().window(3), 2);
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());  // the pile left goes to its file
    const std::string base = baseName(b.project("Pont.gvx").string());
    QVERIFY(fs::exists(base + "_1.hlo"));
    fs::copy_file(fs::path(GELVA_FIXTURES) / "calc/quendra/assistant/projet_1.B03", base + "_1.B03");
    b.dialogs->answers.push_back(MsgAnswer::Yes);
    b.main->trigger(q(moduleInfo(ModuleId::Haliko).remove.name));
    QVERIFY(b.s().projet.removedPiles.holds(pileFileOf(base, 1, "hlo")));
    std::map<fs::path, std::string> avant;
    for (const auto& e : fs::directory_iterator(b.project(""))) avant[e.path()] = readFileBytes(e.path(), nullptr).value_or("");

    b.main->trigger(q(moduleInfo(ModuleId::Quendra).show.name));
    ModuleWindow* quendra = b.s().moduleWindows().window(5);
    QVERIFY(quendra);
    GridAdapter g1(quendra->findChild<QTableWidget*>("Grid1")), g2(quendra->findChild<QTableWidget*>("Grid2"));
    for (int c = 1; c <= 6; ++c) g1.setTextMatrix(1, c, c == 3 ? "12" : "0");
    g2.setTextMatrix(1, 9, "A");
    b.dialogs->messages.clear();
    QTest::mouseClick(quendra->findChild<QPushButton*>("Command30"), Qt::LeftButton);

    QCOMPARE(g2.TextMatrix(1, 1), QString());
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QCOMPARE(b.dialogs->messages[0].text, b.s().TabERR(msg::kFamillesSansResultat) + "A");
    std::map<fs::path, std::string> apres;
    for (const auto& e : fs::directory_iterator(b.project(""))) apres[e.path()] = readFileBytes(e.path(), nullptr).value_or("");
    QVERIFY(apres == avant);
  }
};

QTEST_MAIN(AssistantSourcesTest)
#include "assistant_sources_uitest.moc"
