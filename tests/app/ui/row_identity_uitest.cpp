// A row is what it carries beside its texts (a database layer, a curve, a dialog's aim), and
// one rule holds for every way rows change: a paste copies texts and makes a new row, a row
// cleared with the Delete key drops what it carried, and the grids beside a layer or pile grid
// insert and delete their rows with it alone, or say why not. Each case is driven with the
// mouse and the keys, and read back from the files the project's save wrote.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/ui/program_bench.h"
#include "app/ui/row_gestures.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/calvorin/ui/charge_marquee_fenetre.h"
#include "calc/calvorin/ui/form3.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16.h"
#include "calc/quendra/section_quendra.h"
#include "calc/quendra/ui/cas_affiche_fenetre.h"
#include "calc/quendra/ui/form17.h"
#include "calc/windaxel/section_windaxel.h"
#include "calc/windaxel/ui/form49.h"
#include "base/number_forms.h"
#include "message_numbers.h"
#include "base/qb_color.h"
#include "scene3d/scene_store.h"
#include "soildb/coherence.h"
#include "soildb/ui/form22.h"
#include "soildb/ui/form42.h"
#include "widgets/ui/grid_adapter.h"

using namespace gelva;
using gelva::testing::ProgramBench;
namespace gestes = gelva::testing::gestes;
namespace msg = gelva::testing::msg;

namespace {

QString cell(QTableWidget* g, int row, int col) { return GridAdapter(g).TextMatrix(row, col); }

// Every question of the coherence check answered alike.
struct Repond : CoherenceQuestion {
  explicit Repond(int choix) : choix(choix) {}
  int choose(QWidget*, int, int, int) override { return choix; }
  int choix;
};

// Whether a box said message `message`, as the French message file holds it.
bool dit(const ProgramBench& b, int message) {
  const QString texte = QString::fromStdString(gelva::testing::frenchMessageLines().at(size_t(message - 1)));
  for (const auto& m : b.dialogs->messages)
    if (!texte.isEmpty() && m.text.contains(texte)) return true;
  return false;
}

// The boxes shown, by their texts.
QStringList textes(const ProgramBench& b) {
  QStringList t;
  for (const auto& m : b.dialogs->messages) t << m.text;
  return t;
}

// The question before a paste drops the curves of the layers in `lignes`.
QString questionCollage(const QString& lignes) {
  return QString::fromStdString(gelva::testing::frenchMessageLines().at(size_t(int(msg::kCourbesPerduesAuCollage) - 1)))
      .arg(lignes);
}

// A row cleared as a user clears it: selected from its label and the Delete key, or each of its
// cells emptied with Backspace and the row then left with the Up key.
void manieresDeVider() {
  QTest::addColumn<bool>("retourArriere");
  QTest::newRow("touche Suppr") << false;
  QTest::newRow("retour arrière, ligne quittée") << true;
}
void vide(QTableWidget* g, int ligne, bool retourArriere) {
  if (retourArriere) {
    gestes::videAuRetourArriere(g, ligne);
    QTest::keyClick(g, Qt::Key_Up);
    return;
  }
  gestes::choisitLigne(g, ligne);
  gestes::efface(g);
}

// The project saved under `nom` (the first time) or again, then opened afresh from its files.
void enregistreEtRouvre(ProgramBench& b, const std::string& nom) {
  if (b.s().projet.Chemin_Projet.empty())
    b.saveAs(nom);
  else
    QVERIFY(b.main->findChild<ProjectCommands*>()->Enregistrer_Projet_Click());
  b.dialogs->files.push_back(QString::fromStdString(b.project(nom).string()));
  b.main->trigger("Ouvrir_Projet");
  QCOMPARE(QString::fromStdString(b.s().projet.Chemin_Projet), QString::fromStdString(b.project(nom).string()));
}

const soildb::BaseSols& base(const ProgramBench& b) { return b.s().projet.Base; }

// A window with three loads stored, their values 100, 200 and 300 (CALVORIN's pressure q,
// QUENDRA's Tx), the third marked for the 3D view by a click on its row: the loads grid, the
// label naming the load marked, the window's "Valider" and "Annuler" of the loads' tab, and
// the value of the load the 3D view is given from the data stored ("" for none).
struct ChargeMarquee {
  QTableWidget* grille = nullptr;
  QLabel* libelle = nullptr;
  QAbstractButton *valider = nullptr, *annuler = nullptr;
  std::function<QString()> dessinee;
};
ChargeMarquee troisiemeChargeMarquee(ProgramBench& b, const QString& fenetre) {
  ChargeMarquee m;
  const auto charges = [](QTableWidget* g, const QStringList& avant, const QStringList& apres) {
    for (int r = 1; r <= 3; ++r) {
      const QStringList l = avant + QStringList{QString::number(100 * r)} + apres;
      for (int c = 0; c < l.size(); ++c) GridAdapter(g).setTextMatrix(r, c + 1, l[c]);
    }
  };
  if (fenetre == "CALVORIN") {
    auto* f = b.show<Form3>("Afficher_Calvorin", "Form3");
    if (!f) return m;
    for (const auto& [c, t] : {std::pair{1, "Limon"}, {2, "-2"}, {3, "5000"}, {4, "0.3"}})
      GridAdapter(f->Grid1).setTextMatrix(1, c, QString::fromUtf8(t));
    charges(f->Grid2, {"0", "0", "0", "10", "20", "0"}, {});
    m = {f->Grid2, f->Label6, f->findChild<QPushButton*>("Command8"), f->findChild<QPushButton*>("Command26"),
         [&b] {
           const calvorin::ChargeMarquee c = calvorin::chargeMarqueeAffichee();
           const auto& d = b.s().projet.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)->donnees();
           const int n = int(Val(c.numero));
           return c.marquee && n >= 1 && n <= d.Nb_Charges_Calvorin
                      ? QString::fromStdString(d.Charges_Calvorin[size_t(n)][7])
                      : QString();
         }};
    gestes::appuie(f->Check2);  // "Visualiser la charge n° : " stores the window
  } else {
    auto* f = b.show<Form17>("Afficher_Quendra", "Form17");
    if (!f) return m;
    const char* pieux[][6] = {{"0", "0", "12", "0", "0", "0"}, {"3", "-1.25", "12", "10", "90", "1"}};
    const char* proprietes[][9] = {{"0.5", "10", "20", "30", "40", "50", "60", "1", "A"},
                                   {"0.5", "11", "21", "31", "41", "51", "61", "1", "C"}};
    for (int r = 1; r <= 2; ++r) {
      for (int c = 0; c < 6; ++c) GridAdapter(f->Grid1).setTextMatrix(r, c + 1, pieux[r - 1][c]);
      for (int c = 0; c < 9; ++c) GridAdapter(f->Grid2).setTextMatrix(r, c + 1, proprietes[r - 1][c]);
    }
    f->Text2->setText("-1.5");
    for (const auto& [c, t] : {std::pair{1, "5"}, {2, "-2"}, {3, "0"}, {4, "0"}, {5, "150"}, {6, "0"}})
      GridAdapter(f->Grid3).setTextMatrix(2, c, t);
    charges(f->Grid5, {}, {"20", "0", "0", "2500", "0"});
    m = {f->Grid5, f->Label4, f->findChild<QPushButton*>("Command23"), f->findChild<QPushButton*>("Command21"),
         [&b] {
           const std::string cas = quendra::casAffiche();
           const auto& d = b.s().projet.sectionAs<quendra::SectionQuendra>(ModuleId::Quendra)->donnees();
           const int n = int(Val(cas));
           return !cas.empty() && n >= 1 && n <= d.Nb_Cas_Charges_Quendra
                      ? QString::fromStdString(d.Efforts_Tete_Quendra[size_t(n)][1])
                      : QString();
         }};
    gestes::appuie(m.valider);
  }
  gestes::clique(m.grille, 3, 1);
  return m;
}

