#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "calc/joraven/ui/affiche_resultats_joraven.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_adapter.h"
#include "results/ui/form10.h"
#include "translation/french_tables.h"

using namespace gelva;
using namespace gelva::joraven;
namespace fs = std::filesystem;

namespace {

// Pile 2's own table: loads 1 and 3 (no load 2), rows at the head and at two layer bases.
const char* const kTablePieu =
    "Quai - Pieu 2\r\nEfforts et deplacements\r\n"
    "1 0 0.012 -0.003 0 25 0 1000 0\r\n"
    "1 4 0.002 -0.001 -40 5 12 800 0\r\n"
    "1 9 0 0 0 0 0 600 0\r\n"
    "3 0 0.02 -0.004 0 50 0 1000 0\r\n"
    "3 9 0 0 0 0 0 600 0\r\n"
    "#zembo###\r\nsection 2\r\n";
// The load file's own table: one load.
const char* const kTableFichier =
    "Quai - Pieu 2 - quai_a_xx\r\nEfforts\r\n"
    "1 0 0.5 -0.1 0 75 0 1000 0\r\n"
    "1 9 0.1 0 0 0 0 600 0\r\n";

}  // namespace

// The results window filled from pile 2's files: which table, which tabs, which curves.
class ResultatsJoravenTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  std::unique_ptr<QMainWindow> main_;
  ChoixResultats choix_;
  results::RoutinesResultats routines_;

  ScriptedDialogs& dialogs() { return static_cast<ScriptedDialogs&>(Session::instance().dialogs()); }
  fs::path file(const std::string& name) const { return folder_->root() / "Etudes" / name; }

  results::Form10* affiche() {
    results::Form10::unload();
    return results::afficheResultats(routines_, 4, nullptr);
  }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    gelva::testing::freshSession(*folder_);
    Session& s = Session::instance();
    s.Dossier_Langue = "Francais";
    fs::create_directories(folder_->program() / "modules" / "Francais");
    fs::copy_file(fs::path(GELVA_DATA_DIR) / "modules" / "Francais" / "jrvres1.txt",
                  folder_->program() / "modules" / "Francais" / "jrvres1.txt");
    main_ = std::make_unique<QMainWindow>();
    main_->show();
    s.mainWindow = main_.get();
    fs::create_directories(file(""));
    s.projet.setPath(file("Quai.gvx").string());
    gelva::testing::ScratchProgramFolder::writeAt(file("Quai_2.D01"), kTablePieu);
    gelva::testing::ScratchProgramFolder::writeAt(file("Quai_2_quai_a_xx.d01"), kTableFichier);
    gelva::testing::ScratchProgramFolder::writeAt(file("Quai_2.Dli"), "Listing du pieu 2\r\n");
    choix_ = {2, "", true, "10"};
    routines_ = {};
    routines_.enregistre(4, routinesJoraven([this] { return choix_; }));
  }

  void cleanup() {
    results::Form10::unload();
    main_.reset();
    Session::reset();
    folder_.reset();
  }

  void pileTableTabsAndCurves() {
    results::Form10* w = affiche();
    QVERIFY(w);
    QVERIFY(dialogs().messages.empty());
    Session& s = Session::instance();
    QCOMPARE(w->windowTitle(), QString("Quai - Pieu 2 - Efforts et deplacements"));
    GridAdapter g(w->ongletTableau().Grid1());
    QCOMPARE(g.Cols(), 8);
    QCOMPARE(g.Rows(), 6);  // section 0 only
    QCOMPARE(g.TextMatrix(0, 1), QString("Profondeur (m)"));
    QCOMPARE(g.TextMatrix(0, 7), QString::fromUtf8("Module de réaction (kPa)"));
    QCOMPARE(g.TextMatrix(4, 0), QString("3"));
    QCOMPARE(g.TextMatrix(2, 5), QString("5"));
    QCOMPARE(w->SSTab1()->tabText(0), s.TabTXT(958));
    QCOMPARE(w->SSTab1()->tabText(6), s.TabTXT(957));
    for (const int t : {0, 1, 6}) QVERIFY(w->SSTab1()->isTabVisible(t));
    QVERIFY(!w->SSTab1()->isTabVisible(2));
    QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("Listing du pieu 2"));

    w->SSTab1()->setCurrentIndex(6);  // the quantity charts shown, as drawn when first shown
    // Loads 1 and 3 give three curves; load 1 drawn.
    QCOMPARE(w->quantites().Combo15()->count(), 3);
    QCOMPARE(w->quantites().Combo15()->itemText(2), QString("Charge  3"));
    QCOMPARE(w->quantites().Combo16()->count(), 1);
    QCOMPARE(w->quantites().Combo16()->itemText(0), QString("Charge  1"));
    const int defaut[] = {1, 6, 3, 4, 5};
    for (size_t k = 0; k < 5; ++k) {
      QCOMPARE(w->quantites().chooser(k)->count(), 7);
      QCOMPARE(w->quantites().chooser(k)->currentIndex(), defaut[k]);
    }
    QCOMPARE(w->quantites().chooser(0)->itemText(0), s.TabTXT(758));
    QCOMPARE(w->quantites().chooser(0)->itemText(6), s.TabTXT(1027));
    // The charts' depth runs from the reference level 10: load 1's rows at 10, 6 and 1.
    const auto& deplacement = w->quantites().colonnes().quantity(1);
    QCOMPARE(deplacement.size(), size_t(3));  // load 1's rows only
    QCOMPARE(*deplacement[1][1], 6.0);
    QCOMPARE(*deplacement[2][1], 1.0);
    QCOMPARE(*deplacement[0][0], 0.012);
    // Extremes of every chart shown, in the one form of the row: the moment's call for the
    // scientific form, which the displacement takes too.
    const auto* maxDeplacement = w->findChild<QLabel*>("Label8");
    QVERIFY(maxDeplacement && !maxDeplacement->isHidden());
    QCOMPARE(maxDeplacement->text(), QString("1.20E-02"));
    const auto* minMoment = w->findChild<QLabel*>("Label15");
    QCOMPARE(minMoment->text(), QString("-4.00E+01"));  // a maximum of 0 is below 0.01
    QVERIFY(!w->findChild<QLabel*>("Label23")->isHidden());
  }

  // The load curves are named in the session's language, in the choosers as on the charts.
  void loadCurvesAreNamedInTheSessionsLanguage() {
    const struct {
      bool english;
      const char* third;  // the third curve: load 3, the pile having no load 2
    } cases[] = {{false, "Charge  3"}, {true, "Load  3"}};
    for (const auto& c : cases) {
      Session::instance().setLanguage(c.english ? gelva::testing::englishTables() : gelva::testing::frenchTables());
      results::Form10* w = affiche();
      QVERIFY(w);
      w->SSTab1()->setCurrentIndex(6);
      QCOMPARE(w->quantites().Combo15()->itemText(2), QString(c.third));
      QCOMPARE(w->quantites().Combo16()->itemText(0), QString(c.third).replace('3', '1'));
    }
  }

  void loadFileTableAndPileListing() {
    choix_.fichierCharges = "quai_a_xx";
    results::Form10* w = affiche();
    QVERIFY(w);
    GridAdapter g(w->ongletTableau().Grid1());
    QCOMPARE(g.Rows(), 3);
    QCOMPARE(g.TextMatrix(1, 2), QString("0.5"));
    w->SSTab1()->setCurrentIndex(6);  // the quantity charts shown, as drawn when first shown
    // The count follows the table shown: one load here.
    QCOMPARE(w->quantites().Combo15()->count(), 1);
    QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("Listing du pieu 2"));
    // A later curve reload keeps to the table shown, whatever the choice became since.
    choix_.fichierCharges.clear();
    w->quantites().Combo15()->setCurrentIndex(0);
    routines_.routines(4)->rechargeCourbes(*w);
    QCOMPARE(*w->quantites().colonnes().quantity(1)[0][0], 0.5);
  }

  void withoutLoadsOnlyTheListingShows() {
    choix_.avecCharges = false;
    results::Form10* w = affiche();
    QVERIFY(w);
    QVERIFY(!w->SSTab1()->isTabVisible(0));
    QVERIFY(!w->SSTab1()->isTabVisible(6));
    QVERIFY(!w->SSTab1()->isTabVisible(2));
    QVERIFY(w->SSTab1()->isTabVisible(1));
    QCOMPARE(w->SSTab1()->currentIndex(), 1);
  }

  // A table with its titles only: no curve, the choosers still filled.
  void titlesOnlyGiveNoCurve() {
    gelva::testing::ScratchProgramFolder::writeAt(file("Quai_2.D01"), "Quai\r\nPieu 2\r\n");
    results::Form10* w = affiche();
    QVERIFY(w);
    w->SSTab1()->setCurrentIndex(6);  // the quantity charts shown, as drawn when first shown
    QCOMPARE(w->quantites().Combo15()->count(), 0);
    QCOMPARE(w->quantites().Combo16()->count(), 0);
    QCOMPARE(w->quantites().chooser(4)->count(), 7);
    QCOMPARE(w->quantites().chooser(4)->currentIndex(), 5);
  }

  // A table that has gone is named and no window opens.
  void missingTableIsNamed() {
    fs::remove(file("Quai_2_quai_a_xx.d01"));
    choix_.fichierCharges = "quai_a_xx";
    QVERIFY(!affiche());
    QCOMPARE(dialogs().messages.size(), size_t(1));
    QVERIFY(dialogs().messages[0].text.contains("Quai_2_quai_a_xx.D01"));
    QVERIFY(!results::Form10::loaded());
  }
};

QTEST_MAIN(ResultatsJoravenTest)
#include "resultats_joraven_uitest.moc"
