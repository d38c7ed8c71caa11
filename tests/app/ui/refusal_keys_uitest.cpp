// After a refusal that a button asked for, the keys go where the refused value is mended, as
// the database window sends them: the field, or the grid on its cell, its tab shown (QUENDRA's
// properties in the view that shows them). What is typed next lands there, and Enter does not
// press the button again.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/ui/program_bench.h"
#include "calc/haliko/ui/form16.h"
#include "calc/windaxel/ui/form49.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "modules/ui/pile_switch.h"
#include "scene3d/ui/scene_refresh.h"
#include "widgets/ui/grid_adapter.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ProgramBench;

namespace {

struct Cas {
  const char* nom;
  int module;
  const char* fichier;   // the study's data file (none: the bench's study)
  const char* controle;  // where the refused value is: a field, or a grid's cell
  int ligne, colonne;
  const char* refuse;
  int onglet;            // the tab whose "Valider" is pressed
};

const Cas kCas[] = {
    {"CALVORIN, a Poisson's ratio of 0.7", 1, "calvorin/remblai_solveur.cvr", "Grid1", 1, 4, "0.7", 0},
    {"DORIMA, no water weight", 2, "dorima/deux_couches.drm", "Text7", 0, 0, "0", 0},
    {"HALIKO, an inclination of 100", 3, "haliko/pieu_pressio.hlo", "Text9", 0, 0, "100", 0},
    {"JORAVEN, a negative diameter", 4, "joraven/charges_k_donne.jrv", "Text1", 0, 0, "-1", 1},
    {"QUENDRA, a negative Mu in the reduced view", 5, "quendra/deux_pieux.qnr", "Grid2", 2, 1, "-3", 0},
    {"SARTOVINE, a Poisson's ratio of 0.7", 6, "sartovine/valide.szo", "Grid1", 1, 4, "0.7", 0},
    {"TARVELO, Zd above the ground", 7, nullptr, "Text2", 0, 0, "5", 0},
    {"WINDAXEL, no diameter", 8, nullptr, "Text1", 0, 0, "0", 0},
};

ModuleWindow* fenetre(int module) { return Session::instance().moduleWindows().window(module); }

// The study of module `module`, shown in its window beside the 3D window, as the program starts
// with it.
ModuleWindow* ouvre(ProgramBench& b, const Cas& c) {
  chargeForm63();
  b.layers();
  if (c.module == 7) return b.footing();
  if (c.module == 8) return b.pile();
  b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/" + c.fichier);
  b.main->trigger(q(moduleInfo(*moduleOfNumber(c.module)).open.name));
  return fenetre(c.module);
}

// The window's "Valider" that its tab `onglet` shows.
QPushButton* validerDeLOnglet(ModuleWindow* w, int onglet) {
  if (auto* onglets = w->findChild<QTabWidget*>("SSTab1")) onglets->setCurrentIndex(onglet);
  QCoreApplication::processEvents();
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->isVisible() && b->text().remove('&') == Session::instance().TabTXT(108)) return b;
  return nullptr;
}

// Where the window's keys go: the control, and in a grid its cell.
QString ouVontLesTouches(ModuleWindow* w) {
  QWidget* f = w->focusWidget();
  if (!f) return "nowhere";
  for (QWidget* p = f; p && p != w; p = p->parentWidget())
    if (auto* grille = qobject_cast<QTableWidget*>(p))
      return QString("%1 (%2, %3)").arg(grille->objectName()).arg(grille->currentRow()).arg(grille->currentColumn());
  return f->objectName();
}

}  // namespace

class RefusalKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void theKeysGoWhereTheRefusalIsMended_data() {
    QTest::addColumn<int>("cas");
    for (size_t k = 0; k < std::size(kCas); ++k) QTest::newRow(kCas[k].nom) << int(k);
  }

  void theKeysGoWhereTheRefusalIsMended() {
    QFETCH(int, cas);
    const Cas& c = kCas[cas];
    ProgramBench b;
    ModuleWindow* w = ouvre(b, c);
    QVERIFY(w);
    b.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.main));
    auto* controle = w->findChild<QWidget*>(c.controle);
    QVERIFY(controle);
    auto* grille = qobject_cast<QTableWidget*>(controle);
    if (grille) GridAdapter(grille).setTextMatrix(c.ligne, c.colonne, c.refuse);
    else static_cast<QLineEdit*>(controle)->setText(c.refuse);

    QPushButton* valider = validerDeLOnglet(w, c.onglet);
    QVERIFY(valider);
    b.dialogs->messages.clear();
    QTest::mouseClick(valider, Qt::LeftButton);
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    const QString attendu =
        grille ? QString("%1 (%2, %3)").arg(c.controle).arg(c.ligne).arg(c.colonne) : QString(c.controle);
    QCOMPARE(ouVontLesTouches(w), attendu);
    QVERIFY(controle->isVisible());  // its tab shown, its column too

    // What is typed next mends it; Enter presses nothing.
    QTest::keyClicks(w->focusWidget(), "12");
    if (grille) QCOMPARE(GridAdapter(grille).TextMatrix(c.ligne, c.colonne), QString("12"));
    else QCOMPARE(static_cast<QLineEdit*>(controle)->text(), QString("12"));
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
  }

  // A HALIKO pile switch refused for a value its validation refuses: one box, and the keys in
  // the field that holds the value, not on the pile strip.
  void aRefusedPileSwitchLeavesTheKeysInTheFaultyField() {
    ProgramBench b;
    const Cas& c = kCas[2];
    auto* w = static_cast<Form16*>(ouvre(b, c));
    QVERIFY(w);
    b.saveAs("Quai.gvx");
    b.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.main));
    w->Text9->setText("100");
    b.dialogs->messages.clear();
    QTest::mouseClick(w->SSTab2, Qt::LeftButton, {}, w->SSTab2->tabRect(tabOfPile(2)).center());
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QVERIFY(b.dialogs->messages.front().text.contains(b.s().TabERR(msg::kPieuxErreurSaisie)));
    QCOMPARE(Form16::loaded(), w);
    QCOMPARE(ouVontLesTouches(w), QString("Text9"));
    QTest::keyClicks(w->focusWidget(), "12");
    QCOMPARE(w->Text9->text(), QString("12"));
  }

  // Values typed without their layer's name, refused when Quit stores the windows while another
  // module's window is in front: the box names the module beside its grid (CALVORIN has a tab of
  // the same name), its window comes forward, and the keys go to the empty name, where the row
  // is completed.
  void aRefusalAtQuitNamesItsModuleAndTheEmptyName() {
    ProgramBench b;
    b.layers();
    windaxel::Form49* w = b.pile();
    QVERIFY(w);
    b.saveAs("Quai.gvx");
    GridAdapter(w->Grid1).setTextMatrix(2, 1, "");  // row 2's values, no name
    ModuleWindow* calvorin = b.show<ModuleWindow>("Afficher_Calvorin", "Form3");
    QVERIFY(calvorin);
    b.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.main));
    b.dialogs->messages.clear();
    b.main->close();  // Oui to saving, Oui to the windows' edits
    QVERIFY(b.main->isVisible());
    const QString grille = w->SSTab1->tabText(windaxel::Form49::kOngletCouches).remove('&').simplified();
    QCOMPARE(b.dialogs->messages.back().text, b.s().TabERR(msg::kHorsCompte) + "WINDAXEL, " + grille +
                                                  b.s().TabERR(msg::kHorsCompteLigne) + "2");
    QCOMPARE(ouVontLesTouches(w), QString("Grid1 (2, 1)"));
    QCOMPARE(b.main->mdiArea()->activeSubWindow()->widget(), static_cast<QWidget*>(w));
  }

  // QUENDRA's range checks name a column by its heading, as the grid shows it.
  void quendraNamesTheColumnByItsHeading() {
    ProgramBench b;
    ModuleWindow* w = ouvre(b, kCas[4]);
    QVERIFY(w);
    auto* grid2 = w->findChild<QTableWidget*>("Grid2");
    GridAdapter g(grid2);
    g.setTextMatrix(1, 8, "-3");
    b.dialogs->messages.clear();
    QTest::mouseClick(validerDeLOnglet(w, 0), Qt::LeftButton);
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    const QString dit = b.dialogs->messages.front().text;
    QVERIFY2(dit.contains(" " + g.TextMatrix(0, 8) + " "), qPrintable(dit));
    QCOMPARE(ouVontLesTouches(w), QString("Grid2 (1, 8)"));
  }
};

QTEST_MAIN(RefusalKeysTest)
#include "refusal_keys_uitest.moc"
