#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>
#include <QTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "calc/joraven/resultats_joraven.h"
#include "calc/joraven/scene_joraven.h"
#include "calc/joraven/section_joraven.h"
#include "calc/joraven/ui/affiche_resultats_joraven.h"
#include "calc/joraven/ui/calcul_joraven.h"
#include "calc/joraven/ui/form36.h"
#include "frame/ui/calculation_window.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_adapter.h"
#include "results/results_layout.h"
#include "results/ui/form10.h"
#include "results/ui/quantity_charts_tab.h"
#include "charts/modele_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::joraven;
namespace fs = std::filesystem;

namespace {

std::string fixture(const std::string& name) {
  return gelva::testing::ScratchProgramFolder::read(fs::path(GELVA_FIXTURES) / "calc" / "joraven" / name);
}

void couche(DonneesJoraven& d, size_t r, const char* base, const char* k) {
  CoucheJoraven& c = d.Couches[r];
  c.Cote_Base_Couche_Joraven = base;
  c.Donnee1_Couche_Joraven = "10";
  c.Donnee2_Couche_Joraven = "0";
  c.K_Couche_Joraven = k;
  c.Donnee3_Couche_Joraven = "1";
  c.Donnee4_Couche_Joraven = "0";
}

// Pile 1: two layers, no load option.
DonneesJoraven pieu1() {
  DonneesJoraven d;
  d.Titre_Joraven = "Quai - pieu 1";
  d.Diametre_Joraven = "0.6";
  d.Inclinaison_Joraven = "0";
  d.Cote_Reference_Joraven = "2";
  d.Nb_Couches_Joraven = 2;
  d.Pieu_Courant_Joraven = 1;
  couche(d, 1, "-3", "12000");
  couche(d, 2, "-10", "30000");
  return d;
}

// Pile 2: couples in two loadings, (T,M) and (y,w), and the load file quai_a_xx.
DonneesJoraven pieu2(const std::string& fichier) {
  DonneesJoraven d = pieu1();
  d.Titre_Joraven = "Quai - pieu 2";
  d.Pieu_Courant_Joraven = 2;
  d.Indice_Famille_Joraven = 1;
  d.Types_Couples_Joraven[1] = kyw;
  d.Nb_Couples_Joraven[1] = 1;
  d.Couples_Joraven[1][1] = {"", "0.01", "0.002"};
  d.Types_Couples_Joraven[2] = kTM;
  d.Nb_Couples_Joraven[2] = 2;
  d.Couples_Joraven[2][1] = {"", "100", "50"};
  d.Couples_Joraven[2][2] = {"", "200", "80"};
  d.Fichiers_Charges_Joraven = {fichier};
  d.Avec_Fichiers_Joraven = 1;
  d.Avec_Couples_Joraven = 1;
  d.Sans_Charges_Joraven = 0;
  return d;
}

}  // namespace

