// HALIKO's two mobilisation laws show one pile's layers in two grids. Choosing the other law on
// screen takes the layers along: whatever then stores the window (Valider, a pile switch,
// Calculer, a save's Oui) keeps them, the values the other law lacks are asked for, Annuler
// shows the law stored again, and the project's files hold what was stored.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/ui/haliko_study.h"
#include "app/ui/program_bench.h"
#include "app/ui/row_gestures.h"
#include "base/file_io.h"
#include "base/text_reader.h"
#include "calc/haliko/bloc_haliko.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16.h"
#include "message_numbers.h"
#include "module_sections.h"
#include "modules/ui/pile_switch.h"
#include "project/project_names.h"
#include "widgets/ui/grid_adapter.h"

namespace msg = gelva::testing::msg;
namespace gestes = gelva::testing::gestes;

using namespace gelva;
using gelva::testing::ProgramBench;
namespace fs = std::filesystem;

namespace {

haliko::DonneesHaliko& donnees() {
  return Session::instance().projet.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
}

QString cell(QTableWidget* grid, int row, int col) { return GridAdapter(grid).TextMatrix(row, col); }

QStringList rangee(QTableWidget* grid, int row) {
  QStringList t;
  for (int c = 1; c < grid->columnCount(); ++c) t << cell(grid, row, c);
  return t;
}

QString err(int n) { return Session::instance().TabERR(n); }

void clic(QWidget* f, const char* bouton) {
  auto* b = f->findChild<QPushButton*>(bouton);
  QVERIFY2(b, bouton);
  QTest::mouseClick(b, Qt::LeftButton);
}

// The law option clicked with the mouse on the general tab.
void choisitLoi(Form16* f, QRadioButton* option) {
  f->SSTab1->setCurrentIndex(Form16::kOngletGeneral);
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// A mouse button released over pile k's tab of the strip: the window then shown.
Form16* choisitPieu(Form16* f, int k) {
  f->SSTab2->setCurrentIndex(tabOfPile(k));
  QTest::mouseRelease(f->SSTab2, Qt::LeftButton, {}, f->SSTab2->tabRect(tabOfPile(k)).center());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return Form16::loaded();
}

// The pile a HALIKO side file holds, read as the pile switch reads it.
haliko::DonneesHaliko pileDuFichier(const std::string& chemin) {
  haliko::DonneesHaliko d;
  auto fichier = TextReader::open(chemin, nullptr);
  if (!fichier || haliko::Lit_Haliko(*fichier, d, haliko::SourceBloc::FichierModule)) return {};
  return d;
}

// The pile the project file holds, read as an opening reads it.
haliko::DonneesHaliko pileDuProjet(const fs::path& chemin) {
  Projet relu;
  installSections(relu);
  if (iniGenerale(relu, chemin.string(), "").error) return {};
  return relu.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
}

// Line 3 of a block: the layer count first.
std::string ligne3(const std::string& octets) {
  size_t debut = 0;
  for (int k = 0; k < 2; ++k) debut = octets.find("\r\n", debut) + 2;
  return octets.substr(debut, octets.find("\r\n", debut) - debut);
}

// The layers stored, level and sub-layers, as "level/sub-layers" texts.
QStringList couches(const haliko::DonneesHaliko& d) {
  QStringList t;
  for (int r = 1; r <= d.Nb_Couches_Haliko; ++r) {
    const haliko::CoucheHaliko& c = d.Couches[static_cast<size_t>(r)];
    t << QString::fromStdString(c.Cote_Base_Haliko + "/" + c.Subdivision_Haliko);
  }
  return t;
}

enum class Route { Valider, PileQuittee, Calculer, EnregistrerOui, Annuler, Retour, LignesDeplacees };

}  // namespace

class HalikoLawSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  // A pressuremeter pile of two layers, saved; the point-by-point law chosen, then each way on.
  void thePointLawTakesThePressuremeterLayers_data() {
    QTest::addColumn<int>("route");
    const std::pair<const char*, Route> routes[] = {
        {"Valider", Route::Valider},       {"pile 3 chosen", Route::PileQuittee},
        {"Calculer", Route::Calculer},     {"Enregistrer, Oui", Route::EnregistrerOui},
        {"Annuler", Route::Annuler},       {"the law of before chosen again", Route::Retour},
        {"a row deleted", Route::LignesDeplacees}};
    for (const auto& [nom, route] : routes) QTest::newRow(nom) << int(route);
  }
  void thePointLawTakesThePressuremeterLayers() {
    QFETCH(int, route);
    const Route x = Route(route);
    ProgramBench b;
    Form16* f = gelva::testing::halikoStudy(b);
    QVERIFY(f);
    f->SSTab1->setCurrentIndex(Form16::kOngletGeneral);
    clic(f, "Command2");
    b.saveAs("h.gvx");
    QVERIFY(b.dialogs->messages.empty());
    const fs::path projet = b.project("h.gvx");
    const std::string avant = *readFileBytes(projet, nullptr);
    const haliko::DonneesHaliko stockees = donnees();
    QCOMPARE(couches(stockees), (QStringList{"-0.5/5", "-12/8"}));
    const QStringList ligne1 = rangee(f->Grid1, 1), ligne2 = rangee(f->Grid1, 2);

    // The layers go into the point law's grid; the data keep the law stored.
    choisitLoi(f, f->Option3);
    QVERIFY(f->SSTab1->isTabVisible(Form16::kOngletCourbes));
    QCOMPARE(rangee(f->Grid2, 1), (QStringList{"-0.5", "5", ""}));
    QCOMPARE(rangee(f->Grid2, 2), (QStringList{"-12", "8", ""}));
    QCOMPARE(rangee(f->Grid2, 3), (QStringList{"", "", ""}));
    QCOMPARE(donnees().Loi_Frottement_Haliko, int(haliko::kPressiometrique));
    QCOMPARE(couches(donnees()), couches(stockees));
    QVERIFY(f->pending());

    b.dialogs->messages.clear();
    QStringList attendues{"-0.5/5", "-12/8"};
    int loi = haliko::kPointParPoint;
    switch (x) {
      case Route::Valider: clic(f, "Command2"); break;
      case Route::PileQuittee: {
        f = choisitPieu(f, 3);
        QCOMPARE(donnees().Pieu_Courant_Haliko, 3);
        // The pile left waits for the save, which writes it into its side file.
        const std::string cote = sideFileName(baseName(projet.string()), 1, "hlo");
        QVERIFY(!fs::exists(cote));
        b.main->trigger("Enregistrer_Projet");
        const haliko::DonneesHaliko pile1 = pileDuFichier(cote);
        QCOMPARE(pile1.Loi_Frottement_Haliko, int(haliko::kPointParPoint));
        QCOMPARE(couches(pile1), attendues);
        QVERIFY(ligne3(*readFileBytes(cote, nullptr)).starts_with(" 2 "));
        b.dialogs->messages.clear();
        f = choisitPieu(f, 1);
        QVERIFY(f->Option3->isChecked());
        QCOMPARE(rangee(f->Grid2, 2), (QStringList{"-12", "8", ""}));
        break;
      }
      case Route::Calculer: {
        f->SSTab1->setCurrentIndex(Form16::kOngletTassementsCalcules);
        clic(f, "Command38");
        const std::string cote = sideFileName(baseName(projet.string()), 1, "hlo");
        QCOMPARE(couches(pileDuFichier(cote)), attendues);
        break;
      }
      case Route::EnregistrerOui:
        b.dialogs->answers = {MsgAnswer::Yes};
        b.main->trigger("Enregistrer_Projet");
        QCOMPARE(b.dialogs->messages.size(), size_t(1));
        QVERIFY(b.dialogs->messages[0].text.startsWith(err(msg::kNonValidees).section("%1", 0, 0)));
        break;
      case Route::Annuler:
        clic(f, "Command24");
        QVERIFY(f->Option4->isChecked());
        loi = haliko::kPressiometrique;
        break;
      case Route::Retour:
        choisitLoi(f, f->Option4);
        loi = haliko::kPressiometrique;
        break;
      case Route::LignesDeplacees:
        // The row of the first layer deleted: the second comes into Grid1 with its own values.
        gestes::choisitLigne(f->Grid2, 1);
        QVERIFY(gestes::commande(f->Grid2, 1, 1, "Supprimer"));
        choisitLoi(f, f->Option4);
        QCOMPARE(rangee(f->Grid1, 1), ligne2);
        QCOMPARE(rangee(f->Grid1, 2), QStringList(QList<QString>(ligne2.size())));
        f->SSTab1->setCurrentIndex(Form16::kOngletGeneral);
        clic(f, "Command2");
        attendues = QStringList{"-12/8"};
        loi = haliko::kPressiometrique;
        QCOMPARE(donnees().Couches[1].EM_Haliko, stockees.Couches[2].EM_Haliko);
        QCOMPARE(donnees().Couches[1].KFR_Haliko, stockees.Couches[2].KFR_Haliko);
        break;
    }
    if (x != Route::Calculer) QCOMPARE(b.dialogs->messages.size(), size_t(x == Route::EnregistrerOui));
    QCOMPARE(donnees().Loi_Frottement_Haliko, loi);
    QCOMPARE(couches(donnees()), attendues);
    if (x == Route::Annuler || x == Route::Retour) {
      // The pressuremeter rows as they were, with nothing left to store; names of no database
      // layer are shown, once stored, as the independent layer.
      for (auto [r, avant] : {std::pair{1, ligne1}, {2, ligne2}}) {
        if (x == Route::Annuler) avant[0] = QString::fromStdString(b.s().projet.Base.Noms_Sols[0]);
        QCOMPARE(rangee(f->Grid1, r), avant);
      }
      QVERIFY(!f->pending());
    }

    // The project saved: the pile as stored.
    b.dialogs->answers = {MsgAnswer::Yes};
    b.main->trigger("Enregistrer_Projet");
    const std::string apres = *readFileBytes(projet, nullptr);
    if (x == Route::Annuler || x == Route::Retour) QVERIFY(apres == avant);
    const haliko::DonneesHaliko relue = pileDuProjet(projet);
    QCOMPARE(relue.Loi_Frottement_Haliko, loi);
    QCOMPARE(couches(relue), attendues);
  }

