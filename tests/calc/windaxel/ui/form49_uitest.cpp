#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "frame/ui/solver_calculation.h"
#include "widgets/valeur_saisie.h"
#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "base/file_io.h"
#include "base/ui/twips.h"
#include "base/number_forms.h"
#include "base/windows1252.h"
#include "calc/windaxel/calcul_windaxel.h"
#include "calc/windaxel/saisie_windaxel.h"
#include "calc/windaxel/section_windaxel.h"
#include "calc/windaxel/ui/form49.h"
#include "calc/windaxel/ui/form50.h"
#include "modules/ui/form53.h"
#include "calc/windaxel/ui/resultats_windaxel.h"
#include "charts/ui/vue_graphe.h"
#include "charts/services_graphe.h"
#include "printing/extremes_label.h"
#include "results/result_grid.h"
#include "results/result_sections.h"
#include "results/results_layout.h"
#include "results/ui/form10.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/grid_adapter.h"
#include "soildb/ui/database_links.h"
#include "translation/language_files.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::windaxel;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }
void setCell(QTableWidget* grid, int row, int col, const QString& text) {
  GridAdapter(grid).setTextMatrix(row, col, text);
}

// Answers the coherence question with 1 and records the rows asked.
struct ScriptedCoherence : CoherenceQuestion {
  std::vector<int> asked;
  int choose(QWidget*, int, int row, int) override {
    asked.push_back(row);
    return 1;
  }
};

void addLayer(soildb::BaseSols& b, const std::string& name, const std::string& pl, const std::string& qs) {
  const int i = ++b.Nb_Sols;
  b.Noms_Sols[static_cast<size_t>(i)] = name;
  b.Caract_Sols[soildb::kNetLimitPressure][static_cast<size_t>(i)] = pl;
  b.Caract_Sols[soildb::kSkinFriction][static_cast<size_t>(i)] = qs;
}

// One layer row as the chooser and typing leave it: name, base level, pl*, qs, kp.
void setRow(QTableWidget* grid, int row, std::initializer_list<const char*> cells) {
  int c = 1;
  for (const char* t : cells) setCell(grid, row, c++, QString::fromUtf8(t));
}

// As the user's click, also on a tab not in front.
void click(QAbstractButton* b) { b->click(); }

}  // namespace

