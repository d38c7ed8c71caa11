/*
 * Drives the beam input window, Form21, through its widgets the way a user would, then compares
 * the screen, the session's data, the recorded messages and the saved project file. Each test slot
 * runs between init, which builds a scratch folder, a fresh session and a main window, and
 * cleanup, which takes them down. Helpers open the window and write its grids; remplit enters one
 * valid beam, from which the tests on validation, saving and closing depart. Validation moves the
 * screen's content into the session's section, which donnees reads, while scripted dialogs supply
 * the answers and keep the message texts.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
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
#include "calc/sartovine/section_sartovine.h"
#include "calc/sartovine/ui/form21.h"
#include "widgets/ui/grid_adapter.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form39.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::sartovine;
using gelva::testing::closeAsTheUser;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

// Answers the coherence question with one choice and records the rows asked about.
class ChoixScripte final : public CoherenceQuestion {
 public:
  // Keeps a reference to the caller's vector, not a copy, so the vector must still exist whenever
  // choose is called.
  ChoixScripte(int choix, std::vector<int>& lignes) : choix_(choix), lignes_(lignes) {}
  // Adds one entry per question, so the length of the list is the number of times the user would
  // have been asked.
  int choose(QWidget*, int, int row, int) override {
    lignes_.push_back(row);
    return choix_;
  }

 private:
  int choix_;
  std::vector<int>& lignes_;
};

}  // namespace

// Holds what one test needs. The Qt macros return only from the function they stand in: a failed
// check inside a helper such as clic or va marks the test as failed, but the calling slot goes on
// to its next line.
class Form21Test : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  // Set by init from freshSession and not deleted here. Its messages pile up until a test clears
  // them, so a test that counts them clears them first.
  ScriptedDialogs* dialogs_ = nullptr;
  // Owned by this class through a plain pointer: created in init, deleted in cleanup.
  MDIForm1* main_ = nullptr;

  // Returns a reference into the live project. A variable bound to it by reference follows later
  // validations; a test that needs the earlier state must copy it, as the ones named avant do.
  DonneesSartovine& donnees() {
    return Session::instance().projet.sectionAs<SectionSartovine>(ModuleId::Sartovine)->donnees();
  }
  // Opens window 6 through the session's window list, the same number ferme unloads. The callers
  // check the result before using it, since loaded may give null.
  Form21* ouvre() {
    Session::instance().moduleWindows().affiche(6);
    return Form21::loaded();
  }
  void ferme() {
    Session::instance().moduleWindows().unload(6);
    // Objects released with deleteLater go only when such events are delivered, which a test that
    // never returns to the event loop must force. Without it the old window could outlive the
    // unload.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Finds the button by object name, so renaming a widget breaks these tests at run time and not
  // at compile time. A click on a disabled button does nothing, as Qt defines it.
  void clic(Form21* f, const char* bouton) {
    auto* b = f->findChild<QPushButton*>(bouton);
    QVERIFY2(b, bouton);
    b->click();
  }
  // Writes from column 1 on, column 0 being left for the row headings. Cells beyond the list keep
  // their content, while an empty string in the list blanks its cell: {"4", "", "7"} leaves a gap
  // in column 2.
  static void ligne(QTableWidget* grid, int row, const QStringList& cells) {
    GridAdapter a(grid);
    for (int k = 0; k < cells.size(); ++k) a.setTextMatrix(row, k + 1, cells[k]);
  }
  // The same for a column, from row 1 down, row 0 holding the column headings.
  static void colonne(QTableWidget* grid, int col, const QStringList& cells) {
    GridAdapter a(grid);
    for (int k = 0; k < cells.size(); ++k) a.setTextMatrix(k + 1, col, cells[k]);
  }
  static QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }
  // A cell never written may have no item, and visualItemRect needs one, hence the empty item. The
  // scroll comes before the click because a rectangle outside the viewport would send the click to
  // nothing.
  void clicCellule(QTableWidget* grid, int row, int col) {
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) {
      item = new QTableWidgetItem;
      grid->setItem(row, col, item);
    }
    grid->scrollToItem(item);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
  }
  // From tab `depuis`, the button leads to tab `vers`.
  void va(Form21* f, int depuis, const char* bouton, int vers) {
    f->SSTab1->setCurrentIndex(depuis);
    clic(f, bouton);
    QCOMPARE(f->SSTab1->currentIndex(), vers);
  }
  QStringList messages() const {
    QStringList t;
    for (const auto& m : dialogs_->messages) t << m.text;
    return t;
  }
  // Expected texts are read from the session's table and not spelled out, so they follow the
  // language chosen in init.
  QString err(int n) const { return Session::instance().TabERR(n); }

  // A beam of two segments on two layers, with a loaded surface, a nodal load, a trapezoidal
  // load and two detached nodes.
  void remplit(Form21* f) {
    f->Text1->setText("Longrine");
    f->Text7->setText("2");
    f->Option2->click();
    ligne(f->Grid1, 1, {"Limon", "-2", "20000", "0.3"});
    ligne(f->Grid1, 2, {"Argile", "-12", "8000", "0.4"});
    ligne(f->Grid3, 1, {"20", "0", "0", "4", "4", "0", "50"});
    for (QLineEdit* t : {f->Text2, f->Text3, f->Text4, f->Text5}) t->setText("0");
    f->Text6->setText("1.2");
    // In Grid2 a column is a segment: length, inertia, number of elements. With 3 and 2 elements
    // the beam has 5 elements and so 6 nodes, the limits loadsBeyondTheBeamAreRefusedByRow relies
    // on.
    colonne(f->Grid2, 1, {"6", "0.01", "3"});
    colonne(f->Grid2, 2, {"4", "0.002", "2"});
    ligne(f->Grid4, 1, {"2", "100", "0", "0", "0"});
    // A click toggles the box, so remplit expects a window where it is still unticked; run twice
    // on the same window it would hide the detached nodes' tab again.
    f->Check1->click();
    ligne(f->Grid6, 1, {"4", "5"});
    ligne(f->Grid5, 1, {"1", "10", "20"});
  }

 private slots:
  // QtTest runs this before each test slot. The folder comes first because the session and the
  // shipped grid files are placed in it, and the language is set before the main window is
  // created.
  void init() {
    folder_ = std::make_unique<ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "projets");
    dialogs_ = gelva::testing::freshSession(*folder_);
    Session& s = Session::instance();
    s.Dossier_Langue = "Francais";
    gelva::testing::shipModuleFiles(*folder_, {"szogrid1.txt", "szogrid2.txt", "szogrid3.txt", "szogrid4.txt",
                                               "szogrid5.txt", "szogrid6.txt"});
    s.arguments = QStringList{"absent.gvx"};
    main_ = createMainWindow();
    // Replaced before MDIForm_Load, so that a startup call to this hook opens nothing.
    main_->startWithProject = [](const QString&) {};
    main_->show();
    main_->MDIForm_Load(1280);
    main_->showNormal();
    main_->resize(1100, 750);
  }

  void cleanup() {
    // Runs after each slot, failed ones included. It undoes init backwards: the input window, then
    // the main window while the session still exists, then the session, and the folder last.
    ferme();
    delete main_;
    Session::reset();
    folder_.reset();
  }

  // A full round trip: type, validate, save, wipe the data in memory, reopen the file and compare
  // with the copy taken before the save.
  void filledWindowValidatesSavesAndReopens() {
    Form21* f = ouvre();
    QVERIFY(f);
    QCOMPARE(cell(f->Grid1, 0, 1), QString("Nom de la couche"));
    QCOMPARE(cell(f->Grid2, 3, 0), QString::fromUtf8("Nombre d'éléments"));
    // The column headings of Grid2 run as far as 50, and Grid4 shows no number on row 51.
    QCOMPARE(cell(f->Grid2, 0, 50), QString("50"));
    QCOMPARE(cell(f->Grid4, 51, 0), QString());
    QVERIFY(!f->SSTab1->isTabVisible(Form21::kOngletNoeuds));
    remplit(f);
    QVERIFY(f->SSTab1->isTabVisible(Form21::kOngletNoeuds));
    clic(f, "Command41");
    // Joining the texts makes a failure print the unexpected messages instead of a mere count.
    QCOMPARE(messages().join("|"), QString());
    QCOMPARE(Session::instance().Code_Erreur_Saisie, 0);
    const DonneesSartovine& d = donnees();
    QCOMPARE(d.Nb_Couches_Sartovine, 2);
    QCOMPARE(d.Nb_Lignes_Grille2_Sartovine, 2);
    QCOMPARE(d.Donnee_Generale_Sartovine, 5);
    // The data are indexed by segment first, then by quantity, the reverse of the screen, where
    // segment 2 is column 2 and the inertia is row 2.
    QCOMPARE(d.Grille_A_Sartovine[2][kInertie], std::string("0.002"));
    QCOMPARE(d.Nb_Noeuds_Decolles_Sartovine, 2);
    QCOMPARE(d.Type_Impression_Sartovine, 1);
    QVERIFY(!f->Command31->isEnabled());
    // A copy, because d refers to the live data that are wiped below.
    const DonneesSartovine avant = d;

    // The file name is queued before the save asks for it. The path actually used is then read
    // back from the project, not assumed from this name.
    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "projets" / "poutre").string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    const QString chemin = QString::fromStdString(Session::instance().projet.Chemin_Projet);
    const std::string projet = ScratchProgramFolder::read(chemin.toStdString());
    // The spaces and the CRLF line ends are part of the expected text; a change in number
    // formatting fails here even if the file could still be read.
    QVERIFY(projet.find("DONNEES SARTOVINE\r\n1\r\nLongrine\r\n 2   1 \r\n 2 \r\n") != std::string::npos);
    // The window is closed before the data are wiped, so that what shows after reopening can come
    // only from the file.
    ferme();
    donnees() = DonneesSartovine{};
    QVERIFY(main_->findChild<ProjectCommands*>()->openProject(chemin, QFileInfo(chemin).absolutePath()));

    f = ouvre();
    QVERIFY(f);
    QCOMPARE(f->Text1->text(), QString("Longrine"));
    QCOMPARE(f->Text6->text(), QString("1.2"));
    QCOMPARE(f->Text7->text(), QString("2"));
    QVERIFY(f->Option2->isChecked());
    QVERIFY(f->Check1->isChecked());
    QVERIFY(f->SSTab1->isTabVisible(Form21::kOngletNoeuds));
    // The typed name "Argile" does not return: the reopened row shows kCoucheIndependante instead,
    // while its numbers, such as 8000, are kept.
    QCOMPARE(cell(f->Grid1, 2, 1), QString::fromStdString(std::string(soildb::kCoucheIndependante)));
    QCOMPARE(cell(f->Grid1, 2, 3), QString("8000"));
    QCOMPARE(cell(f->Grid2, 3, 2), QString("2"));
    QCOMPARE(cell(f->Grid3, 1, 7), QString("50"));
    QCOMPARE(cell(f->Grid6, 1, 2), QString("5"));
    QCOMPARE(cell(f->Grid5, 1, 3), QString("20"));
    const DonneesSartovine& relu = donnees();
    QCOMPARE(relu.Couches[2].col, avant.Couches[2].col);
    QCOMPARE(relu.Grille_B_Sartovine[1], avant.Grille_B_Sartovine[1]);
    QCOMPARE(relu.Grille_C_Sartovine[1], avant.Grille_C_Sartovine[1]);
    QCOMPARE(relu.Noeuds_Decolles_Sartovine[2], std::string("5"));
  }

  // The detached nodes' tab follows the box; unticking it keeps the nodes until the next
  // validation, so "Annuler" brings them back.
  void detachedNodesFollowTheBoxAndTheValidation() {
    Form21* f = ouvre();
    QVERIFY(f);
    remplit(f);
    clic(f, "Command17");
    QCOMPARE(donnees().Nb_Noeuds_Decolles_Sartovine, 2);

    // One move between tabs: the starting tab, the button pressed and the tab expected.
    struct Pas {
      int depuis;
      const char* bouton;
      int vers;
    };
    f->Check1->click();
    QVERIFY(!f->SSTab1->isTabVisible(Form21::kOngletNoeuds));
    QCOMPARE(donnees().Nb_Noeuds_Decolles_Sartovine, 2);
    // With tab 5 hidden the buttons skip it both ways: Command19 goes from 4 to 6 and Command40
    // from 6 to 4. Once the tab is back, below, both stop at 5.
    for (const Pas& p : {Pas{4, "Command19", 6}, Pas{6, "Command40", 4}, Pas{6, "Command39", 0}, Pas{0, "Command11", 6},
                         Pas{2, "Command7", 3}})
      va(f, p.depuis, p.bouton, p.vers);

    clic(f, "Command20");  // Annuler
    QVERIFY(f->Check1->isChecked());
    QVERIFY(f->SSTab1->isTabVisible(Form21::kOngletNoeuds));
    QCOMPARE(cell(f->Grid6, 1, 2), QString("5"));
    for (const Pas& p : {Pas{4, "Command19", 5}, Pas{6, "Command40", 5}, Pas{5, "Command22", 4}})
      va(f, p.depuis, p.bouton, p.vers);

    // Unticked and validated: the nodes leave the data, the grid keeps them on screen.
    f->Check1->click();
    clic(f, "Command17");
    QCOMPARE(donnees().Nb_Noeuds_Decolles_Sartovine, 0);
    QCOMPARE(cell(f->Grid6, 1, 1), QString("4"));
  }

  // Each case spoils validated data, validates from tab 0 and expects a single message, a jump to
  // the faulty grid's tab and nothing stored.
  void gridFaultsShowTheirGridAndKeepTheData() {
    Form21* f = ouvre();
    QVERIFY(f);
    remplit(f);
    clic(f, "Command41");
    const std::string titre = donnees().Titre_Sartovine;

    struct Cas {
      const char* what;
      std::function<void(Form21*)> change;
      QString message;
      int onglet;
      // A pointer to member, so that the table names a grid without a window; f->*c.grille gives
      // the real widget.
      QTableWidget* Form21::*grille;
    };
    // The first case has two faults, row 2 of the surfaces and column 3 of the segments left
    // blank, yet only the surfaces are reported: checking stops at the first faulty grid. In the
    // second, the "2" after err(179) is the segment's column, followed by its row heading.
    const QList<Cas> cas = {
        {"a gap in the surfaces and the segments", [](Form21* f) { ligne(f->Grid3, 3, {"1", "1", "1", "1", "1", "0", "1"}); colonne(f->Grid2, 4, {"1", "1", "1"}); },
         err(88), 2, &Form21::Grid3},
        // Letters are said to be no number, naming the cell.
        {"a segment's length not a number", [](Form21* f) { colonne(f->Grid2, 2, {"4m", "0.002", "2"}); },
         err(179) + "2 : Longueur (m)", 3, &Form21::Grid2},
        {"a gap in the detached nodes", [](Form21* f) { ligne(f->Grid6, 1, {"4", "", "7"}); }, err(91), 5,
         &Form21::Grid6},
    };
    for (const Cas& c : cas) {
      clic(f, "Command38");  // Annuler: the validated data again
      c.change(f);
      // A valid change made along with the fault: had a refused validation stored even the title,
      // it would read "Autre" at the end of the case.
      f->Text1->setText("Autre");
      dialogs_->messages.clear();
      // Starting from another tab than the faulty one proves that the validation itself changes
      // it.
      f->SSTab1->setCurrentIndex(0);
      clic(f, "Command12");
      QVERIFY2(messages() == QStringList{c.message}, qPrintable(QString(c.what) + ": " + messages().join("|")));
      QCOMPARE(f->SSTab1->currentIndex(), c.onglet);
      QVERIFY(f->SSTab1->currentWidget()->isAncestorOf(f->*c.grille));
      QCOMPARE(donnees().Titre_Sartovine, titre);
    }
  }

  // A load or a detached node typed on a node or an element the beam does not have (its 5
  // elements are 1 to 5, its nodes 1 to 6) is refused by the Valider of its tab, naming the
  // beam's element count, the grid and the record, the cell made current: nothing is stored,
  // and the save, asked whether to validate first, writes nothing. The last node and the last
  // element are taken and saved.
  void loadsBeyondTheBeamAreRefusedByRow() {
    Form21* f = ouvre();
    QVERIFY(f);
    remplit(f);
    clic(f, "Command41");
    QVERIFY(messages().isEmpty());
    // This first save gives the project its path, to which the later saves write without asking
    // for a name.
    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "projets" / "poutre").string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    const std::string chemin = Session::instance().projet.Chemin_Projet;
    Session& s = Session::instance();

    struct Cas {
      const char* what;
      QTableWidget* Form21::*grille;
      int ligne, colonne;
      const char* tape;
      const char* valider;  // the tab's button
      int onglet;
      int cadre;         // the caption of the grid's frame
      int enregistrement;  // 229 a row, 230 a column
      const char* ecrit;   // taken: the line the project file then holds
    };
    const int enLigne = msg::kHorsCompteLigne, enColonne = msg::kHorsCompteColonne;
    // The cases sit on both sides of each limit: with 5 elements, node 6 and element 5 are
    // accepted, node 7 and element 6 refused. Detached nodes lie along one row, so their record is
    // counted by column, while loads are counted by row.
    const Cas cas[] = {
        {"a nodal load on node 7", &Form21::Grid4, 1, 1, "7", "Command17", 4, 428, enLigne, nullptr},
        {"a nodal load on node 0", &Form21::Grid4, 1, 1, "0", "Command17", 4, 428, enLigne, nullptr},
        {"a nodal load on node -1", &Form21::Grid4, 1, 1, "-1", "Command17", 4, 428, enLigne, nullptr},
        {"a nodal load on node 2,5", &Form21::Grid4, 1, 1, "2,5", "Command17", 4, 428, enLigne, nullptr},
        {"a second nodal load on node 9", &Form21::Grid4, 2, 1, "9", "Command17", 4, 428, enLigne, nullptr},
        {"a nodal load on the last node", &Form21::Grid4, 1, 1, "6", "Command17", 4, 428, enLigne, "6 100 0 0 0\r\n"},
        {"a trapezoidal load on element 6", &Form21::Grid5, 1, 1, "6", "Command41", 6, 433, enLigne, nullptr},
        {"a trapezoidal load on element 0", &Form21::Grid5, 1, 1, "0", "Command41", 6, 433, enLigne, nullptr},
        {"a trapezoidal load on the last element", &Form21::Grid5, 1, 1, "5", "Command41", 6, 433, enLigne,
         "5 10 20\r\n"},
        {"a detached node 7", &Form21::Grid6, 1, 2, "7", "Command21", 5, 430, enColonne, nullptr},
        {"a detached node on the last node", &Form21::Grid6, 1, 2, "6", "Command21", 5, 430, enColonne, "\r\n6\r\n"},
    };
    for (const Cas& c : cas) {
      clic(f, "Command38");  // Annuler: the validated data again
      QTableWidget* grille = f->*c.grille;
      f->SSTab1->setCurrentIndex(c.onglet);
      // Row 2 is empty in the valid beam. Filling it with a good load first leaves the node
      // number, retyped below, as its only fault.
      if (c.ligne == 2) ligne(grille, 2, {"1", "50", "0", "0", "0"});
      clicCellule(grille, c.ligne, c.colonne);
      // Empties the cell so that the keys typed next make up its whole content.
      QTest::keyClick(grille, Qt::Key_Delete);
      QTest::keyClicks(grille, c.tape);
      // A typed decimal comma appears as a point: "2,5" reads back as "2.5".
      QCOMPARE(cell(grille, c.ligne, c.colonne), QString(c.tape).replace(',', '.'));
      // Taken anew for each case, since an accepted one changes both the data and the file that
      // the following cases start from.
      const DonneesSartovine avant = donnees();
      const std::string fichier = ScratchProgramFolder::read(chemin);
      dialogs_->messages.clear();
      QTest::mouseClick(f->findChild<QPushButton*>(c.valider), Qt::LeftButton);
      if (c.ecrit) {
        QVERIFY2(messages().isEmpty(), qPrintable(QString(c.what) + ": " + messages().join("|")));
        QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
        QVERIFY2(ScratchProgramFolder::read(chemin).find(c.ecrit) != std::string::npos, c.what);
        continue;
      }
      // For the detached node 7 this gives the beam message with "5", a new line, "SARTOVINE, ",
      // the caption 430, then the column text with "2", the cell's column. A nodal load in row 1
      // ends with "1" instead.
      const QString attendu = err(msg::kHorsPoutre) + "5\n" + "SARTOVINE, " + s.TabTXT(c.cadre).trimmed() +
                              err(c.enregistrement) + QString::number(c.enregistrement == enLigne ? c.ligne : c.colonne);
      QVERIFY2(messages() == QStringList{attendu}, qPrintable(QString(c.what) + ": " + messages().join("|")));
      QCOMPARE(f->SSTab1->currentIndex(), c.onglet);
      QCOMPARE(grille->currentRow(), c.ligne);
      QCOMPARE(grille->currentColumn(), c.colonne);
      QVERIFY2(donnees().Grille_C_Sartovine == avant.Grille_C_Sartovine &&
                   donnees().Grille_D_Sartovine == avant.Grille_D_Sartovine &&
                   donnees().Noeuds_Decolles_Sartovine == avant.Noeuds_Decolles_Sartovine &&
                   donnees().Nb_Lignes_Grille4_Sartovine == avant.Nb_Lignes_Grille4_Sartovine,
               c.what);
      // The save asks to validate first: Oui is refused again, and nothing is written.
      dialogs_->messages.clear();
      dialogs_->answers = {MsgAnswer::Yes};
      main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Click();
      // Looks for the refusal among the messages instead of comparing the whole list, because the
      // save's own question can be there too.
      QVERIFY2(messages().contains(attendu), qPrintable(QString(c.what) + ": " + messages().join("|")));
      QVERIFY2(ScratchProgramFolder::read(chemin) == fichier, c.what);
    }
  }

  // Validates twice with the same faults in place. The first time Thêta is also unreadable and
  // hides the others; once it is a number, the range checks report theirs together.
  void rangeChecksAndFieldsAreRefusedByName() {
    Form21* f = ouvre();
    QVERIFY(f);
    remplit(f);
    f->Text4->clear();
    ligne(f->Grid1, 2, {"Argile", "-12", "8000", "0.5"});
    f->Text7->clear();
    QTest::keyClicks(f->Text7, "2,5");  // a decimal comma typed is the point
    // A field that is not a number is refused alone, before anything is stored.
    const std::string theta = donnees().Theta_Sartovine;
    f->Text5->setText("x");
    dialogs_->messages.clear();
    QVERIFY(f->Valider() != 0);
    QCOMPARE(messages().size(), 1);
    QVERIFY2(messages()[0].startsWith(err(179)) && messages()[0].contains(QString::fromUtf8("Thêta")),
             qPrintable(messages().join("|")));
    QCOMPARE(donnees().Theta_Sartovine, theta);
    // The range checks run on data that passed; what they refuse is not stored, and the window
    // still shows it.
    const DonneesSartovine avant = donnees();
    f->Text5->setText("0");
    dialogs_->messages.clear();
    QVERIFY(f->Valider() != 0);
    // One box names both faults.
    QCOMPARE(messages().size(), 1);
    // A blank line separates the faults inside the box. Nu is refused at 0.5 itself, the bound
    // being excluded, and the message names layer 2, the row changed above.
    const QStringList m = messages()[0].split("\n\n");
    QVERIFY(m.contains(err(msg::kAxeIncomplet) + "ZP"));
    QVERIFY(m.contains(QString::fromUtf8("La valeur nu de la couche 2 doit être strictement comprise entre 0 et 0,5.")));
    QCOMPARE(donnees().Theta_Sartovine, avant.Theta_Sartovine);
    QCOMPARE(donnees().Nb_Subdivisions_Sartovine, avant.Nb_Subdivisions_Sartovine);
    QCOMPARE(donnees().Nb_Couches_Sartovine, avant.Nb_Couches_Sartovine);
    QCOMPARE(f->Text5->text(), QString("0"));
    // After a refusal the input still counts as not validated.
    QVERIFY(f->pending());
  }

  void layersComeFromTheChooserAndAreCheckedAgainstTheDatabase() {
    // The database is filled from index 1, and its "Limon" differs on purpose from the one remplit
    // types: 25000 and 0.33 against 20000 and 0.3.
    soildb::BaseSols& base = Session::instance().projet.Base;
    base.Nb_Sols = 1;
    base.Noms_Sols[1] = "Limon";
    base.Caract_Sols[soildb::kYoungModulus][1] = "25000";
    base.Caract_Sols[soildb::kPoissonRatio][1] = "0.33";
    std::vector<int> lignes;
    // The session takes over the question object, while lignes stays here to be read. It is
    // installed before the validation that triggers it.
    Session::instance().soilDatabase().setCoherenceQuestion(std::make_unique<ChoixScripte>(2, lignes));
    Form21* f = ouvre();
    QVERIFY(f);
    remplit(f);
    f->SSTab1->setCurrentIndex(1);

    // Column 1 takes no typing, but Delete empties it; a double-click there opens the chooser.
    clicCellule(f->Grid1, 2, 1);
    QTest::keyClick(f->Grid1, Qt::Key_A);
    QCOMPARE(cell(f->Grid1, 2, 1), QString("Argile"));
    QTest::keyClick(f->Grid1, Qt::Key_Delete);
    QCOMPARE(cell(f->Grid1, 2, 1), QString());
    // The signal is emitted directly, without a mouse. Column 3 must not open the chooser, so only
    // the next one, on column 1, may.
    emit f->Grid1->cellDoubleClicked(2, 3);
    QVERIFY(!Form39::loaded());
    emit f->Grid1->cellDoubleClicked(2, 1);
    QVERIFY(Form39::loaded());
    Form39::loaded()->Combo1->setCurrentIndex(1);
    Form39::loaded()->Command1_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(cell(f->Grid1, 2, 1), QString("Limon"));
    QCOMPARE(cell(f->Grid1, 2, 3), QString("25000"));
    QCOMPARE(cell(f->Grid1, 2, 4), QString("0.33"));

    // Row 1 names the same layer with other values: one question, answered from the database.
    clic(f, "Command1");
    // Row 2 raises no question because the chooser has just given it the database's own values.
    QCOMPARE(lignes, std::vector<int>{1});
    // Choice 2 replaces the typed 20000 with 25000, and both rows end up linked to soil 1.
    QCOMPARE(donnees().Couches[1].col[kModuleE], std::string("25000"));
    QCOMPARE(donnees().Couches[1].refSol, 1);
    QCOMPARE(donnees().Couches[2].refSol, 1);
    QCOMPARE(Session::instance().projet.Base.Ref_Sols[kRefSolsSartovine][2], 1);
  }

  void advancedBoxShowsOnlyFromCalculer() {
    Form21* f = ouvre();
    QVERIFY(f);
    // isHidden tells whether the box itself was hidden; isVisible would also be false merely
    // because its tab is not in front.
    QVERIFY(f->Check2->isHidden());
    f->SSTab1->setCurrentIndex(Form21::kOngletCalcul);
    // Three attempts in which only the last has both the right widget and the full key
    // combination: Ctrl+Alt+G on another field, then Ctrl+G on the button, change nothing.
    QTest::keyClick(f->Text1, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(f->Check2->isHidden());
    QTest::keyClick(f->Command29, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(f->Check2->isHidden());
    QTest::keyClick(f->Command29, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!f->Check2->isHidden());
    // The combination reveals the box but does not enable it.
    QVERIFY(!f->Check2->isEnabled());
  }

  void hintsAndCaptions() {
    Form21* f = ouvre();
    QVERIFY(f);
    Session& s = Session::instance();
    QCOMPARE(f->windowTitle(), s.TabTXT(1038));
    QCOMPARE(f->SSTab1->tabText(6), s.TabTXT(434));
    QCOMPARE(f->findChild<QPushButton*>("Command39")->text(), s.TabTXT(264));
    QString aide;
    // The sink writes into a local variable by reference, so it is removed at the end of the test,
    // before that variable goes.
    s.statusHelpSink = [&aide](const QString& t) { aide = t; };
    for (auto [controle, texte] : {std::pair{"Frame2", err(92)}, std::pair{"Frame8", err(95)},
                                   std::pair{"Command12", s.TabTXT(671)}, std::pair{"Grid6", s.TabTXT(622)},
                                   std::pair{"Command29", s.TabTXT(715)}}) {
      // Cleared for each widget, so that a hint left by the previous one cannot pass for this one.
      aide.clear();
      // The move event is sent straight to the widget, which makes the check independent of the
      // real pointer and of the tab in front.
      QMouseEvent survol(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(f->findChild<QWidget*>(controle), &survol);
      QCOMPARE(aide, texte);
    }
    s.statusHelpSink = nullptr;
  }

  // The user's close asks about what was typed, and its Oui validates; while a project opens,
  // nothing is asked or stored.
  void closingAsksExceptWhileAProjectOpens() {
    Form21* f = ouvre();
    QVERIFY(f);
    remplit(f);
    dialogs_->messages.clear();
    // Set by hand to imitate a project being opened: the close must succeed with no question, and
    // the typed segments must not reach the data, hence the count of 0.
    Session::instance().Ouverture_Projet_En_Cours = 1;
    QVERIFY(closeAsTheUser(f));
    QCOMPARE(donnees().Nb_Lignes_Grille2_Sartovine, 0);
    QVERIFY(dialogs_->messages.empty());
    Session::instance().Ouverture_Projet_En_Cours = 0;
    // The first window was closed without storing, so this one starts empty and has to be filled
    // again.
    f = ouvre();
    remplit(f);
    QVERIFY(closeAsTheUser(f));
    // The one message is the question; the 2 segments then found in the data show that the
    // validation behind it ran.
    QCOMPARE(int(dialogs_->messages.size()), 1);
    QCOMPARE(donnees().Nb_Lignes_Grille2_Sartovine, 2);
  }
};

// Supplies main with a QApplication. The .moc include is needed because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_MAIN(Form21Test)
#include "form21_uitest.moc"
