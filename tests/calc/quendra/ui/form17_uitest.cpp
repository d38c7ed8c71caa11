#include <algorithm>
#include <initializer_list>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/row_gestures.h"
#include "app/ui/fresh_session.h"
#include "app/ui/frame_setup.h"
#include "base/text_reader.h"
#include "calc/quendra/exemple_quendra.h"
#include "calc/quendra/section_quendra.h"
#include "calc/quendra/ui/form17.h"
#include "calc/quendra/ui/form32.h"
#include "calc/quendra/ui/form35.h"
#include "frame/ui/module_window.h"
#include "frame/ui/module_windows.h"
#include "project/module_section.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "widgets/ui/grid_adapter.h"
#include "results/ui/form10.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::closeAsTheUser;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;
namespace gestes = gelva::testing::gestes;

// The QUENDRA window as a user drives it: its grids, checks and choosers, its calculation
// with a stand-in solver, its results and its automatic assistant.
class Form17Test : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  MDIForm1* main_ = nullptr;

  quendra::DonneesQuendra& donnees() {
    return Session::instance().projet.sectionAs<quendra::SectionQuendra>(ModuleId::Quendra)->donnees();
  }
  Form17* ouvre() {
    Session::instance().moduleWindows().affiche(5);
    return Session::instance().windowAs<Form17>("Form17");
  }
  // The project saved as "projet" beside the HALIKO and JORAVEN files the assistant reads:
  // those named, or all of them.
  void projetAvecResultatsDesPieux(std::initializer_list<const char*> noms = {}) {
    enregistreSous("projet");
    const fs::path fixtures = fs::path(GELVA_FIXTURES) / "calc/quendra/assistant";
    for (const auto& e : fs::directory_iterator(fixtures)) {
      const std::string nom = e.path().filename().string();
      if (noms.size() == 0 || std::find(noms.begin(), noms.end(), nom) != noms.end()) fs::copy_file(e.path(), projet(nom));
    }
  }
  void ferme() {
    Session::instance().moduleWindows().unload(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void clic(QWidget* f, const char* bouton) {
    auto* b = f->findChild<QPushButton*>(bouton);
    QVERIFY2(b, bouton);
    b->click();
  }
  static void ligne(QTableWidget* grid, int row, const QStringList& cells) {
    GridAdapter a(grid);
    for (int k = 0; k < cells.size(); ++k) a.setTextMatrix(row, k + 1, cells[k]);
  }
  static QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }
  static void clicCellule(QTableWidget* grid, int row, int col, bool double_ = false) {
    const QModelIndex cell = grid->model()->index(row, col);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    if (double_) emit grid->cellDoubleClicked(row, col);
  }
  QStringList messages() const {
    QStringList t;
    for (const auto& m : dialogs_->messages) t << m.text;
    return t;
  }
  QString err(int n) const { return Session::instance().TabERR(n); }
  fs::path projet(const std::string& name) const { return folder_->root() / "Etudes 2026" / name; }
  void solveur(const char* standin) {
    const QString link = QString::fromStdString((folder_->program() / "quendra").string());
    QFile::remove(link);
    QVERIFY(QFile::link(QString(GELVA_STANDINS_DIR) + "/" + standin, link));
  }
  void enregistreSous(const std::string& name) {
    dialogs_->files.push_back(QString::fromStdString(projet(name).string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
  }

  // Two piles (the second pinned, family C) and one load case.
  void remplit(Form17* f) {
    f->Text1->setText("Pile de pont");
    f->Text2->setText("-1.5");
    ligne(f->Grid1, 1, {"0", "0", "12", "0", "0", "0"});
    ligne(f->Grid1, 2, {"3", "-1.25", "12", "10", "90", "1"});
    ligne(f->Grid2, 1, {"0.5", "10", "20", "30", "40", "50", "60", "1", "A"});
    ligne(f->Grid2, 2, {"0.5", "11", "21", "31", "41", "51", "61", "1", "C"});
    ligne(f->Grid3, 2, {"5", "-2", "0", "0", "150", "0"});
    ligne(f->Grid5, 1, {"100", "20", "0", "0", "2500", "0"});
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "Etudes 2026");
    dialogs_ = gelva::testing::freshSession(*folder_);
    // The automatic assistant has the HALIKO and JORAVEN windows read the piles: their templates too.
    gelva::testing::shipModuleFiles(*folder_, {"qndgrid1.txt", "qndgrid2.txt", "qndgrid3.txt", "qndgrid4.txt",
                                               "qndgrid5.txt", "hlkgrid1.txt", "hlkgrid2.txt", "hlkgrid3.txt",
                                               "hlkgrid4.txt", "hlkgrid5.txt", "jrvgrid1.txt"});
    Session::instance().Dossier_Langue = "Francais";
    main_ = gelva::testing::startedMainWindow();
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
    Form17* f = ouvre();
    QVERIFY(f);
    QCOMPARE(cell(f->Grid2, 0, 9), QString("Famille"));
    QCOMPARE(f->Text2->text(), QString("0"));
    remplit(f);
    clic(f, "Command23");
    QCOMPARE(messages().join("|"), QString());
    QCOMPARE(Session::instance().Code_Erreur_Saisie, 0);
    // Grid3's blank cells are completed with zeros, Grid4's too though its tab is hidden.
    QCOMPARE(cell(f->Grid3, 1, 4), QString("0"));
    QCOMPARE(cell(f->Grid4, 2, 6), QString("0"));
    const quendra::DonneesQuendra avant = donnees();
    QCOMPARE(avant.Nb_Pieux_Quendra, 2);
    QCOMPARE(avant.Pieux[2].Famille, 3);

    enregistreSous("pont");
    const QString chemin = QString::fromStdString(Session::instance().projet.Chemin_Projet);
    ferme();
    donnees() = quendra::DonneesQuendra{};
    QVERIFY(main_->findChild<ProjectCommands*>()->openProject(chemin, QFileInfo(chemin).absolutePath()));
    f = ouvre();
    QVERIFY(f);
    QCOMPARE(f->Text1->text(), QString("Pile de pont"));
    QCOMPARE(f->Text2->text(), QString("-1.5"));
    QCOMPARE(cell(f->Grid1, 2, 6), QString("1"));
    QCOMPARE(cell(f->Grid2, 2, 9), QString("C"));
    QCOMPARE(cell(f->Grid3, 2, 5), QString("150"));
    QCOMPARE(cell(f->Grid5, 1, 5), QString("2500"));
    // The project holds the same block as the golden two-pile file.
    const std::string bytes = ScratchProgramFolder::read(projet("pont.gvx"));
    QVERIFY(bytes.find("0.5 11 21 31 41 51 61 1  3 \r\n") != std::string::npos);
  }

  void gridErrorsSelectTheirTabAndKeepTheData() {
    Form17* f = ouvre();
    remplit(f);
    clic(f, "Command23");
    const quendra::DonneesQuendra avant = donnees();
    ligne(f->Grid1, 4, {"1", "1", "1", "1", "1", "0"});
    clic(f, "Command2");
    QCOMPARE(messages(), QStringList{err(40)});
    QCOMPARE(f->SSTab1->currentIndex(), 1);
    QCOMPARE(Session::instance().Code_Erreur_Saisie, 1);
    QCOMPARE(donnees().Nb_Pieux_Quendra, avant.Nb_Pieux_Quendra);
    QCOMPARE(donnees().Pieux[2].R, avant.Pieux[2].R);
  }

  // The reference level goes to the solver as typed, trimmed as a read gives it back: typed
  // with a French comma it is a number, a text that is no number is refused with nothing
  // stored, a blank one stands for none.
  void referenceLevelIsANumberOrBlank() {
    Form17* f = ouvre();
    remplit(f);
    clic(f, "Command23");
    const quendra::DonneesQuendra avant = donnees();
    f->Text2->clear();
    QTest::keyClicks(f->Text2, "cote 2,5");
    QCOMPARE(f->Text2->text(), QString(" 2.5"));
    dialogs_->messages.clear();
    clic(f, "Command23");
    QCOMPARE(messages(), QStringList{});
    QCOMPARE(donnees().Cote_Reference_Quendra, std::string("2.5"));

    f->Text2->setText("-1e");
    clic(f, "Command23");
    QCOMPARE(messages(), QStringList{err(179) + QString::fromUtf8("Cote de référence")});
    QCOMPARE(Session::instance().Code_Erreur_Saisie, int(quendra::kCoteInvalide));
    QCOMPARE(donnees().Cote_Reference_Quendra, std::string("2.5"));
    QCOMPARE(donnees().Nb_Pieux_Quendra, avant.Nb_Pieux_Quendra);

    f->Text2->setText("");
    dialogs_->messages.clear();
    clic(f, "Command23");
    QCOMPARE(messages(), QStringList{});
    QCOMPARE(donnees().Cote_Reference_Quendra, std::string());
  }

  // Two range checks failing: one box naming both.
  void rangeChecksShowOneBoxNamingEach() {
    Form17* f = ouvre();
    remplit(f);
    GridAdapter(f->Grid2).setTextMatrix(1, 1, "-0.1");
    GridAdapter(f->Grid1).setTextMatrix(2, 6, "2");
    clic(f, "Command23");
    QCOMPARE(messages(), (QStringList{err(45) + "1" + err(46) + "\n\n" + err(50) + "2" + err(51)}));
    QCOMPARE(Session::instance().Code_Erreur_Saisie, 9);
  }

  void familyAndConnectionByDoubleClick() {
    Form17* f = ouvre();
    remplit(f);
    f->SSTab1->setCurrentIndex(2);
    clicCellule(f->Grid2, 3, 9, true);
    Form32* f32 = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Form32" && w->isVisible()) f32 = qobject_cast<Form32*>(w);
    QVERIFY(f32);
    // A dialog of the main window, which the desktop keeps in front of it when the grid is
    // clicked again.
    QCOMPARE(f32->windowType(), Qt::Dialog);
    QCOMPARE(f32->parentWidget(), Session::instance().mainWindow.data());
    QCOMPARE(f->Famille_Max_Quendra, 3);
    QStringList liste;
    for (int k = 0; k < f32->Combo1->count(); ++k) liste << f32->Combo1->itemText(k);
    QCOMPARE(liste, (QStringList{"0", "A", "B", "C", "D"}));
    // A family typed that the list does not hold is refused, naming the cell; nothing written.
    const QString avant = cell(f->Grid2, 3, 9);
    dialogs_->messages.clear();
    f32->Combo1->setEditText("1");
    clic(f32, "Command1");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0], err(msg::kFamilleInvalide) + "3 : " + GridAdapter(f->Grid2).TextMatrix(0, 9).simplified());
    QCOMPARE(cell(f->Grid2, 3, 9), avant);
    QVERIFY(f32->isVisible());
    f32->Combo1->setCurrentIndex(2);
    clic(f32, "Command1");
    QCOMPARE(cell(f->Grid2, 3, 9), QString("B"));

    f->SSTab1->setCurrentIndex(1);
    clicCellule(f->Grid1, 1, 6, true);
    QWidget* f33 = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Form33" && w->isVisible()) f33 = w;
    QVERIFY(f33);
    QCOMPARE(f33->windowType(), Qt::Dialog);
    QCOMPARE(f33->parentWidget(), Session::instance().mainWindow.data());
    clic(f33, "Command2");
    QCOMPARE(cell(f->Grid1, 1, 6), QString("1"));
  }

  // The extended view's click fills the defaults of a pile whose R1 is blank; a row past the
  // last pile, reached with the mouse or with Tab, gets none, so Valider has nothing there to
  // refuse.
  void extendedViewClickFillsDefaultsAndCancelRestores() {
    Form17* f = ouvre();
    remplit(f);
    clic(f, "Command23");
    GridAdapter a(f->Grid2);
    for (int c : {2, 3, 4, 8}) a.setTextMatrix(2, c, "");
    f->SSTab1->setCurrentIndex(2);
    f->Option2->click();
    clicCellule(f->Grid2, 2, 1);
    QCOMPARE((QStringList{cell(f->Grid2, 2, 2), cell(f->Grid2, 2, 3), cell(f->Grid2, 2, 4), cell(f->Grid2, 2, 8)}),
             (QStringList{"0", "0", "0", "1"}));
    QCOMPARE(f->Label1->text(), QString("2"));
    QCOMPARE(f->pieuSelectionne(), 2);
    clicCellule(f->Grid2, 2, 8);
    for (int k = 0; k < 3; ++k) QTest::keyClick(f->Grid2, Qt::Key_Tab);  // past the last pile
    clicCellule(f->Grid2, 3, 1);
    QCOMPARE((QStringList{cell(f->Grid2, 3, 2), cell(f->Grid2, 3, 3), cell(f->Grid2, 3, 4), cell(f->Grid2, 3, 8)}),
             (QStringList{"", "", "", ""}));
    // No pile stands there: the frame names none, and the manual assistant has none to fill.
    QCOMPARE(f->Label1->text(), QString());
    QCOMPARE(f->pieuSelectionne(), 0);
    dialogs_->messages.clear();
    clic(f, "Command10");
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));
    f->Option1->click();
    clicCellule(f->Grid2, 4, 9);
    QCOMPARE(cell(f->Grid2, 4, 2), QString());
    GridAdapter(f->Grid1).setTextMatrix(1, 1, "99");
    a.setTextMatrix(1, 2, "");
    clic(f, "Command8");
    QCOMPARE(cell(f->Grid1, 1, 1), QString("0"));
    QCOMPARE(cell(f->Grid2, 1, 2), QString("10"));
  }

  // The extended view's click fills the defaults of a pile without R1: the first key typed
  // replaces the clicked cell's "0", as in any cell reached with a value. Typed so, the project
  // saved, opened again and saved keeps its bytes.
  void typedPropertiesSaveToTheirOwnBytes() {
    Form17* f = ouvre();
    remplit(f);
    GridAdapter a(f->Grid2);
    for (int c : {2, 3, 4, 8}) a.setTextMatrix(2, c, "");
    f->SSTab1->setCurrentIndex(2);
    f->Option2->click();
    clicCellule(f->Grid2, 2, 2);
    QCOMPARE(cell(f->Grid2, 2, 3), QString("0"));
    QTest::keyClicks(f->Grid2, "1000");
    QCOMPARE(cell(f->Grid2, 2, 2), QString("1000"));
    clicCellule(f->Grid2, 2, 8);
    QTest::keyClicks(f->Grid2, "2");
    QCOMPARE(cell(f->Grid2, 2, 8), QString("2"));
    clicCellule(f->Grid2, 1, 1);
    QTest::keyClicks(f->Grid2, "45000");
    QCOMPARE(cell(f->Grid2, 1, 1), QString("45000"));
    clic(f, "Command10");
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));

    enregistreSous("projet");
    const std::string first = ScratchProgramFolder::read(projet("projet.gvx"));
    QVERIFY(first.find("\r\n45000 10 20 30 40 50 60 1  1 \r\n") != std::string::npos);
    QVERIFY(first.find("\r\n0.5 1000 0 0 41 51 61 2  3 \r\n") != std::string::npos);
    auto* commandes = main_->findChild<ProjectCommands*>();
    QVERIFY(commandes->openProject(QString::fromStdString(projet("projet.gvx").string()),
                                   QString::fromStdString(projet("").string())));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(commandes->Enregistrer_Projet_Click());
    QCOMPARE(ScratchProgramFolder::read(projet("projet.gvx")), first);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("|")));
  }

  void advancedTabAndNavigation() {
    Form17* f = ouvre();
    QVERIFY(!f->SSTab1->isTabVisible(Form17::kOngletAvance));
    f->SSTab1->setCurrentIndex(3);
    clic(f, "Command15");
    QCOMPARE(f->SSTab1->currentIndex(), 5);
    clic(f, "Command22");
    QCOMPARE(f->SSTab1->currentIndex(), 3);
    f->Check1->click();
    QVERIFY(f->SSTab1->isTabVisible(Form17::kOngletAvance));
    clic(f, "Command15");
    QCOMPARE(f->SSTab1->currentIndex(), 4);
    f->SSTab1->setCurrentIndex(5);
    clic(f, "Command25");
    QCOMPARE(f->SSTab1->currentIndex(), 0);
    clic(f, "Command18");
    QCOMPARE(f->SSTab1->currentIndex(), 5);
  }

  // A value the checks refuse in the advanced grid while its tab is hidden: Valider says so once,
  // ticks the box that shows the tab, selects it and makes the faulty cell current.
  void faultInTheHiddenAdvancedGridShowsItsTab() {
    Form17* f = ouvre();
    remplit(f);
    ligne(f->Grid4, 2, {"1", "abc"});
    QVERIFY(!f->SSTab1->isTabVisible(Form17::kOngletAvance));
    clic(f, "Command23");
    QCOMPARE(int(dialogs_->messages.size()), 1);
    QCOMPARE(Session::instance().Code_Erreur_Saisie, int(Form17::kOngletAvance));
    QVERIFY(f->Check1->isChecked());
    QVERIFY(f->SSTab1->isTabVisible(Form17::kOngletAvance));
    QCOMPARE(f->SSTab1->currentIndex(), int(Form17::kOngletAvance));
    QCOMPARE(GridAdapter(f->Grid4).Row(), 2);
    QCOMPARE(GridAdapter(f->Grid4).Col(), 2);
  }

  // The user's close asks about what was typed, and its Oui validates.
  void closingAsksThenValidates() {
    Form17* f = ouvre();
    remplit(f);
    dialogs_->messages.clear();
    QVERIFY(closeAsTheUser(f));
    QCOMPARE(int(dialogs_->messages.size()), 1);
    QCOMPARE(donnees().Nb_Pieux_Quendra, 2);
    QCOMPARE(donnees().Nb_Cas_Charges_Quendra, 1);
  }

  void calculationThenResults() {
    solveur("standin_quendra");
    Form17* f = ouvre();
    remplit(f);
    clic(f, "Command26");
    QCOMPARE(messages(), QStringList{err(35)});
    QVERIFY(!f->Command27->isEnabled());
    enregistreSous("pont");
    dialogs_->messages.clear();
    clic(f, "Command26");
    QCOMPARE(messages().join("|"), QString());
    QVERIFY(fs::exists(projet("pont.qnr")));
    QVERIFY(fs::exists(projet("pont.Cli")));
    QVERIFY(f->Command27->isEnabled());
    clic(f, "Command27");
    auto* r = Session::instance().windowAs<results::Form10>("Form10");
    QVERIFY(r);
    QVERIFY(!r->SSTab1()->isTabVisible(0));
    QVERIFY(!r->SSTab1()->isTabVisible(2));
    QVERIFY(r->SSTab1()->isTabVisible(1));
    QVERIFY(r->ongletListing().listing().sections.size() >= 3);
    QVERIFY(messages().isEmpty());
    // No table titles the window: the study does.
    QCOMPARE(r->windowTitle(), QString("Pile de pont - ") + Session::instance().TabTXT(940));
    results::Form10::unload();

    // An edit disables the results until the next run.
    GridAdapter(f->Grid5).setTextMatrix(1, 1, "120");
    QVERIFY(!f->Command27->isEnabled());
  }

  // Piles cleared from a saved project, its load case left: "Calculer" says the module has no
  // pile, and nothing is written (neither the input nor the project) nor started.
  void noPileIsNotCalculated() {
    solveur("standin_quendra");
    Form17* f = ouvre();
    remplit(f);
    enregistreSous("pont");
    const std::string avant = ScratchProgramFolder::read(projet("pont.gvx"));
    GridAdapter(f->Grid1).select(1, 1, 2, 6);
    gestes::montrePage(f->Grid1);
    gestes::efface(f->Grid1);
    QCOMPARE(cell(f->Grid1, 2, 1), QString());
    dialogs_->messages.clear();
    QVERIFY(gestes::appuie(f->Command26));
    QCOMPARE(messages(), QStringList{err(msg::kHorsProjetSansPieu).arg("QUENDRA")});
    QCOMPARE(ScratchProgramFolder::read(projet("pont.gvx")), avant);
    QVERIFY(!fs::exists(projet("pont.qnr")));
    QVERIFY(!fs::exists(projet("pont.Cli")));
    QVERIFY(!f->Command27->isEnabled());
  }

  void failedRunOrMissingListing() {
    solveur("standin_fail");
    Form17* f = ouvre();
    remplit(f);
    enregistreSous("pont");
    dialogs_->messages.clear();
    clic(f, "Command26");
    QVERIFY(!f->Command27->isEnabled());
    QVERIFY(!fs::exists(projet("pont.Cli")));

    // Input errors: the grid message alone; nothing written.
    fs::remove(projet("pont.qnr"));
    dialogs_->messages.clear();
    ligne(f->Grid1, 4, {"1", "1", "1", "1", "1", "0"});
    clic(f, "Command26");
    QCOMPARE(messages(), QStringList{err(40)});
    QVERIFY(!fs::exists(projet("pont.qnr")));

    // No run left results: the button, were it pressed, says so and opens nothing.
    dialogs_->messages.clear();
    f->Command27->setEnabled(true);
    clic(f, "Command27");
    QCOMPARE(messages().size(), qsizetype(1));
    QVERIFY(!Session::instance().windowAs<results::Form10>("Form10"));
    // Opened on the files all the same, a listing that is not there: one box, the window opens.
    dialogs_->messages.clear();
    results::afficheResultats(5, f);
    QCOMPARE(messages().size(), qsizetype(1));
    QVERIFY(Session::instance().windowAs<results::Form10>("Form10"));
    results::Form10::unload();
  }

  void manualAssistantTransfersIntoTheSelectedRow() {
    projetAvecResultatsDesPieux({"projet_1.B03", "projet_5.D02"});
    Form17* f = ouvre();
    remplit(f);
    auto selectionne = [](QListWidget* l, const QString& name) {
      const auto items = l->findItems(name, Qt::MatchExactly);
      QVERIFY2(items.size() == 1, qPrintable(name));
      l->setCurrentItem(items[0]);
    };

    // No pile row chosen yet: said, and nothing written, not even in the heading row.
    Form35* a = f->Command29_Click();
    QCOMPARE(a->SSTab1->currentIndex(), 1);
    selectionne(a->File2, "projet_5.D02");
    a->File2_Click();
    QCOMPARE(a->joraven().R[4], std::string("4000"));
    const QString entete = cell(f->Grid2, 0, 8);
    clic(a, "Command1");
    QCOMPARE(messages(), QStringList{err(189)});
    QCOMPARE(cell(f->Grid2, 0, 8), entete);

    // "Axe XZ" with the swap: the YZ values into the XZ columns, the forces of the other sign.
    clicCellule(f->Grid2, 2, 9);
    a->Option1->click();
    a->Check1->click();
    QVERIFY(!a->marquage().xz && a->marquage().yz);
    clic(a, "Command1");
    QCOMPARE((QStringList{cell(f->Grid2, 2, 2), cell(f->Grid2, 2, 3), cell(f->Grid2, 2, 4), cell(f->Grid2, 2, 5)}),
             (QStringList{"4000", "5000", "6000", "41"}));
    QCOMPARE((QStringList{cell(f->Grid3, 2, 1), cell(f->Grid3, 2, 2), cell(f->Grid3, 2, 3)}),
             (QStringList{"7", "-800", "0"}));

    // "Quitter" transfers nothing.
    a = f->Command29_Click();
    selectionne(a->File1, "projet_1.B03");
    a->File1_Click();
    clic(a, "Command2");
    QCOMPARE(cell(f->Grid2, 2, 1), QString("0.5"));
  }

  // HALIKO files 1 and 2 and JORAVEN file 5 are family B; HALIKO 4 and JORAVEN 6 family A.
  void automaticAssistantFillsRowsByFamily() {
    projetAvecResultatsDesPieux();
    Form17* f = ouvre();
    ligne(f->Grid1, 1, {"0", "0", "12", "0", "0", "0"});
    ligne(f->Grid1, 2, {"3", "0", "12", "0", "0", "0"});
    ligne(f->Grid1, 3, {"6", "0", "12", "0", "0", "0"});
    GridAdapter g2(f->Grid2);
    g2.setTextMatrix(1, 9, "B");
    g2.setTextMatrix(2, 9, "0");
    g2.setTextMatrix(3, 9, "A");
    f->Command30_Click();
    QCOMPARE(messages().join("|"), QString());
    QCOMPARE(f->Mode_Assistant_Auto, 0);
    QCOMPARE(cell(f->Grid2, 1, 1), QString("0.45"));
    QCOMPARE(cell(f->Grid2, 1, 7), QString("6000"));
    QCOMPARE(cell(f->Grid3, 1, 5), QString("250.5"));
    QCOMPARE(cell(f->Grid2, 2, 1), QString());
    QCOMPARE(cell(f->Grid2, 3, 1), QString("0.9"));
    QCOMPARE(f->pieuSelectionne(), 3);
    // The project was saved before the transfers, without the values.
    auto lu = TextReader::open(projet("projet.gvx"), nullptr);
    QVERIFY(lu);
    bool vide = false;
    for (const auto& l : lu->lines()) vide = vide || l == "/ / / / / / / /  2 ";
    QVERIFY(vide);
  }

  // Piles whose family no result matches are named, once the assistant has run; where nothing
  // at all will be filled, nothing is filled and the project is not saved.
  void automaticAssistantNamesTheFamiliesNoResultMatches() {
    projetAvecResultatsDesPieux();
    // A HALIKO pile of family C whose calculation left no result.
    std::string pile = ScratchProgramFolder::read(projet("projet_1.hlo"));
    const std::string famille = " 12  0.6  1  2 ";
    QVERIFY(pile.find(famille) != std::string::npos);
    pile.replace(pile.find(famille), famille.size(), " 12  0.6  1  3 ");
    ScratchProgramFolder::writeAt(projet("projet_7.hlo"), pile);
    struct Case {
      const char* name;
      QStringList families;  // of piles 1 and 2
      QString said;          // the message, empty for none
      bool filled;           // pile 1 filled and the project saved
    } const cases[] = {
        {"no pile file of either family", {"D", "E"}, err(msg::kFamillesSansResultat) + "D, E", false},
        {"a pile file without its result", {"C", "0"}, err(msg::kFamillesSansResultat) + "C", false},
        {"no family", {"0", "0"}, err(msg::kAucuneFamille), false},
        {"one family of two", {"B", "D"}, err(msg::kFamillesSansResultat) + "D", true},
    };
    Form17* f = ouvre();
    ligne(f->Grid1, 1, {"0", "0", "12", "0", "0", "0"});
    ligne(f->Grid1, 2, {"3", "0", "12", "0", "0", "0"});
    for (const Case& c : cases) {
      GridAdapter g2(f->Grid2);
      for (int r = 1; r <= 2; ++r) {
        for (int col = 1; col <= 8; ++col) g2.setTextMatrix(r, col, "");
        g2.setTextMatrix(r, 9, c.families[r - 1]);
      }
      const std::string saved = ScratchProgramFolder::read(projet("projet.gvx"));
      dialogs_->messages.clear();
      f->Command30_Click();
      QCOMPARE(messages(), QStringList{c.said});
      QCOMPARE(dialogs_->messages[0].icon, MsgIcon::Exclamation);
      QCOMPARE(f->Mode_Assistant_Auto, 0);
      QVERIFY(!Session::instance().isLoaded("Form58"));
      QVERIFY2((cell(f->Grid2, 1, 1) == "0.45") == c.filled, c.name);
      QVERIFY2(cell(f->Grid2, 2, 8).isEmpty(), c.name);
      QVERIFY2((ScratchProgramFolder::read(projet("projet.gvx")) != saved) == c.filled, c.name);
    }
  }

  // A HALIKO pile typed and not stored when the automatic assistant starts: it is asked about
  // before anything is stored. Oui stores it, saves and fills; Non and Annuler change nothing,
  // in the windows, the data or on disk. A window the assistant does not read (WINDAXEL) is
  // neither named nor stored: it keeps what it shows.
  void automaticAssistantAsksBeforeStoringThePileWindows_data() {
    QTest::addColumn<int>("reponse");
    QTest::newRow("Oui") << int(MsgAnswer::Yes);
    QTest::newRow("Non") << int(MsgAnswer::No);
    QTest::newRow("Annuler") << int(MsgAnswer::Cancel);
  }
  void automaticAssistantAsksBeforeStoringThePileWindows() {
    QFETCH(int, reponse);
    projetAvecResultatsDesPieux();
    Form17* f = ouvre();
    ligne(f->Grid1, 1, {"0", "0", "12", "0", "0", "0"});
    ligne(f->Grid1, 2, {"3", "0", "12", "0", "0", "0"});
    GridAdapter g2(f->Grid2);
    g2.setTextMatrix(1, 9, "B");
    g2.setTextMatrix(2, 9, "A");
    Session& s = Session::instance();
    s.moduleWindows().affiche(3);
    ModuleWindow* haliko = s.moduleWindows().window(3);
    QVERIFY(haliko);
    QTest::keyClicks(haliko->findChild<QLineEdit*>("Text1"), "Pieu repris");
    QVERIFY(haliko->pending());
    s.moduleWindows().affiche(8);
    ModuleWindow* windaxel = s.moduleWindows().window(8);
    QVERIFY(windaxel);
    QTest::keyClicks(windaxel->findChild<QLineEdit*>("Text1"), "0.8");
    QVERIFY(windaxel->pending());
    const auto octets = [&s](ModuleId id) { return projectBytes(s.projet.section(id), s.projet.Base, s.projet.Unites_Projet); };
    const std::string halikoAvant = octets(ModuleId::Haliko), quendraAvant = octets(ModuleId::Quendra);
    const std::string fichier = ScratchProgramFolder::read(projet("projet.gvx")),
                      pile = ScratchProgramFolder::read(projet("projet_1.hlo"));
    dialogs_->messages.clear();
    dialogs_->answers.push_back(MsgAnswer(reponse));
    // Stored, the layerless HALIKO pile goes to its side file, which this fixture holds in part
    // only: the save asks before it replaces it.
    if (MsgAnswer(reponse) == MsgAnswer::Yes) dialogs_->answers.push_back(MsgAnswer::Yes);
    QTest::mouseClick(f->Command30, Qt::LeftButton);

    QVERIFY(!dialogs_->messages.empty());
    QCOMPARE(dialogs_->messages[0].text, err(msg::kNonValideesSinonRien).arg("HALIKO"));
    QCOMPARE(f->Mode_Assistant_Auto, 0);
    QVERIFY(!s.isLoaded("Form58"));
    QVERIFY(windaxel->pending());
    if (MsgAnswer(reponse) == MsgAnswer::Yes) {
      QCOMPARE(messages().size(), 2);
      QVERIFY(messages()[1].contains(err(msg::kPieuIlliseRemplace)));
      QVERIFY(dialogs_->answers.empty());
      QVERIFY(!haliko->pending());
      QVERIFY(octets(ModuleId::Haliko) != halikoAvant);
      QCOMPARE(cell(f->Grid2, 1, 1), QString("0.45"));
      QCOMPARE(cell(f->Grid2, 2, 1), QString("0.9"));
      QVERIFY(ScratchProgramFolder::read(projet("projet.gvx")) != fichier);
    } else {
      QCOMPARE(dialogs_->messages.size(), size_t(1));
      QVERIFY(haliko->pending());
      QCOMPARE(octets(ModuleId::Haliko), halikoAvant);
      QCOMPARE(octets(ModuleId::Quendra), quendraAvant);
      QCOMPARE(cell(f->Grid2, 1, 1), QString());
      QCOMPARE(cell(f->Grid2, 2, 1), QString());
      QCOMPARE(cell(f->Grid2, 2, 9), QString("A"));
      QCOMPARE(ScratchProgramFolder::read(projet("projet.gvx")), fichier);
      QCOMPARE(ScratchProgramFolder::read(projet("projet_1.hlo")), pile);
    }
  }

  // A window its Valider refuses says its fault once: the assistant then saves and fills nothing.
  void automaticAssistantStopsOnARefusal() {
    projetAvecResultatsDesPieux();
    Form17* f = ouvre();
    ligne(f->Grid1, 1, {"0", "0", "12", "0", "0", "0"});
    ligne(f->Grid1, 2, {"3", "0", "12", "0", "0", "0"});
    GridAdapter g2(f->Grid2);
    g2.setTextMatrix(1, 9, "B");
    g2.setTextMatrix(2, 9, "BB");  // no family
    const std::string saved = ScratchProgramFolder::read(projet("projet.gvx"));
    dialogs_->messages.clear();
    f->Command30_Click();
    QCOMPARE(dialogs_->messages.size(), size_t(1));
    QVERIFY2(dialogs_->messages[0].text.startsWith(err(msg::kFamilleInvalide)), qPrintable(dialogs_->messages[0].text));
    QCOMPARE(cell(f->Grid2, 1, 1), QString());
    QCOMPARE(ScratchProgramFolder::read(projet("projet.gvx")), saved);
    QCOMPARE(f->Mode_Assistant_Auto, 0);
    QVERIFY(!Session::instance().isLoaded("Form58"));
  }
};

QTEST_MAIN(Form17Test)
#include "form17_uitest.moc"
