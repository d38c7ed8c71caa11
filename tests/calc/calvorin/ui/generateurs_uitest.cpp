/*
 * Drives the load and point generator windows through the main window, finding most controls by
 * object name. A button of a module window opens a point generator directly, or a chooser that
 * leads to a load generator. In the generator, one button lists rows in its own grid and another
 * moves them to the grid of the module window. Dialogs are scripted, so a refusal is read from the
 * recorded messages. The session is one shared instance, so it is built afresh before each test
 * and reset after it, and closed windows are gone only once their deferred deletion has been run.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "frame/ui/main_window.h"
#include "frame/ui/project_commands.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/calvorin/ui/fenetre_generateur.h"
#include "calc/calvorin/ui/form25.h"
#include "calc/calvorin/ui/form3.h"
#include "calc/sartovine/ui/form21.h"
#include "widgets/ui/grid_adapter.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

// QtTest runs init and cleanup around every private slot below, so the members are set anew for
// each test and no slot relies on what another left.
class GenerateursTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> folder_;
  // Handed out by freshSession in init and not deleted here; it records the messages and supplies
  // the queued file names.
  ScriptedDialogs* dialogs_ = nullptr;
  // Deleted by cleanup, before the session it works with is reset.
  MDIForm1* main_ = nullptr;

  static Session& s() { return Session::instance(); }
  // Looked up at each call instead of being kept, as a test replaces the data and then opens a
  // project. The reference is to the project's own data, so assigning through it changes the
  // project.
  calvorin::DonneesCalvorin& donnees() {
    return s().projet.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)->donnees();
  }
  // Shows module window 1, then finds it by name in the session. After a ferme() the earlier
  // pointer is dead, so a test has to take the new one returned here.
  Form3* ouvre() {
    s().moduleWindows().affiche(1);
    return s().windowAs<Form3>("Form3");
  }
  // A window closed with deleteLater stays alive until its DeferredDelete event is handled.
  // Sending those events for all receivers (the null argument) makes the lookups that follow see
  // the window as gone.
  static void purge() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  void ferme() {
    s().moduleWindows().unload(1);
    purge();
  }
  static QWidget* fenetre(const char* nom) { return s().window(nom); }
  // A null window and a missing child both give null, after the name has been logged, so the log
  // tells which lookup failed. The type is QPushButton unless another is given.
  template <typename W = QPushButton>
  static W* control(QWidget* w, const char* nom) {
    W* c = w ? w->findChild<W*>(nom) : nullptr;
    if (!c) qWarning("missing %s", nom);
    return c;
  }
  static void clic(QWidget* w, const char* bouton) { control(w, bouton)->click(); }
  // setText replaces the whole text without key events. A check on what happens to typed keys must
  // use QTest::keyClicks, as the decimal comma test does.
  static void tape(QWidget* w, const char* boite, const QString& texte) { control<QLineEdit>(w, boite)->setText(texte); }
  static QString boite(QWidget* w, const char* nom) { return control<QLineEdit>(w, nom)->text(); }
  static QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }
  // Every box of a generator window, by name.
  static QMap<QString, QString> boites(QWidget* w) {
    QMap<QString, QString> b;
    // Keyed by object name, so that comparing two of these maps checks every named box of the
    // window at once.
    for (const QLineEdit* e : w->findChildren<QLineEdit*>()) b[e->objectName()] = e->text();
    return b;
  }
  static QStringList ligne(QTableWidget* grid, int row) {
    QStringList l;
    // Starts at 1 because column 0 holds the row number.
    for (int c = 1; c < grid->columnCount(); ++c) l << cell(grid, row, c);
    return l;
  }
  static void remplitLigne(QTableWidget* grid, int row, const QStringList& cells) {
    // The first string goes to column 1, past the row number; four strings fill columns 1 to 4 and
    // leave the rest of the row alone.
    for (int k = 0; k < cells.size(); ++k) GridAdapter(grid).setTextMatrix(row, k + 1, cells[k]);
  }
  QStringList messages() const {
    // In the order shown since the list was last cleared, so comparing the whole list also proves
    // that no further message came.
    QStringList t;
    for (const auto& m : dialogs_->messages) t << m.text;
    return t;
  }
  QString err(int n) const { return s().TabERR(n); }
  // The chooser opened from a window's button, an option chosen and "Valider" pressed.
  void choisit(QWidget* module, const char* option) {
    clic(module, "Command32");
    auto* choix = calvorin::Form25::loaded();
    // A failed QVERIFY in a helper returns from the helper only: the test is marked as failed, but
    // the calling slot goes on.
    QVERIFY(choix);
    control<QRadioButton>(choix, option)->click();
    choix->Command1->click();
    purge();
    QVERIFY(!calvorin::Form25::loaded());
  }

 private slots:
  void init() {
    // The folder comes first since the session is built on it, and the module files are in place
    // before the main window starts.
    folder_ = std::make_unique<ScratchProgramFolder>();
    fs::create_directories(folder_->root() / "projets");
    dialogs_ = gelva::testing::freshSession(*folder_);
    s().Dossier_Langue = "Francais";
    gelva::testing::shipModuleFiles(*folder_, {"cvrgrid1.txt", "cvrgrid2.txt", "cvrgrid5.txt", "szogrid1.txt",
                                               "szogrid2.txt", "szogrid3.txt", "szogrid4.txt", "szogrid5.txt",
                                               "szogrid6.txt"});
    main_ = gelva::testing::startedMainWindow();
    main_->showNormal();
    main_->resize(1400, 900);
  }

  void cleanup() {
    // Runs after a failed test too, so it names every window that may still be open, not those a
    // given test opened. The order goes from the inside out: generators, module windows, main
    // window, session, then the folder they worked in.
    for (const char* nom : {"Form12", "Form13", "Form14", "Form15", "Form25", "Form26", "Form27", "Form28", "Form29"})
      s().unload(nom);
    ferme();
    // Module window 6 is SARTOVINE's, opened by one test only.
    s().moduleWindows().unload(6);
    purge();
    delete main_;
    Session::reset();
    folder_.reset();
  }

  // Follows the rows all the way: generator grid, module grid, validated data, saved file, and
  // back into a reopened window.
  void generatedLoadsAndPointsReachTheProjectFile() {
    Form3* f = ouvre();
    QVERIFY(f);
    // One row is filled by hand in the layers and in the loads, so that the generated loads have
    // something to be placed after.
    remplitLigne(f->Grid1, 1, {"Limon", "-2", "5000", "0.3"});
    remplitLigne(f->Grid2, 1, {"0", "0", "0", "10", "20", "0", "50"});
    s().Module_Courant = 3;

    // Module_Courant was set to 3 just above, so finding 1 afterwards proves that the button
    // itself makes the module current.
    clic(f, "Command32");
    QCOMPARE(s().Module_Courant, 1);
    auto* choix = calvorin::Form25::loaded();
    QVERIFY(choix);
    QCOMPARE(choix->windowTitle(), s().TabTXT(40));
    QVERIFY(!choix->Option4->isEnabled());
    choix->Option1->click();
    choix->Command1->click();
    purge();
    QVERIFY(!calvorin::Form25::loaded());

    QWidget* reservoir = fenetre("Form26");
    QVERIFY(reservoir);
    auto* grille = control<QTableWidget>(reservoir, "Grid1");
    // The grid stays hidden until a generation has succeeded, though its headings and row numbers
    // are already filled in.
    QVERIFY(!grille->isVisible());
    QVERIFY(!control<QGroupBox>(reservoir, "Frame5")->isVisible());
    QCOMPARE(control(reservoir, "Command3")->text(), s().TabTXT(54));
    QCOMPARE(cell(grille, 0, 1), QString("X (m)"));
    QCOMPARE(cell(grille, 249, 0), QString(" 249"));
    clic(reservoir, "Command2");
    QVERIFY(grille->isVisible());
    QCOMPARE(boite(reservoir, "Text5"), QString("10"));
    // Each strip is centred on the axis: half the length of 20.000 gives the start at -10.000, and
    // half the width of 8.280 gives -4.140.
    QCOMPARE(ligne(grille, 1), (QStringList{"-4.140", "-10.000", "0.000", "8.280", "20.000", "0", "50.000"}));
    // The ninth and last strip, again centred: 17.070 / 2 = 8.535.
    QCOMPARE(ligne(grille, 9), (QStringList{"4.140", "-8.535", "0.000", "1.465", "17.070", "0", "50.000"}));

    // Chosen again, the open generator comes forward as it was.
    choisit(f, "Option1");
    // The same pointer means that no second window was made; the rows and the radius typed or
    // defaulted before are still there.
    QCOMPARE(fenetre("Form26"), reservoir);
    QCOMPARE(ligne(grille, 1).first(), QString("-4.140"));
    QCOMPARE(boite(reservoir, "Text5"), QString("10"));

    clic(reservoir, "Command3");
    purge();
    QVERIFY(!fenetre("Form26"));
    QVERIFY(messages().isEmpty());
    QCOMPARE(ligne(f->Grid2, 1).first(), QString("0"));
    // Nine generated rows go after the one typed by hand, so generator row 1 lands in row 2 and
    // row 9 in row 10. Row 11 must stay blank.
    QCOMPARE(ligne(f->Grid2, 2), (QStringList{"-4.140", "-10.000", "0.000", "8.280", "20.000", "0", "50.000"}));
    QCOMPARE(ligne(f->Grid2, 10), (QStringList{"4.140", "-8.535", "0.000", "1.465", "17.070", "0", "50.000"}));
    QCOMPARE(cell(f->Grid2, 11, 1), QString());

    clic(f, "Command29");
    QWidget* cercle = fenetre("Form13");
    QVERIFY(cercle);
    tape(cercle, "Text4", "10");
    tape(cercle, "Text6", "6");
    clic(cercle, "Command1");
    clic(cercle, "Command3");
    purge();
    QVERIFY(!fenetre("Form13"));
    // Six points on a circle of radius 10 are 60 degrees apart: row 2 stands at 60 degrees (about
    // 5 and 8.66), row 4 at 180 (-10 and about 0). The expected texts keep the program's own
    // rounding and leading blank.
    QCOMPARE(ligne(f->Grid5, 2), (QStringList{" 4.99", " 8.66", " 0"}));
    QCOMPARE(ligne(f->Grid5, 4), (QStringList{"-10", "-.01", " 0"}));
    // The rows left are counted as the rows come, before any Valider.
    QCOMPARE(control<QLabel>(f, "Label9")->text(), "240" + s().TabTXT(717));
    QCOMPARE(control<QLabel>(f, "Label10")->text(), "45" + s().TabTXT(718));

    clic(f, "Command14");
    QCOMPARE(s().Code_Erreur_Saisie, 0);
    // One load typed plus nine generated, and the six points of the circle.
    QCOMPARE(donnees().Nb_Charges_Calvorin, 10);
    QCOMPARE(donnees().Nb_Points_Calvorin, 6);
    // Queued before the save, which takes its file name from the scripted dialogs.
    dialogs_->files.push_back(QString::fromStdString((folder_->root() / "projets" / "cuve").string()));
    QVERIFY(main_->findChild<ProjectCommands*>()->Enregistrer_Projet_Sous());
    const QString chemin = QString::fromStdString(s().projet.Chemin_Projet);
    ferme();
    // Blanked once the window is closed, so that what the reopened window shows can only have come
    // from the file.
    donnees() = calvorin::DonneesCalvorin{};
    QVERIFY(main_->findChild<ProjectCommands*>()->openProject(chemin, QFileInfo(chemin).absolutePath()));
    f = ouvre();
    QVERIFY(f);
    QCOMPARE(ligne(f->Grid2, 2), (QStringList{"-4.140", "-10.000", "0.000", "8.280", "20.000", "0", "50.000"}));
    // Row 7 holds generator row 6, because of the load typed in row 1.
    QCOMPARE(ligne(f->Grid2, 7), (QStringList{"-7.070", "-7.070", "0.000", "1.465", "14.140", "0", "50.000"}));
    // The points come back without the leading blank they had in the grid before the save.
    QCOMPARE(ligne(f->Grid5, 2), (QStringList{"4.99", "8.66", "0"}));
    QCOMPARE(ligne(f->Grid5, 4), (QStringList{"-10", "-.01", "0"}));
  }

  // A load generator outlives the module window that opened it, so its transfer must cope with a
  // destination that is gone.
  void aClosedDestinationGetsNothingUntilTheGeneratorIsCalledAgain() {
    Form3* f = ouvre();
    QVERIFY(f);
    choisit(f, "Option2");
    QWidget* couronne = fenetre("Form27");
    QVERIFY(couronne);
    QCOMPARE(couronne->windowTitle(), s().TabTXT(55));
    tape(couronne, "Text4", "25");
    clic(couronne, "Command2");
    // Closes only the module window; the generator stays open with its 25 rows listed.
    ferme();
    dialogs_->messages.clear();

    clic(couronne, "Command3");
    purge();
    QCOMPARE(messages(), QStringList{err(msg::kDestinationFermee)});
    QCOMPARE(dialogs_->messages.front().icon, MsgIcon::Critical);
    // The refusal neither closes the generator nor clears its rows, which are needed again below.
    QCOMPARE(fenetre("Form27"), couronne);
    QCOMPARE(cell(control<QTableWidget>(couronne, "Grid1"), 25, 1), QString("8.889"));

    // Reopened, the module window calls the generator again: the rows go to its new grid.
    f = ouvre();
    choisit(f, "Option2");
    QCOMPARE(fenetre("Form27"), couronne);
    // Command2 is not pressed again: the rows listed before the module window was closed are the
    // ones transferred. The new grid is empty, so they start at row 1.
    clic(couronne, "Command3");
    purge();
    QVERIFY(!fenetre("Form27"));
    QCOMPARE(cell(f->Grid2, 1, 1), QString("9.500"));
    QCOMPARE(cell(f->Grid2, 25, 1), QString("8.889"));
  }

  // A box no generation can take is said, naming the box by its label; the grid keeps the rows
  // of the last generation, and every box what was typed (no count corrected, no angle raised
  // to eight times a count of a thousand million).
  void absurdBoxesAreNamed() {
    Form3* f = ouvre();
    QVERIFY(f);
    // Each case spoils one box in its own way: 1e400 is beyond the range of a double, a thousand
    // million is a number but too large a count, and a lone minus sign is no number at all.
    const struct {
      const char* bouton;  // of the CALVORIN window
      const char* fenetre;
      const char* boite;
      const char* texte;
      int message;
      QString nom;
    } cas[] = {
        {"Command29", "Form13", "Text4", "1e400", 180, "R"},
        {"Command31", "Form14", "Text7", "1000000000", msg::kRienAGenerer,
         QString::fromUtf8("Nombre de cercles N")},
        {"Command28", "Form12", "Text1", "-", 179, "Xa"},
    };
    for (const auto& c : cas) {
      clic(f, c.bouton);
      QWidget* w = fenetre(c.fenetre);
      QVERIFY(w);
      // A valid generation first, so that there are rows which the refused one could wrongly wipe
      // out.
      tape(w, "Text4", "10");
      tape(w, "Text6", "3");
      clic(w, "Command1");
      const QStringList avant = ligne(control<QTableWidget>(w, "Grid5"), 1);
      tape(w, c.boite, c.texte);
      // A zero count is typed as well; it must still read 0 afterwards, and the single message
      // expected must name the other box.
      tape(w, "Text6", "0");
      const auto tapees = boites(w);
      dialogs_->messages.clear();
      clic(w, "Command1");
      QCOMPARE(messages(), QStringList{err(c.message) + c.nom});
      QCOMPARE(dialogs_->messages.back().icon, MsgIcon::Critical);
      QCOMPARE(ligne(control<QTableWidget>(w, "Grid5"), 1), avant);
      QCOMPARE(boites(w), tapees);
    }
  }

  // Compares the two kinds of generator: a refused load generator leaves its boxes as typed, a
  // refused point generator may put a value back.
  void refusalsAndTheirBoxes() {
    Form3* f = ouvre();
    QVERIFY(f);
    // A load generator's refusal is an error box; nothing reaches its grid.
    choisit(f, "Option3");
    QWidget* talus = fenetre("Form28");
    QVERIFY(talus);
    QVERIFY(control<QRadioButton>(talus, "Option5")->isChecked());
    tape(talus, "Text5", "0");
    // Taken after the zero is typed, so the comparison covers that box too.
    const auto tapees = boites(talus);
    clic(talus, "Command2");
    QCOMPARE(messages(), QStringList{err(msg::kLargeursTalus)});
    QCOMPARE(boites(talus), tapees);  // no default filled in by a refusal
    QCOMPARE(dialogs_->messages.back().icon, MsgIcon::Critical);
    QCOMPARE(dialogs_->messages.back().title, s().messageTitle());
    QCOMPARE(cell(control<QTableWidget>(talus, "Grid1"), 1, 1), QString());
    // Nothing generated: ">>" just closes.
    clic(talus, "Command3");
    purge();
    QVERIFY(!fenetre("Form28"));
    QCOMPARE(cell(f->Grid2, 1, 1), QString());

    // A point generator's refusal is an error box, titled as every error.
    dialogs_->messages.clear();
    clic(f, "Command28");
    QWidget* segment = fenetre("Form12");
    QVERIFY(segment);
    tape(segment, "Text7", "100");
    clic(segment, "Command1");
    QCOMPARE(messages(), QStringList{err(4)});
    QCOMPARE(dialogs_->messages.back().icon, MsgIcon::Critical);
    QCOMPARE(dialogs_->messages.back().title, s().messageTitle());
    // The 100 typed has been replaced by 50, along with the message.
    QCOMPARE(boite(segment, "Text7"), QString("50"));
    QVERIFY(control<QTableWidget>(segment, "Grid5")->isVisible());

    // A second press keeps the window as it is and makes CALVORIN current again.
    s().Module_Courant = 4;
    clic(f, "Command28");
    QCOMPARE(s().Module_Courant, 1);
    QCOMPARE(fenetre("Form12"), segment);
    QCOMPARE(boite(segment, "Text7"), QString("50"));

    // Closing a point generator empties the status panel.
    QString aide = "x";
    const auto barre = s().statusHelpSink;
    // The lambda refers to the local variable aide, so the former sink has to be put back before
    // this slot ends.
    s().statusHelpSink = [&aide](const QString& t) { aide = t; };
    QMouseEvent survol(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QCoreApplication::sendEvent(control<QLineEdit>(segment, "Text1"), &survol);
    QCOMPARE(aide, QString::fromUtf8("Introduire la coordonnée Xa du point A."));
    clic(segment, "Command2");
    purge();
    // Put back only after the purge, so that the text sent while the window closes is still
    // caught.
    s().statusHelpSink = barre;
    QVERIFY(!fenetre("Form12"));
    QCOMPARE(aide, QString());
  }

  void quadrilateralCopiesZaAndTitlesItsNoRoomBoxAsAnError() {
    Form3* f = ouvre();
    QVERIFY(f);
    // Leaves row 50 as the first free one, too little room for the points generated below.
    for (int r = 1; r <= 49; ++r) remplitLigne(f->Grid5, r, {QString::number(r), "0", "0"});
    clic(f, "Command30");
    QWidget* quad = fenetre("Form15");
    QVERIFY(quad);
    tape(quad, "Text3", "3");
    // Typing the first height copies it to the other three corners; the 4 typed next then changes
    // one corner alone.
    for (const char* z : {"Text5", "Text10", "Text13"}) QCOMPARE(boite(quad, z), QString("3"));
    tape(quad, "Text10", "4");
    for (auto [boiteCoin, texte] : {std::pair{"Text6", "10"}, std::pair{"Text11", "10"}, std::pair{"Text9", "10"},
                                    std::pair{"Text12", "10"}})
      tape(quad, boiteCoin, texte);
    clic(quad, "Command1");
    QCOMPARE(boite(quad, "Text7"), QString("2"));
    // Row 3 shows the copied height 3 and row 4 the height 4 typed over the copy.
    QCOMPARE(ligne(control<QTableWidget>(quad, "Grid5"), 3), (QStringList{" 0", " 10", " 3"}));
    QCOMPARE(ligne(control<QTableWidget>(quad, "Grid5"), 4), (QStringList{" 10", " 10", " 4"}));
    clic(quad, "Command3");
    purge();
    QCOMPARE(messages(), QStringList{err(6)});
    // The title is that of every error, not another message glued to the product name.
    QCOMPARE(dialogs_->messages.back().title, s().messageTitle());
    QVERIFY(fenetre("Form15"));
    // The transfer is all or nothing: the one free row is not filled with the first point.
    QCOMPARE(cell(f->Grid5, 50, 1), QString());
  }

  void triangleListsStripsButTransfersNothing() {
    // Opened directly, not through the chooser.
    calvorin::FenetreGenerateur* w = calvorin::ouvreForm29();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Chargement Triangulaire"));
    QCOMPARE(control(w, "Command2")->text(), QString::fromUtf8("Générer"));
    tape(w, "Text3", "2");
    QCOMPARE(boite(w, "Text6"), QString("2"));
    QCOMPARE(boite(w, "Text9"), QString("2"));
    QVERIFY(!control<QLineEdit>(w, "Text6")->isEnabled());
    clic(w, "Command2");
    QTableWidget* g = w->grille();
    QCOMPARE(ligne(g, 1), (QStringList{" 0", " 0", " 2", " 10", " 1", " 0", " 50"}));
    // Ten strips: the first starts at 0 and the tenth at 4.5, which is nine steps of 0.5. Row 11
    // stays blank.
    QCOMPARE(cell(g, 10, 1), QString(" 4.5"));
    QCOMPARE(cell(g, 11, 1), QString());
    clic(w, "Command3");
    purge();
    QCOMPARE(messages().size(), 1);
    QVERIFY(messages().front().startsWith(QString::fromUtf8("Fonction en cours de développement.")));
    QCOMPARE(s().window("Form29"), static_cast<QWidget*>(w));
    // No strip to cut: said, naming the count; the strips listed stay.
    tape(w, "Text11", "0");
    dialogs_->messages.clear();
    clic(w, "Command2");
    QCOMPARE(messages(), QStringList{err(msg::kRienAGenerer) + "Nb tranches"});
    QCOMPARE(cell(g, 1, 1), QString(" 0"));
  }

  void aDecimalCommaIsTypedAsAPoint() {
    // No destination is given, as this test generates rows but does not transfer them.
    calvorin::FenetreGenerateur* w = calvorin::ouvreForm26(nullptr);
    auto* r = control<QLineEdit>(w, "Text5");
    r->setFocus();
    // Real key events are needed here, since the comma is turned into a point as it is typed.
    QTest::keyClicks(r, "2,5");
    QCOMPARE(r->text(), QString("2.5"));
    clic(w, "Command2");
    // A quarter of the radius 10 used elsewhere gives a quarter of each value: 4.140 / 4 = 1.035
    // and 20 / 4 = 5.
    QCOMPARE(ligne(w->grille(), 1).mid(0, 5), (QStringList{"-1.035", "-2.500", "0.000", "2.070", "5.000"}));
  }

  // SARTOVINE's button opens the same chooser; the rows go after the last filled row of its
  // loaded-surfaces grid, and CALVORIN's loads stay as they were.
  void sartovineLoadsGoToItsLoadedSurfacesGrid() {
    s().moduleWindows().affiche(6);
    auto* beam = s().windowAs<sartovine::Form21>("Form21");
    QVERIFY(beam);
    remplitLigne(beam->Grid3, 1, {"20", "0", "0", "4", "4", "0", "50"});
    choisit(beam, "Option1");
    // The same chooser leaves SARTOVINE current, where CALVORIN's button makes module 1 current.
    QCOMPARE(s().Module_Courant, 6);
    QWidget* reservoir = fenetre("Form26");
    QVERIFY(reservoir);
    clic(reservoir, "Command2");
    clic(reservoir, "Command3");
    purge();
    QVERIFY(messages().isEmpty());
    QCOMPARE(ligne(beam->Grid3, 1).first(), QString("20"));
    QCOMPARE(ligne(beam->Grid3, 2), (QStringList{"-4.140", "-10.000", "0.000", "8.280", "20.000", "0", "50.000"}));
    QCOMPARE(ligne(beam->Grid3, 10), (QStringList{"4.140", "-8.535", "0.000", "1.465", "17.070", "0", "50.000"}));
    QVERIFY(donnees().Nb_Charges_Calvorin == 0);
  }

  // The tank generator opened by keys alone (Space on its option, Enter in the chooser): what is
  // typed next goes into its first box.
  void aGeneratorOpenedByKeysTakesTheKeys() {
    Form3* f = ouvre();
    QVERIFY(f);
    main_->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks below need this wait.
    QVERIFY(QTest::qWaitForWindowActive(main_));
    // A widget on a hidden tab page cannot take the focus, so the page of the button is shown
    // first.
    f->SSTab1->setCurrentIndex(2);
    auto* bouton = control(f, "Command32");
    bouton->setFocus();
    QTest::keyClick(bouton, Qt::Key_Space);
    auto* choix = calvorin::Form25::loaded();
    QVERIFY(choix);
    QCoreApplication::processEvents();
    choix->Option1->setFocus();
    QTest::keyClick(choix->Option1, Qt::Key_Space);
    // Sent to whatever holds the focus, as a real key press would be, and not to a button picked
    // by the test.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    purge();
    // With the chooser deleted, pending activation and focus events are handled before the focus
    // is read.
    QCoreApplication::processEvents();
    QWidget* reservoir = fenetre("Form26");
    QVERIFY(reservoir);
    QWidget* keys = QApplication::focusWidget();
    // On failure the message names the widget that has the focus, or says none.
    QVERIFY2(keys && reservoir->isAncestorOf(keys), keys ? qPrintable(keys->objectName()) : "none");
    QTest::keyClicks(keys, "12");
    QCOMPARE(qobject_cast<QLineEdit*>(keys)->text(), QString("12"));
  }

  void chooserWithoutAChoiceOnlyCloses() {
    Form3* f = ouvre();
    QVERIFY(f);
    clic(f, "Command32");
    auto* choix = calvorin::Form25::loaded();
    QVERIFY(choix);
    choix->Command1->click();
    purge();
    QVERIFY(!calvorin::Form25::loaded());
    // None of the four load generators may have been opened.
    for (const char* nom : {"Form26", "Form27", "Form28", "Form29"}) QVERIFY(!fenetre(nom));
  }
};

// Makes the QApplication and runs the slots. The class is declared in a .cpp file, so its moc
// output has to be included below.
QTEST_MAIN(GenerateursTest)
#include "generateurs_uitest.moc"