class Form49Test : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  ScriptedCoherence* coherence_ = nullptr;
  MDIForm1* main_ = nullptr;

  Projet& projet() { return Session::instance().projet; }
  DonneesWindaxel& donnees() { return projet().sectionAs<SectionWindaxel>(ModuleId::Windaxel)->donnees(); }
  ProjectCommands* commands() { return main_->findChild<ProjectCommands*>(); }
  QString path(const QString& name) const {
    return QString::fromStdString((folder_->root() / "p").string()) + "/" + name;
  }
  QString err(int n) const { return Session::instance().TabERR(n); }
  QStringList messages() const {
    QStringList out;
    for (const auto& m : dialogs_->messages) out << m.text;
    return out;
  }

  Form49* open() {
    main_->trigger("Afficher_WindAxel");
    return Form49::loaded();
  }

  void start(bool withTemplate) {
    folder_ = std::make_unique<ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "p");
    dialogs_ = gelva::testing::freshSession(*folder_);
    Session& s = Session::instance();
    s.Dossier_Langue = "Francais";
    gelva::testing::shipModuleFiles(*folder_, {"wdxres1.txt", "wdxres3.txt"});
    if (withTemplate) gelva::testing::shipModuleFiles(*folder_, {"wdxgrid1.txt"});
    auto coherence = std::make_unique<ScriptedCoherence>();
    coherence_ = coherence.get();
    s.soilDatabase().setCoherenceQuestion(std::move(coherence));
    main_ = createMainWindow();
    main_->startWithoutProject = nullptr;
    main_->show();
    main_->MDIForm_Load(1280);
  }

  // A circular pile of 0.6 m under two database layers, ready to validate.
  Form49* sound() {
    addLayer(projet().Base, "Argile", "1.2", "40");
    addLayer(projet().Base, "Sable", "2.5", "80");
    Form49* w = open();
    w->Text1->setText("0.6");
    w->Text4->setText("0");
    setRow(w->Grid1, 1, {"Argile", "-4", "1.2", "40", "1.1"});
    setRow(w->Grid1, 2, {"Sable", "-15", "2.5", "80", "1.2"});
    w->Text11->setText("20");
    w->SSTab2->setCurrentIndex(9);
    click(w->Option3);
    w->Text6->setText("5000");
    return w;
  }

 private slots:
  void init() { start(true); }

  void cleanup() {
    delete main_;
    main_ = nullptr;
    Session::reset();
    folder_.reset();
  }

  void loadsOnTheFirstCaseWithCaptionsAndHeadings() {
    Form49* w = open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), Session::instance().TabTXT(1036));
    QCOMPARE(w->SSTab1->tabText(3), Session::instance().TabTXT(313));
    QCOMPARE(w->SSTab2->tabText(0), QString("10"));
    QCOMPARE(w->SSTab2->currentIndex(), 9);
    QCOMPARE(w->SSTab2->tabText(9), QString("1"));
    QCOMPARE(cell(w->Grid1, 0, 1), QString("Nom de la couche"));
    QCOMPARE(cell(w->Grid1, 50, 0), QString(" 50"));
    QCOMPARE(w->Text11->text(), QString(" 100"));
    QVERIFY(!w->Command27->isEnabled());
    QVERIFY(w->Frame4->isHidden());
    QCOMPARE(w->Text9->text(), QString("1.00"));
    QCOMPARE(w->Combo1->count(), 3);
    QCOMPARE(w->Combo2->itemText(1), Session::instance().TabTXT(780));
  }

  // Coefficients typed over the table's are the user's: an opening shows them as stored, under
  // every profile and soil, and the next Valider keeps them.
  void typedProfileCoefficientsSurviveReopening() {
    struct Case {
      int profil, sol;
      const char *rhoP, *rhoS;
    } cases[] = {{1, 1, "0.6", "0.5"}, {2, 0, "0.7", "0.4"}, {0, 1, "0.9", "0.3"}, {1, 0, "1", "2"}};
    int n = 0;
    for (const Case& k : cases) {
      cleanup();
      start(true);
      Form49* w = sound();
      click(w->Check1);
      w->Combo1->setCurrentIndex(k.profil);
      w->Combo2->setCurrentIndex(k.sol);
      w->Text9->setText(k.rhoP);
      w->Text10->setText(k.rhoS);
      QCOMPARE(w->Valider(), 0);
      QCOMPARE(donnees().Rho_s, Val(k.rhoS));
      const QString name = QString("Profil%1.gvx").arg(++n);
      dialogs_->files.push_back(path(name));
      QVERIFY(commands()->Enregistrer_Projet_Sous());
      QVERIFY(commands()->openProject(path(name), path("")));
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      w = Form49::loaded();
      QVERIFY(w);
      QCOMPARE(w->Combo1->currentIndex(), k.profil);
      QCOMPARE(w->Combo2->currentIndex(), k.sol);
      QCOMPARE(Val(w->Text9->text().toStdString()), Val(k.rhoP));
      QCOMPARE(Val(w->Text10->text().toStdString()), Val(k.rhoS));
      QCOMPARE(w->Valider(), 0);
      QCOMPARE(donnees().Rho_p, Val(k.rhoP));
      QCOMPARE(donnees().Rho_s, Val(k.rhoS));
    }
  }

  // The data typed in the window, with cases on three tabs, survive a save and an opening,
  // and the first change of tab after the opening stores nothing over another case.
  void typedDataAndCasesSurviveSaveAndReopen() {
    Form49* w = sound();
    w->Text5->setText("  Pieu P2 ");
    click(w->Option7);
    click(w->Option8);
    w->Check2->setChecked(true);
    click(w->Check1);
    QVERIFY(!w->Frame4->isHidden());
    w->Combo1->setCurrentIndex(1);
    w->Combo2->setCurrentIndex(1);
    const QString rhoP = w->Text9->text(), rhoS = w->Text10->text();
    click(w->Option15);
    QCOMPARE(donnees().Code_Calcul, 0);  // the window's until Valider
    click(w->Option17);
    w->SSTab2->setCurrentIndex(7);  // case 3: the length
    click(w->Option5);
    QVERIFY(w->Frame8->isHidden() && w->Frame11->isHidden());
    w->Text8->setText(" 12 ");
    w->SSTab2->setCurrentIndex(5);  // case 5: the load, ELU
    click(w->Option4);
    QVERIFY(!w->Frame11->isHidden());
    w->Text7->setText("800");
    click(w->Option16);
    QCOMPARE(w->Valider(), 0);
    QVERIFY(dialogs_->messages.empty());
    QCOMPARE(donnees().Code_Calcul, 1);

    const std::array<CasPieu, 3> attendus = {CasPieu{"0", "6", "5000"}, {"2", "0", " 12 "}, {"1", "5", "800"}};
    QCOMPARE(donnees().Cas_Pieu[9], attendus[0]);
    QCOMPARE(donnees().Cas_Pieu[7], attendus[1]);
    QCOMPARE(donnees().Critere_Arret, 1);
    QCOMPARE(donnees().Combinaison, 5);

    // The project save stores the case on screen (slot 5) before the block is written.
    dialogs_->files.push_back(path("Quai.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    QCOMPARE(donnees().Cas_Pieu[5], attendus[2]);
    QVERIFY(commands()->openProject(path("Quai.gvx"), path("")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w = Form49::loaded();
    QVERIFY(w);
    QCOMPARE(w->Text5->text(), QString("Pieu P2"));
    QVERIFY(w->Option7->isChecked() && w->Option8->isChecked() && w->Option1->isChecked());
    QCOMPARE(w->Text1->text(), QString("0.6"));
    QCOMPARE(cell(w->Grid1, 2, 1), QString("Sable"));
    QCOMPARE(cell(w->Grid1, 2, 2), QString("-15"));
    QCOMPARE(cell(w->Grid1, 1, 5), QString("1.1"));
    QVERIFY(cell(w->Grid1, 3, 1).isEmpty());
    QVERIFY(w->Check1->isChecked());
    QCOMPARE(w->Combo1->currentIndex(), 1);
    QCOMPARE(Val(w->Text9->text().toStdString()), Val(rhoP.toStdString()));
    QCOMPARE(Val(w->Text10->text().toStdString()), Val(rhoS.toStdString()));
    QVERIFY(w->Option15->isChecked());
    QCOMPARE(w->Text11->text(), QString(" 20"));

    // The strip shows case 1 from its own slot, not the working criterion of case 5; a slot
    // never stored shows empty.
    QCOMPARE(w->SSTab2->currentIndex(), 9);
    QVERIFY(w->Option3->isChecked() && w->Option17->isChecked());
    QCOMPARE(w->Text6->text(), QString("5000"));
    w->SSTab2->setCurrentIndex(8);
    QVERIFY(w->Text6->text().isEmpty() && w->Text7->text().isEmpty() && w->Text8->text().isEmpty());
    w->SSTab2->setCurrentIndex(7);
    QVERIFY(w->Option5->isChecked());
    QCOMPARE(w->Text8->text(), QString(" 12 "));
    w->SSTab2->setCurrentIndex(5);
    QVERIFY(w->Option4->isChecked() && w->Option16->isChecked());
    QCOMPARE(w->Text7->text(), QString("800"));
    QCOMPARE(donnees().Cas_Pieu[9], attendus[0]);
    QCOMPARE(donnees().Cas_Pieu[7], attendus[1]);
  }

  void validerReadsEachControlIntoItsCheck() {
    struct Case {
      const char* what;
      std::function<void(Form49*)> edit;
      int code;
      QString lastMessage;
    };
    const QString kp = err(118) + "3" + err(71);
    const QList<Case> cases = {
        {"gap at row 3", [](Form49* w) { setRow(w->Grid1, 4, {"Argile", "-20", "1.2", "40", "1"}); }, 1, err(55)},
        {"equal levels",
         [](Form49* w) { setCell(w->Grid1, 2, 2, "-4"); },
         3,
         err(16) + "2 " + err(17)},
        {"kp -0.1 in row 3",
         [](Form49* w) { setRow(w->Grid1, 3, {"Argile", "-20", "1.2", "40", "-0.1"}); },
         4,
         kp},
        {"P 1, A 0.0625 fits a square",
         [](Form49* w) {
           click(w->Option2);
           w->Text2->setText("1");
           w->Text3->setText("0.0625");
         },
         0,
         {}},
        {"P 1, A 0.07 fits no rectangle",
         [](Form49* w) {
           click(w->Option2);
           w->Text2->setText("1");
           w->Text3->setText("0.07");
         },
         10,
         QString::fromUtf8(kTextePerimetreSection)},
        {"length 12 below the last base",
         [](Form49* w) {
           setCell(w->Grid1, 2, 2, "-10");
           click(w->Option5);
           w->Text8->setText("12");
         },
         9,
         err(124)},
        {"10 steps", [](Form49* w) { w->Text11->setText("10"); }, 0, {}},
        {"500 steps", [](Form49* w) { w->Text11->setText("500"); }, 0, {}},
        {"9.5 steps", [](Form49* w) { w->Text11->setText("9.5"); }, 8, err(123)},
        {"500.5 steps", [](Form49* w) { w->Text11->setText("500.5"); }, 8, err(123)},
        {"criterion 0 for the length",
         [](Form49* w) {
           click(w->Option5);
           w->Text8->setText("0");
         },
         7,
         err(122)},
    };
    for (const Case& c : cases) {
      cleanup();
      init();
      Form49* w = sound();
      const DonneesWindaxel avant = donnees();
      c.edit(w);
      w->SSTab1->setCurrentIndex(3);
      QCOMPARE(w->Valider(), c.code);
      QCOMPARE(Session::instance().Code_Erreur_Saisie, c.code);
      if (c.code == 0) {
        QVERIFY2(dialogs_->messages.empty(), c.what);
        continue;
      }
      QVERIFY2(!dialogs_->messages.empty(), c.what);
      // The gap names the empty name above the named row, by its row and heading.
      const QString attendu =
          c.code == 1 ? c.lastMessage + "\n3 : " + cell(w->Grid1, 0, 1).trimmed() : c.lastMessage;
      QCOMPARE(dialogs_->messages.back().text, attendu);
      QCOMPARE(dialogs_->messages.back().icon, MsgIcon::Critical);
      if (c.code == 1) {
        // Refused before anything reaches the data: the layer tab in front, the keys in the
        // empty name.
        QCOMPARE(w->SSTab1->currentIndex(), Form49::kOngletCouches);
        QCOMPARE(w->Grid1->currentRow(), 3);
        QCOMPARE(w->Grid1->currentColumn(), 1);
        QCOMPARE(donnees(), avant);
      } else {
        // The keys where the value is mended, a field or a cell, its tab in front.
        QWidget* touches = w->focusWidget();
        QVERIFY2(touches && !qobject_cast<QAbstractButton*>(touches), c.what);
        QVERIFY2(w->SSTab1->currentWidget()->isAncestorOf(touches), c.what);
      }
    }
  }

  void validerStoresTheLayersAndTheRowUnderThem() {
    Form49* w = sound();
    setRow(w->Grid1, 2, {" Sable ", " -15 ", " 2.5", "80 ", " 1.2 "});
    QCOMPARE(w->Valider(), 0);
    const DonneesWindaxel& d = donnees();
    QCOMPARE(d.Nb_Couches_Pieu, 2);
    QCOMPARE(d.Couches[1], (CouchePieu{"-15", "2.5", "80", "1.2", 2}));
    QCOMPARE(d.Couches[2], (CouchePieu{"-1000", "2.5", "80", "1.2", 0}));
    QCOMPARE(projet().Base.Ref_Sols[8][2], int16_t(2));
    QVERIFY(coherence_->asked.empty());
  }

  void aRowDifferingFromTheDatabaseIsQuestioned() {
    Form49* w = sound();
    setCell(w->Grid1, 2, 3, "2.50");  // "2.5" in the database: the texts differ
    QCOMPARE(w->Valider(), 0);
    QCOMPARE(coherence_->asked, std::vector<int>{2});
    // Choice 1 made the row independent.
    QCOMPARE(donnees().Couches[1].Ref_Sol, 0);
  }

  void aMissingHeadingTemplateLeavesEmptyHeadingsAndNoGap() {
    cleanup();
    start(false);
    Form49* w = sound();
    QVERIFY(cell(w->Grid1, 0, 1).isEmpty());
    QCOMPARE(cell(w->Grid1, 1, 1), QString("Argile"));
    QCOMPARE(cell(w->Grid1, 3, 0), QString(" 3"));
    QCOMPARE(w->Valider(), 0);
    QCOMPARE(donnees().Nb_Couches_Pieu, 2);
  }

  // The strip opens on case 1: a criterion typed on first showing is case 1's. A new
  // calculation empties every case with the rest, in the data and on every tab.
  void aCriterionTypedFirstIsCaseOneAndANewCalculationEmptiesEveryCase() {
    addLayer(projet().Base, "Argile", "1.2", "40");
    Form49* w = open();
    w->Text5->setText("Pieu P1");
    w->Text1->setText("0.6");
    w->Text4->setText("0");
    setRow(w->Grid1, 1, {"Argile", "-4", "1.2", "40", "1.1"});
    click(w->Option4);
    w->Text7->setText("800");
    QCOMPARE(w->Valider(), 0);
    QCOMPARE(donnees().Critere_Arret, 1);
    w->SSTab2->setCurrentIndex(8);
    QCOMPARE(donnees().Cas_Pieu[9].Critere, std::string("1"));
    QCOMPARE(donnees().Cas_Pieu[9].Valeur, std::string("800"));
    click(w->Option5);
    w->Text8->setText("12");
    w->SSTab2->setCurrentIndex(9);
    QCOMPARE(w->Valider(), 0);
    QCOMPARE(donnees().Cas_Pieu[8], (CasPieu{"2", "0", "12"}));

    dialogs_->answers.push_back(MsgAnswer::No);  // no save first
    main_->trigger("Nouveau_WindAxel");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = Form49::loaded();
    QVERIFY(w);
    QVERIFY(w->Text5->text().isEmpty());
    QVERIFY(cell(w->Grid1, 1, 1).isEmpty());
    for (const CasPieu& c : donnees().Cas_Pieu) QCOMPARE(c, CasPieu{});
    for (int t = 0; t < kNbCasPieu; ++t) {
      w->SSTab2->setCurrentIndex(t);
      for (QLineEdit* box : {w->Text6, w->Text7, w->Text8})
        QVERIFY2(box->text().isEmpty(), qPrintable(QString("case %1: %2").arg(numeroCas(t)).arg(box->text())));
    }
  }

  void caseStripStoresTheCaseLeftAndShowsTheOneChosen() {
    Form49* w = open();
    w->SSTab2->setCurrentIndex(9);
    click(w->Option5);
    w->Text8->setText("12");
    click(w->Option15);
    w->SSTab2->setCurrentIndex(6);
    // The case left is the window's until Valider: the data hold none, its tab shows it again.
    QCOMPARE(donnees().Cas_Pieu[9], CasPieu{});
    w->SSTab2->setCurrentIndex(9);
    QVERIFY(w->Option5->isChecked());
    QCOMPARE(w->Text8->text(), QString("12"));
    w->SSTab2->setCurrentIndex(6);
    // A slot never stored: the stress criterion, empty boxes, combination options kept.
    QVERIFY(w->Option3->isChecked() && !w->Text6->isHidden());
    QVERIFY(w->Text8->text().isEmpty() && w->Option16->isChecked());
    QVERIFY(w->Frame8->isHidden());  // DTU 13.2: its own combinations only
    // Annuler shows the data again, the case of the tab shown included.
    w->Text6->setText("7");
    click(w->Command20);
    QVERIFY(w->Text6->text().isEmpty());
  }

  // A case tab only visited, or whose box was typed into and emptied again, stays a case never
  // stored, through Valider and every save: the project saved, opened, its ten tabs visited
  // and saved again keeps its bytes.
  void aCaseTabOnlyVisitedStoresNothing() {
    Form49* w = sound();
    const auto visite = [&w](int t) {
      QTest::mouseClick(w->SSTab2, Qt::LeftButton, {}, w->SSTab2->tabRect(t).center());
      QCOMPARE(w->SSTab2->currentIndex(), t);
    };
    visite(8);
    visite(7);
    QTest::keyClicks(w->Text6, "5");
    QTest::keyClick(w->Text6, Qt::Key_Backspace);
    visite(9);
    QCOMPARE(w->Valider(), 0);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));
    for (const int slot : {8, 7}) QCOMPARE(donnees().Cas_Pieu[static_cast<size_t>(slot)], CasPieu{});

    dialogs_->files.push_back(path("Quai.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const std::string first = ScratchProgramFolder::read(path("Quai.gvx").toStdString());
    // Case 1, then cases 2 and 3 as never stored: a line of blanks to the next zone, an empty line.
    const std::string blanks(14, ' ');
    QVERIFY(first.find("@Gelva1.2@\r\n0" + std::string(13, ' ') + "1\r\n5000\r\n" + blanks + "\r\n\r\n" + blanks +
                       "\r\n\r\n") != std::string::npos);
    QVERIFY(commands()->openProject(path("Quai.gvx"), path("")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = Form49::loaded();
    QVERIFY(w);
    for (int t = 0; t < kNbCasPieu; ++t) visite(t);
    QVERIFY(commands()->Enregistrer_Projet_Click());
    QCOMPARE(ScratchProgramFolder::read(path("Quai.gvx").toStdString()), first);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));
  }

  // Cases visited under the other design code, then under their own again, keep each its
  // combination: the options show a case's own combination, or none of a code that does not
  // offer it, never the one of the case shown before.
  void aCaseVisitedUnderEitherCodeKeepsItsCombination() {
    Form49* w = sound();
    const auto visite = [&w](int t) {
      QTest::mouseClick(w->SSTab2, Qt::LeftButton, {}, w->SSTab2->tabRect(t).center());
      QCOMPARE(w->SSTab2->currentIndex(), t);
    };
    struct Cas {
      int slot;
      const char* valeur;
      QRadioButton* combinaison;
      const char* numero;
    };
    const Cas cas[] = {{9, "5000", w->Option12, "3"}, {8, "4000", w->Option13, "4"}, {7, "3000", w->Option11, "2"}};
    for (const Cas& c : cas) {
      visite(c.slot);
      click(w->Option3);
      w->Text6->setText(c.valeur);
      click(c.combinaison);
    }
    click(w->Option15);
    for (const int t : {8, 7, 9}) {
      visite(t);
      QVERIFY2(!w->Option16->isChecked() && !w->Option17->isChecked(), qPrintable(QString::number(t)));
    }
    click(w->Option14);
    for (const int t : {8, 7, 9, 8}) {
      visite(t);
      for (const Cas& c : cas)
        if (c.slot == t) QVERIFY2(c.combinaison->isChecked(), c.numero);
    }
    QCOMPARE(w->Valider(), 0);
    for (const Cas& c : cas)
      QCOMPARE(donnees().Cas_Pieu[static_cast<size_t>(c.slot)], (CasPieu{"0", c.numero, c.valeur}));
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));
    dialogs_->files.push_back(path("Cas.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const std::string zone(13, ' ');
    QVERIFY(ScratchProgramFolder::read(path("Cas.gvx").toStdString())
                .find("@Gelva1.2@\r\n0" + zone + "3\r\n5000\r\n0" + zone + "4\r\n4000\r\n0" + zone + "2\r\n3000\r\n") !=
            std::string::npos);
  }

  void buttonsGoRoundTheTabsAndSwitchTheCorrection() {
    Form49* w = open();
    const QList<QPair<QPushButton*, int>> steps = {{w->Command18, 3}, {w->Command15, 0}, {w->Command4, 1},
                                                   {w->Command6, 0},  {w->Command12, 3}, {w->Command10, 1}};
    for (const auto& [b, tab] : steps) {
      // Each button stands on its own tab.
      w->SSTab1->setCurrentWidget(b->parentWidget());
      click(b);
      QCOMPARE(w->SSTab1->currentIndex(), tab);
    }
    w->SSTab1->setCurrentIndex(2);
    w->Combo1->setCurrentIndex(0);
    click(w->Check1);
    QVERIFY(!w->Frame4->isHidden());
    QVERIFY(w->Text9->text() != "1.00" || w->Text10->text() != "1.00");
    click(w->Check1);
    QVERIFY(w->Frame4->isHidden() && w->Command13->isHidden());
    QCOMPARE(w->Text9->text(), QString("1.00"));
    QCOMPARE(w->Text10->text(), QString("1.00"));
  }

  void theQsAssistantGetsThePlOfTheRowAndItsCell() {
    Form49* w = sound();
    QTableWidget* opened = nullptr;
    int openedModule = 0, openedRow = 0, openedCol = 0;
    QString pl;
    Session::instance().soilDatabase().assistantQs = [&](int module, QTableWidget* g, int row, int col, int,
                                                         const QString& p) {
      openedModule = module;
      opened = g;
      openedRow = row;
      openedCol = col;
      pl = p;
    };
    setCell(w->Grid1, 2, 3, " 2.5 ");
    GridAdapter(w->Grid1).setRow(2);
    GridAdapter(w->Grid1).setCol(4);
    click(w->Command3);
    QCOMPARE(openedModule, 8);
    QCOMPARE(opened, w->Grid1);
    QCOMPARE(openedRow, 2);
    QCOMPARE(openedCol, 4);
    QCOMPARE(pl, QString("2.5"));
    QCOMPARE(GridAdapter(w->Grid1).Col(), 3);
  }

  // The pile is drawn to the length typed while the window is open; a closed window is not
  // loaded again for it.
  void theSceneReadsTheCriterionOfTheOpenWindowOnly() {
    Form49* w = open();
    donnees().Critere_Arret = 0;
    donnees().Valeur_Critere = 5000;
    click(w->Option5);
    w->Text8->setText("12");
    QCOMPARE(Form49::critereScene(donnees()).longueur, true);
    QCOMPARE(Form49::critereScene(donnees()).valeur, std::string("12"));
    Session::instance().moduleWindows().unload(8);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const CritereScene c = Form49::critereScene(donnees());
    QVERIFY(!c.longueur);
    QCOMPARE(c.valeur, std::string("5000"));
    QVERIFY(!Form49::loaded());
  }

  void hintsFollowTheMouse() {
    Form49* w = open();
    const QList<QPair<QWidget*, QString>> cases = {
        {w->Command19, Session::instance().TabTXT(770)},
        {w->Command16, Session::instance().TabTXT(671)},
        {w->Text2, QString::fromUtf8("Définir le périmètre du pieu.")},
        {w->Grid1->viewport(), Session::instance().TabTXT(622)},
        {w->SSTab1->tabBar(), Session::instance().TabTXT(690)},
        {w, Session::instance().TabTXT(781)},
    };
    for (const auto& [widget, hint] : cases) {
      // The window's own surface: its margin, outside the tab control.
      QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(widget, &move);
      QCOMPARE(main_->panel(2)->text(), hint);
    }
  }

  // Names come only from the layer chooser; Delete still empties a name.
  void theNameColumnTakesNoTypingButDelete() {
    Form49* w = sound();
    GridAdapter g(w->Grid1);
    g.setRow(1);
    g.setCol(1);
    QTest::keyClicks(w->Grid1, "x");
    QCOMPARE(cell(w->Grid1, 1, 1), QString("Argile"));
    QTest::keyClick(w->Grid1, Qt::Key_Delete);
    QVERIFY(cell(w->Grid1, 1, 1).isEmpty());
    g.setCol(2);
    QTest::keyClicks(w->Grid1, "7");
    QCOMPARE(cell(w->Grid1, 1, 2), QString("7"));
  }

  // A later case that fails its own checks is reported and calculated all the same.
  void aLaterInvalidCaseIsReportedAndStillCalculated() {
    Form49* w = sound();
    dialogs_->files.push_back(path("Quai.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    w->SSTab2->setCurrentIndex(7);
    click(w->Option3);
    w->Text6->setText("0");
    QVERIFY(w->Command19_Click());
    QVERIFY(messages().contains(err(122)));
    QVERIFY(!messages().contains(err(117)));
    const std::string hli = ScratchProgramFolder::read(path("Quai.Hli").toStdString());
    QVERIFY(hli.find(toWindows1252(Session::instance().TabTXT(769).toStdString()) + "3") != std::string::npos);
  }

  // A pile whose tip comes within reach of the profile's end: the run's warning is shown.
  void theRunsWarningsAreShown() {
    Form49* w = sound();
    click(w->Option5);
    w->Text8->setText("14.8");
    dialogs_->files.push_back(path("Quai.gvx"));
    dialogs_->answers.push_back(MsgAnswer::No);  // not validated at the save: "Calculer" validates
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    dialogs_->messages.clear();
    QVERIFY(w->Command19_Click());
    QCOMPARE(messages(), QStringList{Session::instance().TabTXT(1047)});
    QVERIFY(w->Command27->isEnabled());
  }

  void assistantsImportAndHelpOpen() {
    Form49* w = sound();
    GridAdapter(w->Grid1).setRow(2);
    GridAdapter(w->Grid1).setCol(1);
    click(w->Command2);
    QVERIFY(Form50::loaded());
    QCOMPARE(GridAdapter(w->Grid1).Col(), 1);  // the kp dialog leaves the current column
    Session::instance().Module_Courant = 7;
    click(w->Command22);
    QVERIFY(Form53::loaded());
    QCOMPARE(Session::instance().Module_Courant, 8);
    click(w->Command14);
    QWidget* aide = Session::instance().window("Form19");
    QVERIFY(aide);
    // The outer size: the child window's frame.
    const QWidget* cadre = aide->parentWidget() ? aide->parentWidget() : aide;
    QCOMPARE(cadre->size(), twips::size(7950, 5790));
  }

  void calculerRefusesUnsavedOrInvalidData() {
    Form49* w = sound();
    w->SSTab2->setCurrentIndex(5);
    QVERIFY(!w->Command19_Click());
    QCOMPARE(messages(), QStringList{err(35)});
    QCOMPARE(w->SSTab2->currentIndex(), 9);
    QVERIFY(fs::is_empty(folder_->root() / "p"));

    dialogs_->files.push_back(path("Quai.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    dialogs_->messages.clear();
    w->Text1->setText("0");
    QVERIFY(!w->Command19_Click());
    QCOMPARE(messages(), QStringList{err(119)});  // the check's box alone
    QVERIFY(!fs::exists(path("Quai.wdx").toStdString()));
    QVERIFY(!w->Command27->isEnabled());
  }

  // Layer values typed without a name (the chooser gives it) are no layer: refused, the module,
  // the grid and the row named, the keys in the empty name; "Calculer" on no layer at all
  // writes and saves nothing and offers no result.
  void valuesWithoutANameAndNoLayerAtAll() {
    Form49* w = sound();
    dialogs_->files.push_back(path("Quai.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    const std::string projetAvant = ScratchProgramFolder::read(path("Quai.gvx").toStdString());
    const DonneesWindaxel avant = donnees();
    setRow(w->Grid1, 1, {"", "-20", "1500", "60", "1.1"});
    setRow(w->Grid1, 2, {"", "", "", "", ""});
    dialogs_->messages.clear();
    QCOMPARE(w->Valider(), int(kValeurInvalide));
    const QString grille = w->SSTab1->tabText(Form49::kOngletCouches).remove('&').simplified();
    QCOMPARE(messages(),
             QStringList{err(msg::kHorsCompte) + "WINDAXEL, " + grille + err(msg::kHorsCompteLigne) + "1"});
    QCOMPARE(w->Grid1->currentRow(), 1);
    QCOMPARE(w->Grid1->currentColumn(), 1);
    QCOMPARE(donnees(), avant);

    setRow(w->Grid1, 1, {"", "", "", "", ""});
    dialogs_->messages.clear();
    QVERIFY(!w->Command19_Click());
    QCOMPARE(messages(), QStringList{err(msg::kSansCoucheModule) + "WINDAXEL."});
    QVERIFY(!fs::exists(path("Quai.wdx").toStdString()));
    QCOMPARE(ScratchProgramFolder::read(path("Quai.gvx").toStdString()), projetAvant);
    QVERIFY(!w->Command27->isEnabled());
  }

  // Cases in slots 9 and 7: the files are the core run's, headed with cases 1 and 3.
  void calculerWritesTheCoreRunsFiles() {
    Form49* w = sound();
    w->SSTab2->setCurrentIndex(7);
    click(w->Option4);
    w->Text7->setText("900");
    click(w->Option12);
    w->SSTab2->setCurrentIndex(6);
    dialogs_->files.push_back(path("Quai.gvx"));
    dialogs_->answers.push_back(MsgAnswer::No);  // not validated at the save: "Calculer" validates
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    QVERIFY(w->Command19_Click());
    QVERIFY(w->Command27->isEnabled());
    QCOMPARE(w->SSTab2->currentIndex(), 9);
    QVERIFY(!Session::instance().isLoaded("frmAttend"));
    QVERIFY(fs::exists(path("Quai.wdx").toStdString()));

    const std::string h01 = ScratchProgramFolder::read(path("Quai.H01").toStdString());
    // The second title line of a section holds the run's date and time.
    const std::vector<std::string> lignes = [&h01] {
      std::vector<std::string> l;
      size_t p = 0;
      for (int k = 0; k < 2; ++k) {
        const size_t e = h01.find("\r\n", p);
        l.push_back(h01.substr(p, e - p));
        p = e + 2;
      }
      return l;
    }();
    OptionsCalculWindaxel o;
    const size_t blanc = lignes[1].find_first_of(" \t");
    QVERIFY(blanc != std::string::npos);
    o.date = lignes[1].substr(0, blanc);
    o.heure = lignes[1].substr(lignes[1].find_first_not_of(" \t", blanc));
    o.texteCas = Session::instance().TabTXT(769).toStdString();
    o.nomSol = [this](int k) { return projet().Base.Noms_Sols[static_cast<size_t>(k)]; };
    const fs::path attendu = folder_->root() / "attendu";
    const RapportWindaxel r = Lance_Calcul_Windaxel(donnees(), o, FichiersWindaxel::depuisBase(attendu));
    QVERIFY(!r.erreur);
    QCOMPARE(r.nbCas, 2);
    for (const char* ext : {".Hli", ".H01", ".H02"}) {
      const std::string fait = ScratchProgramFolder::read(path(QString("Quai") + ext).toStdString());
      QVERIFY2(fait == ScratchProgramFolder::read(attendu.string() + ext), ext);
    }
    const std::string hli = ScratchProgramFolder::read(path("Quai.Hli").toStdString());
    const std::string entete = toWindows1252(o.texteCas);
    QVERIFY(hli.find(entete + "1") != std::string::npos);
    QVERIFY(hli.find(entete + "3") != std::string::npos);
  }

  void aResultFileThatCannotBeWrittenIsReported() {
    Form49* w = sound();
    dialogs_->files.push_back(path("Quai.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    fs::create_directories(path("Quai.H02").toStdString());  // a folder where the table goes
    dialogs_->messages.clear();
    QVERIFY(!w->Command19_Click());
    QCOMPARE(dialogs_->messages.size(), size_t{1});
    QCOMPARE(dialogs_->messages.back().icon, MsgIcon::Critical);
    QVERIFY(!w->Command27->isEnabled());
    QVERIFY(!Session::instance().isLoaded("frmAttend"));
  }

  // Cases 1 and 3 calculated under Fascicule 62, the results window open on case 1.
  results::Form10* calculatedAndShown() {
    Form49* w = sound();
    w->SSTab2->setCurrentIndex(7);
    click(w->Option4);
    w->Text7->setText("900");
    click(w->Option12);
    dialogs_->files.push_back(path("Quai.gvx"));
    if (!commands()->Enregistrer_Projet_Sous() || !w->Command19_Click()) return nullptr;
    dialogs_->messages.clear();
    return showResults();
  }
  // "Afficher les résultats".
  results::Form10* showResults() {
    click(Form49::loaded()->Command27);
    return results::Form10::loaded();
  }

  results::ResultGrid expectedGrid(size_t k) {
    const results::ResultTable t = results::Lit_Sections_Resultats(path("Quai.H01").toStdString(), nullptr);
    return results::Remplit_Grille_Section(t, k, {}, 8, 8);
  }

  void resultsShowEachCaseFromItsOwnSections() {
    results::Form10* r = calculatedAndShown();
    QVERIFY(r);
    QVERIFY(dialogs_->messages.empty());
    for (int t : {0, 1, 2, 6}) QVERIFY(r->SSTab1()->isTabVisible(t));
    for (int t : {4, 5}) QVERIFY(!r->SSTab1()->isTabVisible(t));
    QCOMPARE(r->SSTab1()->tabText(2), Session::instance().TabTXT(1045));
    QVERIFY(r->ongletListing().RichTextBox1()->toPlainText().contains(Session::instance().TabTXT(769) + "1"));
    GridAdapter g(r->ongletTableau().Grid1());
    QCOMPARE(g.Cols(), 8);
    const results::ResultGrid first = expectedGrid(0), second = expectedGrid(1);
    QVERIFY(second.dataRowCount() > 0);
    QCOMPARE(g.Rows(), static_cast<int>(first.rowCount()));
    QCOMPARE(g.TextMatrix(0, 1), QString("Qp (kN)"));
    QCOMPARE(g.TextMatrix(2, 3), QString::fromStdString(std::string(first.cell(1, 3))));
    // The window captioned with the shown case's title lines, WINDAXEL's charts with the axis
    // of levels each.
    QVERIFY(!first.caption.empty());
    QCOMPARE(r->windowTitle(), QString::fromStdString(first.caption));
    for (int k = 0; k < 5; ++k)
      QCOMPARE(r->graphe(results::kQuantityColumns[static_cast<size_t>(k)].chart)->modele().axes[charts::kAxeY].titre,
               Session::instance().TabTXT(944).toStdString());

    charts::ModeleGraphe& envelopes = r->graphe("MSChart9")->modele();
    QCOMPARE(envelopes.nbCourbes(), 9);
    QCOMPARE(envelopes.titre.texte, Session::instance().TabTXT(972).toStdString());
    // The ELU fundamental Qmax has its own legend, and each axis the title of what it carries.
    QCOMPARE(envelopes.etiquetteColonne(11), Session::instance().TabTXT(979).toStdString());
    QCOMPARE(envelopes.etiquetteColonne(13), std::string("ELU : Combinaisons fondamentales - Qmax"));
    QCOMPARE(envelopes.etiquetteColonne(17), Session::instance().TabTXT(981).toStdString());
    QCOMPARE(envelopes.axes[charts::kAxeX].titre, std::string("Charge (kN)"));
    QCOMPARE(envelopes.axes[charts::kAxeY].titre, std::string("Cote (m)"));
    QCOMPARE(r->quantites().chooser(0)->count(), 8);
    QCOMPARE(r->quantites().chooser(4)->currentText(), GridAdapter(r->ongletTableau().Grid1()).TextMatrix(0, 5));  // one name
    const charts::ModeleGraphe& ql = r->graphe("MSChart6")->modele();
    QCOMPARE(r->findChild<QLabel*>("Label16")->text(),
             QString::fromStdString(
                 printing::extremesLabels(charts::Min_Donnees(ql), charts::Max_Donnees(ql), "0.0##").maximum));
    const charts::ModeleGraphe& qp = r->graphe("MSChart4")->modele();
    QVERIFY(qp.nbLignes() > 0);
    const std::optional<double> qpCase1 = qp.valeur(0, 0);

    // ">>": case 3 everywhere, its table and its charts from its own sections.
    click(r->ongletListing().Command6());
    QCOMPARE(r->ongletListing().Text1()->text(), QString("2"));
    QVERIFY(r->ongletListing().RichTextBox1()->toPlainText().contains(Session::instance().TabTXT(769) + "3"));
    QCOMPARE(g.Rows(), static_cast<int>(second.rowCount()));
    QCOMPARE(g.TextMatrix(2, 3), QString::fromStdString(std::string(second.cell(1, 3))));
    QCOMPARE(qp.valeur(0, 0), std::optional<double>(Val(second.cell(0, 1))));
    QVERIFY(qp.valeur(0, 0) != qpCase1 || second.cell(0, 1) == first.cell(0, 1));
    QCOMPARE(envelopes.nbCourbes(), 9);
  }

  void aCaseMissingFromTheEnvelopeTableShowsAnEmptyTitledChart() {
    QVERIFY(calculatedAndShown());
    const std::string h02 = ScratchProgramFolder::read(path("Quai.H02").toStdString());
    const size_t cut = h02.find("#zembo###");
    QVERIFY(cut != std::string::npos);
    ScratchProgramFolder::writeAt(path("Quai.H02").toStdString(), h02.substr(0, cut));
    // A table cut by hand is no longer the run's: the results button refuses it, so the window
    // is opened on it directly.
    results::Form10* r = results::afficheResultats(8, Form49::loaded());
    QVERIFY(r);
    click(r->ongletListing().Command6());
    const charts::ModeleGraphe& envelopes = r->graphe("MSChart9")->modele();
    QCOMPARE(envelopes.nbLignes(), 0);
    QCOMPARE(envelopes.titre.texte, Session::instance().TabTXT(972).toStdString());
    QVERIFY(dialogs_->messages.empty());
  }

  // A result file deleted since the run (the clean-up dialog, by hand) says what a replaced
  // one says, and the results window does not open on empty tables.
  void aMissingResultFileIsNamedAndNothingShown() {
    for (const char* deleted : {"Quai.Hli", "Quai.H01", "Quai.H02"}) {
      cleanup();
      init();
      QVERIFY(calculatedAndShown());
      results::Form10::unload();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      fs::remove(path(deleted).toStdString());
      QVERIFY(!showResults());
      QCOMPARE(dialogs_->messages.size(), size_t{1});
      QCOMPARE(dialogs_->messages[0].text, err(msg::kResultatsPerimes).arg("WINDAXEL"));
      QVERIFY2(!Form49::loaded()->Command27->isEnabled(), deleted);
      QVERIFY(!Session::instance().isLoaded("frmAttend"));
      QVERIFY(Form49::loaded()->isEnabled());
    }
  }

  // Any change of the data the results depend on, the design rule included, disables
  // "Afficher les résultats" until the next calculation.
  void aChangeOfDataDisablesTheResults() {
    struct Case {
      const char* what;
      std::function<void(Form49*)> change;
    };
    const QList<Case> cases = {
        {"the other design rule", [](Form49* w) { click(w->Option15); }},
        {"a diameter typed", [](Form49* w) { QTest::keyClicks(w->Text1, "5"); }},
        {"a kp typed in the grid",
         [](Form49* w) {
           w->Grid1->setFocus();
           w->Grid1->setCurrentCell(1, 5);
           QTest::keyClicks(w->Grid1, "2");
         }},
        {"the discretisation", [](Form49* w) { click(w->Check2); }},
    };
    for (const Case& c : cases) {
      cleanup();
      init();
      QVERIFY(calculatedAndShown());
      Form49* w = Form49::loaded();
      QVERIFY2(w->Command27->isEnabled(), c.what);
      c.change(w);
      QVERIFY2(!w->Command27->isEnabled(), c.what);
    }
    // Moving between cases changes no data.
    QVERIFY(calculatedAndShown());
    Form49* w = Form49::loaded();
    w->SSTab2->setCurrentIndex(4);
    QVERIFY(w->Command27->isEnabled());
  }

  // Values typed as an engineer types them, through the fields and the grid: each is either
  // calculated with its right value or refused with its message.
  void typedValuesAreReadWholeOrRefused() {
    struct Case {
      const char* what;
      std::function<void(Form49*)> type;
      QString refusal;  // empty: calculated
      std::function<bool()> stored = {};
    };
    const QList<Case> cases = {
        {"diameter 1,5 typed", [](Form49* w) { w->Text1->clear(); QTest::keyClicks(w->Text1, "1,5"); }, {},
         [this] { return donnees().Diametre_Pieu == 1.5; }},
        {"kp 1,2 typed in the grid",
         [](Form49* w) {
           w->Grid1->setFocus();
           w->Grid1->setCurrentCell(2, 5);
           QTest::keyClicks(w->Grid1, "1,2");
         },
         {}, [this] { return donnees().Couches[1].Kp == "1.2"; }},
        {"diameter 1,5 pasted", [](Form49* w) { w->Text1->clear(); w->Text1->insert("1,5"); }, {},
         [this] { return donnees().Diametre_Pieu == 1.5; }},
        // Letters are said to be no number, not an empty or a wrong value.
        {"a diameter that is not wholly a number", [](Form49* w) { w->Text1->setText("ab1.5.2"); },
         err(179) + QString::fromUtf8("Diamètre du pieu")},
        {"an empty kp", [](Form49* w) { setCell(w->Grid1, 2, 5, ""); }, err(55)},
        {"a kp that is not wholly a number", [](Form49* w) { setCell(w->Grid1, 2, 5, "1.2.3"); }, err(179) + "2 : "},
        {"a diameter no pile has", [](Form49* w) { w->Text1->setText("1e300"); },
         err(180) + QString::fromUtf8("Diamètre du pieu")},
        {"a pl* no soil has", [](Form49* w) { setCell(w->Grid1, 1, 3, "1e300"); }, err(180) + "1 : "},
        {"a head level that is not a number", [](Form49* w) { w->Text4->setText("zéro"); }, err(179)},
        {"layers out of order", [](Form49* w) { setCell(w->Grid1, 2, 2, "-2"); }, err(16) + "2 " + err(17)},
    };
    for (const Case& c : cases) {
      cleanup();
      init();
      Form49* w = sound();
      dialogs_->files.push_back(path("Quai.gvx"));
      QVERIFY(commands()->Enregistrer_Projet_Sous());
      c.type(w);
      dialogs_->messages.clear();
      const bool calculated = w->Command19_Click();
      if (c.refusal.isEmpty()) {
        QVERIFY2(calculated, qPrintable(QString(c.what) + ": " + messages().join(" | ")));
        QVERIFY2(c.stored(), c.what);
        continue;
      }
      QVERIFY2(!calculated, c.what);
      bool said = false;
      for (const QString& m : messages()) said |= m.startsWith(c.refusal);
      QVERIFY2(said, qPrintable(QString(c.what) + ": " + messages().join(" | ")));
      QVERIFY2(!fs::exists(path("Quai.H01").toStdString()), c.what);
    }
  }

  // A criterion typed as what is not a number keeps its case's tab, in one box naming it and
  // its case, and is never stored as its leading digits; "Calculer" stops on it with that one
  // box and writes nothing.
  void aCriterionThatIsNoNumberKeepsItsCase() {
    Form49* w = sound();
    dialogs_->files.push_back(path("Quai.gvx"));
    QVERIFY(commands()->Enregistrer_Projet_Sous());
    w->SSTab1->setCurrentIndex(Form49::kOngletCalcul);
    w->SSTab2->setCurrentIndex(7);  // case 3
    click(w->Option3);
    const CasPieu avant = donnees().Cas_Pieu[7];
    w->Text6->setFocus();
    QTest::keyClicks(w->Text6, "1e");
    QVERIFY(w->pending());
    dialogs_->messages.clear();
    QTest::mouseClick(w->SSTab2, Qt::LeftButton, {}, w->SSTab2->tabRect(6).center());
    const QString refus = err(kMessagePasUnNombre) + captionName(w->Option3) + " (" +
                          Session::instance().TabTXT(769).trimmed() + " 3)";
    QCOMPARE(messages(), QStringList{refus});
    QCOMPARE(w->SSTab2->currentIndex(), 7);
    QCOMPARE(w->Text6->text(), QString("1e"));
    QCOMPARE(donnees().Cas_Pieu[7], avant);

    dialogs_->messages.clear();
    QVERIFY(!w->Command19_Click());
    QCOMPARE(messages(), QStringList{refus});
    QCOMPARE(w->SSTab2->currentIndex(), 7);
    QVERIFY(!fs::exists(path("Quai.wdx").toStdString()));

    // Typed as a number, the case goes with the window as its tab is left (into its slot at
    // Valider): its tab shows it again.
    w->Text6->selectAll();
    QTest::keyClicks(w->Text6, "4500");
    QTest::mouseClick(w->SSTab2, Qt::LeftButton, {}, w->SSTab2->tabRect(6).center());
    QCOMPARE(w->SSTab2->currentIndex(), 6);
    QCOMPARE(donnees().Cas_Pieu[7], avant);
    QTest::mouseClick(w->SSTab2, Qt::LeftButton, {}, w->SSTab2->tabRect(7).center());
    QCOMPARE(w->SSTab2->currentIndex(), 7);
    QVERIFY(w->Option3->isChecked());
    QCOMPARE(w->Text6->text(), QString("4500"));
  }

  // Each fault is said once, by its own message, and by no other.
  void aFaultyDiameterIsSaidOnce() {
    const struct {
      const char* diametre;
      int message;
    } cases[] = {{"", 119}, {"1e8", 197}};
    for (const auto& c : cases) {
      cleanup();
      init();
      Form49* w = sound();
      dialogs_->files.push_back(path("Quai.gvx"));
      QVERIFY(commands()->Enregistrer_Projet_Sous());
      w->Text1->setText(c.diametre);
      dialogs_->messages.clear();
      QVERIFY(!w->Command19_Click());
      QCOMPARE(messages(), QStringList{err(c.message)});
    }
  }
};

QTEST_MAIN(Form49Test)
#include "form49_uitest.moc"
