/*
 * Fills the shared session with project data, builds a page context from it and checks what a page
 * takes over: authors, titles, path, figure number, product name, clock and logo. The session is
 * reset first, being one static instance. The sections are installed before their data is reached
 * through sectionAs.
 */
#include <QtTest>

#include "module_sections.h"
#include "app/scratch_program_folder.h"
#include "frame/ui/session.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/windaxel/section_windaxel.h"
#include "printing/ui/figure_number.h"
#include "printing/ui/session_page_context.h"

using namespace gelva;
using namespace gelva::printing;
using gelva::testing::ScratchProgramFolder;

class SessionPageContextTest : public QObject {
  Q_OBJECT
 private slots:
  void takesTheProjectTitlesAuthorsAndFigure() {
    ScratchProgramFolder folder;
    Session::reset();
    Session& s = Session::instance();
    s.setProgramFolder(folder.program());
    // The é is the single byte E9 here, and the context must hand it back as UTF-8, without the
    // line ends.
    folder.write("auteurs.dat", "Bureau d'\xE9tudes Sud\r\nM. Durand\r\n");
    installSections(s.projet);
    s.projet.Titre_Projet = "Pont";
    s.projet.Numero_Affaire = "A-17";
    s.projet.Chemin_Projet = "/etudes/pont.gvx";
    s.projet.sectionAs<tarvelo::SectionTarvelo>(ModuleId::Tarvelo)->donnees().Titre_Tarvelo = "Semelle S1";
    s.projet.sectionAs<windaxel::SectionWindaxel>(ModuleId::Windaxel)->donnees().Titre_Pieu = "Pieu P2";
    s.Module_Courant = 7;
    s.figure().Numero_Figure = 4;

    SessionPageContext page;
    const PageContext& c = page.context();
    QCOMPARE(QString::fromStdString(c.Utilisateur1), QString::fromUtf8("Bureau d'études Sud"));
    QCOMPARE(QString::fromStdString(c.Utilisateur2), QString("M. Durand"));
    QCOMPARE(c.Titre_Projet, std::string("Pont"));
    QCOMPARE(c.Chemin_Projet, std::string("/etudes/pont.gvx"));
    // Module_Courant is 7, yet the current study is Tarvelo's and index 7 holds Windaxel's: the
    // module number is not the index into studyTitles.
    QCOMPARE(c.studyTitle(), std::string("Semelle S1"));
    QCOMPARE(c.studyTitles[7], std::string("Pieu P2"));
    QCOMPARE(c.Numero_Figure, int16_t(4));
    QCOMPARE(c.Nom_Produit, std::string("GELVA"));
    // The clock moves, so only the shape is checked.
    QVERIFY(QRegularExpression("^\\d\\d/\\d\\d/\\d{4}$").match(QString::fromStdString(c.date)).hasMatch());
    QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(QString::fromStdString(c.time)).hasMatch());
    // QVERIFY leaves the test on failure, so a null logo is not dereferenced below.
    QVERIFY(c.logo);
    QCOMPARE(c.logo->name(), std::string("logo"));
  }
};

QTEST_MAIN(SessionPageContextTest)
#include "session_page_context_uitest.moc"
