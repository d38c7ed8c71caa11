#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "base/file_io.h"
#include "calc/joraven/bloc_joraven.h"
#include "calc/joraven/section_joraven.h"
#include "calc/joraven/ui/form20.h"
#include "calc/joraven/ui/form36.h"
#include "calc/joraven/ui/form8.h"
#include "frame/ui/project_commands.h"
#include "widgets/ui/grid_adapter.h"
#include "modules/ui/pile_switch.h"
#include "widgets/ui/tab_rows.h"
#include "results/ui/form10.h"
#include "scene3d/scene_builders.h"

using namespace gelva;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

void ligne(QTableWidget* grid, int row, const QStringList& cells) {
  GridAdapter a(grid);
  for (int k = 0; k < cells.size(); ++k) a.setTextMatrix(row, k + 1, cells[k]);
}

QRadioButton* option(QWidget* f, int k) { return f->findChild<QRadioButton*>(QString("Option%1").arg(k)); }

}  // namespace

// "Calculer", "Afficher les Résultats" and "Afficher R1 à R6 et T0 M0" of the JORAVEN window,
// on the stand-in solver linked as "rumbex" in the program folder.
class Form20CalculTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;

  joraven::DonneesJoraven& donnees() {
    return Session::instance().projet.sectionAs<joraven::SectionJoraven>(ModuleId::Joraven)->donnees();
  }
  fs::path dossier() const { return folder_->root() / "projets"; }
  fs::path file(const std::string& name) const { return dossier() / name; }
  QString err(int n) const { return Session::instance().TabERR(n); }
  QString txt(int n) const { return Session::instance().TabTXT(n); }
  QStringList messages() const {
    QStringList t;
    for (const auto& m : dialogs_->messages) t << m.text;
    return t;
  }
  void clic(QWidget* f, const char* bouton) {
    auto* b = f->findChild<QPushButton*>(bouton);
    QVERIFY2(b, bouton);
    b->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void solver(const char* standin) {
    const QString link = QString::fromStdString((folder_->program() / "rumbex").string());
    QFile::remove(link);
    QVERIFY(QFile::link(QString(GELVA_STANDINS_DIR) + "/" + standin, link));
  }
  Form20* ouvre() {
    Session::instance().moduleWindows().affiche(4);
    return Form20::loaded();
  }
  Form20* pieu(Form20* f, int k) {
    QTest::mouseClick(f->SSTab2, Qt::LeftButton, {}, f->SSTab2->tabRect(tabOfPile(k)).center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Form20::loaded();
  }
  void enregistre() {
    dialogs_->files.push_back(QString::fromStdString((dossier() / "quai").string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
  }
  // Two K-given layers below the reference level 2, family A.
  void remplitPieu(Form20* f) {
    f->Text9->setText("Quai");
    f->Text10->setText("2");
    f->Text1->setText("0,6");
    f->Text2->setText("0");
    f->Combo1->setCurrentIndex(1);
    ligne(f->Grid1, 1, {"Limon", "-3", "10", "0", "12000", "", "", "1", "0"});
    ligne(f->Grid1, 2, {"Sable", "-10", "10", "0", "30000", "", "", "1", "0"});
  }
  // The load files ticked, and quai_a_xx of family A chosen through Form8.
  void ajouteFichierCharges(Form20* f) {
    f->Check2->click();
    clic(f, "Command23");
    Form8* choix = Form8::loaded();
    QVERIFY(choix);
    choix->Combo1->setCurrentIndex(0);
    dialogs_->files.push_back(QString::fromStdString((dossier() / "quai_a_xx").string()));
    choix->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The input the solver must get for the pile of remplitPieu without loads.
  static std::string attenduSansCharges() {
    return readFileBytes(fs::path(GELVA_FIXTURES) / "calc/joraven/quai_sans_charges.jrv", nullptr).value_or("<absent>");
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    fs::create_directories(dossier());
    dialogs_ = gelva::testing::freshSession(*folder_);
    gelva::testing::shipModuleFiles(*folder_, {"jrvgrid1.txt", "jrvres1.txt"});
    Session::instance().Dossier_Langue = "Francais";
    main_ = gelva::testing::startedMainWindow();
    main_->showNormal();
    main_->resize(1300, 900);
    solver("standin_rumbex");
  }

  void cleanup() {
    results::Form10::unload();
    Session::instance().unload("Form36");
    Session::instance().moduleWindows().unload(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void calculationsResultsAndCoefficients() {
    Form20* f = ouvre();
    QVERIFY(f);
    remplitPieu(f);
    clic(f, "Command14");
    QCOMPARE(messages().join("|"), QString());
    enregistre();

    // Pile 1 without loads: one run, the input without load records, the listing alone.
    clic(f, "Command19");
    QCOMPARE(messages().join("|"), QString());
    QVERIFY(f->Command8->isEnabled() && f->Command21->isEnabled());
    QCOMPARE(ScratchProgramFolder::read(file("quai_1.jrv")), attenduSansCharges());
    f->List2->setCurrentRow(0);
    clic(f, "Command21");
    results::Form10* w = results::Form10::loaded();
    QVERIFY(w);
    QVERIFY(!w->SSTab1()->isTabVisible(0) && !w->SSTab1()->isTabVisible(6));
    QVERIFY(w->ongletListing().RichTextBox1()->toPlainText().contains("JORAVEN"));
    QVERIFY(f->isEnabled());
    results::Form10::unload();

    // Pile 2: couples in loadings 1 (T,M) and 2 (y,w), and the load file quai_a_xx.
    f = pieu(f, 2);
    QVERIFY(f);
    remplitPieu(f);
    f->Check3->click();
    ligne(f->Grid2, 1, {"100", "50"});
    ligne(f->Grid2, 2, {"200", "80"});
    option(f, 10)->click();
    ligne(f->Grid3, 1, {"0.01", "0.002"});
    ajouteFichierCharges(f);
    dialogs_->messages.clear();
    clic(f, "Command19");
    QCOMPARE(messages().join("|"), QString());
    QVERIFY(f->Command8->isEnabled() && f->Command21->isEnabled());
    QVERIFY(fs::exists(file("quai_2_quai_a_xx.D01")));
    const std::string entree = ScratchProgramFolder::read(file("quai_2.jrv"));
    QVERIFY(entree.find("quai_a_xx\r\n2\r\n0\r\n100\r\n50\r\n2\r\n0\r\n200\r\n80\r\n5\r\n0.01\r\n0.002\r\n0\r\n") !=
            std::string::npos);

    // The load file's table from its entry, the pile's from the fixed entry.
    const struct {
      int entree;
      int lignes;
    } cas[] = {{1, 1 + 3}, {0, 1 + 3 * 3}};
    for (const auto& c : cas) {
      f->List2->setCurrentRow(c.entree);
      clic(f, "Command21");
      w = results::Form10::loaded();
      QVERIFY(w);
      QVERIFY(w->SSTab1()->isTabVisible(0) && w->SSTab1()->isTabVisible(6));
      QCOMPARE(GridAdapter(w->ongletTableau().Grid1()).Rows(), c.lignes);
    }

    // No entry chosen: message 80 titled with message 37, no window.
    results::Form10::unload();
    f->List2->clearSelection();
    dialogs_->messages.clear();
    clic(f, "Command21");
    QCOMPARE(messages(), QStringList{err(80)});
    QCOMPARE(dialogs_->messages[0].title, err(37));
    QVERIFY(!results::Form10::loaded());

    // The coefficients and the family.
    clic(f, "Command8");
    joraven::Form36* r = joraven::Form36::loaded();
    QVERIFY(r);
    QCOMPARE(r->Label2()->text(), QString("Famille A"));
    QCOMPARE(r->valeur(0, 0)->text(), QString("42600"));
    QCOMPARE(r->valeur(1, 4)->text(), QString("3.3"));

    // The scene of the pile: its two layers and its 18 facets.
    scene3d::Scene3D scene;
    const scene3d::SceneBuilder* b = Session::instance().sceneBuilders().builder(4);
    QVERIFY(b);
    (*b)(scene, {});
    QCOMPARE(scene.Scene_Nb_Polylignes(), 2 + 8 + 18);
    QCOMPARE(scene.Scene_Libelle(scene.Scene_Dernier_Point() - 1), " " + txt(404).toStdString());

    // A change of data turns the results off until the next calculation.
    f->Text1->setText("0.7");
    clic(f, "Command14");
    QVERIFY(!f->Command8->isEnabled() && !f->Command21->isEnabled());
  }

  // A load file struck off the list turns the results off; "Annuler" shows the data again, whose
  // result files are still those of the run, and offers them again.
  void resultsOfTheDataShownAreOfferedAgain() {
    Form20* f = ouvre();
    QVERIFY(f);
    remplitPieu(f);
    clic(f, "Command14");
    enregistre();
    ajouteFichierCharges(f);
    QCOMPARE(f->List1->count(), 1);
    dialogs_->messages.clear();
    clic(f, "Command19");
    QCOMPARE(messages().join("|"), QString());
    QVERIFY(f->Command8->isEnabled() && f->Command21->isEnabled());

    f->List1->item(0)->setSelected(true);
    QTest::mouseClick(f->Command16, Qt::LeftButton);  // "Effacer"
    QCOMPARE(f->List1->count(), 0);
    QVERIFY(!f->Command8->isEnabled() && !f->Command21->isEnabled());
    clic(f, "Command12");  // "Annuler"
    QCOMPARE(f->List1->count(), 1);
    QVERIFY(f->Command8->isEnabled() && f->Command21->isEnabled());

    // Once a result file is written again, the same data offer nothing.
    const fs::path table = file("quai_1_quai_a_xx.D01");
    QVERIFY(fs::exists(table));
    gelva::testing::ScratchProgramFolder::writeAt(table, gelva::testing::ScratchProgramFolder::read(table));
    clic(f, "Command12");
    QVERIFY(!f->Command8->isEnabled() && !f->Command21->isEnabled());
  }

  // Refused and failed runs leave both result buttons off and write nothing.
  void refusedAndFailedRuns() {
    Form20* f = ouvre();
    QVERIFY(f);
    remplitPieu(f);
    clic(f, "Command19");  // never saved
    QCOMPARE(messages().last(), err(35));
    QVERIFY(!f->Command8->isEnabled() && !f->Command21->isEnabled());
    enregistre();
    dialogs_->messages.clear();
    f->Text1->setText("-1");
    clic(f, "Command19");  // input error: the check's message alone
    QCOMPARE(messages(), QStringList{err(78)});
    QVERIFY(!fs::exists(file("quai_1.jrv")));
    f->Text1->setText("0.6");
    solver("standin_fail");
    dialogs_->messages.clear();
    clic(f, "Command19");
    QVERIFY(!messages().isEmpty());
    QVERIFY(!f->Command8->isEnabled() && !f->Command21->isEnabled());
  }

  // The save a run makes after it wrote its first input (the pile without its loads) into the
  // pile's side file fails: no solver runs, no result is offered, and the side file holds the
  // pile whole, as the pile's switch writes it.
  void aRunWhoseSaveFailsLeavesThePileWhole() {
    Form20* f = ouvre();
    QVERIFY(f);
    remplitPieu(f);
    f->Check3->click();
    ligne(f->Grid2, 1, {"100", "50"});
    ligne(f->Grid2, 2, {"200", "80"});
    clic(f, "Command14");
    enregistre();
    const std::string projet = ScratchProgramFolder::read(file("quai.gvx"));
    // The database cannot be replaced: a folder stands under its name.
    fs::remove(file("quai.gvb"));
    fs::create_directories(file("quai.gvb") / "occupe");
    dialogs_->messages.clear();
    clic(f, "Command19");
    QVERIFY2(!messages().isEmpty(), "the failed save is reported");
    QVERIFY(!f->Command8->isEnabled() && !f->Command21->isEnabled());
    QVERIFY(!fs::exists(file("quai_1.Dli")) && !fs::exists(file("quai_1.D01")));
    QCOMPARE(ScratchProgramFolder::read(file("quai.gvx")), projet);
    const std::string laisse = ScratchProgramFolder::read(file("quai_1.jrv"));
    QVERIFY2(laisse.find("\r\n100\r\n50\r\n") != std::string::npos, laisse.c_str());

    // The switch to pile 2 writes pile 1 into its side file: the same bytes.
    fs::remove_all(file("quai.gvb"));
    dialogs_->messages.clear();
    f = pieu(f, 2);
    QVERIFY(f);
    QCOMPARE(donnees().Pieu_Courant_Joraven, 2);
    QCOMPARE(ScratchProgramFolder::read(file("quai_1.jrv")), laisse);
  }
};

QTEST_MAIN(Form20CalculTest)
#include "form20_calcul_uitest.moc"
