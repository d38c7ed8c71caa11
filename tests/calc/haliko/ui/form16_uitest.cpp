#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTableWidget>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "frame/ui/project_commands.h"
#include "base/file_io.h"
#include "base/text_reader.h"
#include "calc/haliko/bloc_haliko.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16.h"
#include "calc/haliko/ui/form45.h"
#include "charts/ui/frm_graphique_general.h"
#include "charts/ui/vue_graphe.h"
#include "modules/ui/form9.h"
#include "modules/ui/module_commands.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form39.h"
#include "widgets/ui/grid_adapter.h"
#include "modules/ui/pile_switch.h"
#include "widgets/ui/tab_rows.h"
#include "printing/ui/frm_impression.h"
#include "project/project_names.h"
#include "message_numbers.h"
#include "module_sections.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

class ChoixCompte final : public CoherenceQuestion {
 public:
  explicit ChoixCompte(std::vector<int>& lignes) : lignes_(lignes) {}
  int choose(QWidget*, int, int row, int) override {
    lignes_.push_back(row);
    return 1;
  }

 private:
  std::vector<int>& lignes_;
};

QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }

void ligne(QTableWidget* grid, int row, const QStringList& cells) {
  GridAdapter a(grid);
  for (int k = 0; k < cells.size(); ++k) a.setTextMatrix(row, k + 1, cells[k]);
}

// Types `text` into a cell as the user does: the cell made current, emptied with Delete, typed.
void tapeCellule(QTableWidget* grid, int row, int col, const QString& text) {
  GridAdapter a(grid);
  a.setRow(row);
  a.setCol(col);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Delete);
  QTest::keyClicks(grid, text);
}

}  // namespace

