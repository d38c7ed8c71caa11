#include <QCheckBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/calvorin/ui/charge_marquee_fenetre.h"
#include "calc/calvorin/ui/form3.h"
#include "calc/calvorin/ui/form46.h"
#include "widgets/ui/faulty_cell.h"
#include "widgets/ui/grid_adapter.h"
#include "results/ui/form10.h"
#include "scene3d/scene_store.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form39.h"
#include "translation/french_tables.h"
#include "base/file_io.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::closeAsTheUser;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

// Answers the coherence question with one choice and records the rows asked about.
class ChoixScripte final : public CoherenceQuestion {
 public:
  explicit ChoixScripte(int choix, std::vector<int>& lignes) : choix_(choix), lignes_(lignes) {}
  int choose(QWidget*, int, int row, int) override {
    lignes_.push_back(row);
    return choix_;
  }

 private:
  int choix_;
  std::vector<int>& lignes_;
};

// How the consolidation tab is hidden, and the way Valider is reached.
enum class Masque { PasDeConsolidation, Elastique };
enum class Voie { BoutonValider, CaseVisualiser, LigneVisualisee, CaseDeFermeture };

}  // namespace

class Form3Test : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;

  calvorin::DonneesCalvorin& donnees() {
    return Session::instance().projet.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)->donnees();
  }
  Form3* ouvre() {
    Session::instance().moduleWindows().affiche(1);
    return Session::instance().windowAs<Form3>("Form3");
  }
  void ferme() {
    Session::instance().moduleWindows().unload(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  template <typename W>
  W* control(Form3* f, const char* name) {
    W* w = f->findChild<W*>(name);
    if (!w) qWarning("missing %s", name);
    return w;
  }
  void clic(Form3* f, const char* bouton) { control<QPushButton>(f, bouton)->click(); }
  static void ligne(QTableWidget* grid, int row, const QStringList& cells) {
    GridAdapter a(grid);
    for (int k = 0; k < cells.size(); ++k) a.setTextMatrix(row, k + 1, cells[k]);
  }
  static QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }
  void clicCellule(QTableWidget* grid, int row, int col) {
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) {
      item = new QTableWidgetItem;
      grid->setItem(row, col, item);
    }
    grid->scrollToItem(item);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
  }
  QStringList messages() const {
    QStringList t;
    for (const auto& m : dialogs_->messages) t << m.text;
    return t;
  }
  QString err(int n) const { return Session::instance().TabERR(n); }
  // Whether a point of the 3D scene carries this label.
  static bool libelleDansScene(const std::string& libelle) {
    const scene3d::Scene3D& scene = Session::instance().scene3D();
    for (int k = 1; k <= scene.Scene_Dernier_Point(); ++k)
      if (scene.point(k).libelle == libelle) return true;
    return false;
  }

  // An oedometric study with consolidation: two layers, two loads, two times, three points.
  void remplit(Form3* f) {
    f->Text1->setText("Silo");
    f->Text3->setText("1");
    f->Text2->setText("20");
    f->Option6->click();
    f->Check1->click();
    ligne(f->Grid1, 1, {"Limon", "-2", "5000", "0.3", "0.02", "1.5", "0.2", "18", "2"});
    ligne(f->Grid1, 2, {"Argile", "-6", "3000", "0.35", "0.01", "1", "0.15", "19", "1"});
    ligne(f->Grid2, 1, {"0", "0", "0", "10", "20", "0", "50"});
    ligne(f->Grid2, 2, {"15", "0", "0", "5", "5", "30", "30"});
    ligne(f->Grid3, 1, {"10", "100"});
    ligne(f->Grid4, 1, {"40", "90"});
    ligne(f->Grid4, 2, {"30", "80"});
    for (int i = 1; i <= 3; ++i) ligne(f->Grid5, i, {QString::number(i), "0", "-1"});
    f->Text4->clear();
    f->Text5->clear();
    f->Combo1->setCurrentIndex(3);
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "projets");
    dialogs_ = gelva::testing::freshSession(*folder_);
    gelva::testing::shipModuleFiles(*folder_, {"cvrgrid1.txt", "cvrgrid2.txt", "cvrgrid5.txt"});
    Session& s = Session::instance();
    s.Dossier_Langue = "Francais";
    s.arguments = QStringList{"absent.gvx"};
    main_ = createMainWindow();
    main_->startWithProject = [](const QString&) {};
    main_->show();
    main_->MDIForm_Load(1280);
    main_->showNormal();
    main_->resize(1000, 700);
  }

  void cleanup() {
    ferme();
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void filledWindowValidatesSavesAndReopens() {
    Form3* f = ouvre();
    QVERIFY(f);
    remplit(f);
    QVERIFY(f->ongletDatesVisible());
    clic(f, "Command17");
    QCOMPARE(messages().join("|"), QString());
    QCOMPARE(Session::instance().Code_Erreur_Saisie, 0);
    const calvorin::DonneesCalvorin& d = donnees();
    QCOMPARE(d.Nb_Couches_Calvorin, 2);
    QCOMPARE(d.Type_Calcul_Calvorin, int(calvorin::kOedometrique));
    QCOMPARE(d.Nb_Sous_Couches_Calvorin[1], std::string("2"));
    QCOMPARE(d.Niveau_Nappe_Calvorin, std::string("0"));
    QCOMPARE(d.Poids_Eau_Calvorin, std::string("10"));
    QCOMPARE(d.Nb_Temps_Calvorin, 2);
    QCOMPARE(d.Choix_Sortie_Calvorin, 3);
    QCOMPARE(f->Label9->text(), "248" + Session::instance().TabTXT(717));
    QVERIFY(!f->Command27->isEnabled());
    const calvorin::DonneesCalvorin avant = d;

    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "projets" / "silo").string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    const QString chemin = QString::fromStdString(Session::instance().projet.Chemin_Projet);
    ferme();
    donnees() = calvorin::DonneesCalvorin{};
    QVERIFY(main_->findChild<ProjectCommands*>()->openProject(chemin, QFileInfo(chemin).absolutePath()));

    f = ouvre();
    QVERIFY(f);
    QCOMPARE(f->Text1->text(), QString("Silo"));
    QCOMPARE(f->Text3->text(), QString("1"));
    QVERIFY(f->Option6->isChecked());
    QVERIFY(!f->Check1->isChecked());
    QVERIFY(f->ongletDatesVisible());
    QCOMPARE(cell(f->Grid1, 2, 1), QString::fromStdString(std::string(soildb::kCoucheIndependante)));
    QCOMPARE(cell(f->Grid1, 2, 5), QString("0.01"));
    QCOMPARE(cell(f->Grid1, 2, 9), QString("1"));
    QCOMPARE(cell(f->Grid4, 2, 2), QString("80"));
    QCOMPARE(cell(f->Grid5, 3, 3), QString("-1"));
    QCOMPARE(f->Text4->text(), QString("0"));
    QCOMPARE(f->Text5->text(), QString("10"));
    QCOMPARE(f->Combo1->currentIndex(), 3);
    const calvorin::DonneesCalvorin& relu = donnees();
    QCOMPARE(relu.Couches[1].col, avant.Couches[1].col);
    QCOMPARE(relu.Couches[2].col, avant.Couches[2].col);
    QCOMPARE(relu.Charges_Calvorin[2], avant.Charges_Calvorin[2]);
    QCOMPARE(relu.Degres_Calvorin[2][2], avant.Degres_Calvorin[2][2]);
    QCOMPARE(relu.SVTOP_Calvorin, 20.0f);
  }

  void typeOptionsAndTabNavigation() {
    Form3* f = ouvre();
    QVERIFY(f);
    f->Option6->click();
    QVERIFY(f->Check1->isEnabled() && f->Check1->isChecked());
    QVERIFY(!f->SSTab1->isTabVisible(Form3::kOngletDates));
    QVERIFY(GridAdapter(f->Grid1).ColWidth(6) > 400);
    f->Check1->click();
    QVERIFY(f->SSTab1->isTabVisible(Form3::kOngletDates));
    f->SSTab1->setCurrentIndex(2);
    clic(f, "Command6");
    QCOMPARE(f->SSTab1->currentIndex(), 3);

    f->Option5->click();
    QVERIFY(!f->Check1->isEnabled() && !f->Check1->isChecked());
    QVERIFY(!f->SSTab1->isTabVisible(Form3::kOngletDates));
    QVERIFY(GridAdapter(f->Grid1).ColWidth(6) <= 1);
    // The option shown is stored only by a validation.
    QCOMPARE(donnees().Type_Calcul_Calvorin, int(calvorin::kElastique));
    f->Option6->click();
    QCOMPARE(donnees().Type_Calcul_Calvorin, int(calvorin::kElastique));
    f->Option5->click();

    // Hints: interface texts, except "Calculer", whose hint is a message.
    // Shared with the sink, which the window still calls when it closes after this test.
    auto aide = std::make_shared<QString>();
    Session::instance().statusHelpSink = [aide](const QString& t) { *aide = t; };
    for (auto [bouton, texte] : {std::pair{"Command19", err(115)}, std::pair{"Command5", Session::instance().TabTXT(668)}}) {
      QMouseEvent survol(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(f->findChild<QWidget*>(bouton), &survol);
      QCOMPARE(*aide, texte);
    }
    // The hint speaks of the control under the mouse: the mouse gone off it (to a window over it,
    // the results window over the grid; the toolkit tells the control it left), it says nothing
    // more.
    QWidget* calculer = f->findChild<QWidget*>("Command19");
    QEvent quitte(QEvent::Leave);
    QCoreApplication::sendEvent(calculer, &quitte);
    QCOMPARE(*aide, QString());

    struct Pas {
      int depuis;
      const char* bouton;
      int vers;
    };
    for (const Pas& p : {Pas{2, "Command6", 4}, Pas{4, "Command13", 2}, Pas{0, "Command18", 5}, Pas{5, "Command15", 0},
                         Pas{1, "Command5", 2}, Pas{3 + 1, "Command12", 5}}) {
      f->SSTab1->setCurrentIndex(p.depuis);
      clic(f, p.bouton);
      QCOMPARE(f->SSTab1->currentIndex(), p.vers);
    }
  }

  void gridFaultsAndOutputChoice() {
    Form3* f = ouvre();
    QVERIFY(f);
    remplit(f);
    clic(f, "Command17");
    const calvorin::DonneesCalvorin valide = donnees();

    // A row filled after an empty one is left out of the count: refused naming its grid and its
    // row, on its tab with its first cell selected; the data unchanged.
    struct Trou {
      QTableWidget* grille;
      int ligne;
      QStringList cellules;
      int onglet, code;
    };
    const Trou trous[] = {
        {f->Grid1, 3, {"Sable", "-9", "9000", "0.3", "0.01", "1", "0.1", "20", "1"}, 1, calvorin::kGrilleCouches},
        {f->Grid2, 12, {"1", "1", "0", "1", "1", "0", "1"}, 2, calvorin::kGrilleCharges},
    };
    for (const Trou& t : trous) {
      clic(f, "Command25");
      ligne(t.grille, t.ligne, t.cellules);
      if (t.grille == f->Grid1) ligne(f->Grid1, 2, {"", "", "", "", "", "", "", "", ""});
      f->Text1->setText("Autre");
      f->SSTab1->setCurrentIndex(0);
      dialogs_->messages.clear();
      clic(f, "Command2");
      QCOMPARE(messages(), QStringList{err(kMessageHorsCompte) + gridName(t.grille) + err(kMessageHorsCompteLigne) +
                                       QString::number(t.ligne)});
      QCOMPARE(f->SSTab1->currentIndex(), t.onglet);
      QCOMPARE(GridAdapter(t.grille).Row(), t.ligne);
      QCOMPARE(GridAdapter(t.grille).Col(), 1);
      QCOMPARE(Session::instance().Code_Erreur_Saisie, t.code);
      QCOMPARE(donnees().Titre_Calvorin, valide.Titre_Calvorin);
      QCOMPARE(donnees().Nb_Charges_Calvorin, valide.Nb_Charges_Calvorin);
    }

    // "Annuler" brings the validated data back.
    clic(f, "Command25");
    QCOMPARE(cell(f->Grid1, 2, 1), QString::fromStdString(std::string(soildb::kCoucheIndependante)));
    QCOMPARE(cell(f->Grid1, 3, 1), QString());
    QCOMPARE(f->Text1->text(), QString("Silo"));

    // Two points validated: a list entry needing three goes back to the first, message 112.
    ligne(f->Grid5, 3, {"", "", ""});
    clic(f, "Command14");
    QCOMPARE(donnees().Nb_Points_Calvorin, 2);
    dialogs_->messages.clear();
    f->Combo1->setCurrentIndex(2);
    emit f->Combo1->activated(2);
    QCOMPARE(f->Combo1->currentIndex(), 0);
    QCOMPARE(messages(), QStringList{err(112)});
  }

  void markedLoadFollowsTheLoadsTab() {
    Form3* f = ouvre();
    QVERIFY(f);
    remplit(f);
    for (int i = 3; i <= 12; ++i) ligne(f->Grid2, i, {"0", QString::number(i), "0", "1", "1", "0", "10"});
    QVERIFY(!calvorin::chargeMarqueeAffichee().marquee);
    f->SSTab1->setCurrentIndex(2);
    f->Check2->click();
    clicCellule(f->Grid2, 0, 2);
    QCOMPARE(f->Label6->text(), QString("1"));
    clicCellule(f->Grid2, 12, 2);
    QCOMPARE(f->Label6->text(), QString("12"));
    QCOMPARE(donnees().Nb_Charges_Calvorin, 12);  // the change validated the window
    f->Check3->click();
    const calvorin::ChargeMarquee m = calvorin::chargeMarqueeAffichee();
    QVERIFY(m.marquee && m.avecPression);
    QCOMPARE(m.numero, std::string("12"));
    QVERIFY(libelleDansScene("q12 =  10 kPa"));
    f->Check2->click();
    QVERIFY(!f->Check3->isChecked() && !f->Check3->isEnabled());
    f->Check2->click();
    ferme();
    QVERIFY(!calvorin::chargeMarqueeAffichee().marquee);
  }

  void layerNamesComeFromTheChooserAndAreCheckedAgainstTheDatabase() {
    soildb::BaseSols& base = Session::instance().projet.Base;
    base.Nb_Sols = 1;
    base.Noms_Sols[1] = "Limon";
    base.Caract_Sols[soildb::kYoungModulus][1] = "5000.0";
    base.Caract_Sols[soildb::kPoissonRatio][1] = "0.3";
    std::vector<int> lignes;
    Session::instance().soilDatabase().setCoherenceQuestion(std::make_unique<ChoixScripte>(2, lignes));
    Form3* f = ouvre();
    QVERIFY(f);
    remplit(f);
    f->Option5->click();
    f->SSTab1->setCurrentIndex(1);

    // Column 1 takes no typing, but Delete empties it; a double-click there opens the chooser.
    GridAdapter g(f->Grid1);
    clicCellule(f->Grid1, 2, 1);
    QTest::keyClick(f->Grid1, Qt::Key_A);
    QCOMPARE(cell(f->Grid1, 2, 1), QString("Argile"));
    QTest::keyClick(f->Grid1, Qt::Key_Delete);
    QCOMPARE(cell(f->Grid1, 2, 1), QString());
    emit f->Grid1->cellDoubleClicked(2, 2);
    QVERIFY(!Form39::loaded());
    emit f->Grid1->cellDoubleClicked(2, 1);
    QVERIFY(Form39::loaded());
    // The chooser is a dialog over the windows, not one of them; the choice goes back to the
    // window that asked for it.
    QVERIFY(Form39::loaded()->isWindow());
    Form39::loaded()->Command1_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Form39::loaded());
    QCOMPARE(main_->mdiArea()->activeSubWindow(), f->parentWidget());
    QCOMPARE(cell(f->Grid1, 2, 1), QString::fromStdString(base.Noms_Sols[0]));
    g.setTextMatrix(2, 1, "Argile");

    // "5000" against "5000.0" in the database: the question for row 1, corrected from the base.
    clic(f, "Command3");
    QCOMPARE(lignes, std::vector<int>{1});
    QCOMPARE(donnees().Couches[1].col[calvorin::kModuleE], std::string("5000.0"));
    QCOMPARE(donnees().Couches[1].refSol, 1);
    QCOMPARE(cell(f->Grid4, 2, 0), QString("c 2"));
  }

  // "Calculer" runs the solver on the validated window; only a real success enables the result
  // buttons, which open the results window.
  void calculationEnablesResultsOnlyAfterASuccess() {
    Session& s = Session::instance();
    s.Dossier_Langue = "Francais";
    fs::copy(fs::path(GELVA_DATA_DIR) / "modules", folder_->program() / "modules",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const QString solveur = QString::fromStdString((folder_->program() / "calvorin").string());
    auto lie = [&solveur](const char* standin) {
      QFile::remove(solveur);
      QVERIFY(QFile::link(QString(GELVA_STANDINS_DIR) + "/" + standin, solveur));
    };
    Form3* f = ouvre();
    QVERIFY(f);
    QCOMPARE(cell(f->Grid1, 0, 1), QString("Nom de la couche"));  // heading template
    remplit(f);
    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "projets" / "calcul").string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());

    lie("standin_fail");
    clic(f, "Command19");
    QVERIFY(!f->Command27->isEnabled() && !f->Command33->isEnabled());

    lie("standin_calvorin");
    dialogs_->messages.clear();
    clic(f, "Command19");
    QCOMPARE(messages().join("|"), QString());
    QVERIFY(f->Command27->isEnabled() && f->Command33->isEnabled());
    QVERIFY(fs::exists(folder_->root() / "projets" / "calcul.A01"));
    clic(f, "Command27");
    QVERIFY(s.isLoaded("Form10"));
    QVERIFY(f->isEnabled());
    // The results window and the plan show the run the window started.
    auto* w = s.windowAs<results::Form10>("Form10");
    QVERIFY(w);
    QVERIFY(GridAdapter(w->ongletTableau().Grid1()).Rows() > 1);
    QCOMPARE(GridAdapter(w->ongletTransfert().Grid2()).TextMatrix(1, 0), QString("1"));
    clic(f, "Command33");
    calvorin::Form46* plan = calvorin::Form46::loaded();
    QVERIFY(plan);
    QVERIFY(plan->Combo1()->count() > 0);

    // A validation disables the results again; a refused one starts nothing.
    ligne(f->Grid1, 1, {"Limon", "-2", "5000", "0.5", "0.02", "1.5", "0.2", "18", "2"});
    fs::remove(folder_->root() / "projets" / "calcul.A01");
    clic(f, "Command19");
    QVERIFY(!f->Command27->isEnabled());
    QVERIFY(!fs::exists(folder_->root() / "projets" / "calcul.A01"));
    QVERIFY(messages().contains(err(109) + "1" + err(110)));
  }

  // The results of a run stay offered while the files it wrote are those of the data the window
  // shows: the window closed and opened again, an edit cancelled by "Annuler", the same data
  // validated again. Other data, or a result file written since, offer nothing.
  void resultsOfTheDataShownAreOfferedAgain() {
    Session::instance().Dossier_Langue = "Francais";
    fs::copy(fs::path(GELVA_DATA_DIR) / "modules", folder_->program() / "modules",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    QVERIFY(QFile::link(QString(GELVA_STANDINS_DIR) + "/standin_calvorin",
                        QString::fromStdString((folder_->program() / "calvorin").string())));
    Form3* f = ouvre();
    QVERIFY(f);
    remplit(f);
    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "projets" / "silo").string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    QTest::mouseClick(control<QPushButton>(f, "Command19"), Qt::LeftButton);
    const auto offerts = [this] {
      Form3* w = Session::instance().windowAs<Form3>("Form3");
      return w && w->Command27->isEnabled() && w->Command33->isEnabled();
    };
    QVERIFY2(offerts(), qPrintable(messages().join("|")));

    QVERIFY(closeAsTheUser(f));
    f = ouvre();
    QVERIFY(offerts());

    QTest::keyClicks(f->Text1, "x");
    QVERIFY(!offerts());
    QTest::mouseClick(control<QPushButton>(f, "Command24"), Qt::LeftButton);  // "Annuler"
    QCOMPARE(f->Text1->text(), QString("Silo"));
    QVERIFY(offerts());

    QTest::mouseClick(control<QPushButton>(f, "Command2"), Qt::LeftButton);  // "Valider", nothing changed
    QVERIFY(offerts());
    f->Text1->setText("Silo 2");
    QTest::mouseClick(control<QPushButton>(f, "Command2"), Qt::LeftButton);
    QVERIFY(!offerts());
    f->Text1->setText("Silo");
    QTest::mouseClick(control<QPushButton>(f, "Command2"), Qt::LeftButton);
    QVERIFY(offerts());

    // The listing written again since the run: the window opened again offers nothing.
    const fs::path listing = folder_->root() / "projets" / "silo.Ali";
    ScratchProgramFolder::writeAt(listing, ScratchProgramFolder::read(listing));
    QVERIFY(closeAsTheUser(f));
    f = ouvre();
    QVERIFY(!offerts());
  }

  // Values typed as an engineer types them: a decimal comma is the point, in a field and in a
  // grid cell; a field that is not wholly a number, or a value no soil has, is refused by name.
  void typedValuesAreReadWholeOrRefused() {
    struct Case {
      const char* what;
      std::function<void(Form3*)> type;
      QString refusal;  // empty: accepted
      std::function<bool()> stored = {};
    };
    const QList<Case> cases = {
        {"SVTOP 1,5 typed", [](Form3* f) { f->Text2->clear(); QTest::keyClicks(f->Text2, "1,5"); }, {},
         [this] { return donnees().SVTOP_Calvorin == 1.5f; }},
        {"a modulus 1,2 typed in the grid",
         [this](Form3* f) {
           f->SSTab1->setCurrentIndex(1);
           clicCellule(f->Grid1, 1, 3);
           QTest::keyClicks(f->Grid1, "1,2");
         },
         {}, [this] { return donnees().Couches[1].col[calvorin::kModuleE] == "1.2"; }},
        {"SVTOP not wholly a number", [](Form3* f) { f->Text2->setText("20kPa"); }, err(179)},
        {"a level no soil has", [](Form3* f) { f->Text3->setText("1e300"); }, err(180)},
        {"a modulus not wholly a number", [](Form3* f) { ligne(f->Grid1, 1, {"Limon", "-2", "5.0.0"}); },
         err(179) + "1 : "},
        {"an empty modulus", [](Form3* f) { ligne(f->Grid1, 2, {"Argile", "-6", ""}); }, err(55)},
    };
    for (const Case& c : cases) {
      cleanup();
      init();
      Form3* f = ouvre();
      QVERIFY(f);
      remplit(f);
      c.type(f);
      dialogs_->messages.clear();
      const int code = f->Valider();
      if (c.refusal.isEmpty()) {
        QVERIFY2(code == 0, qPrintable(QString(c.what) + ": " + messages().join(" | ")));
        QVERIFY2(c.stored(), c.what);
        continue;
      }
      QVERIFY2(code != 0, c.what);
      bool said = false;
      for (const QString& m : messages()) said |= m.startsWith(c.refusal);
      QVERIFY2(said, qPrintable(QString(c.what) + ": " + messages().join(" | ")));
    }
  }

  // The user's close asks about what was typed, and its Oui validates; while a project opens,
  // nothing is asked or stored.
  // With no layer at all the refusal says so and names the module: the Valider may be asked by
  // another module's command (QUENDRA's "Calculer", the program's close), not by this window.
  void withoutALayerTheRefusalNamesTheModule() {
    Form3* f = ouvre();
    QVERIFY(f);
    f->Text1->setText("Silo");
    dialogs_->messages.clear();
    QVERIFY(!closeAsTheUser(f));  // Oui to the question: the refusal keeps the window
    QCOMPARE(dialogs_->messages.size(), size_t(2));
    QCOMPARE(dialogs_->messages[1].text, err(msg::kSansCoucheModule) + "CALVORIN.");
    QCOMPARE(dialogs_->messages[1].icon, MsgIcon::Critical);
    QVERIFY(Session::instance().windowAs<Form3>("Form3"));
  }

  // Times and degrees left on the hidden consolidation tab (tab hidden by "Pas de calcul de
  // consolidation" or by the elastic type), typed and validated or typed only, reached by every
  // way that validates: the "Valider" button, the boxes that mark a load, a load row clicked
  // while one is marked, the close box. Valider asks before it stores the window without them:
  // Oui stores it so (the tab shown again is empty, the save writes no time), Non stores
  // nothing (the tab shown again holds them, the project file is as it was).
  void hiddenTimesAreAskedAboutBeforeValiderLeavesThemOut_data() {
    QTest::addColumn<Masque>("masque");
    QTest::addColumn<Voie>("voie");
    QTest::addColumn<bool>("valides");  // the times validated before the tab was hidden
    // The answers, in order: to the close box's question, then to the one about the times.
    QTest::addColumn<QList<MsgAnswer>>("reponses");
    QTest::addColumn<QList<int>>("questions");
    QTest::addColumn<bool>("gardes");  // the times still the module's, shown and saved
    const MsgAnswer oui = MsgAnswer::Yes, non = MsgAnswer::No, annuler = MsgAnswer::Cancel;
    const int temps = msg::kTempsMasquesSupprimes, fermeture = msg::kNonValidees;
    using M = Masque;
    using V = Voie;
    QTest::newRow("Valider, Oui") << M::PasDeConsolidation << V::BoutonValider << true << QList{oui} << QList{temps} << false;
    QTest::newRow("Valider, Non") << M::PasDeConsolidation << V::BoutonValider << true << QList{non} << QList{temps} << true;
    QTest::newRow("elastique, Valider, Oui") << M::Elastique << V::BoutonValider << true << QList{oui} << QList{temps} << false;
    QTest::newRow("elastique, Valider, Non") << M::Elastique << V::BoutonValider << true << QList{non} << QList{temps} << true;
    QTest::newRow("case Visualiser, Oui") << M::PasDeConsolidation << V::CaseVisualiser << true << QList{oui} << QList{temps} << false;
    QTest::newRow("case Visualiser, Non") << M::PasDeConsolidation << V::CaseVisualiser << true << QList{non} << QList{temps} << true;
    QTest::newRow("charge visualisee, Non") << M::PasDeConsolidation << V::LigneVisualisee << true << QList{non} << QList{temps} << true;
    QTest::newRow("elastique, charge visualisee, Non") << M::Elastique << V::LigneVisualisee << true << QList{non} << QList{temps} << true;
    QTest::newRow("fermeture, Oui, Oui") << M::PasDeConsolidation << V::CaseDeFermeture << true << QList{oui, oui} << QList{fermeture, temps} << false;
    QTest::newRow("fermeture, Oui, Non") << M::PasDeConsolidation << V::CaseDeFermeture << true << QList{oui, non} << QList{fermeture, temps} << true;
    QTest::newRow("saisis, Valider, Non") << M::PasDeConsolidation << V::BoutonValider << false << QList{non} << QList{temps} << true;
    QTest::newRow("saisis, fermeture, Oui, Oui") << M::PasDeConsolidation << V::CaseDeFermeture << false << QList{oui, oui} << QList{fermeture, temps} << false;
    QTest::newRow("saisis, fermeture, Oui, Non") << M::PasDeConsolidation << V::CaseDeFermeture << false << QList{oui, non} << QList{fermeture, temps} << true;
    QTest::newRow("saisis, fermeture, Non") << M::PasDeConsolidation << V::CaseDeFermeture << false << QList{non} << QList{fermeture} << false;
    QTest::newRow("saisis, fermeture, Annuler") << M::PasDeConsolidation << V::CaseDeFermeture << false << QList{annuler} << QList{fermeture} << true;
  }
  void hiddenTimesAreAskedAboutBeforeValiderLeavesThemOut() {
    QFETCH(Masque, masque);
    QFETCH(Voie, voie);
    QFETCH(bool, valides);
    QFETCH(QList<MsgAnswer>, reponses);
    QFETCH(QList<int>, questions);
    QFETCH(bool, gardes);
    Form3* f = ouvre();
    QVERIFY(f);
    remplit(f);
    f->Combo1->setCurrentIndex(1);  // an output the elastic type takes too
    // The saved project holds the times when they were validated, none otherwise.
    if (!valides) {
      ligne(f->Grid3, 1, {"", ""});
      ligne(f->Grid4, 1, {"", ""});
      ligne(f->Grid4, 2, {"", ""});
    }
    f->Check2->click();  // a load marked, so that a click on another load row validates
    QCOMPARE(Session::instance().Code_Erreur_Saisie, 0);
    QCOMPARE(donnees().Nb_Temps_Calvorin, valides ? 2 : 0);
    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "projets" / "silo").string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    const fs::path gvx = Session::instance().projet.Chemin_Projet;
    const auto avant = readFileBytes(gvx, nullptr);
    QVERIFY(avant);
    if (!valides) {
      f->SSTab1->setCurrentIndex(3);
      clicCellule(f->Grid3, 1, 1);
      QTest::keyClicks(f->Grid3, "10");
      ligne(f->Grid3, 1, {"10", "100"});
      ligne(f->Grid4, 1, {"40", "90"});
      ligne(f->Grid4, 2, {"30", "80"});
    }

    (masque == Masque::Elastique ? static_cast<QAbstractButton*>(f->Option5) : f->Check1)->click();
    QVERIFY(!f->ongletDatesVisible());
    dialogs_->messages.clear();
    dialogs_->answers.assign(reponses.begin(), reponses.end());
    QPointer<Form3> fenetre = f;
    switch (voie) {
      case Voie::BoutonValider:
        f->SSTab1->setCurrentIndex(1);
        clic(f, "Command3");
        break;
      case Voie::CaseVisualiser:
        f->SSTab1->setCurrentIndex(2);
        f->Check2->click();
        break;
      case Voie::LigneVisualisee:
        f->SSTab1->setCurrentIndex(2);
        clicCellule(f->Grid2, 2, 3);
        QCOMPARE(f->Label6->text(), QString("2"));
        break;
      case Voie::CaseDeFermeture:
        closeAsTheUser(f);
        break;
    }
    QList<int> posees;
    for (const auto& m : dialogs_->messages) {
      const auto k = std::find_if(questions.begin(), questions.end(), [&](int n) { return m.text.startsWith(err(n).left(40)); });
      posees << (k == questions.end() ? -1 : *k);
    }
    QCOMPARE(posees, questions);
    QCOMPARE(donnees().Nb_Temps_Calvorin, gardes && valides ? 2 : 0);

    // The tab shown again: the times kept, or gone as the user agreed.
    const bool ferme = voie == Voie::CaseDeFermeture && (reponses.last() == MsgAnswer::Yes || reponses == QList{MsgAnswer::No});
    QCOMPARE(fenetre.isNull(), ferme);
    if (!ferme) {
      if (masque == Masque::Elastique) f->Option6->click();
      if (f->Check1->isChecked()) f->Check1->click();
      QVERIFY(f->ongletDatesVisible());
      QCOMPARE(cell(f->Grid3, 1, 2), gardes ? QString("100") : QString());
      QCOMPARE(cell(f->Grid4, 2, 2), gardes ? QString("80") : QString());
    }
    // The times typed and kept go in with the tab's own "Valider"; the rest is as stored: the
    // save asks nothing.
    if (!ferme && !valides && gardes) clic(f, "Command11");
    if (!ferme && masque == Masque::Elastique && !gardes) f->Option5->click();
    dialogs_->messages.clear();
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    QCOMPARE(messages(), QStringList());
    const auto apres = readFileBytes(gvx, nullptr);
    QVERIFY(apres);
    // The block's time count, its times, then the degrees of the two layers at each time.
    const std::string lignesTemps = "\r\n 2 \r\n10 100\r\n40 30\r\n90 80\r\n";
    QCOMPARE(apres->find(lignesTemps) != std::string::npos, gardes);
    if (gardes == valides) QCOMPARE(*apres, *avant);
  }

  void closingAsksExceptWhileAProjectOpens() {
    Form3* f = ouvre();
    QVERIFY(f);
    remplit(f);
    dialogs_->messages.clear();
    Session::instance().Ouverture_Projet_En_Cours = 1;
    QVERIFY(closeAsTheUser(f));
    QCOMPARE(donnees().Nb_Couches_Calvorin, 0);
    QVERIFY(dialogs_->messages.empty());
    Session::instance().Ouverture_Projet_En_Cours = 0;
    f = ouvre();
    remplit(f);
    QVERIFY(closeAsTheUser(f));
    QCOMPARE(int(dialogs_->messages.size()), 1);
    QCOMPARE(donnees().Nb_Couches_Calvorin, 2);
    QCOMPARE(donnees().Titre_Calvorin, std::string("Silo"));
  }
};

QTEST_MAIN(Form3Test)
#include "form3_uitest.moc"