// The label of the load the 3D view draws as marked (the black box CALVORIN draws last, "q3"),
// "" when none: what the view shows, not what it would be given at its next drawing.
QString marqueDessinee(const ProgramBench& b) {
  const scene3d::Scene3D& scene = b.s().scene3D();
  QString marque;
  for (int k = 1; k <= scene.Scene_Dernier_Point(); ++k)
    if (scene.Scene_Couleur(k) == QBColor(0) && scene.Scene_Libelle(k).starts_with("q"))
      marque = QString::fromStdString(scene.Scene_Libelle(k));
  return marque;
}

// WINDAXEL's pile over Argile and Sable, stored, and the database window beside it.
std::pair<windaxel::Form49*, Form22*> pieuEtBase(ProgramBench& b) {
  b.layers();
  windaxel::Form49* w = b.pile();
  if (!w || w->Valider() != 0) return {};
  return {w, b.show<Form22>("Base_caract", "Form22")};
}

// HALIKO under the point-by-point law with three layers whose curves are 10/20, 20/40 and
// 30/60, typed through the curve browser and stored.
haliko::DonneesHaliko& donneesHaliko(const ProgramBench& b) {
  return b.s().projet.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
}
Form16* pieuAuxCourbes(ProgramBench& b) {
  auto* f = b.show<Form16>("Afficher_Haliko", "Form16");
  if (!f) return nullptr;
  f->Option3->click();
  f->Text3->setText("0.5");
  f->Text11->setText("0.003");
  const char* niveaux[] = {"-3", "-8", "-14"};
  for (int r = 1; r <= 3; ++r) {
    GridAdapter g2(f->Grid2);
    g2.setTextMatrix(r, 1, niveaux[r - 1]);
    g2.setTextMatrix(r, 2, "1");
    g2.setTextMatrix(r, 3, "20000000");
    if (r > 1) gestes::appuie(f->Command40);  // ">"
    GridAdapter g3(f->Grid3);
    g3.setTextMatrix(1, 1, QString::number(10 * r));
    g3.setTextMatrix(1, 2, QString::number(20 * r));
  }
  GridAdapter(f->Grid4).setTextMatrix(1, 1, "0.003");
  GridAdapter(f->Grid4).setTextMatrix(1, 2, "900");
  gestes::appuie(f->findChild<QPushButton*>("Command13"));
  return b.s().Code_Erreur_Saisie == 0 ? f : nullptr;
}
// The same, with layer `montree`'s curve brought up with "<".
Form16* pieuAuxCourbes(ProgramBench& b, int montree) {
  Form16* f = pieuAuxCourbes(b);
  while (f && f->Label17->text() != QString::number(montree))
    if (f->Label17->text() == "1" || !gestes::appuie(f->Command39)) return nullptr;
  return f;
}

// The first point of layer k's curve as the data hold it, "" when it has none.
QString premierPoint(const ProgramBench& b, int k) {
  const haliko::CoucheHaliko& c = donneesHaliko(b).Couches[static_cast<size_t>(k)];
  if (c.Nb_Points_Courbe_Haliko.value_or(0) < 1) return {};
  return QString::fromStdString(c.Courbe_Y_Haliko[1] + "/" + c.Courbe_Qs_Haliko[1]);
}

// The first point of the curve Grid3 shows, "" when it shows none.
QString premierAffiche(Form16* f) {
  const QString y = cell(f->Grid3, 1, 1), qs = cell(f->Grid3, 1, 2);
  return y.isEmpty() && qs.isEmpty() ? QString() : y + "/" + qs;
}

// How HALIKO's layer rows are changed around the curve shown.
enum class GesteCourbe { Supprime, VideSuppr, VideRetour, VideRetourQuittee, Insere, CollePuisInsere };