class Form16Test : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;

  haliko::DonneesHaliko& donnees() {
    return Session::instance().projet.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
  }
  Form16* ouvre() {
    Session::instance().moduleWindows().affiche(3);
    return Form16::loaded();
  }
  void ferme() {
    Session::instance().moduleWindows().unload(3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void clic(Form16* f, const char* bouton) {
    auto* b = f->findChild<QPushButton*>(bouton);
    QVERIFY2(b, bouton);
    b->click();
  }
  QStringList messages() const {
    QStringList t;
    for (const auto& m : dialogs_->messages) t << m.text;
    return t;
  }
  QString err(int n) const { return Session::instance().TabERR(n); }
  // A mouse button released over pile k's tab of the strip: the window then shown.
  Form16* pieu(Form16* f, int k) {
    QTest::mouseClick(f->SSTab2, Qt::LeftButton, {}, f->SSTab2->tabRect(tabOfPile(k)).center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Form16::loaded();
  }
  fs::path projet() const { return folder_->root() / "projets" / "quai.gvx"; }
  void enregistre() {
    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "projets" / "quai").string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
  }
  std::string cote(int k) const { return sideFileName(baseName(projet().string()), k, "hlo"); }
  // The pile as the project file holds it.
  std::string pileStockee() const {
    const Projet& p = Session::instance().projet;
    return projectBytes(p.section(ModuleId::Haliko), p.Base, p.Unites_Projet);
  }

  // A pressuremeter pile of two layers with imposed settlements.
  void remplit(Form16* f) {
    f->Text1->setText("Quai nord");
    f->Text8->setText("1.5");
    f->Option4->click();
    f->Text3->setText("0,6");
    f->Text9->setText("2");
    f->Combo1->setCurrentIndex(3);
    f->Option6->click();
    f->Check1->click();  // one modulus for the pile
    f->Text5->setText("30000000");
    ligne(f->Grid1, 1, {"Limon", "-4", "5", "8000", "60", "1"});
    ligne(f->Grid1, 2, {"Sable", "-12", "8", "15000", "90", "-0.5"});
    f->Text7->setText("2000");
    f->Option8->click();
    f->Check2->click();
    ligne(f->Grid5, 1, {"", "0.01"});
    ligne(f->Grid5, 2, {"", "0.006"});
    ligne(f->Grid5, 3, {"", "0"});
    f->Text6->setText("0.8");
    f->Option9->click();
    f->Text13->setText("40");
    f->Text11->setText("0.05");
    f->Text10->setText("1500");
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "projets");
    dialogs_ = gelva::testing::freshSession(*folder_);
    gelva::testing::shipModuleFiles(*folder_, {"hlkgrid1.txt", "hlkgrid2.txt", "hlkgrid3.txt", "hlkgrid4.txt", "hlkgrid5.txt"});
    Session::instance().Dossier_Langue = "Francais";
    main_ = gelva::testing::startedMainWindow();
    main_->showNormal();
    main_->resize(1300, 900);
  }

  void cleanup() {
    ferme();
    delete main_;
    Session::reset();
    folder_.reset();
  }

  void filledWindowValidatesSavesAndReopens() {
    Form16* f = ouvre();
    QVERIFY(f);
    QCOMPARE(cell(f->Grid1, 0, 1), QString("Nom de la couche"));
    QCOMPARE(cell(f->Grid5, 0, 2), QString("Tassement (m)"));
    remplit(f);
    clic(f, "Command8");
    QCOMPARE(messages().join("|"), QString());
    QCOMPARE(Session::instance().Code_Erreur_Saisie, 0);
    const haliko::DonneesHaliko& d = donnees();
    QCOMPARE(d.Nb_Couches_Haliko, 2);
    QCOMPARE(d.Loi_Frottement_Haliko, int(haliko::kPressiometrique));
    QCOMPARE(d.Diametre_Haliko, std::string("0.6"));
    QCOMPARE(d.Couches[2].KFR_Haliko, std::string("-0.5"));
    QCOMPARE(d.Loi_Pointe_Haliko, int(haliko::kPointeSolsGranulaires));
    QCOMPARE(d.Tassement_Impose_Haliko[2], std::string("0.006"));
    QCOMPARE(d.Ponderation_Haliko, std::string("0.8"));
    QCOMPARE(d.Famille_Haliko, 3);
    const haliko::DonneesHaliko avant = d;

    enregistre();
    ferme();
    donnees() = haliko::DonneesHaliko{};
    dialogs_->messages.clear();
    QVERIFY(main_->findChild<ProjectCommands*>()->openProject(QString::fromStdString(projet().string()),
                                                               QString::fromStdString(projet().parent_path().string())));
    f = ouvre();
    QVERIFY(f);
    QCOMPARE(f->Text1->text(), QString("Quai nord"));
    QVERIFY(f->Option4->isChecked());
    QVERIFY(!f->SSTab1->isTabVisible(Form16::kOngletCourbes));
    QCOMPARE(f->Text3->text(), QString("0.6"));
    QCOMPARE(f->Text9->text(), QString("2"));
    QCOMPARE(f->Combo1->currentIndex(), 3);
    QVERIFY(f->Option6->isChecked());
    QVERIFY(!f->Check1->isChecked());
    QCOMPARE(f->Text5->text(), QString("30000000"));
    QCOMPARE(cell(f->Grid1, 2, 1), QString::fromStdString(std::string(soildb::kCoucheIndependante)));
    QCOMPARE(cell(f->Grid1, 2, 5), QString("90"));
    QVERIFY(f->Option8->isChecked());
    QCOMPARE(f->Text7->text(), QString("2000"));
    QVERIFY(!f->Check2->isChecked());
    QCOMPARE(cell(f->Grid5, 1, 1), QString("1.5"));
    QCOMPARE(cell(f->Grid5, 3, 1), QString("-12"));
    QCOMPARE(cell(f->Grid5, 2, 2), QString("0.006"));
    QVERIFY(f->Option9->isChecked());
    QCOMPARE(f->Text13->text(), QString("40"));
    QCOMPARE(f->Text10->text(), QString("1500"));
    const haliko::DonneesHaliko& relu = donnees();
    for (int r = 1; r <= 2; ++r) {
      QCOMPARE(relu.Couches[static_cast<size_t>(r)].EM_Haliko, avant.Couches[static_cast<size_t>(r)].EM_Haliko);
      QCOMPARE(relu.Couches[static_cast<size_t>(r)].KFR_Haliko, avant.Couches[static_cast<size_t>(r)].KFR_Haliko);
    }
    QCOMPARE(relu.Tassement_Impose_Haliko, avant.Tassement_Impose_Haliko);
    QCOMPARE(relu.YPMAX_Haliko, avant.YPMAX_Haliko);
    QCOMPARE(messages().join("|"), QString());
  }

  // The point-by-point law: each layer keeps its curve while another one is on screen.
  void curvesOfEachLayerThroughTheBrowser() {
    Form16* f = ouvre();
    QVERIFY(f);
    f->Option3->click();
    QVERIFY(f->SSTab1->isTabVisible(Form16::kOngletCourbes));
    QVERIFY(!f->SSTab1->isTabVisible(Form16::kOngletCouches));
    QVERIFY(!f->rangeesOnglets()->button(Form16::kOngletCouches)->isVisible());
    QVERIFY(f->Check1->isChecked());  // a modulus per layer
    ligne(f->Grid2, 1, {"-3", "4", "20000000"});
    ligne(f->Grid2, 2, {"-10", "6", "25000000"});
    ligne(f->Grid3, 1, {"0.001", "20"});
    clic(f, "Command40");
    QCOMPARE(f->Label17->text(), QString("2"));
    QCOMPARE(cell(f->Grid3, 1, 1), QString());
    ligne(f->Grid3, 1, {"0.002", "35"});
    ligne(f->Grid3, 2, {"0.01", "70"});
    clic(f, "Command39");
    QCOMPARE(cell(f->Grid3, 1, 2), QString("20"));
    clic(f, "Command40");
    QCOMPARE(cell(f->Grid3, 2, 2), QString("70"));
    ligne(f->Grid4, 1, {"0.003", "900"});
    f->Text3->setText("0.5");
    f->Text11->setText("0.003");
    clic(f, "Command13");
    QCOMPARE(messages().join("|"), QString());
    const haliko::DonneesHaliko& d = donnees();
    QCOMPARE(d.Loi_Frottement_Haliko, int(haliko::kPointParPoint));
    QCOMPARE(d.Couches[1].Nb_Points_Courbe_Haliko, 1);
    QCOMPARE(d.Couches[2].Nb_Points_Courbe_Haliko, 2);
    QCOMPARE(d.Couches[2].Courbe_Y_Haliko[2], std::string("0.01"));
    QCOMPARE(d.Loi_Pointe_Haliko, 1);

    // "Annuler" shows layer 1's curve and says so.
    clic(f, "Command11");
    QCOMPARE(f->Label17->text(), QString("1"));
    QCOMPARE(cell(f->Grid3, 1, 2), QString("20"));

    // From tab 1, "Suivant" goes to the curves tab under this law, to the layers tab under the
    // other; from tab 4, "Précédent" comes back the same way.
    for (bool point : {true, false}) {
      (point ? f->Option3 : f->Option4)->click();
      f->SSTab1->setCurrentIndex(1);
      clic(f, "Command3");
      QCOMPARE(f->SSTab1->currentIndex(), point ? 2 : 3);
      f->SSTab1->setCurrentIndex(4);
      clic(f, "Command16");
      QCOMPARE(f->SSTab1->currentIndex(), point ? 2 : 3);
    }
  }

  // A new calculation, from the module's menu or from the module chooser, keeps no layer's
  // qs(y) curve: layers typed afterwards carry only the curves the window showed them.
  void aNewCalculationKeepsNoCurveOfTheLayersLeft() {
    for (const bool chooser : {false, true}) {
      cleanup();
      init();
      Form16* f = ouvre();
      QVERIFY(f);
      QTest::mouseClick(f->Option3, Qt::LeftButton);
      const std::vector<std::array<QString, 4>> avant = {
          {"-3", "1", "10", "20"}, {"-8", "1", "20", "40"}, {"-14", "1", "30", "60"}};
      for (size_t r = 0; r < avant.size(); ++r) ligne(f->Grid2, static_cast<int>(r) + 1, {avant[r][0], avant[r][1], "30000000"});
      for (size_t r = 0; r < avant.size(); ++r) {
        ligne(f->Grid3, 1, {avant[r][2], avant[r][3]});
        if (r + 1 < avant.size()) QTest::mouseClick(f->Command40, Qt::LeftButton);
      }
      ligne(f->Grid4, 1, {"0.003", "900"});
      f->Text3->setText("0.5");
      f->Text11->setText("0.003");
      clic(f, "Command13");
      QCOMPARE(messages().join("|"), QString());
      QCOMPARE(donnees().Couches[3].Courbe_Qs_Haliko[1], std::string("60"));
      enregistre();

      // No save first, where it is asked: the chooser asks for the project, then for the module
      // as its own new calculation does.
      dialogs_->answers = {MsgAnswer::No};
      if (chooser) dialogs_->answers.push_back(MsgAnswer::No);
      if (chooser) {
        main_->findChild<ModuleCommands*>()->Nouveau_Module();
        auto* form9 = Session::instance().windowAs<Form9>("Form9");
        QVERIFY(form9);
        QTest::mouseClick(form9->Image(3), Qt::LeftButton);
      } else {
        main_->findChild<QAction*>("Nouveau_Haliko")->trigger();
      }
      dialogs_->answers.clear();
      dialogs_->messages.clear();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      f = Form16::loaded();
      QVERIFY(f);
      for (int r = 1; r <= 3; ++r)
        QVERIFY2(!donnees().Couches[static_cast<size_t>(r)].Nb_Points_Courbe_Haliko, chooser ? "chooser" : "menu");
      QTest::mouseClick(f->Option3, Qt::LeftButton);
      ligne(f->Grid2, 1, {"-5", "1", "30000000"});
      ligne(f->Grid2, 2, {"-9", "2", "30000000"});
      ligne(f->Grid3, 1, {"5", "7"});
      ligne(f->Grid4, 1, {"0.003", "900"});
      f->Text3->setText("0.5");
      f->Text11->setText("0.003");
      clic(f, "Command13");
      QCOMPARE(messages().join("|"), QString());
      main_->action("Enregistrer_Projet")->setEnabled(true);
      main_->findChild<QAction*>("Enregistrer_Projet")->trigger();

      // The project file, read back: layer 2 has no curve; nothing of the layers left remains.
      Projet relu;
      installSections(relu);
      QVERIFY(!iniGenerale(relu, projet().string(), "").error);
      const haliko::DonneesHaliko& d = relu.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
      QCOMPARE(d.Nb_Couches_Haliko, 2);
      QCOMPARE(d.Couches[1].Nb_Points_Courbe_Haliko.value_or(-1), 1);
      QCOMPARE(d.Couches[1].Courbe_Qs_Haliko[1], std::string("7"));
      QCOMPARE(d.Couches[2].Nb_Points_Courbe_Haliko.value_or(0), 0);
      const std::string fichier = ScratchProgramFolder::read(projet().string());
      for (const char* ancien : {"20 40", "30 60", "-14"})
        QVERIFY2(fichier.find(ancien) == std::string::npos, ancien);
    }
  }

  void pilesGoThroughTheirSideFiles() {
    Form16* f = ouvre();
    QVERIFY(f);
    remplit(f);
    enregistre();  // the pile typed is validated first, on the question's Oui
    QCOMPARE(int(dialogs_->messages.size()), 1);
    dialogs_->messages.clear();
    f->SSTab1->setCurrentIndex(Form16::kOngletCalcul);
    f->Text1->setText("Quai nord, pieu 1");  // typed, not validated: the switch stores it

    f = pieu(f, 2);
    QVERIFY(f);
    QCOMPARE(messages(), QStringList{err(msg::kPieuSansFichier)});
    QCOMPARE(dialogs_->messages.back().icon, MsgIcon::Information);  // no fault: the pile starts empty
    QCOMPARE(donnees().Pieu_Courant_Haliko, 2);
    QCOMPARE(donnees().Nb_Couches_Haliko, 0);
    QCOMPARE(f->SSTab2->currentIndex(), tabOfPile(2));
    QCOMPARE(f->SSTab1->currentIndex(), Form16::kOngletCalcul);  // the data tab of before, also for an empty pile
    QCOMPARE(f->Text1->text(), QString());
    QVERIFY(f->Check2->isChecked());  // nothing of pile 1 came along
    // Pile 1 waits for the save: no side file is written before it.
    QVERIFY(!fs::exists(cote(1)) && Session::instance().projet.pendingPiles.text(ModuleId::Haliko, 1));
    QVERIFY(!fs::exists(cote(2)));

    f->Text1->setText("Pieu 2");
    f->Option3->click();
    ligne(f->Grid2, 1, {"-6", "3", "20000000"});
    ligne(f->Grid3, 1, {"0.004", "50"});
    f->Text3->setText("0.4");
    f->Text7->setText("1200");
    f->Text11->setText("0.01");  // a pile whose yPMAX is blank is not validated by the switch
    f->SSTab1->setCurrentIndex(Form16::kOngletPieu);
    dialogs_->messages.clear();
    f = pieu(f, 1);
    QVERIFY(f);
    QCOMPARE(messages().join("|"), QString());
    QCOMPARE(donnees().Pieu_Courant_Haliko, 1);
    QCOMPARE(f->windowTitle(), Session::instance().TabTXT(657));
    // The data tab shown when the switch began.
    QCOMPARE(f->SSTab1->currentIndex(), int(Form16::kOngletPieu));
    QCOMPARE(f->Text1->text(), QString("Quai nord, pieu 1"));
    QCOMPARE(cell(f->Grid1, 2, 4), QString("15000"));
    QCOMPARE(donnees().Tassement_Impose_Haliko[3], std::string("0"));

    f = pieu(f, 2);
    QCOMPARE(donnees().Pieu_Courant_Haliko, 2);
    QCOMPARE(printing::printedPile(3), 2);
    QCOMPARE(f->windowTitle(), Session::instance().TabTXT(658));
    QCOMPARE(f->SSTab1->currentIndex(), int(Form16::kOngletPieu));
    QCOMPARE(f->Text1->text(), QString("Pieu 2"));
    QVERIFY(f->Option3->isChecked());
    QCOMPARE(cell(f->Grid3, 1, 2), QString("50"));

    // The project holds the pile shown; saving and opening it again comes back to it.
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
    ferme();
    donnees().Pieu_Courant_Haliko = 1;
    QVERIFY(main_->findChild<ProjectCommands*>()->openProject(QString::fromStdString(projet().string()),
                                                               QString::fromStdString(projet().parent_path().string())));
    QCOMPARE(donnees().Pieu_Courant_Haliko, 2);
    QCOMPARE(printing::printedPile(3), 2);
    QCOMPARE(donnees().Titre_Haliko, std::string("Pieu 2"));
  }

  // Refused switches: the pile, its data, its window and the side files stay as they were.
  void refusedSwitchesChangeNothing() {
    Form16* f = ouvre();
    QVERIFY(f);
    remplit(f);
    auto pileReste = [&](Form16* w, const QString& message) {
      QCOMPARE(Form16::loaded(), w);
      QCOMPARE(donnees().Pieu_Courant_Haliko, 1);
      QCOMPARE(w->SSTab2->currentIndex(), tabOfPile(1));
      // One box: the refusal's own words last, after the faults that caused it.
      QCOMPARE(messages().size(), 1);
      QVERIFY2(messages()[0].endsWith(message), qPrintable(messages()[0]));
      dialogs_->messages.clear();
    };

    // No project path: the pile left could not be kept.
    f = pieu(f, 3);
    pileReste(f, err(msg::kPieuxSansProjet));
    QCOMPARE(donnees().Nb_Couches_Haliko, 2);

    enregistre();
    // An input error in a pile with layers.
    f->Text13->setText("100");
    f = pieu(f, 3);
    pileReste(f, err(msg::kPieuxErreurSaisie));
    QVERIFY(!fs::exists(cote(1)));
    f->Text13->setText("40");

    // A damaged side file of the pile chosen is named; "Non" writes nothing.
    QVERIFY(!writeFileBytes(cote(3), "Pieu\r\n0  0   0  0.5 /\r\n 99  0  3   0 \r\n"));
    dialogs_->answers.push_back(MsgAnswer::No);
    f = pieu(f, 3);
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QVERIFY(messages()[0].startsWith(QString::fromStdString(cote(3))));
    QVERIFY(messages()[0].contains(err(msg::kPieuIllisible)));
    pileReste(f, messages()[0]);
    QVERIFY(!fs::exists(cote(1)));
    QCOMPARE(*readFileBytes(cote(3), nullptr), std::string("Pieu\r\n0  0   0  0.5 /\r\n 99  0  3   0 \r\n"));

    // A grid refused, even in a pile without layers: what it shows never reached the data.
    ferme();
    donnees() = haliko::DonneesHaliko{};
    f = ouvre();
    ligne(f->Grid3, 2, {"0.01", "20"});
    f->Text11->setText("0.05");
    dialogs_->messages.clear();
    f = pieu(f, 4);
    QCOMPARE(Form16::loaded(), f);
    QCOMPARE(donnees().Pieu_Courant_Haliko, 1);
    QCOMPARE(messages().size(), 1);
    QVERIFY(messages()[0].endsWith("\n\n" + err(msg::kPieuxErreurSaisie)));
    QVERIFY(!fs::exists(cote(1)));

    // A release over the strip's current tab switches nothing and validates nothing.
    dialogs_->messages.clear();
    f = pieu(f, 1);
    QCOMPARE(messages().join("|"), QString());
  }

  // A side file that cannot be read (empty, or damaged) does not lock its pile out: "Oui" starts
  // the pile empty and keeps the file under the free name the question gives.
  void anUnreadablePileCanBeStartedEmpty() {
    struct Case {
      const char* name;
      std::string bytes;
      bool earlierCopy;  // quai_3.bak.hlo is there already
    } cases[] = {
        {"empty file", "", false},
        {"damaged file", "Pieu\r\n0  0   0  0.5 /\r\n 99  0  3   0 \r\n", true},
    };
    for (const auto& c : cases) {
      Form16* f = ouvre();
      QVERIFY(f);
      remplit(f);
      enregistre();
      const fs::path dossier = projet().parent_path();
      QVERIFY(!writeFileBytes(cote(3), c.bytes));
      if (c.earlierCopy) QVERIFY(!writeFileBytes((dossier / "quai_3.bak.hlo").string(), "copie d'avant"));
      const fs::path garde = dossier / (c.earlierCopy ? "quai_3.bak2.hlo" : "quai_3.bak.hlo");
      dialogs_->messages.clear();
      dialogs_->answers.push_back(MsgAnswer::Yes);
      f = pieu(f, 3);
      QVERIFY2(f, c.name);
      QCOMPARE(dialogs_->messages.size(), size_t(1));  // the question, and no "no file yet" after it
      QVERIFY(dialogs_->messages[0].text.startsWith(QString::fromStdString(cote(3))));
      QVERIFY(dialogs_->messages[0].text.contains(err(msg::kPieuIllisible)));
      QVERIFY(dialogs_->messages[0].text.endsWith(QString::fromStdString(garde.string())));
      QVERIFY(dialogs_->messages[0].defaultButton == MsgAnswer::No);
      QCOMPARE(donnees().Pieu_Courant_Haliko, 3);
      QCOMPARE(donnees().Nb_Couches_Haliko, 0);
      QVERIFY2(!fs::exists(cote(3)), c.name);
      QCOMPARE(*readFileBytes(garde.string(), nullptr), c.bytes);
      QVERIFY(Session::instance().projet.pendingPiles.text(ModuleId::Haliko, 1));  // the pile left is kept
      // Back on pile 1: pile 3, started empty and left as it started, gets no side file.
      f = pieu(f, 1);
      QCOMPARE(donnees().Titre_Haliko, std::string("Quai nord"));
      QVERIFY(!fs::exists(cote(3)));
      ferme();
      for (const fs::path& p : {fs::path(cote(1)), fs::path(cote(3)), garde, dossier / "quai_3.bak.hlo"})
        fs::remove(p);
      donnees() = haliko::DonneesHaliko{};
    }
  }

  // Tab 5's "Valider" stores the imposed settlements with the rest of the window when there is
  // one per layer plus one; otherwise it names the rows missing or in excess, selects the first,
  // and stores nothing, which "Annuler" then drops.
  void settlementTabStoresTheSettlementsOrNamesTheRows() {
    Form16* f = ouvre();
    QVERIFY(f);
    remplit(f);
    clic(f, "Command8");
    QCOMPARE(messages().join("|"), QString());
    const std::string stocke = pileStockee();
    const QString grille = err(31) + "\n";
    const struct {
      const char* nom;
      std::vector<std::pair<int, const char*>> cellules;  // rows of Grid5's settlements, typed
      QString message;
      int ligne;  // the cell then current
    } cases[] = {
        {"a row emptied", {{3, ""}}, grille + err(msg::kTassementsManquants) + "3", 3},
        {"a row beyond the last layer", {{4, "0.001"}}, grille + err(msg::kTassementsEnTrop) + "4", 4},
        {"both", {{2, ""}, {3, ""}, {5, "0.002"}},
         grille + err(msg::kTassementsManquants) + "2, 3\n" + err(msg::kTassementsEnTrop) + "5", 2},
    };
    for (const auto& c : cases) {
      f->SSTab1->setCurrentIndex(Form16::kOngletTassements);
      for (const auto& [ligne, texte] : c.cellules) tapeCellule(f->Grid5, ligne, 2, texte);
      f->Text1->setText("Autre titre");  // what the refusal keeps out of the data too
      dialogs_->messages.clear();
      QTest::mouseClick(f->findChild<QPushButton*>("Command22"), Qt::LeftButton);
      QCOMPARE(messages(), QStringList{c.message});
      QVERIFY2(pileStockee() == stocke, c.nom);
      QVERIFY2(f->pending(), c.nom);
      QCOMPARE(f->SSTab1->currentIndex(), int(Form16::kOngletTassements));
      QCOMPARE(f->Grid5->currentRow(), c.ligne);
      QCOMPARE(f->Grid5->currentColumn(), 2);
      // "Annuler" shows the settlements stored.
      QTest::mouseClick(f->findChild<QPushButton*>("Command20"), Qt::LeftButton);
      QVERIFY2(!f->pending(), c.nom);
      QCOMPARE(cell(f->Grid5, 3, 2), QString("0"));
      QCOMPARE(cell(f->Grid5, 4, 2), QString());
    }

    // Complete, they are stored as typed, and "Annuler" shows them.
    tapeCellule(f->Grid5, 1, 2, "0.02");
    dialogs_->messages.clear();
    QTest::mouseClick(f->findChild<QPushButton*>("Command22"), Qt::LeftButton);
    QCOMPARE(messages().join("|"), QString());
    QCOMPARE(donnees().Tassement_Impose_Haliko[1], std::string("0.02"));
    QCOMPARE(donnees().Avec_Tassement_Impose_Haliko, 1);
    QTest::mouseClick(f->findChild<QPushButton*>("Command20"), Qt::LeftButton);
    QCOMPARE(cell(f->Grid5, 1, 2), QString("0.02"));
    QVERIFY(!f->pending());
  }

  // Settlements imposed with the box while the grid stays empty reach the data only through a
  // Valider, which refuses them: every save writes the pile as stored, without settlements, and
  // "Annuler" ticks the box again. The save's question: Oui is refused and writes nothing,
  // Non writes the pile as stored, Annuler writes nothing.
  void settlementsImposedWithoutTheirRowsAreNeverWritten() {
    Form16* f = ouvre();
    QVERIFY(f);
    remplit(f);
    f->Check2->click();  // no settlement after all
    clic(f, "Command8");
    enregistre();
    QTest::mouseClick(f->findChild<QPushButton*>("Command20"), Qt::LeftButton);
    QVERIFY(!f->pending());
    QCOMPARE(donnees().Avec_Tassement_Impose_Haliko, 0);
    const std::string bloc = pileStockee();
    const struct {
      const char* nom;
      MsgAnswer reponse;
      bool ecrit;
    } cases[] = {{"Oui", MsgAnswer::Yes, false}, {"Non", MsgAnswer::No, true}, {"Annuler", MsgAnswer::Cancel, false}};
    for (const auto& c : cases) {
      f->SSTab1->setCurrentIndex(Form16::kOngletTassements);
      QTest::keyClick(f->Check2, Qt::Key_Space);
      QVERIFY(!f->Check2->isChecked());
      QCOMPARE(donnees().Avec_Tassement_Impose_Haliko, 0);
      QVERIFY(f->pending());
      // A change the save would write, to see whether it went on.
      Session::instance().projet.Titre_Projet = std::string("Titre ") + c.nom;
      const std::string avant = *readFileBytes(projet(), nullptr);
      dialogs_->messages.clear();
      dialogs_->answers.push_back(c.reponse);
      main_->Toolbar1_ButtonClick("Enregistrer");
      const std::string apres = *readFileBytes(projet(), nullptr);
      QVERIFY2((apres != avant) == c.ecrit, c.nom);
      QVERIFY2(apres.find(bloc) != std::string::npos, c.nom);
      QVERIFY2(pileStockee() == bloc, c.nom);
      if (c.reponse == MsgAnswer::Yes) {
        QCOMPARE(messages().size(), 2);
        QCOMPARE(messages()[1], err(31) + "\n" + err(msg::kTassementsManquants) + "1, 2, 3");
      }
      QTest::mouseClick(f->findChild<QPushButton*>("Command20"), Qt::LeftButton);
      QVERIFY2(f->Check2->isChecked(), c.nom);
      QVERIFY2(!f->pending(), c.nom);
    }

    // The close box asks alike: Oui is refused and keeps the window, Non closes it.
    QTest::keyClick(f->Check2, Qt::Key_Space);
    dialogs_->answers.push_back(MsgAnswer::Yes);
    QVERIFY(!gelva::testing::closeAsTheUser(f));
    QCOMPARE(Form16::loaded(), f);
    dialogs_->answers.push_back(MsgAnswer::No);
    QVERIFY(gelva::testing::closeAsTheUser(f));
    QVERIFY(pileStockee() == bloc);
  }

  // The mobilisation law chosen on screen reaches the data through Valider alone: a save whose
  // question is answered Non or Annuler keeps the pressuremeter layers of the pile as stored,
  // and "Annuler" shows the law stored again.
  void aLawChosenIsStoredByValiderAlone() {
    Form16* f = ouvre();
    QVERIFY(f);
    remplit(f);
    clic(f, "Command8");
    enregistre();
    const std::string bloc = pileStockee();
    for (const MsgAnswer reponse : {MsgAnswer::No, MsgAnswer::Cancel}) {
      f->SSTab1->setCurrentIndex(Form16::kOngletGeneral);
      QTest::keyClick(f->Option3, Qt::Key_Space);
      QVERIFY(f->Option3->isChecked());
      QCOMPARE(donnees().Loi_Frottement_Haliko, int(haliko::kPressiometrique));
      QVERIFY(f->pending());
      Session::instance().projet.Titre_Projet = reponse == MsgAnswer::No ? "Quai, Non" : "Quai, Annuler";
      const std::string avant = *readFileBytes(projet(), nullptr);
      dialogs_->messages.clear();
      dialogs_->answers.push_back(reponse);
      main_->Toolbar1_ButtonClick("Enregistrer");
      const std::string apres = *readFileBytes(projet(), nullptr);
      QCOMPARE(apres != avant, reponse == MsgAnswer::No);
      QVERIFY(apres.find(bloc) != std::string::npos);
      QVERIFY(pileStockee() == bloc);
      QTest::mouseClick(f->findChild<QPushButton*>("Command24"), Qt::LeftButton);
      QVERIFY(f->Option4->isChecked());
      QVERIFY(!f->pending());
    }
  }

  void defaultParametersAndTheLevelRefresh() {
    Form16* f = ouvre();
    QVERIFY(f);
    remplit(f);
    f->Text3->setText("0.5");
    ligne(f->Grid1, 2, {"Sable", "-12", "8", "10000", "90", "1"});
    f->Text13->clear();
    f->Text11->clear();
    clic(f, "Command43");
    QCOMPARE(f->Text13->text(), QString("50"));
    QCOMPARE(f->Text14->text(), QString("1.00E-4"));
    QCOMPARE(f->Text12->text(), QString("1.00E-8"));
    QCOMPARE(f->Text11->text(), QString("2.73E-02"));
    QCOMPARE(donnees().NPAS_Haliko, std::string("50"));

    // The levels the window shows, the pile head first, a layer typed since the validation
    // among them.
    ligne(f->Grid5, 2, {"", "0.002"});
    ligne(f->Grid1, 3, {"Marne", "-20", "8", "10000", "90", "1"});
    clic(f, "Command29");
    QCOMPARE(cell(f->Grid5, 1, 1), QString("1.5"));
    QCOMPARE(cell(f->Grid5, 3, 1), QString("-12"));
    QCOMPARE(cell(f->Grid5, 4, 1), QString("-20"));
    QCOMPARE(cell(f->Grid5, 2, 2), QString("0.002"));

    // The tip law's chart: with no limit stress, the titled chart without a curve. The chart
    // reads the window as Valider would: the layer typed above needs its settlement.
    ligne(f->Grid5, 4, {"", "0"});
    f->Text7->clear();
    clic(f, "Command44");
    frmGraphique_general* graphe = frmGraphique_general::ouverte();
    QVERIFY(graphe);
    QCOMPARE(graphe->MSChart1->modele().titre.texte, Session::instance().TabTXT(998).toStdString());
    QCOMPARE(graphe->MSChart1->modele().nbLignes(), 2);
    f->Text7->setText("2000");
    clic(f, "Command44");
    QCOMPARE(frmGraphique_general::ouverte()->MSChart1->modele().nbLignes(), 5);

    // Clearing the window leaves the data and the calculation parameters.
    f->Text12->setText("1e-7");
    clic(f, "Command46");
    QCOMPARE(f->Text1->text(), QString());
    QCOMPARE(f->Text11->text(), QString());
    QCOMPARE(f->Text12->text(), QString("1e-7"));
    QCOMPARE(f->Text10->text(), QString("1500"));
    QCOMPARE(cell(f->Grid1, 1, 1), QString());
    QCOMPARE(cell(f->Grid5, 1, 2), QString());
    QCOMPARE(cell(f->Grid1, 0, 1), QString("Nom de la couche"));
    QCOMPARE(donnees().Nb_Couches_Haliko, 2);
    QVERIFY(!Session::instance().isLoaded("Form48"));

  }

  // A window brought back by its module's entry gives the keys to a field, not to the button
  // that had them: the Enter that follows presses nothing. A refused calculation gives them to
  // the layer grid, where the soil it lacks is typed.
  void aWindowBroughtBackTakesTheKeysInAField() {
    gelva::testing::shipModuleFiles(*folder_, {"base.txt"});
    Form16* f = ouvre();
    QVERIFY(f);
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    f->SSTab1->setCurrentIndex(Form16::kOngletTassementsCalcules);
    auto* calculer = f->findChild<QPushButton*>("Command38");
    QTest::mouseClick(calculer, Qt::LeftButton);  // no layer: refused
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->Grid2));  // a new pile: the point law's layers
    f->SSTab1->setCurrentIndex(Form16::kOngletTassementsCalcules);
    calculer->setFocus();
    main_->trigger("Base_caract");  // another window in front
    QCoreApplication::processEvents();
    main_->trigger("Afficher_Haliko");
    QCoreApplication::processEvents();
    QWidget* keys = QApplication::focusWidget();
    QVERIFY(keys && f->isAncestorOf(keys));
    QVERIFY2(!qobject_cast<QAbstractButton*>(keys), qPrintable(keys->objectName()));
    dialogs_->messages.clear();
    QTest::keyClick(keys, Qt::Key_Return);
    QVERIFY(dialogs_->messages.empty());
  }

  // "Annuler" on a new pile shows its modulus varying again, the field hidden and empty: what was
  // typed there does not join what is typed once "Variable" is cleared again.
  void annulerLeavesNoHiddenModulus() {
    Form16* f = ouvre();  // a new pile: the modulus varies
    QVERIFY(f);
    f->SSTab1->setCurrentIndex(1);
    QVERIFY(f->Check1->isChecked());
    QTest::mouseClick(f->Check1, Qt::LeftButton);
    f->Text5->setFocus();
    QTest::keyClicks(f->Text5, "30000000");
    QTest::mouseClick(f->findChild<QPushButton*>("Command6"), Qt::LeftButton);  // Annuler
    QVERIFY(f->Check1->isChecked());
    QVERIFY(f->Text5->isHidden());
    QTest::mouseClick(f->Check1, Qt::LeftButton);
    f->Text5->setFocus();
    QTest::keyClicks(f->Text5, "3000000");
    QCOMPARE(f->Text5->text(), QString("3000000"));
  }

  // The window keeps one width whether "Variable" shows the modulus columns or not, and whatever
  // the option was when it opened: a new pile (variable) and a pile read with one modulus alike.
  void oneWidthWhateverTheModulusOption() {
    QList<int> widths;
    for (const char* module : {"", "30000000"}) {
      ferme();
      donnees().Module_Young_Haliko = module;
      Form16* f = ouvre();
      QVERIFY(f);
      QCoreApplication::processEvents();
      widths << f->parentWidget()->width();
      f->Check1->click();
      QCoreApplication::processEvents();
      widths << f->parentWidget()->width();
    }
    QCOMPARE(widths, QList<int>(4, widths.first()));
  }

  // One refusal, one box: "Défaut" on data the validation refuses says that refusal alone, and
  // works no default out of the data of before (which hold no diameter yet); a pile erased and
  // closed with Oui names every empty field in one box, and the window stays.
  void aRefusalIsOneBox() {
    Form16* f = ouvre();
    QVERIFY(f);
    remplit(f);
    ligne(f->Grid1, 2, {"Sable", "-12", "8", "15000", "90", "3"});  // no such KFR
    dialogs_->messages.clear();
    clic(f, "Command43");
    QCOMPARE(messages().size(), 1);
    QVERIFY2(!messages()[0].contains(err(msg::kGeometrie)), qPrintable(messages()[0]));
    QCOMPARE(f->Text11->text(), QString("0.05"));

    ligne(f->Grid1, 2, {"Sable", "-12", "8", "15000", "90", "-0.5"});
    f->Check2->click();  // no imposed settlement: the fields are what the erased pile lacks
    clic(f, "Command8");
    QCOMPARE(Session::instance().Code_Erreur_Saisie, 0);
    clic(f, "Command46");  // the eraser, Oui
    dialogs_->messages.clear();
    QVERIFY(!gelva::testing::closeAsTheUser(f));  // Oui to the question: the refusal keeps it
    QCOMPARE(messages().size(), 2);
    QCOMPARE(dialogs_->messages[1].icon, MsgIcon::Critical);
    QVERIFY2(messages()[1].count("\n\n") >= 1, qPrintable(messages()[1]));
    QVERIFY(Form16::loaded());
  }

  // A module data file, the older "hlk" form included, read into the window.
  // A field is judged before anything is stored: after a refusal the record, and so the saved
  // file and the 3D view, keep the values that passed.
  void aFaultyFieldStoresNothing() {
    Form16* f = ouvre();
    QVERIFY(f);
    remplit(f);
    clic(f, "Command8");
    QCOMPARE(messages().join("|"), QString());
    const haliko::DonneesHaliko valide = donnees();
    const struct {
      const char* nom;
      QLineEdit* Form16::*champ;
      const char* texte;
      int message;
    } cases[] = {
        {"a diameter beyond the doubles", &Form16::Text3, "1e400", 180},
        {"a head level not wholly a number", &Form16::Text8, "1.5.2", 179},
        {"a modulus no pile has", &Form16::Text5, "1e300", 180},
    };
    for (const auto& c : cases) {
      QLineEdit* champ = f->*c.champ;
      const QString avant = champ->text();
      champ->setText(c.texte);
      dialogs_->messages.clear();
      clic(f, "Command8");
      QCOMPARE(messages().size(), 1);
      QVERIFY2(messages()[0].startsWith(err(c.message)), qPrintable(QString(c.nom) + ": " + messages()[0]));
      QCOMPARE(Session::instance().Code_Erreur_Saisie, int(haliko::kValeurInvalide));
      QVERIFY2(donnees() == valide, c.nom);
      champ->setText(avant);
    }
  }

  void anOlderDataFileOpens() {
    const fs::path fichier = folder_->root() / "ancien.hlk";
    QVERIFY(!writeFileBytes(fichier, "Ancien\r\n0  0   0  0.5 /\r\n 1  0  7   0 \r\n-5 3 / 2E7\r\n 1 \r\n"
                                      "0.001 10\r\n 0 \r\n1500\r\n 0  1\r\n1.00E-4  0  0\r\n50 / /\r\n"));
    QVERIFY(openModuleFile(*main_, 3, QString::fromStdString(fichier.string()), true));
    Form16* f = Form16::loaded();
    QVERIFY(f);
    QVERIFY(f->Option3->isChecked());
    QCOMPARE(cell(f->Grid2, 1, 3), QString("2E7"));
    QCOMPARE(cell(f->Grid3, 1, 2), QString("10"));
    QCOMPARE(f->Text12->text(), QString("1e-8"));
    QCOMPARE(donnees().Pieu_Courant_Haliko, 1);  // a data file is read as the pile shown
  }

  void statusHints() {
    Form16* f = ouvre();
    QVERIFY(f);
    f->Check2->click();
    QString aide;
    Session::instance().statusHelpSink = [&aide](const QString& t) { aide = t; };
    struct Cas {
      const char* control;
      int entree;
    };
    for (const Cas& c : {Cas{"Command29", 673}, Cas{"Check2", 667}, Cas{"Command11", 670}, Cas{"Command24", 669},
                         Cas{"Command12", 668}, Cas{"Command26", 672}, Cas{"Command27", 671}, Cas{"Grid1", 622},
                         Cas{"Text14", 691}, Cas{"SSTab1Rangees", 690}}) {
      QMouseEvent survol(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(f->findChild<QWidget*>(c.control), &survol);
      QCOMPARE(aide, Session::instance().TabTXT(c.entree));
    }
    // The window's own hint over its bare surface only.
    QTest::mouseMove(f, QPoint(1, 1));
    QCOMPARE(aide, Session::instance().TabTXT(680));
    aide.clear();
    QTest::mouseMove(f, f->Frame10->geometry().center());
    QVERIFY(aide != Session::instance().TabTXT(680));
    Session::instance().statusHelpSink = {};
  }

  // Layer names come from the choosers only; the soil type from Form45; the database is asked
  // about the layers shown.
  void layerGridChoosersAndCoherence() {
    soildb::BaseSols& base = Session::instance().projet.Base;
    base.Nb_Sols = 1;
    base.Noms_Sols[1] = "Argile";
    base.Caract_Sols[soildb::kPressuremeterModulus][1] = "5000";
    base.Caract_Sols[soildb::kSkinFriction][1] = "40";
    base.Caract_Sols[soildb::kRheologicalCoefficient][1] = "0.5";
    std::vector<int> lignes;
    Session::instance().soilDatabase().setCoherenceQuestion(std::make_unique<ChoixCompte>(lignes));
    Form16* f = ouvre();
    QVERIFY(f);
    remplit(f);
    f->SSTab1->setCurrentIndex(Form16::kOngletCouches);
    GridAdapter g(f->Grid1);

    g.setRow(1);
    g.setCol(1);
    f->Grid1->setFocus();
    QTest::mouseClick(f->Grid1->viewport(), Qt::LeftButton, {}, f->Grid1->visualItemRect(f->Grid1->item(1, 1)).center());
    QTest::keyClick(f->Grid1, Qt::Key_5);
    QCOMPARE(cell(f->Grid1, 1, 1), QString("Limon"));
    QTest::keyClick(f->Grid1, Qt::Key_Delete);
    QCOMPARE(cell(f->Grid1, 1, 1), QString());
    g.setTextMatrix(1, 1, "Argile");

    // The layer chooser; open, it is shown again as it stands.
    emit f->Grid1->cellDoubleClicked(3, 1);
    QVERIFY(Form39::loaded());
    Form39::loaded()->Combo1->setCurrentIndex(1);
    emit f->Grid1->cellDoubleClicked(3, 1);
    QCOMPARE(Form39::loaded()->Combo1->currentIndex(), 1);
    Session::instance().unload("Form39");

    emit f->Grid1->cellDoubleClicked(2, 6);
    Form45* choix = Form45::loaded();
    QVERIFY(choix);
    QVERIFY(choix->isWindow());
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 1);
    choix->Command2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Form45::loaded());
    QCOMPARE(cell(f->Grid1, 2, 6), QString("2"));
    QCOMPARE(g.Col(), 6);
    emit f->Grid1->cellDoubleClicked(1, 6);
    Form45::loaded()->Command3->click();
    QCOMPARE(cell(f->Grid1, 1, 6), QString("-0.5"));
    emit f->Grid1->cellDoubleClicked(2, 6);
    Form45::loaded()->Command3->click();
    QCOMPARE(cell(f->Grid1, 2, 6), QString("-"));
    g.setTextMatrix(2, 6, "2");

    // Row 1 names a database layer whose EM differs: one question, for that row.
    clic(f, "Command8");
    QCOMPARE(lignes, std::vector<int>{1});
    QCOMPARE(donnees().Couches[1].Ref_Sol_Haliko, 0);
    // Under the point law the layer grid is not shown: nothing is asked about it.
    g.setTextMatrix(1, 1, "Argile");
    lignes.clear();
    f->Option3->click();
    ligne(f->Grid2, 1, {"-4", "5"});
    ligne(f->Grid3, 1, {"0.001", "10"});
    clic(f, "Command13");
    QVERIFY(lignes.empty());
  }
};

QTEST_MAIN(Form16Test)
#include "form16_uitest.moc"
