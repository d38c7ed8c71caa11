#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "base/file_io.h"
#include "calc/joraven/messages_joraven.h"
#include "calc/joraven/section_joraven.h"
#include "calc/joraven/ui/form20.h"
#include "calc/joraven/ui/form8.h"
#include "frame/ui/project_commands.h"
#include "widgets/ui/grid_adapter.h"
#include "modules/ui/pile_switch.h"
#include "widgets/ui/tab_rows.h"
#include "widgets/ui/target_cell.h"
#include "printing/ui/frm_impression.h"
#include "project/project_names.h"
#include "soildb/base_sols.h"
#include "soildb/ui/form39.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }

void ligne(QTableWidget* grid, int row, const QStringList& cells) {
  GridAdapter a(grid);
  for (int k = 0; k < cells.size(); ++k) a.setTextMatrix(row, k + 1, cells[k]);
}

QStringList entrees(QListWidget* l) {
  QStringList t;
  for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
  return t;
}

QRadioButton* option(QWidget* f, int k) { return f->findChild<QRadioButton*>(QString("Option%1").arg(k)); }

}  // namespace

class Form20Test : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;

  joraven::DonneesJoraven& donnees() {
    return Session::instance().projet.sectionAs<joraven::SectionJoraven>(ModuleId::Joraven)->donnees();
  }
  Form20* ouvre() {
    Session::instance().moduleWindows().affiche(4);
    return Form20::loaded();
  }
  void ferme() {
    Session::instance().moduleWindows().unload(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void clic(QWidget* f, const char* bouton) {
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
  QString txt(int n) const { return Session::instance().TabTXT(n); }
  Form20* pieu(Form20* f, int k) {
    QTest::mouseClick(f->SSTab2, Qt::LeftButton, {}, f->SSTab2->tabRect(tabOfPile(k)).center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Form20::loaded();
  }
  fs::path projet() const { return folder_->root() / "projets" / "quai.gvx"; }
  void enregistre() {
    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "projets" / "quai").string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
  }
  // A load file of family B chosen through the chooser.
  void ajoute(Form20* f, const QString& nom) {
    clic(f, "Command23");
    Form8* choix = Form8::loaded();
    QVERIFY(choix);
    choix->Combo1->setCurrentIndex(1);
    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "projets").string()) + "/" + nom);
    choix->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Two K-given layers, loadings 1 (y,w) and 3 (T,M).
  void remplit(Form20* f) {
    f->Text9->setText("Quai sud");
    f->Text10->setText("2");
    f->Text1->setText("0,8");
    f->Text2->setText("5");
    f->Combo1->setCurrentIndex(2);
    option(f, 4)->click();
    ligne(f->Grid1, 1, {"Limon", "-4", "10", "300", "12000", "", "", "600", "0"});
    ligne(f->Grid1, 2, {"Sable", "-12", "20", "900", "30000", "", "", "1500", "0"});
    f->Check3->click();
    option(f, 9)->click();
    ligne(f->Grid2, 1, {"0.01", "0.002"});
    ligne(f->Grid2, 2, {"0.02", "0.004"});
    option(f, 14)->click();
    ligne(f->Grid4, 1, {"100", "50"});
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "projets");
    dialogs_ = gelva::testing::freshSession(*folder_);
    gelva::testing::shipModuleFiles(*folder_, {"jrvgrid1.txt"});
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

  // What the window shows at first: captions whole, the default couple types with their
  // headings, the optional tabs hidden.
  void loadsWithItsDefaults() {
    Form20* f = ouvre();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), txt(713) + " 1");  // the pile it holds named from the start
    QCOMPARE(cell(f->Grid1, 0, 1), QString("Nom de la couche"));
    QCOMPARE(f->SSTab1->tabText(3), txt(65) + " 1 " + txt(418) + " 2 ");
    QCOMPARE(f->findChild<QGroupBox*>("Frame10")->title(), txt(48) + " 3");
    struct Entete {
      QTableWidget* grid;
      int option;
      QString c1, c2;
    } entetes[] = {{f->Grid2, 1, "T (kN)", "M (kN.m)"},
                   {f->Grid3, 12, "T (kN)", "w (rad)"},
                   {f->Grid4, 16, "M (kN.m)", "y (m)"},
                   {f->Grid5, 18, "y (m)", "w (rad)"}};
    for (const auto& e : entetes) {
      QVERIFY(option(f, e.option)->isChecked());
      QCOMPARE(cell(e.grid, 0, 0), txt(700));
      QCOMPARE(cell(e.grid, 0, 1), e.c1);
      QCOMPARE(cell(e.grid, 0, 2), e.c2);
    }
    QVERIFY(option(f, 3)->isChecked());
    QVERIFY(option(f, 7)->isChecked());
    QVERIFY(f->Grid1->isColumnHidden(6));
    QVERIFY(!f->Grid1->isColumnHidden(5));
    for (int t : {2, 3, 4}) QVERIFY(!f->SSTab1->isTabVisible(t));
    QCOMPARE(entrees(f->List2), QStringList{txt(701)});
    QVERIFY(!f->Command8->isEnabled());
    QVERIFY(!f->Command21->isEnabled());

    // Walking the tabs with both boxes ticked, then with the files only.
    f->Check2->click();
    f->Check3->click();
    f->SSTab1->setCurrentIndex(1);
    for (const char* b : {"Command6", "Command11", "Command2", "Command24", "Command15", "Command1"}) clic(f, b);
    QCOMPARE(f->SSTab1->currentIndex(), 1);
    f->Check3->click();
    clic(f, "Command6");
    QCOMPARE(f->SSTab1->currentIndex(), 2);
    clic(f, "Command11");
    QCOMPARE(f->SSTab1->currentIndex(), 5);
    clic(f, "Command13");
    QCOMPARE(f->SSTab1->currentIndex(), 2);

    // The K mode and a couple type change headings and columns, never the values.
    ligne(f->Grid1, 1, {"A", "-4", "10", "300", "12000", "5000", "0.5", "600", "0"});
    option(f, 6)->click();
    QVERIFY(f->Grid1->isColumnHidden(5));
    QVERIFY(!f->Grid1->isColumnHidden(6));
    QCOMPARE(cell(f->Grid1, 1, 5), QString("12000"));
    ligne(f->Grid3, 1, {"7", "8"});
    option(f, 11)->click();
    QCOMPARE(cell(f->Grid3, 0, 1), QString("M (kN.m)"));
    QCOMPARE(cell(f->Grid3, 1, 2), QString("8"));
  }

  void filledWindowValidatesSavesAndReopens() {
    Form20* f = ouvre();
    QVERIFY(f);
    remplit(f);
    f->Check2->click();
    ajoute(f, "quai_b_xx");
    ajoute(f, "quai_b_yy");
    QVERIFY(!Form8::loaded());
    QCOMPARE(dialogs_->fileFilters.back(), txt(826) + " (*_b_xx *_b_yy)|*_b_xx;*_b_yy|");
    QCOMPARE(entrees(f->List2), (QStringList{txt(701), "quai_b_xx", "quai_b_yy"}));
    clic(f, "Command14");
    QCOMPARE(messages().join("|"), QString());
    QCOMPARE(Session::instance().Code_Erreur_Saisie, 0);

    const joraven::DonneesJoraven& d = donnees();
    QCOMPARE(d.Nb_Couches_Joraven, 2);
    QCOMPARE(d.Diametre_Joraven, std::string("0.8"));
    QCOMPARE(d.Condition_Pied_Joraven, 1);
    QCOMPARE(d.Indice_Famille_Joraven, 2);
    QCOMPARE(d.Couches[2].K_Couche_Joraven, std::string("30000"));
    QCOMPARE(d.Types_Couples_Joraven, (std::array<int, 5>{0, joraven::kyw, joraven::kTw, joraven::kTM, joraven::kyw}));
    QCOMPARE(d.Nb_Couples_Joraven, (std::array<int, 5>{0, 2, 0, 1, 0}));
    QCOMPARE(d.Fichiers_Charges_Joraven.size(), size_t(2));
    QCOMPARE(d.Avec_Fichiers_Joraven, 1);
    QCOMPARE(d.Avec_Couples_Joraven, 1);
    QCOMPARE(d.Sans_Charges_Joraven, 0);

    // Two "Annuler": each list holds its files once, in step.
    clic(f, "Command3");
    clic(f, "Command12");
    QCOMPARE(entrees(f->List1).size(), 2);
    QCOMPARE(entrees(f->List2), (QStringList{txt(701), "quai_b_xx", "quai_b_yy"}));
    QVERIFY(f->Check2->isChecked());
    QVERIFY(f->SSTab1->isTabVisible(2));

    enregistre();
    ferme();
    donnees() = joraven::DonneesJoraven{};
    dialogs_->messages.clear();
    QVERIFY(main_->findChild<ProjectCommands*>()->openProject(QString::fromStdString(projet().string()),
                                                               QString::fromStdString(projet().parent_path().string())));
    f = ouvre();
    QVERIFY(f);
    QCOMPARE(f->Text9->text(), QString("Quai sud"));
    QCOMPARE(f->Text1->text(), QString("0.8"));
    QVERIFY(option(f, 4)->isChecked());
    QCOMPARE(f->Combo1->currentIndex(), 2);
    QCOMPARE(cell(f->Grid1, 2, 4), QString("900"));
    QCOMPARE(cell(f->Grid1, 2, 1), QString::fromStdString(std::string(soildb::kCoucheIndependante)));
    QVERIFY(f->Check2->isChecked());
    QVERIFY(f->Check3->isChecked());
    // Ordered by couple type: (T,M) first, then (y,w).
    QVERIFY(option(f, 1)->isChecked());
    QCOMPARE(cell(f->Grid2, 1, 1), QString("100"));
    QVERIFY(option(f, 10)->isChecked());
    QCOMPARE(cell(f->Grid3, 2, 2), QString("0.004"));
    QCOMPARE(entrees(f->List2), (QStringList{txt(701), "quai_b_xx", "quai_b_yy"}));
    QCOMPARE(donnees().Fichiers_Charges_Joraven, d.Fichiers_Charges_Joraven);
    QCOMPARE(messages().join("|"), QString());
  }

  // The lists: an eleventh file is refused, "Effacer" takes the selected file and its name,
  // "Effacer tout" keeps the fixed entry; a cancelled dialog keeps the chooser open.
  void loadFileLists() {
    Form20* f = ouvre();
    QVERIFY(f);
    f->Check2->click();
    clic(f, "Command23");
    Form8::loaded()->Command1->click();  // cancelled
    QVERIFY(Form8::loaded());
    QCOMPARE(f->List1->count(), 0);
    for (int i = 0; i < 10; ++i) ajoute(f, QString("p%1_b_xx").arg(i));
    QCOMPARE(f->List1->count(), 10);
    ajoute(f, "p10_b_xx");
    QCOMPARE(messages(), QStringList{err(msg::kTropDeFichiers)});
    QVERIFY(Form8::loaded());
    QCOMPARE(f->List1->count(), 10);
    QCOMPARE(f->List2->count(), 11);

    f->List1->item(3)->setSelected(true);
    clic(f, "Command16");
    QCOMPARE(f->List1->count(), 9);
    QCOMPARE(f->List2->item(3)->text(), QString("p2_b_xx"));
    QCOMPARE(f->List2->item(4)->text(), QString("p4_b_xx"));
    clic(f, "Command16");  // nothing selected
    QCOMPARE(f->List1->count(), 9);
    clic(f, "Command29");
    QCOMPARE(f->List1->count(), 0);
    QCOMPARE(entrees(f->List2), QStringList{txt(701)});

    // The load files are data of the results: each edit of the list disables them, as any
    // other change of data does, and counts as an edit a run under way would see.
    auto results = [f](bool on) {
      f->Command8->setEnabled(on);
      f->Command21->setEnabled(on);
    };
    const std::function<void()> edits[] = {
        [&] { ajoute(f, "p1_b_xx"); },
        [&] {
          f->List1->item(0)->setSelected(true);
          clic(f, "Command16");
        },
        [&] { clic(f, "Command29"); },
    };
    for (const auto& edit : edits) {
      results(true);
      const int before = Session::instance().dataEdits[4];
      edit();
      QVERIFY(!f->Command8->isEnabled() && !f->Command21->isEnabled());
      QVERIFY(Session::instance().dataEdits[4] > before);
    }
  }

  // A faulty loading grid whose tab is hidden: the tab is shown for the message and the focus;
  // nothing is stored.
  void faultyHiddenLoadingShowsItsTab() {
    Form20* f = ouvre();
    QVERIFY(f);
    f->show();
    remplit(f);
    clic(f, "Command5");
    const joraven::DonneesJoraven avant = donnees();
    f->Check3->click();  // unticked, the grid keeps its values
    ligne(f->Grid5, 2, {"1", "2"});
    dialogs_->messages.clear();
    clic(f, "Command5");
    QCOMPARE(messages(), QStringList{err(66) + "4"});
    QCOMPARE(Session::instance().Code_Erreur_Saisie, 5);
    QCOMPARE(f->SSTab1->currentIndex(), 4);
    QVERIFY(f->SSTab1->isTabVisible(4));
    QCOMPARE(donnees(), avant);
  }

  // A load option ticked with nothing behind it is refused at Valider, said once: the solver
  // would run twice for nothing and the option would not come back from the file.
  void aLoadOptionWithNothingBehindItIsRefused() {
    Form20* f = ouvre();
    QVERIFY(f);
    remplit(f);
    for (int r = 1; r <= 2; ++r) ligne(f->Grid2, r, {"", ""});
    ligne(f->Grid4, 1, {"", ""});
    f->Check2->click();  // load files, none chosen
    dialogs_->messages.clear();
    clic(f, "Command5");
    QCOMPARE(messages(), QStringList{err(msg::kChargesVides)});
    QCOMPARE(Session::instance().Code_Erreur_Saisie, int(joraven::kChargesVides));
    f->Check2->click();
    f->Check3->click();
    dialogs_->messages.clear();
    clic(f, "Command5");
    QCOMPARE(messages(), QStringList{});
    QCOMPARE(Session::instance().Code_Erreur_Saisie, 0);
  }

  // The layer chooser opens afresh on column 1 only; for JORAVEN every choice writes "0" in
  // column 9, a database layer also its K, EM and alpha.
  void layerChooserFillsTheRow() {
    soildb::BaseSols& base = Session::instance().projet.Base;
    base.Nb_Sols = 1;
    base.Noms_Sols[1] = "Argile";
    base.Caract_Sols[soildb::kPressuremeterModulus][1] = "5000";
    base.Caract_Sols[soildb::kRheologicalCoefficient][1] = "0.5";
    base.Caract_Sols[soildb::kReactionCoefficient][1] = "8000";
    Form20* f = ouvre();
    QVERIFY(f);
    emit f->Grid1->cellDoubleClicked(1, 3);
    QVERIFY(!Form39::loaded());
    emit f->Grid1->cellDoubleClicked(1, 1);
    QVERIFY(Form39::loaded());
    Form39::loaded()->Combo1->setCurrentIndex(1);
    emit f->Grid1->cellDoubleClicked(1, 1);
    QCOMPARE(Form39::loaded()->Combo1->currentIndex(), 0);  // afresh
    Form39::loaded()->Command1_Click();
    QCOMPARE(cell(f->Grid1, 1, 1), QString::fromStdString(std::string(soildb::kCoucheIndependante)));
    QCOMPARE(cell(f->Grid1, 1, 9), QString("0"));
    QCOMPARE(cell(f->Grid1, 1, 5), QString());

    emit f->Grid1->cellDoubleClicked(2, 1);
    Form39::loaded()->Combo1->setCurrentIndex(1);
    Form39::loaded()->Command1_Click();
    QCOMPARE(cell(f->Grid1, 2, 1), QString("Argile"));
    QCOMPARE(cell(f->Grid1, 2, 5), QString("8000"));
    QCOMPARE(cell(f->Grid1, 2, 6), QString("5000"));
    QCOMPARE(cell(f->Grid1, 2, 7), QString("0.5"));
    QCOMPARE(cell(f->Grid1, 2, 9), QString("0"));
  }

  // A layer chosen for pile 1's row after a switch to pile 2 goes nowhere: said, and neither
  // pile 2's row nor pile 1's side file changes.
  void aChoiceForAPileLeftIsRefusedWithAWord() {
    soildb::BaseSols& base = Session::instance().projet.Base;
    base.Nb_Sols = 1;
    base.Noms_Sols[1] = "Argile";
    base.Caract_Sols[soildb::kPressuremeterModulus][1] = "5000";
    Form20* f = ouvre();
    QVERIFY(f);
    remplit(f);
    enregistre();
    emit f->Grid1->cellDoubleClicked(1, 1);
    Form39* chooser = Form39::loaded();
    QVERIFY(chooser);
    f = pieu(f, 2);
    QVERIFY(f);
    // Pile 1 as it waits for the save.
    const auto waiting = [] {
      const std::string* t = Session::instance().projet.pendingPiles.text(ModuleId::Joraven, 1);
      return t ? std::optional<std::string>(*t) : std::nullopt;
    };
    const auto before = waiting();
    QVERIFY(before);
    dialogs_->messages.clear();
    QCOMPARE(Form39::loaded(), chooser);
    chooser->Combo1->setCurrentIndex(1);
    QTest::mouseClick(chooser->Command1, Qt::LeftButton);
    QCOMPARE(messages(), QStringList{err(msg::kCibleFermee)});
    QCOMPARE(cell(f->Grid1, 1, 1), QString());
    QCOMPARE(waiting(), before);
    QCOMPARE(Form39::loaded(), chooser);  // to be called again from a cell
  }

  void pilesGoThroughTheirSideFiles() {
    Form20* f = ouvre();
    QVERIFY(f);
    remplit(f);
    enregistre();  // the pile typed is validated first, on the question's Oui
    QCOMPARE(int(dialogs_->messages.size()), 1);
    dialogs_->messages.clear();
    f->SSTab1->setCurrentIndex(joraven::kOngletChargements12);
    f->Text9->setText("Quai sud, pieu 1");  // typed, not validated: the switch stores it

    f = pieu(f, 2);
    QVERIFY(f);
    QCOMPARE(messages(), QStringList{err(msg::kPieuSansFichier)});
    QCOMPARE(donnees().Pieu_Courant_Joraven, 2);
    QCOMPARE(donnees().Nb_Couches_Joraven, 0);
    QCOMPARE(f->SSTab1->currentIndex(), 0);
    QCOMPARE(f->Text9->text(), QString());
    QVERIFY(!f->Check3->isChecked());
    const std::string base = baseName(projet().string());
    // Pile 1 waits for the save: no side file is written before it.
    QVERIFY(!fs::exists(sideFileName(base, 1, "jrv")) && Session::instance().projet.pendingPiles.text(ModuleId::Joraven, 1));

    f->Text9->setText("Pieu 2");
    f->Text10->setText("0");
    f->Text1->setText("0.5");
    ligne(f->Grid1, 1, {"Argile", "-8", "10", "0", "5000", "", "", "1", "0"});
    dialogs_->messages.clear();
    f = pieu(f, 1);
    QVERIFY(f);
    QCOMPARE(messages().join("|"), QString());
    QCOMPARE(donnees().Pieu_Courant_Joraven, 1);
    QCOMPARE(f->windowTitle(), txt(713) + " 1");
    QCOMPARE(f->SSTab1->currentIndex(), 0);
    QCOMPARE(f->Text9->text(), QString("Quai sud, pieu 1"));
    QCOMPARE(cell(f->Grid1, 2, 5), QString("30000"));
    QVERIFY(f->Check3->isChecked());
    QCOMPARE(cell(f->Grid2, 1, 1), QString("100"));

    f = pieu(f, 2);
    QCOMPARE(donnees().Pieu_Courant_Joraven, 2);
    QCOMPARE(printing::printedPile(4), 2);
    QCOMPARE(f->windowTitle(), txt(713) + " 2");
    QCOMPARE(f->Text9->text(), QString("Pieu 2"));
    QCOMPARE(cell(f->Grid1, 1, 3), QString("10"));

    // A pile with layers and an input error stays; one box says the fault and the refusal.
    const struct {
      const char* name;
      int row;
      QStringList cells;
    } faults[] = {
        {"a named row after an empty one", 3, {"X", "-20", "10", "0", "5000", "", "", "1", "0"}},
        {"a blank cell of a layer", 1, {"Argile", "-8", ""}},
    };
    for (const auto& c : faults) {
      clic(f, "Command3");  // "Annuler": the pile's data again
      ligne(f->Grid1, c.row, c.cells);
      dialogs_->messages.clear();
      QCOMPARE(pieu(f, 1), f);
      QCOMPARE(messages().size(), 1);
      QVERIFY2(messages()[0].endsWith("\n\n" + err(msg::kPieuxErreurSaisie)), c.name);
      QCOMPARE(dialogs_->messages[0].icon, MsgIcon::Critical);
      QCOMPARE(donnees().Pieu_Courant_Joraven, 2);
      QCOMPARE(f->SSTab2->currentIndex(), tabOfPile(2));
    }
  }

  // A pile without layers stays as well when Valider refuses what it shows: the pile's data never
  // held the value refused, so the switch would drop it without a word.
  void aLayerlessPileWithARefusedValueStays() {
    Form20* f = ouvre();
    QVERIFY(f);
    f->Text9->setText("Pieu sans couche");
    clic(f, "Command5");
    enregistre();
    const struct {
      const char* name;
      void (*edit)(Form20*);
      bool (*kept)(const Form20*);
    } cases[] = {
        {"load files ticked, none chosen", [](Form20* w) { w->Check2->click(); },
         [](const Form20* w) { return w->Check2->isChecked(); }},
        {"an inclination beyond 90",
         [](Form20* w) {
           w->Text2->selectAll();
           QTest::keyClicks(w->Text2, "95");
         },
         [](const Form20* w) { return w->Text2->text() == "95"; }},
    };
    for (const auto& c : cases) {
      clic(f, "Command3");  // "Annuler": the pile's data again
      c.edit(f);
      QVERIFY2(c.kept(f), c.name);
      dialogs_->messages.clear();
      QCOMPARE(pieu(f, 2), f);
      QVERIFY2(!messages().isEmpty() && messages().last().endsWith(err(msg::kPieuxErreurSaisie)), c.name);
      QCOMPARE(donnees().Pieu_Courant_Joraven, 1);
      QCOMPARE(f->SSTab2->currentIndex(), tabOfPile(1));
      QVERIFY2(c.kept(f), c.name);
      QCOMPARE(f->Text9->text(), QString("Pieu sans couche"));
    }
  }
};

QTEST_MAIN(Form20Test)
#include "form20_uitest.moc"