// How a layer row emptied with Backspace is then left, or not.
enum class Depart { Retapee, Fleche, Clic, Tab, Valider };

}  // namespace

class RowIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  // Argile's row copied onto free row 3 of the database window, renamed "Argile raide" and
  // given pl* 1.8; WINDAXEL's Argile then given pl* 1.3 and the coherence question answered
  // "correct the database": Argile's own row takes 1.3, the copy keeps what was typed, and the
  // update and the save keep both layers.
  void aPastedDatabaseRowIsANewLayer() {
    ProgramBench b;
    auto [w, db] = pieuEtBase(b);
    QVERIFY(w && db);
    gestes::choisitLigne(db->Grid1, 1);
    QVERIFY(gestes::commande(db->Grid1, 1, 1, "Copier"));
    gestes::clique(db->Grid1, 3, 1);
    QVERIFY(gestes::commande(db->Grid1, 3, 1, "Coller"));
    gestes::tape(db->Grid1, 3, 1, "Argile raide");
    gestes::tape(db->Grid1, 3, 6, "1.8");

    b.s().soilDatabase().setCoherenceQuestion(std::make_unique<Repond>(soildb::kCorrigerBase));
    w = b.show<windaxel::Form49>("Afficher_WindAxel", "Form49");
    gestes::tape(w->Grid1, 1, 3, "1.3");
    QVERIFY(gestes::appuie(w->Command7));
    QCOMPARE(b.s().Code_Erreur_Saisie, 0);
    QCOMPARE(cell(db->Grid1, 1, 1), QString("Argile limoneuse grise"));
    QCOMPARE(cell(db->Grid1, 1, 6), QString("1.3"));
    QCOMPARE(cell(db->Grid1, 3, 1), QString("Argile raide"));
    QCOMPARE(cell(db->Grid1, 3, 6), QString("1.8"));

    QVERIFY(gestes::appuie(db->Command2));
    enregistreEtRouvre(b, "Quai.gvx");
    QCOMPARE(base(b).Nb_Sols, 3);
    QCOMPARE(base(b).Noms_Sols[3], std::string("Argile raide"));
    QCOMPARE(base(b).Caract_Sols[soildb::kNetLimitPressure][1], std::string("1.3"));
    QCOMPARE(base(b).Caract_Sols[soildb::kNetLimitPressure][3], std::string("1.8"));
    // Row r at index r - 1.
    const auto& couches = b.s().projet.sectionAs<windaxel::SectionWindaxel>(ModuleId::Windaxel)->donnees().Couches;
    QCOMPARE(couches[0].Ref_Sol, 1);
    QCOMPARE(couches[0].Pl, std::string("1.3"));
  }

  // HALIKO's point-by-point layers -3, -8, -14 with their curves; layer 3's curve shown and
  // edited to 33/66; Grid2's row 3 copied onto row 2, whose layer has its own curve: the paste
  // asks first, answered Oui; its level put back to -8, Valider: layer 3 keeps its edited curve,
  // and the pasted row, a new layer, carries none of another's.
  void aPastedHalikoRowLeavesTheCurveShownWithItsLayer() {
    ProgramBench b;
    Form16* f = pieuAuxCourbes(b);
    QVERIFY(f);
    QCOMPARE(f->Label17->text(), QString("3"));
    gestes::tape(f->Grid3, 1, 1, "33");
    gestes::tape(f->Grid3, 1, 2, "66");
    gestes::choisitLigne(f->Grid2, 3);
    QVERIFY(gestes::commande(f->Grid2, 3, 1, "Copier"));
    gestes::clique(f->Grid2, 2, 1);
    b.dialogs->messages.clear();
    b.dialogs->answers = {MsgAnswer::Yes};
    QVERIFY(gestes::commande(f->Grid2, 2, 1, "Coller"));
    QCOMPARE(textes(b), QStringList{questionCollage("2")});
    QCOMPARE(cell(f->Grid2, 2, 1), QString("-14"));
    gestes::tape(f->Grid2, 2, 1, "-8");
    QVERIFY(gestes::appuie(f->findChild<QPushButton*>("Command13")));
    QCOMPARE(b.s().Code_Erreur_Saisie, 0);
    enregistreEtRouvre(b, "Pieu.gvx");
    QCOMPARE(premierPoint(b, 1), QString("10/20"));
    QCOMPARE(premierPoint(b, 2), QString());
    QCOMPARE(premierPoint(b, 3), QString("33/66"));
  }

  // HALIKO's point-by-point layers -3, -8, -14 with curves 10/20, 20/40, 30/60, the curve of
  // `montree` on screen, then the rows changed with the pop-up menu or the keys: Grid3 goes on
  // showing the curve of the layer Label17 names, that layer's own (none for a row cleared), and
  // no layer's curve is stored under another. The cells `tapes` ("row column text") are typed
  // after the change, as a user mends the rows; the curves are read back from the saved file.
  void theCurveShownStaysItsLayersWhenRowsChange_data() {
    QTest::addColumn<int>("montree");
    QTest::addColumn<int>("geste");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("affichee");  // Grid3's first point after the change
    QTest::addColumn<QStringList>("tapes");
    QTest::addColumn<QStringList>("courbes");  // the first points of the layers saved
    const QStringList rien;
    QTest::newRow("courbe 2 montree, ligne 2 supprimee")
        << 2 << int(GesteCourbe::Supprime) << 2 << "2" << "30/60" << rien << QStringList{"10/20", "30/60"};
    QTest::newRow("courbe 3 montree, ligne 3 supprimee")
        << 3 << int(GesteCourbe::Supprime) << 3 << "2" << "20/40" << rien << QStringList{"10/20", "20/40"};
    QTest::newRow("courbe 1 montree, ligne 1 supprimee")
        << 1 << int(GesteCourbe::Supprime) << 1 << "1" << "20/40" << rien << QStringList{"20/40", "30/60"};
    QTest::newRow("courbe 2 montree, ligne 1 supprimee")
        << 2 << int(GesteCourbe::Supprime) << 1 << "1" << "20/40" << rien << QStringList{"20/40", "30/60"};
    QTest::newRow("courbe 2 montree, ligne 2 videe a la touche Suppr et retapee")
        << 2 << int(GesteCourbe::VideSuppr) << 2 << "2" << "" << QStringList{"2 1 -9", "2 2 1", "2 3 20000000"}
        << QStringList{"10/20", "", "30/60"};
    QTest::newRow("courbe 2 montree, ligne 2 videe au retour arriere et retapee en place")
        << 2 << int(GesteCourbe::VideRetour) << 2 << "2" << "20/40" << QStringList{"2 1 -9", "2 2 1", "2 3 20000000"}
        << QStringList{"10/20", "20/40", "30/60"};
    QTest::newRow("courbe 2 montree, ligne 2 videe au retour arriere, quittee et retapee")
        << 2 << int(GesteCourbe::VideRetourQuittee) << 2 << "2" << "" << QStringList{"2 1 -9", "2 2 1", "2 3 20000000"}
        << QStringList{"10/20", "", "30/60"};
    QTest::newRow("courbe 2 montree, ligne 3 videe")
        << 2 << int(GesteCourbe::VideSuppr) << 3 << "2" << "20/40" << rien << QStringList{"10/20", "20/40"};
    QTest::newRow("courbe 2 montree, ligne inseree en 2")
        << 2 << int(GesteCourbe::Insere) << 2 << "3" << "20/40" << QStringList{"2 1 -5", "2 2 1", "2 3 20000000"}
        << QStringList{"10/20", "", "20/40", "30/60"};
    QTest::newRow("courbe 3 montree, ligne 1 collee sur la 3, puis ligne inseree en 1")
        << 3 << int(GesteCourbe::CollePuisInsere) << 1 << "4" << "30/60"
        << QStringList{"1 1 -1", "1 2 1", "1 3 20000000", "4 1 -14"} << QStringList{"", "10/20", "20/40", "30/60"};
  }

  void theCurveShownStaysItsLayersWhenRowsChange() {
    QFETCH(int, montree);
    QFETCH(int, geste);
    QFETCH(int, ligne);
    QFETCH(QString, label);
    QFETCH(QString, affichee);
    QFETCH(QStringList, tapes);
    QFETCH(QStringList, courbes);
    ProgramBench b;
    Form16* f = pieuAuxCourbes(b, montree);
    QVERIFY(f);
    QCOMPARE(premierAffiche(f), QString("%1/%2").arg(10 * montree).arg(20 * montree));
    switch (GesteCourbe(geste)) {
      case GesteCourbe::Supprime:
        gestes::choisitLigne(f->Grid2, ligne);
        QVERIFY(gestes::commande(f->Grid2, ligne, 1, "Supprimer"));
        break;
      case GesteCourbe::VideSuppr:
        vide(f->Grid2, ligne, false);
        break;
      case GesteCourbe::VideRetour:
        gestes::videAuRetourArriere(f->Grid2, ligne);
        break;
      case GesteCourbe::VideRetourQuittee:
        vide(f->Grid2, ligne, true);
        break;
      case GesteCourbe::CollePuisInsere:
        gestes::choisitLigne(f->Grid2, 1);
        QVERIFY(gestes::commande(f->Grid2, 1, 1, "Copier"));
        gestes::clique(f->Grid2, montree, 1);
        QVERIFY(gestes::commande(f->Grid2, montree, 1, "Coller"));
        [[fallthrough]];
      case GesteCourbe::Insere:
        gestes::choisitLigne(f->Grid2, ligne);
        QVERIFY(gestes::commande(f->Grid2, ligne, 1, "Insérer"));
        break;
    }
    QCOMPARE(f->Label17->text(), label);
    QCOMPARE(premierAffiche(f), affichee);
    for (const QString& t : tapes) {
      const QStringList c = t.split(' ');
      gestes::tape(f->Grid2, c[0].toInt(), c[1].toInt(), c[2]);
    }
    QVERIFY(gestes::appuie(f->findChild<QPushButton*>("Command13")));
    QCOMPARE(b.s().Code_Erreur_Saisie, 0);
    enregistreEtRouvre(b, "Pieu.gvx");
    QStringList lues;
    for (int k = 1; k <= donneesHaliko(b).Nb_Couches_Haliko; ++k) lues << premierPoint(b, k);
    QCOMPARE(lues, courbes);
  }

  // HALIKO's point-by-point layers -3, -8, -14 (curves 10/20, 20/40, 30/60) with imposed
  // settlements beside them (Grid5: 0.01 at the head, then 0.001, 0.002, 0.003); layer `ligne`'s
  // curve on screen and its row emptied with Backspace, cell after cell. Retyped in place, the
  // layer keeps its curve and its settlement; left (the Up key, a click on another row, Tab from
  // its last cell, Valider), it is cleared: Grid3 and its settlement are blanked, and a layer
  // typed there again is a new one. Read back from the saved project.
  void aRowEmptiedByTypingIsClearedOnlyOnceLeft_data() {
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("depart");
    QTest::addColumn<QString>("affichee");        // Grid3's first point once the row is left or retyped
    QTest::addColumn<QString>("tassementAffiche"); // the row's settlement in Grid5 then
    QTest::addColumn<QString>("tassementTape");   // typed into it before Valider, if any
    QTest::addColumn<QStringList>("courbes");     // the first points of the layers saved
    QTest::addColumn<QStringList>("tassements");  // the settlements saved, the head's first
    QTest::newRow("retapee en place") << 2 << int(Depart::Retapee) << "20/40" << "0.002" << ""
                                      << QStringList{"10/20", "20/40", "30/60"}
                                      << QStringList{"0.01", "0.001", "0.002", "0.003"};
    QTest::newRow("quittee par la fleche, retapee") << 2 << int(Depart::Fleche) << "" << "" << "0.005"
                                                    << QStringList{"10/20", "", "30/60"}
                                                    << QStringList{"0.01", "0.001", "0.005", "0.003"};
    QTest::newRow("quittee par un clic, retapee") << 2 << int(Depart::Clic) << "" << "" << "0.005"
                                                  << QStringList{"10/20", "", "30/60"}
                                                  << QStringList{"0.01", "0.001", "0.005", "0.003"};
    QTest::newRow("quittee par Tab, retapee") << 2 << int(Depart::Tab) << "" << "" << "0.005"
                                              << QStringList{"10/20", "", "30/60"}
                                              << QStringList{"0.01", "0.001", "0.005", "0.003"};
    QTest::newRow("derniere couche videe, Valider") << 3 << int(Depart::Valider) << "" << "" << ""
                                                    << QStringList{"10/20", "20/40"}
                                                    << QStringList{"0.01", "0.001", "0.002"};
  }
  void aRowEmptiedByTypingIsClearedOnlyOnceLeft() {
    QFETCH(int, ligne);
    QFETCH(int, depart);
    QFETCH(QString, affichee);
    QFETCH(QString, tassementAffiche);
    QFETCH(QString, tassementTape);
    QFETCH(QStringList, courbes);
    QFETCH(QStringList, tassements);
    ProgramBench b;
    Form16* f = pieuAuxCourbes(b);
    QVERIFY(f);
    QPushButton* valider = f->findChild<QPushButton*>("Command13");
    if (f->Check2->isChecked()) f->Check2->click();
    const char* niveaux[] = {"", "-3", "-8", "-14"};
    GridAdapter g5(f->Grid5);
    for (int r = 1; r <= 4; ++r) {
      g5.setTextMatrix(r, 1, niveaux[r - 1]);
      g5.setTextMatrix(r, 2, r == 1 ? QString("0.01") : "0.00" + QString::number(r - 1));
    }
    QVERIFY(gestes::appuie(valider));
    QCOMPARE(b.s().Code_Erreur_Saisie, 0);
    while (f->Label17->text() != QString::number(ligne)) QVERIFY(gestes::appuie(f->Command39));

    const QStringList texte{cell(f->Grid2, ligne, 1), cell(f->Grid2, ligne, 2), cell(f->Grid2, ligne, 3)};
    gestes::videAuRetourArriere(f->Grid2, ligne);
    switch (Depart(depart)) {
      case Depart::Retapee:
        break;
      case Depart::Fleche:
        QTest::keyClick(f->Grid2, Qt::Key_Up);
        break;
      case Depart::Clic:
        gestes::clique(f->Grid2, 1, 2);
        break;
      case Depart::Tab:
        QTest::keyClick(f->Grid2, Qt::Key_Tab);
        break;
      case Depart::Valider:
        QVERIFY(gestes::appuie(valider));
        break;
    }
    if (Depart(depart) != Depart::Valider)
      for (int c = 1; c <= 3; ++c) gestes::tape(f->Grid2, ligne, c, texte[c - 1]);
    QCOMPARE(premierAffiche(f), affichee);
    QCOMPARE(cell(f->Grid5, ligne + 1, 2), tassementAffiche);
    if (!tassementTape.isEmpty()) {
      gestes::tape(f->Grid5, ligne + 1, 1, niveaux[ligne]);
      gestes::tape(f->Grid5, ligne + 1, 2, tassementTape);
    }
    QVERIFY(gestes::appuie(valider));
    QCOMPARE(b.s().Code_Erreur_Saisie, 0);
    enregistreEtRouvre(b, "Pieu.gvx");
    QStringList lues, tasses;
    for (int k = 1; k <= donneesHaliko(b).Nb_Couches_Haliko; ++k) lues << premierPoint(b, k);
    QCOMPARE(lues, courbes);
    QCOMPARE(donneesHaliko(b).Avec_Tassement_Impose_Haliko, 1);
    for (int k = 1; k <= donneesHaliko(b).Nb_Couches_Haliko + 1; ++k)
      tasses << QString::fromStdString(donneesHaliko(b).Tassement_Impose_Haliko[size_t(k)]).trimmed();
    QCOMPARE(tasses, tassements);
  }

  // A paste over HALIKO's point-by-point layers (-3, -8, -14, curves 10/20, 20/40, 30/60, the
  // curve of `montree` on screen), with the pop-up menu or the main window's "Coller": it asks
  // once, naming the rows, before it replaces a layer with a curve of its own; Oui pastes and
  // the curve goes, Non pastes nothing. A paste that makes no new row, or replaces only the
  // layer shown (whose curve Grid3 holds and keeps), or a layer without points, asks nothing.
  // Read back from the saved project.
  void aPasteOverALayerWithItsOwnCurveAsksFirst_data() {
    QTest::addColumn<int>("montree");
    QTest::addColumn<int>("copiee");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("sur");
    QTest::addColumn<bool>("menuPrincipal");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QString>("lignesNommees");  // empty: no question
    QTest::addColumn<QString>("niveauColle");    // the level of row `sur` after the paste
    QTest::addColumn<QStringList>("courbes");    // the first points of layers 1 to 3, saved
    const int oui = int(MsgAnswer::Yes), non = int(MsgAnswer::No);
    QTest::newRow("ligne 3 sur la 2, Oui") << 3 << 3 << 1 << 2 << false << oui << "2" << "-14"
                                           << QStringList{"10/20", "", "30/60"};
    QTest::newRow("ligne 3 sur la 2, Non") << 3 << 3 << 1 << 2 << false << non << "2" << "-8"
                                           << QStringList{"10/20", "20/40", "30/60"};
    QTest::newRow("ligne 1 sur la 2 par le menu principal, Oui")
        << 3 << 1 << 1 << 2 << true << oui << "2" << "-3" << QStringList{"10/20", "", "30/60"};
    QTest::newRow("ligne 1 sur la 2 par le menu principal, Non")
        << 3 << 1 << 1 << 2 << true << non << "2" << "-8" << QStringList{"10/20", "20/40", "30/60"};
    QTest::newRow("ligne 2 sur la 1, courbe 3 montree, Non")
        << 3 << 2 << 1 << 1 << false << non << "1" << "-3" << QStringList{"10/20", "20/40", "30/60"};
    QTest::newRow("ligne 1 sur la 3, celle montree") << 3 << 1 << 1 << 3 << false << oui << "" << "-3"
                                                      << QStringList{"10/20", "20/40", "30/60"};
    QTest::newRow("ligne 1 sur la 2, courbe 2 montree") << 2 << 1 << 1 << 2 << false << oui << "" << "-3"
                                                         << QStringList{"10/20", "20/40", "30/60"};
    QTest::newRow("colonne 2 seule, aucune ligne nouvelle") << 3 << 3 << 2 << 2 << false << oui << "" << "-8"
                                                             << QStringList{"10/20", "20/40", "30/60"};
    QTest::newRow("ligne 2 sur la 4, sans courbe") << 3 << 2 << 1 << 4 << false << oui << "" << "-8"
                                                    << QStringList{"10/20", "20/40", "30/60"};
  }

  void aPasteOverALayerWithItsOwnCurveAsksFirst() {
    QFETCH(int, montree);
    QFETCH(int, copiee);
    QFETCH(int, colonne);
    QFETCH(int, sur);
    QFETCH(bool, menuPrincipal);
    QFETCH(int, reponse);
    QFETCH(QString, lignesNommees);
    QFETCH(QString, niveauColle);
    QFETCH(QStringList, courbes);
    ProgramBench b;
    Form16* f = pieuAuxCourbes(b, montree);
    QVERIFY(f);
    if (colonne == 1)
      gestes::choisitLigne(f->Grid2, copiee);
    else
      gestes::clique(f->Grid2, copiee, colonne);
    QVERIFY(gestes::commande(f->Grid2, copiee, colonne, "Copier"));
    gestes::clique(f->Grid2, sur, colonne);
    b.dialogs->messages.clear();
    b.dialogs->answers = {MsgAnswer(reponse)};
    if (menuPrincipal)
      b.main->trigger("Coller");
    else
      QVERIFY(gestes::commande(f->Grid2, sur, colonne, "Coller"));
    QCOMPARE(textes(b), lignesNommees.isEmpty() ? QStringList{} : QStringList{questionCollage(lignesNommees)});
    b.dialogs->answers.clear();
    QCOMPARE(cell(f->Grid2, sur, 1), niveauColle);
    // The levels put back in order, as the user would before Valider.
    const char* niveaux[] = {"-3", "-8", "-14"};
    for (int r = 1; r <= 3; ++r)
      if (cell(f->Grid2, r, 1) != niveaux[r - 1]) gestes::tape(f->Grid2, r, 1, niveaux[r - 1]);
    if (sur == 4) {
      gestes::choisitLigne(f->Grid2, 4);
      gestes::efface(f->Grid2);
    }
    QVERIFY(gestes::appuie(f->findChild<QPushButton*>("Command13")));
    QCOMPARE(b.s().Code_Erreur_Saisie, 0);
    enregistreEtRouvre(b, "Pieu.gvx");
    QCOMPARE((QStringList{premierPoint(b, 1), premierPoint(b, 2), premierPoint(b, 3)}), courbes);
  }

  // HALIKO's layer 3 cleared (the Delete key, or every cell emptied with Backspace), Valider,
  // saved; a new layer typed in row 3 is stored without the cleared layer's curve.
  void aClearedHalikoRowDropsItsCurve_data() { manieresDeVider(); }
  void aClearedHalikoRowDropsItsCurve() {
    QFETCH(bool, retourArriere);
    ProgramBench b;
    Form16* f = pieuAuxCourbes(b);
    QVERIFY(f);
    gestes::appuie(f->Command39);
    gestes::appuie(f->Command39);  // layer 1's curve shown
    vide(f->Grid2, 3, retourArriere);
    QVERIFY(gestes::appuie(f->findChild<QPushButton*>("Command13")));
    QCOMPARE(donneesHaliko(b).Nb_Couches_Haliko, 2);
    enregistreEtRouvre(b, "Pieu.gvx");
    f = b.show<Form16>("Afficher_Haliko", "Form16");
    QVERIFY(f);
    gestes::tape(f->Grid2, 3, 1, "-20");
    gestes::tape(f->Grid2, 3, 2, "1");
    gestes::tape(f->Grid2, 3, 3, "20000000");
    QVERIFY(gestes::appuie(f->findChild<QPushButton*>("Command13")));
    QCOMPARE(b.s().Code_Erreur_Saisie, 0);
    enregistreEtRouvre(b, "Pieu.gvx");
    QCOMPARE(donneesHaliko(b).Nb_Couches_Haliko, 3);
    QCOMPARE(premierPoint(b, 2), QString("20/40"));
    QCOMPARE(premierPoint(b, 3), QString());
  }

  // In the database window, Sable's row cleared (the Delete key, or Backspace in each cell) and
  // "Gravier roulé" typed there: the update names Sable as removed and WINDAXEL's Sable row keeps
  // its own values as an independent layer, never the new layer's.
  void aClearedDatabaseRowRetypedIsANewLayer_data() { manieresDeVider(); }
  void aClearedDatabaseRowRetypedIsANewLayer() {
    QFETCH(bool, retourArriere);
    ProgramBench b;
    auto [w, db] = pieuEtBase(b);
    QVERIFY(w && db);
    vide(db->Grid1, 2, retourArriere);
    QCOMPARE(cell(db->Grid1, 2, 1), QString());
    const QStringList gravier{"Gravier roulé", "30000", "0.3", "25000", "0.33", "4.0", "0.001", "0.01", "1", "21", "120", "0.45", "60000"};
    for (int c = 0; c < gravier.size(); ++c) gestes::tape(db->Grid1, 2, c + 1, gravier[c]);
    b.dialogs->messages.clear();
    QVERIFY(gestes::appuie(db->Command2));
    QVERIFY(dit(b, msg::kLiensRetires));
    QCOMPARE(cell(w->Grid1, 2, 1), QString::fromStdString(base(b).Noms_Sols[0]));
    QCOMPARE(cell(w->Grid1, 2, 3), QString("2.5"));
    QCOMPARE(cell(w->Grid1, 2, 4), QString("80"));
    QVERIFY(gestes::appuie(w->Command7));
    enregistreEtRouvre(b, "Quai.gvx");
    // Row r at index r - 1.
    const auto& couches = b.s().projet.sectionAs<windaxel::SectionWindaxel>(ModuleId::Windaxel)->donnees().Couches;
    QCOMPARE(couches[1].Ref_Sol, 0);
    QCOMPARE(couches[1].Pl, std::string("2.5"));
    QCOMPARE(couches[1].Qs, std::string("80"));
    QCOMPARE(couches[0].Ref_Sol, 1);
  }

  // The database window's name editor opened on Sable's row, then that row cleared with the
  // Delete key or Argile's row pasted over it, with or without the window's Annuler after:
  // the name goes to Sable's row while it stands, else nothing is written and the editor says
  // the row is gone.
  void theNameEditorWritesIntoItsRowOrSaysItIsGone_data() {
    QTest::addColumn<bool>("colle");
    QTest::addColumn<bool>("annule");
    for (const bool colle : {false, true})
      for (const bool annule : {false, true})
        QTest::newRow(QByteArray(colle ? "row 1 pasted over it" : "cleared") + (annule ? ", Annuler" : "")) << colle << annule;
  }
  void theNameEditorWritesIntoItsRowOrSaysItIsGone() {
    QFETCH(bool, colle);
    QFETCH(bool, annule);
    ProgramBench b;
    b.layers();
    auto* db = b.show<Form22>("Base_caract", "Form22");
    QVERIFY(db);
    gestes::doubleClique(db->Grid1, 2, 1);
    auto* editeur = b.s().windowAs<Form42>("Form42");
    QVERIFY(editeur);
    gestes::choisitLigne(db->Grid1, colle ? 1 : 2);
    if (colle) {
      QVERIFY(gestes::commande(db->Grid1, 1, 1, "Copier"));
      gestes::clique(db->Grid1, 2, 1);
      QVERIFY(gestes::commande(db->Grid1, 2, 1, "Coller"));
    } else {
      gestes::efface(db->Grid1);
    }
    if (annule) QVERIFY(gestes::appuie(db->Command4));
    const QString avant = cell(db->Grid1, 2, 1);
    editeur->Text1->setText("Sable fin");
    b.dialogs->messages.clear();
    QTest::mouseClick(editeur->Command1, Qt::LeftButton);
    QCOMPARE(dit(b, msg::kLigneCibleSupprimee), !annule);
    QCOMPARE(cell(db->Grid1, 2, 1), annule ? QString("Sable fin") : avant);
    QCOMPARE(cell(db->Grid1, 1, 1), QString("Argile limoneuse grise"));
  }

  // The load the 3D view marks is a row, not a row number: rows inserted or deleted before it,
  // the label names it where it stands, and the 3D view is given that load of the data stored,
  // before "Valider" stores the change and after. Its row deleted or cleared, nothing is marked
  // (no empty load, no other one) until another row is clicked; the loads' "Annuler" brings
  // the stored rows back, and the mark with its row.
  void theMarkedLoadIsItsRow_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("geste");
    QTest::addColumn<QString>("libelle");   // the label once the gesture is made
    QTest::addColumn<QString>("dessinee");  // the load the 3D view is given then
    QTest::addColumn<QString>("bouton");    // then pressed
    QTest::addColumn<QString>("libelleApres");
    QTest::addColumn<QString>("dessineeApres");
    for (const char* f : {"CALVORIN", "QUENDRA"}) {
      const auto ligne = [f](const char* geste) -> QTestData& {
        return QTest::newRow(qPrintable(QString("%1, %2").arg(f, QString::fromUtf8(geste))));
      };
      ligne("Insérer avant") << f << "Insérer avant" << "4" << "300" << "Valider" << "4" << "300";
      ligne("Supprimer avant") << f << "Supprimer avant" << "2" << "300" << "Valider" << "2" << "300";
      ligne("Supprimer") << f << "Supprimer" << "" << "" << "Valider" << "" << "";
      ligne("Suppr") << f << "Suppr" << "" << "" << "Valider" << "" << "";
      ligne("retour arrière") << f << "retour arrière" << "" << "" << "Valider" << "" << "";
      ligne("Supprimer, Annuler") << f << "Supprimer" << "" << "" << "Annuler" << "3" << "300";
    }
  }
  void theMarkedLoadIsItsRow() {
    QFETCH(QString, fenetre);
    QFETCH(QString, geste);
    QFETCH(QString, libelle);
    QFETCH(QString, dessinee);
    QFETCH(QString, bouton);
    QFETCH(QString, libelleApres);
    QFETCH(QString, dessineeApres);
    ProgramBench b;
    const ChargeMarquee m = troisiemeChargeMarquee(b, fenetre);
    QVERIFY(m.grille && m.valider && m.annuler);
    QCOMPARE(b.s().Code_Erreur_Saisie, 0);
    QCOMPARE(m.libelle->text(), QString("3"));
    QCOMPARE(m.dessinee(), QString("300"));
    QTableWidget* g = m.grille;
    if (geste.endsWith("avant")) {
      // Row 1 reached with the keys: a click there would mark it.
      g->setFocus();
      QTest::keyClick(g, Qt::Key_Up);
      QTest::keyClick(g, Qt::Key_Up);
      QCOMPARE(GridAdapter(g).Row(), 1);
      QVERIFY(gestes::commande(g, 1, 1, geste.startsWith("Insérer") ? "Insérer" : "Supprimer"));
      // The row opened takes a load of 50, typed from the keys.
      if (geste.startsWith("Insérer")) {
        const QStringList l = fenetre == "CALVORIN" ? QStringList{"0", "0", "0", "10", "20", "0", "50"}
                                                    : QStringList{"50", "20", "0", "0", "2500", "0"};
        g->setFocus();
        QCOMPARE(GridAdapter(g).Row(), 1);
        for (const QString& t : l) {
          QTest::keyClicks(g, t);
          QTest::keyClick(g, Qt::Key_Tab);
        }
        QCOMPARE(GridAdapter(g).TextMatrix(1, l.size()), l.last());
      }
    } else if (geste == "Supprimer") {
      gestes::choisitLigne(g, 3);
      QVERIFY(gestes::commande(g, 3, 1, "Supprimer"));
    } else {
      vide(g, 3, geste == "retour arrière");
    }
    QCOMPARE(m.libelle->text(), libelle);
    QCOMPARE(m.dessinee(), dessinee);
    // CALVORIN's view draws the mark at once (QUENDRA's waits for its next drawing): the stored
    // load 3 while its row stands, nothing once it is gone.
    if (fenetre == "CALVORIN") QCOMPARE(marqueDessinee(b), QString(dessinee.isEmpty() ? "" : "q3"));
    QVERIFY(gestes::appuie(bouton == "Valider" ? m.valider : m.annuler));
    QCOMPARE(b.s().Code_Erreur_Saisie, 0);
    QCOMPARE(m.libelle->text(), libelleApres);
    QCOMPARE(m.dessinee(), dessineeApres);
    if (fenetre == "CALVORIN" && bouton == "Annuler") QCOMPARE(marqueDessinee(b), QString("q3"));
  }

  // The grids beside a layer or pile grid insert and delete no row of their own, and a row
  // they would push off their end stops an insertion in the first grid: each says so, and
  // nothing moves.
  void aGridBesideRefusesWithAWord_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("grille");
    QTest::addColumn<QString>("entree");
    QTest::addColumn<bool>("voisinePleine");
    QTest::newRow("QUENDRA Grid2, Insérer") << "QUENDRA" << "Grid2" << "Insérer" << false;
    QTest::newRow("QUENDRA Grid4, Supprimer") << "QUENDRA" << "Grid4" << "Supprimer" << false;
    QTest::newRow("CALVORIN Grid4, Supprimer") << "CALVORIN" << "Grid4" << "Supprimer" << false;
    QTest::newRow("QUENDRA Grid1, Grid3's last row filled") << "QUENDRA" << "Grid1" << "Insérer" << true;
    QTest::newRow("CALVORIN Grid3, Grid4's last column filled") << "CALVORIN" << "Grid3" << "Insérer" << true;
  }
  void aGridBesideRefusesWithAWord() {
    QFETCH(QString, fenetre);
    QFETCH(QString, grille);
    QFETCH(QString, entree);
    QFETCH(bool, voisinePleine);
    ProgramBench b;
    QWidget* w = fenetre == "QUENDRA" ? static_cast<QWidget*>(b.show<Form17>("Afficher_Quendra", "Form17"))
                                      : static_cast<QWidget*>(b.show<Form3>("Afficher_Calvorin", "Form3"));
    QVERIFY(w);
    auto grid = [w](const char* n) { return w->findChild<QTableWidget*>(n); };
    for (const char* n : {"Grid1", "Grid2", "Grid3", "Grid4"}) {
      GridAdapter g(grid(n));
      for (int r = 1; r <= 2 && r < g.Rows(); ++r)
        for (int c = 1; c <= 5 && c < g.Cols(); ++c) g.setTextMatrix(r, c, QString::number(10 * r + c));
    }
    if (voisinePleine) {
      GridAdapter g(grid(fenetre == "QUENDRA" ? "Grid3" : "Grid4"));
      if (fenetre == "QUENDRA")
        g.setTextMatrix(g.Rows() - 1, 2, "9");
      else
        g.setTextMatrix(3, g.Cols() - 1, "9");
    }
    auto textes = [&] {
      QStringList t;
      for (const char* n : {"Grid1", "Grid2", "Grid3", "Grid4"}) {
        const GridAdapter g(grid(n));
        for (int r = 1; r < g.Rows(); ++r)
          for (int c = 1; c < g.Cols(); ++c) t << g.TextMatrix(r, c);
      }
      return t;
    };
    const QStringList avant = textes();
    b.dialogs->messages.clear();
    QVERIFY(gestes::commande(grid(qPrintable(grille)), 1, 1, qPrintable(entree)));
    QCOMPARE(b.dialogs->messages.size(), size_t(1));
    QVERIFY(dit(b, voisinePleine ? msg::kVoisinePleine : msg::kLignesSuivies));
    QCOMPARE(textes(), avant);
  }
};

QTEST_MAIN(RowIdentityTest)
#include "row_identity_uitest.moc"
