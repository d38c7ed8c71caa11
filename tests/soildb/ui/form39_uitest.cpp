/*
 * Checks that the layer chooser writes into the grid cell it was opened from, even when another
 * module's assistant opens before the choice is confirmed. Each test starts from a fresh session
 * holding one soil and a main window that opens two calculation modules. Double clicks are emitted
 * on the module grids, then the buttons of the resulting dialogs are pressed and both grids are
 * read back. The two modules share one session, so each test compares the grid that should change
 * with the one that should not.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "calc/sartovine/ui/form21.h"
#include "calc/windaxel/ui/form49.h"
#include "calc/windaxel/ui/form50.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_adapter.h"
#include "soildb/base_sols.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form39.h"

using namespace gelva;
using gelva::testing::ScratchProgramFolder;

namespace {

QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }

}  // namespace

// The layer chooser stays open while the user works elsewhere: the kp and qs assistants of
// another module write the session's calling context meanwhile, and the choice must still go to
// the layer cell the chooser was opened on.
class Form39Test : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  // Held as a raw pointer and deleted in cleanup, before the session is reset and the folder is
  // released.
  MDIForm1* main_ = nullptr;
  Session& s() { return Session::instance(); }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    gelva::testing::freshSession(*folder_);
    s().Dossier_Langue = "Francais";
    gelva::testing::shipModuleFiles(*folder_, {"szogrid1.txt", "szogrid2.txt", "szogrid3.txt", "szogrid4.txt",
                                               "szogrid5.txt", "szogrid6.txt", "wdxgrid1.txt"});
    soildb::BaseSols& base = s().projet.Base;
    // Entry 0 holds the independent layer and is not counted in Nb_Sols. With Nb_Sols at 1, the
    // real soil therefore sits at index 1, in the names and in each property table.
    base.Noms_Sols[0] = std::string(soildb::kCoucheIndependante);
    base.Nb_Sols = 1;
    base.Noms_Sols[1] = "Argile";
    base.Caract_Sols[soildb::kYoungModulus][1] = "5000";
    base.Caract_Sols[soildb::kPoissonRatio][1] = "0.3";
    base.Caract_Sols[soildb::kNetLimitPressure][1] = "0.8";
    base.Caract_Sols[soildb::kSkinFriction][1] = "35";
    s().arguments = QStringList{"absent.gvx"};
    main_ = createMainWindow();
    // Replaced before MDIForm_Load runs, so that a request to start with a project does nothing
    // here.
    main_->startWithProject = [](const QString&) {};
    main_->show();
    main_->MDIForm_Load(1280);
  }

  // QtTest runs this after each test function, also when a check has failed, so no window or
  // session state reaches the next test.
  void cleanup() {
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void theChoiceGoesToTheCellTheChooserWasOpenedOn() {
    main_->trigger("Afficher_Sartovine");
    auto* sartovine = s().windowAs<sartovine::Form21>("Form21");
    main_->trigger("Afficher_WindAxel");
    auto* windaxel = s().windowAs<windaxel::Form49>("Form49");
    QVERIFY(sartovine && windaxel);
    for (auto [col, text] : {std::pair{1, "Sable"}, std::pair{3, "2.1"}, std::pair{4, "60"}, std::pair{5, "1.2"}})
      GridAdapter(windaxel->Grid1).setTextMatrix(2, col, text);

    emit sartovine->Grid1->cellDoubleClicked(2, 1);
    Form39* chooser = Form39::loaded();
    QVERIFY(chooser);
    // The kp assistant of WINDAXEL's row 2 opens while the chooser waits.
    emit windaxel->Grid1->cellDoubleClicked(2, 5);
    auto* kp = Form50::loaded();
    QVERIFY(kp);
    // Index 1 is "Argile", whose modulus 5000 and ratio 0.3 are expected in columns 3 and 4 below.
    chooser->Combo1->setCurrentIndex(1);
    QTest::mouseClick(chooser->Command1, Qt::LeftButton);

    QCOMPARE(cell(sartovine->Grid1, 2, 1), QString("Argile"));
    QCOMPARE(cell(sartovine->Grid1, 2, 3), QString("5000"));
    QCOMPARE(cell(sartovine->Grid1, 2, 4), QString("0.3"));
    // The list starts at column 1, hence col - 1: column 3 reads kept[2], "2.1". The empty second
    // entry only fills the place of column 2, which is not compared.
    const QStringList kept{"Sable", "", "2.1", "60", "1.2"};
    for (int col : {1, 3, 4, 5}) QCOMPARE(cell(windaxel->Grid1, 2, col), kept[col - 1]);

    // The kp assistant, still open, writes its own cell.
    QTest::mouseClick(kp->Command3, Qt::LeftButton);
    QCOMPARE(cell(windaxel->Grid1, 2, 5), kp->Label2->text());
    // Same row and column in the other grid: a write sent to the wrong module would show up here.
    QCOMPARE(cell(sartovine->Grid1, 2, 5), QString());
  }

  // The qs assistant's opener names the cell it serves; the chooser opened before keeps its own.
  void theQsAssistantIsGivenItsCellAndLeavesTheChooserAlone() {
    main_->trigger("Afficher_Sartovine");
    auto* sartovine = s().windowAs<sartovine::Form21>("Form21");
    main_->trigger("Afficher_WindAxel");
    auto* windaxel = s().windowAs<windaxel::Form49>("Form49");
    QVERIFY(sartovine && windaxel);
    QString opened;
    // Stands in for the real assistant and records its arguments as module:row,col:pl. It captures
    // a local by reference, so it must not be called after this test returns.
    s().soilDatabase().assistantQs = [&opened](int module, QTableWidget*, int row, int col, int, const QString& pl) {
      opened = QString("%1:%2,%3:%4").arg(module).arg(row).arg(col).arg(pl);
    };
    emit sartovine->Grid1->cellDoubleClicked(1, 1);
    // The spaces around the value are deliberate: the opener has to pass "1.5", giving
    // "8:3,4:1.5".
    GridAdapter(windaxel->Grid1).setTextMatrix(3, 3, " 1.5 ");
    emit windaxel->Grid1->cellDoubleClicked(3, 4);
    QCOMPARE(opened, QString("8:3,4:1.5"));
    Form39* chooser = Form39::loaded();
    QVERIFY(chooser);
    // The chooser still reports its own module, 6, and cell (1, 1) after the qs assistant was
    // opened for module 8.
    QCOMPARE(chooser->moduleCible(), 6);
    QCOMPARE(chooser->cible().grille.data(), sartovine->Grid1);
    QCOMPARE(chooser->cible().ligne, 1);
    // No entry is picked first, so the chooser's initial selection is what gets written.
    QTest::mouseClick(chooser->Command1, Qt::LeftButton);
    QCOMPARE(cell(sartovine->Grid1, 1, 1), QString("Couche indépendante"));
    QCOMPARE(cell(windaxel->Grid1, 3, 1), QString());
  }
};

QTEST_MAIN(Form39Test)
#include "form39_uitest.moc"