  // A point-law pile with a curve per layer: the pressuremeter law chosen asks for the values
  // its layers lack and stores nothing before they are typed; the curves come back with the
  // point law.
  void thePressuremeterLawAsksForTheValuesItLacks() {
    ProgramBench b;
    auto* f = b.show<Form16>("Afficher_Haliko", "Form16");
    QVERIFY(f);
    f->Text1->setText("Culée");
    f->Text8->setText("2.5");
    choisitLoi(f, f->Option3);
    GridAdapter g2(f->Grid2), g3(f->Grid3);
    const char* niveaux[2][3] = {{"-0.5", "5", "30000000"}, {"-12", "8", "25000000"}};
    for (int r = 1; r <= 2; ++r)
      for (int c = 1; c <= 3; ++c) g2.setTextMatrix(r, c, niveaux[r - 1][c - 1]);
    g3.setTextMatrix(1, 1, "0.001");
    g3.setTextMatrix(1, 2, "20");
    clic(f, "Command40");
    g3.setTextMatrix(1, 1, "0.002");
    g3.setTextMatrix(1, 2, "35");
    GridAdapter(f->Grid4).setTextMatrix(1, 1, "0.003");
    GridAdapter(f->Grid4).setTextMatrix(1, 2, "900");
    f->Text3->setText("0.5");
    f->Text11->setText("0.003");
    f->SSTab1->setCurrentIndex(Form16::kOngletGeneral);
    clic(f, "Command2");
    QVERIFY(b.dialogs->messages.empty());
    b.saveAs("p.gvx");
    const haliko::DonneesHaliko stockees = donnees();
    QCOMPARE(couches(stockees), (QStringList{"-0.5/5", "-12/8"}));

    // The layers come as the independent layer, their pressuremeter values empty.
    choisitLoi(f, f->Option4);
    const QString independante = QString::fromStdString(Session::instance().projet.Base.Noms_Sols[0]);
    QCOMPARE(rangee(f->Grid1, 1), (QStringList{independante, "-0.5", "5", "", "", "", "30000000"}));
    QCOMPARE(rangee(f->Grid1, 2), (QStringList{independante, "-12", "8", "", "", "", "25000000"}));
    f->Text7->setText("2000");
    b.dialogs->messages.clear();
    f->SSTab1->setCurrentIndex(Form16::kOngletGeneral);
    clic(f, "Command2");
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QVERIFY(b.dialogs->messages[0].text.startsWith(err(msg::kCouchesPressiometriques)));
    QCOMPARE(f->SSTab1->currentIndex(), int(Form16::kOngletCouches));
    QCOMPARE(donnees().Loi_Frottement_Haliko, int(haliko::kPointParPoint));
    QCOMPARE(couches(donnees()), couches(stockees));

    const char* valeurs[2][3] = {{"8000", "60", "1"}, {"15000", "90", "2"}};
    for (int r = 1; r <= 2; ++r)
      for (int c = 0; c < 3; ++c) gestes::tape(f->Grid1, r, 4 + c, valeurs[r - 1][c]);
    b.dialogs->messages.clear();
    clic(f, "Command8");
    QVERIFY(b.dialogs->messages.empty());
    QCOMPARE(donnees().Loi_Frottement_Haliko, int(haliko::kPressiometrique));
    QCOMPARE(couches(donnees()), couches(stockees));
    QCOMPARE(donnees().Couches[2].EM_Haliko, std::string("15000"));
    QCOMPARE(donnees().Couches[2].Module_Young_Couche_Haliko, std::string("25000000"));

    // Back to the point law: the curve shown before, with its layer; both curves stored.
    choisitLoi(f, f->Option3);
    QCOMPARE(f->Label17->text(), QString("2"));
    QCOMPARE(cell(f->Grid3, 1, 2), QString("35"));
    clic(f, "Command2");
    QVERIFY(b.dialogs->messages.empty());
    b.dialogs->answers = {MsgAnswer::Yes};
    b.main->trigger("Enregistrer_Projet");
    const haliko::DonneesHaliko relue = pileDuProjet(b.project("p.gvx"));
    QCOMPARE(relue.Loi_Frottement_Haliko, int(haliko::kPointParPoint));
    QCOMPARE(couches(relue), couches(stockees));
    QCOMPARE(relue.Couches[1].Courbe_Qs_Haliko[1], std::string("20"));
    QCOMPARE(relue.Couches[2].Courbe_Qs_Haliko[1], std::string("35"));
  }
};

QTEST_MAIN(HalikoLawSwitchTest)
#include "haliko_law_switch_uitest.moc"
