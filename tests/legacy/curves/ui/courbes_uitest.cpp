/*
 * Opens the curve windows in a running Qt application on tables written to a scratch program
 * folder, and checks what they show, print and say. Each test starts from a fresh session and
 * fills the inputs of a curve, or gives a project path, then opens the window. Dialogs are
 * scripted: messages pile up in a list that a test reads afterwards, and file names are queued
 * before they are asked for. The increment chooser leads on to the curve window, so its test
 * covers both.
 */
#include <QComboBox>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/ui/fresh_session.h"
#include "base/ui/twips.h"
#include "calc/haliko/donnees_haliko.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/session.h"
#include "legacy/curves/messages_courbes.h"
#include "legacy/curves/ui/form31.h"
#include "legacy/curves/ui/form34.h"
#include "legacy/curves/ui/form54.h"
#include "printing/ui/printer_choice.h"
#include "scratch_folder.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::legacy;
using gelva::testing::freshSession;
using gelva::testing::ScratchProgramFolder;

namespace {

void ecrit(const std::filesystem::path& p, const std::string& texte) { gelva::testing::putBytes(p, texte); }

}  // namespace

class CourbesTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ScratchProgramFolder> dossier;
  // Set anew by freshSession before each test; this class does not delete it.
  ScriptedDialogs* dialogues = nullptr;

  // The path alone matters: the tables are named after it, and no test writes the project itself.
  std::filesystem::path projet() const { return dossier->program() / "pont.gvx"; }

 private slots:
  void init() {
    dossier = std::make_unique<ScratchProgramFolder>();
    dialogues = freshSession(*dossier);
  }
  void cleanup() {
    for (const char* nom : {"Form31", "Form34", "Form54"}) Session::instance().unload(nom);
    // Objects handed to deleteLater wait for the event loop; this destroys them now, before init
    // replaces the folder for the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The increment chooser lists 1 + |NPAS| increments and opens the curve window on the one
  // chosen; it closes itself.
  void chooserOpensTheIncrementCurve() {
    ecrit(dossier->program() / "pont_2.B02",
          "h\r\nh\r\n1 0 0.01 0.02\r\n2 0 0.011 0.021\r\n2 5 0.004 0.006\r\n3 0 0.5 0.5\r\n");
    EntreesCourbes e;
    e.Chemin_Projet = projet().string();
    e.Pieu_Courant_Haliko = 2;
    e.Cote_Tete_Haliko = "1";
    // The count of 51 below is 1 + 50, from the default number of steps.
    Form54* f = Form54::ouvre(e, haliko::DonneesHaliko{}.NPAS_Haliko);
    QCOMPARE(f->Combo1->count(), 51);
    QCOMPARE(f->Combo1->currentText(), QString("1"));
    // Its captions are its own from the first showing.
    Session& s = Session::instance();
    QCOMPARE(f->windowTitle(), s.TabTXT(174));
    QCOMPARE(f->Label1->text(), s.TabTXT(175));
    QCOMPARE(f->Command1->text(), s.TabTXT(173));
    // Entry 1 is increment 2, as the list starts at 1; the table has two lines for it.
    f->Combo1->setCurrentIndex(1);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QVERIFY(!s.isLoaded("Form54"));
    Form34* c = Form34::ouverte();
    QVERIFY(c);
    QCOMPARE(c->windowTitle(), QString::fromUtf8("HALIKO : Courbe Déplacement du pieu - Déplacement du sol (Incrément = 2)"));
    const charts::ModeleGraphe& m = c->Graph1->modele();
    QCOMPARE(m.nbCourbes(), 2);
    QCOMPARE(m.nbLignes(), 2);
    // Level of the second line: head 1 less depth 5.
    QCOMPARE(*m.valeur(1, 0), 0.004);
    QCOMPARE(*m.valeur(1, 1), -4.0);
    // Each curve takes two columns, abscissa then ordinate, so column 3 belongs to the second
    // curve, the soil.
    QCOMPARE(m.etiquetteColonne(3), s.TabTXT(989).toStdString());
    QVERIFY(m.legende.visible);
    QCOMPARE(c->Fichier_Resultat(), (dossier->program() / "pont_2.B02").string());
    QVERIFY(dialogues->messages.empty());
    // A second choice replaces the window.
    Form54::ouvre(e, "-2")->Command1_Click();
    QVERIFY(Form34::ouverte() != c);
    QCOMPARE(Form34::ouverte()->Graph1->modele().nbLignes(), 1);
  }

  void incrementsOfAnySteps() {
    QCOMPARE(incrementsHaliko("-3"), QStringList({"1", "2", "3", "4"}));
    QCOMPARE(incrementsHaliko(""), QStringList({"1"}));
    // The list stops at 100 entries, however large the number of steps.
    QCOMPARE(incrementsHaliko("1e9").size(), 100);
  }

  void kindOutsideOneToTenShowsTheDesignWindow() {
    for (int type : {0, 11}) {
      EntreesCourbes e;
      e.Type_Courbe = type;
      Form34* c = Form34::charge(e);
      QCOMPARE(c->windowTitle(), QString::fromUtf8("Courbe Charges / Déplacements"));
      QCOMPARE(c->Graph1->modele().nbLignes(), 0);
      QCOMPARE(c->Command1->text(), QString("Imprimer"));
      QCOMPARE(c->Command2->text(), QString("Quitter"));
      QVERIFY(c->isVisible());
      QTest::mouseClick(c->Command2, Qt::LeftButton);
      QVERIFY(!Session::instance().isLoaded("Form34"));
    }
    QVERIFY(dialogues->messages.empty());
  }

  // In the main window: the wide kinds take its client width and its height less 1318.05
  // twips, at the top-left corner; a kind outside 1 to 10 keeps the design size.
  void sizesInTheMainWindow() {
    MDIForm1* main = gelva::testing::startedMainWindow();
    main->resize(1600, 1000);
    // Read after the resize, since the expected sizes are worked out from it.
    const QSize client = main->mdiArea()->viewport()->size();
    EntreesCourbes e;
    e.Type_Courbe = 8;
    Form34* c = Form34::charge(e);
    // In the main window the form sits in a sub-window, and it is the sub-window that takes the
    // wide size; the design size below is checked on the form itself.
    QWidget* cadre = c->parentWidget();
    QVERIFY(qobject_cast<QMdiSubWindow*>(cadre));
    QCOMPARE(cadre->pos(), QPoint(0, 0));
    QCOMPARE(cadre->width(), client.width());
    QCOMPARE(cadre->height(), client.height() - twips::px(1318.05));
    e.Type_Courbe = 0;
    c = Form34::charge(e);
    QCOMPARE(c->size(), twips::size(5190, 4770));
    // Deleted here because cleanup unloads only the three curve windows.
    delete main;
  }

  void missingTableIsSaid() {
    EntreesCourbes e;
    e.Type_Courbe = 1;
    e.Chemin_Projet = projet().string();
    Form34* c = Form34::charge(e);
    // A missing table does not stop the window from opening: it shows an empty chart and one
    // message that ends with the path.
    QVERIFY(c->isVisible());
    QCOMPARE(dialogues->messages.size(), size_t(1));
    const QString chemin = QString::fromStdString((dossier->program() / "pont_1.B01").string());
    QCOMPARE(dialogues->messages[0].text, Session::instance().TabERR(msg::kTableIllisible) + chemin);
    QVERIFY(dialogues->messages[0].text.startsWith("Tableau"));
    QCOMPARE(c->Graph1->modele().nbLignes(), 0);
  }

  void lawsWithoutGeometryAreRefused() {
    EntreesCourbes e;
    e.Type_Courbe = 6;
    e.haliko = charts::SaisieHaliko{};
    e.haliko->diametre = "0";
    // An area alone is not enough: the law is still refused.
    e.haliko->section = "0.2";
    Form34::charge(e);
    QCOMPARE(dialogues->messages.size(), size_t(1));
    // An error titled as every error, not a word glued to the product name.
    QCOMPARE(dialogues->messages[0].title, Session::instance().messageTitle());
    QCOMPARE(dialogues->messages[0].text, Session::instance().TabERR(39));
    QCOMPARE(dialogues->messages[0].icon, MsgIcon::Critical);
  }

  // The layout follows the inner size; a print keeps the window's own text sizes.
  void layoutAndPrint() {
    ecrit(dossier->program() / "pont_1.B01", "h\r\nh\r\n100 0.002\r\n200 0.005\r\n");
    EntreesCourbes e;
    e.Type_Courbe = 1;
    e.Chemin_Projet = projet().string();
    Form34* c = Form34::charge(e);
    c->resize(600, 500);
    QCOMPARE(c->Graph1->x(), qRound(0.01 * 600));
    QCOMPARE(c->Command1->y(), qRound(0.9 * 500));
    QCOMPARE(c->Command2->x(), qRound(0.6 * 600));
    // The printed page has its own text sizes, so the title size is noted before the print and
    // compared after it.
    const float titre = c->Graph1->modele().titre.police.taille;

    Session& s = Session::instance();
    // With no printer installed the print goes to a file, whose name is taken from the queue
    // filled just below.
    s.Choix_Imprimante().printersInstalled = [] { return false; };
    const QString pdf = QString::fromStdString((dossier->program() / "courbe.pdf").string());
    dialogues->files.push_back(pdf);
    QVERIFY(c->Command1_Click());
    QVERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(c->Graph1->modele().titre.police.taille, titre);
    QVERIFY(c->Command1->isEnabled());
  }

  void loadDisplacementWindow() {
    // This window's table carries no pile number, unlike the pont_1.B01 of the other window.
    ecrit(dossier->program() / "pont.B01", "h\r\nh\r\n0 0 \"O\"\r\n500 0.01 \"Q c\"\r\n850 0.02\r\n");
    Form31* f = Form31::charge(projet().string());
    Session& s = Session::instance();
    QCOMPARE(f->windowTitle(), s.TabTXT(74));
    QCOMPARE(f->Command2->text(), s.TabTXT(75));
    QCOMPARE(f->Command1->text(), s.TabTXT(6));
    QCOMPARE(f->Fichier_Resultat(), (dossier->program() / "pont.B01").string());
    QCOMPARE(f->courbe().charge.haut, 1000.0);
    QCOMPARE(f->trace().segments.size(), size_t(2));
    // Of the labels O and Q c only the second prints: the first point ends no segment that could
    // carry one.
    QCOMPARE(f->trace().etiquettes.size(), size_t(1));
    QCOMPARE(f->trace().etiquettes[0].texte, std::string("Q c"));
    QVERIFY(dialogues->messages.empty());
    // A new size redraws from the same bounds.
    const double avant = f->trace().segments[1].x2;
    f->resize(f->width() * 2, f->height());
    QVERIFY(f->trace().segments[1].x2 > avant);
    QCOMPARE(f->courbe().charge.haut, 1000.0);
    QCOMPARE(f->findChild<QFrame*>("Shape1")->x(), qRound(0.025 * f->width()));
    // The picture on the window: black line pixels inside the frame.
    const QImage image = f->grab().toImage();
    int noirs = 0;
    for (int x = 0; x < image.width(); ++x)
      for (int y = f->Shape1->y() + 2; y < f->Command1->y() - 2; ++y)
        if (qGray(image.pixel(x, y)) < 60) ++noirs;
    QVERIFY(noirs > 50);
    // Command2 leaves this window open and Command1 closes it, whereas in Form34 Command2 closes
    // and Command1 prints.
    f->Command2->click();
    QVERIFY(s.isLoaded("Form31"));
    f->Command1->click();
    QVERIFY(!s.isLoaded("Form31"));
  }

  void loadDisplacementWindowWithoutItsTable() {
    const struct {
      std::string chemin;
      int message;
    } cas[] = {{"", msg::kPasDeTableauSansProjet}, {projet().string(), msg::kTableIllisible}};
    for (const auto& c : cas) {
      // Cleared so that the count of one below belongs to this case.
      dialogues->messages.clear();
      Form31* f = Form31::charge(c.chemin);
      QVERIFY(f->isVisible());
      QVERIFY(f->trace().segments.empty());
      QCOMPARE(dialogues->messages.size(), size_t(1));
      QVERIFY(dialogues->messages[0].text.startsWith(Session::instance().TabERR(c.message)));
    }
  }
};

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_MAIN(CourbesTest)
#include "courbes_uitest.moc"