// The two runs of the JORAVEN calculation on the stand-in solver, in a project folder whose
// name holds a blank, and what the results, the coefficients and the scene then show.
class CalculJoravenTest : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  // The results window keeps the routines it was filled with: they outlive it.
  results::RoutinesResultats routines_;
  std::unique_ptr<QMainWindow> main_;
  std::vector<bool> buttons_;
  std::vector<std::string> inputs_;  // the input as the project save found it: after the first write

  ScriptedDialogs& dialogs() { return static_cast<ScriptedDialogs&>(Session::instance().dialogs()); }
  fs::path projectFolder() const { return folder_->root() / "Etudes 2026"; }
  fs::path file(const std::string& name) const { return projectFolder() / name; }

  void solver(const char* standin) {
    const QString link = QString::fromStdString((folder_->program() / "rumbex").string());
    QFile::remove(link);
    QVERIFY(QFile::link(QString(GELVA_STANDINS_DIR) + "/" + standin, link));
  }

  // Pile 2 written whole, its load file in `folder`.
  static std::string pileWithLoads(const std::string& folder) {
    std::string bytes = fixture("calcul_pieu2.jrv");
    const std::string marque = "@DOSSIER@";
    bytes.replace(bytes.find(marque), marque.size(), folder);
    return bytes;
  }

  IssueCalcul calcule(const DonneesJoraven& d, int erreurSaisie = 0) {
    CalculJoraven c;
    c.fenetre = main_.get();
    c.erreurSaisie = erreurSaisie;
    c.boutonsResultats = [this](bool on) { buttons_.push_back(on); };
    const fs::path entree = file("Quai_" + std::to_string(d.Pieu_Courant_Joraven) + ".jrv");
    c.sauvegardeProjet = [this, entree] {
      inputs_.push_back(gelva::testing::ScratchProgramFolder::read(entree));
      return true;
    };
    return Calcul_Joraven(c, d);
  }

  QList<int> messageNumbers() {
    QList<int> numbers;
    for (const auto& m : dialogs().messages)
      for (int n : {msg::kProjetNonEnregistre, msg::kCalculRefuseJoraven, msg::kCalculEnCours, msg::kSansCoucheModule})
        if (m.text == Session::instance().TabERR(n) + (n == msg::kSansCoucheModule ? "JORAVEN." : "")) numbers << n;
    return numbers;
  }

  results::Form10* resultats(const ChoixResultats& choix) {
    results::Form10::unload();
    routines_ = results::RoutinesResultats{};
    routines_.enregistre(4, routinesJoraven([choix] { return choix; }));
    return results::afficheResultats(routines_, 4, nullptr);
  }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    gelva::testing::freshSession(*folder_);
    gelva::testing::shipModuleFiles(*folder_, {"jrvres1.txt"});
    Session& s = Session::instance();
    s.Dossier_Langue = "Francais";
    main_ = std::make_unique<QMainWindow>();
    main_->show();
    s.mainWindow = main_.get();
    fs::create_directories(projectFolder());
    s.projet.setPath(file("Quai.gvx").string());
    buttons_.clear();
    inputs_.clear();
    solver("standin_rumbex");
  }

  void cleanup() {
    results::Form10::unload();
    Session::instance().unload("Form36");
    main_.reset();
    Session::reset();
    folder_.reset();
  }

  void pileWithoutLoadsRunsOnce() {
    const DonneesJoraven d = pieu1();
    QCOMPARE(calcule(d), IssueCalcul::Reussi);
    QVERIFY(messageNumbers().isEmpty());
    QCOMPARE(buttons_, (std::vector<bool>{false, true}));
    QCOMPARE(Session::instance().Module_Courant, 4);
    QCOMPARE(fs::canonical(fs::current_path()), fs::canonical(projectFolder()));
    const std::string golden = fixture("calcul_pieu1.jrv");
    QCOMPARE(inputs_, std::vector<std::string>{golden});
    QCOMPARE(gelva::testing::ScratchProgramFolder::read(file("Quai_1.jrv")), golden);
    for (const char* name : {"Quai_1.Dli", "Quai_1.D01", "Quai_1.D02"}) QVERIFY2(fs::exists(file(name)), name);

    // The results: the listing alone, the tables of a calculation without loads hidden.
    results::Form10* w = resultats({1, "", avecCharges(d), d.Cote_Reference_Joraven});
    QVERIFY(w);
    QVERIFY(dialogs().messages.empty());
    QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("JORAVEN"));
    QVERIFY(!w->SSTab1()->isTabVisible(0));
    QVERIFY(!w->SSTab1()->isTabVisible(6));
    QCOMPARE(w->SSTab1()->currentIndex(), 1);
  }

  void pileWithLoadsRunsTwice() {
    const DonneesJoraven d = pieu2((projectFolder() / "quai_a_xx").string());
    QCOMPARE(calcule(d), IssueCalcul::Reussi);
    QVERIFY(messageNumbers().isEmpty());
    QCOMPARE(buttons_, (std::vector<bool>{false, true}));
    // First the block without loads, then the block with its load list.
    QCOMPARE(inputs_, std::vector<std::string>{fixture("calcul_pieu2_sans_charges.jrv")});
    const std::string attendu = pileWithLoads(projectFolder().string());
    QCOMPARE(gelva::testing::ScratchProgramFolder::read(file("Quai_2.jrv")), attendu);
    QVERIFY(fs::exists(file("Quai_2_quai_a_xx.D01")));

    // The load file's table from its entry, the pile's from the fixed entry.
    const std::string fixe = Session::instance().TabTXT(701).toStdString();
    const struct {
      std::string entree;
      int lignes, charges;
    } cas[] = {{"quai_a_xx", 1 + 3, 1}, {fixe, 1 + 3 * 3, 3}};  // rows at the head and two layer bases
    for (const auto& c : cas) {
      results::Form10* w = resultats({2, fichierChargesChoisi(c.entree, fixe, true), true, d.Cote_Reference_Joraven});
      QVERIFY(w);
      QVERIFY(w->SSTab1()->isTabVisible(0) && w->SSTab1()->isTabVisible(6));
      QCOMPARE(GridAdapter(w->ongletTableau().Grid1()).Rows(), c.lignes);
      w->SSTab1()->setCurrentIndex(6);  // the quantity charts shown, as drawn when first shown
      QCOMPARE(w->quantites().Combo15()->count(), c.charges);
      // Each of the five charts titles its depth axis, as the first one does.
      for (size_t g = 0; g < results::OngletQuantites::kGraphes; ++g)
        QCOMPARE(w->quantites().graphe(g)->modele().axes[charts::kAxeY].titre,
                 Session::instance().TabTXT(944).toStdString());
      // ">>" draws every load: each chart names them in its legend, and the labels under the
      // charts take one form for the whole row.
      QTest::mouseClick(w->findChild<QPushButton*>("Command11"), Qt::LeftButton);
      QStringList formes;
      for (size_t g = 0; g < results::OngletQuantites::kGraphes; ++g) {
        const charts::ModeleGraphe& m = w->quantites().graphe(g)->modele();
        QCOMPARE(m.legende.visible, c.charges >= 2);
        if (c.charges >= 2) QCOMPARE(m.etiquetteColonne(3), w->quantites().Combo16()->itemText(1).toStdString());
        const QLabel* maximum = w->findChild<QLabel*>(results::kQuantityColumns[g].maxValue);
        if (maximum->isVisibleTo(w)) formes << (maximum->text().contains('E') ? "scientifique" : "simple");
      }
      formes.removeDuplicates();
      QCOMPARE(formes.size(), 1);
      QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("JORAVEN"));
    }

    // The coefficients of the run and the family.
    Form36* f = Form36::affiche(fichiersJoraven(baseName(Session::instance().projet.Chemin_Projet), 2).table(2), "A");
    QCOMPARE(f->Label2()->text(), QString("Famille A"));
    QStringList valeurs;
    for (size_t axe = 0; axe < 2; ++axe)
      for (size_t r = 0; r < 5; ++r) valeurs << f->valeur(axe, r)->text();
    QCOMPARE(valeurs, (QStringList{"42600", "21300", "10650", "6", "3", "46860", "23430", "11715", "6.6", "3.3"}));

    // The scene holds the pile: the common part of two layers and 18 facets.
    scene3d::Scene3D scene;
    builderJoraven([&d] { return &d; }, {}, [](int n) { return std::to_string(n); })(scene, {});
    QCOMPARE(scene.Scene_Nb_Polylignes(), 2 + 8 + 18);
    QCOMPARE(scene.Scene_Z(scene.Scene_Dernier_Point()), 12.0f);
  }

  // A stop during the first run ends the calculation: no second run, no results.
  void stopDuringTheFirstRunEndsTheCalculation() {
    solver("standin_sleep");
    QTimer::singleShot(300, [] {
      if (auto* w = Session::instance().windowAs<Form40>("Form40"))
        QTest::mouseClick(w->findChild<QLabel*>("Label2"), Qt::LeftButton);
    });
    QCOMPARE(calcule(pieu2("/x/quai_a_xx")), IssueCalcul::Echec);
    QCOMPARE(buttons_, (std::vector<bool>{false, false}));
    QVERIFY(!Session::instance().Calcul_En_Cours);
    // The input, the pile's side file, is left holding the pile whole, its loads included.
    QCOMPARE(gelva::testing::ScratchProgramFolder::read(file("Quai_2.jrv")), pileWithLoads("/x"));
  }

  // The data are taken once, when the run starts: data changed while the solver works (a
  // validation, a load file listed) reach neither input, and leave the results off; data left
  // as they were, or validated again unchanged, give the results.
  void dataChangedDuringTheRunGiveNoResults() {
    struct Case {
      const char* name;
      std::function<void(DonneesJoraven&)> meanwhile;
      bool results;
    } cases[] = {
        {"nothing changed", [](DonneesJoraven&) {}, true},
        {"validated again, the same data", [](DonneesJoraven& record) { record = record; }, true},
        {"other loads validated",
         [this](DonneesJoraven& record) {
           record.Fichiers_Charges_Joraven = {(projectFolder() / "autre_fichier").string()};
           record.Couples_Joraven[2][1] = {"", "999", "999"};
         },
         false},
        {"a load file listed", [](DonneesJoraven&) { ++Session::instance().dataEdits[4]; }, false},
    };
    const std::string attendu = pileWithLoads(projectFolder().string());
    for (const auto& c : cases) {
      DonneesJoraven& record = Session::instance().projet.sectionAs<SectionJoraven>(ModuleId::Joraven)->donnees();
      record = pieu2((projectFolder() / "quai_a_xx").string());
      buttons_.clear();
      // While the first run waits: the window stores other data into the record.
      QTimer::singleShot(0, [&] { c.meanwhile(record); });
      QCOMPARE(calcule(record), IssueCalcul::Reussi);
      QVERIFY2(buttons_ == (std::vector<bool>{false, c.results}), c.name);
      QVERIFY2(gelva::testing::ScratchProgramFolder::read(file("Quai_2.jrv")) == attendu, c.name);
    }
  }

  void failuresLeaveResultsDisabled() {
    solver("standin_fail");
    QCOMPARE(calcule(pieu2("/x/quai_a_xx")), IssueCalcul::Echec);
    QCOMPARE(buttons_, (std::vector<bool>{false, false}));
    QVERIFY(!dialogs().messages.empty());
    QCOMPARE(gelva::testing::ScratchProgramFolder::read(file("Quai_2.jrv")), pileWithLoads("/x"));
  }

  void refusedRunsWriteNothing() {
    const struct {
      const char* name;
      int erreurSaisie;
      bool saved;
      bool busy;
      int message;
      bool sansCouche = false;
    } cases[] = {
        {"input error", 4, true, false, msg::kCalculRefuseJoraven},
        {"never saved", 0, false, false, msg::kProjetNonEnregistre},
        {"run under way", 0, true, true, msg::kCalculEnCours},
        // A pile in no soil: nothing for the solver to calculate.
        {"no layer", 0, true, false, msg::kSansCoucheModule, true},
    };
    for (const auto& c : cases) {
      Session& s = Session::instance();
      dialogs().messages.clear();
      buttons_.clear();
      s.Module_Courant = 0;
      s.projet.Chemin_Projet = c.saved ? file("Quai.gvx").string() : " ";
      s.Calcul_En_Cours = c.busy;
      DonneesJoraven d = pieu2("/x/quai_a_xx");
      if (c.sansCouche) d.Nb_Couches_Joraven = 0;
      QCOMPARE(calcule(d, c.erreurSaisie), IssueCalcul::Refuse);
      s.Calcul_En_Cours = false;
      QCOMPARE(messageNumbers(), QList<int>{c.message});
      QVERIFY2(buttons_.empty(), c.name);
      QCOMPARE(s.Module_Courant, 0);
      QVERIFY2(fs::is_empty(projectFolder()), c.name);
    }
  }
};

QTEST_MAIN(CalculJoravenTest)
#include "calcul_joraven_uitest.moc"
