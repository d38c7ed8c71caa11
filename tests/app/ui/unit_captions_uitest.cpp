// The unit named beside a value is the project's working unit, kN and kPa or MN and MPa, in
// every module window (labels, frames, options, grid headings, the pressuremeter chart's
// axis), in the database window's headings, in the results and in the listings GELVA writes; and a change of unit in the title
// dialog reaches the windows already open.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include "app/ui/program_bench.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/calvorin/ui/form3.h"
#include "calc/tarvelo/ui/frm_tarvelo.h"
#include "charts/ui/vue_graphe.h"
#include "frame/ui/title_dialog.h"
#include "results/ui/form10.h"
#include "results/ui/listing_tab.h"
#include "results/ui/quantity_charts_tab.h"
#include "results/ui/result_table_tab.h"
#include "soildb/ui/form22.h"
#include "widgets/ui/grid_adapter.h"

using namespace gelva;
using gelva::testing::ProgramBench;

namespace {

constexpr int kKiloPascals = 1000, kMegaPascals = 1;

// A caption that names a unit: a control of a window (a heading cell of a grid when `colonne`
// is not negative), as a project in kN and kPa shows it, and in MN and MPa.
struct Legende {
  const char* fenetre;
  const char* controle;
  int colonne;
  const char* kilo;
  const char* mega;
};

const Legende kLegendes[] = {
    {"Form3", "Label11", -1, "(kPa)", "(MPa)"},  // SVTOP
    {"Form3", "Label5", -1, "kN/m3", "MN/m3"},   // the water's unit weight
    {"Form3", "Grid1", 3, "E (kPa)", "E (MPa)"},
    {"Form3", "Grid2", 7, "q (kPa)", "q (MPa)"},
    {"Form18", "Grid1", 4, "Gamma h (kN/m3)", "Gamma h (MN/m3)"},
    {"Form16", "Label8", -1, "(kPa)", "(MPa)"},  // the pile's Young modulus
    {"Form16", "Grid1", 4, "EM (kPa)", "EM (MPa)"},
    {"Form20", "Grid1", 5, "K (kPa/m)", "K (MPa/m)"},
    {"Form17", "Grid3", 2, "My0 (kN.m)", "My0 (MN.m)"},
    {"Form21", "Grid4", 2, "F (kN)", "F (MN)"},
    {"frmTarvelo", "Label20", -1, "(kPa)", "(MPa)"},  // ple* of the first strip
    {"frmTarvelo", "Label49", -1, "(kN/m3)", "(MN/m3)"},
    {"frmTarvelo", "Grid1", 3, "pl* (kPa)", "pl* (MPa)"},
    {"frmTarvelo", "Grid1", 4, "EM (kPa)", "EM (MPa)"},
    {"frmTarvelo", "Frame7", -1, "Chargements (kN)", "Chargements (MN)"},
    {"frmTarvelo", "Frame14", -1, "Moments (kN.m)", "Moments (MN.m)"},
    {"Form49", "Option3", -1, "Contrainte maximale dans le pieu (kPa) :", "Contrainte maximale dans le pieu (MPa) :"},
    {"Form49", "Option4", -1, "Charge Qmax (kN) :", "Charge Qmax (MN) :"},
    {"Form49", "Grid1", 3, "pl* (kPa)", "pl* (MPa)"},
    {"Form22", "Grid1", 2, "E (kPa)", "E (MPa)"},
    {"Form22", "Grid1", 10, "Poids volumique humide (kN/m3)", "Poids volumique humide (MN/m3)"},
};

const char* const kAffichages[] = {"Afficher_Calvorin", "Afficher_Dorima", "Afficher_Haliko", "Afficher_joraven",
                                   "Afficher_Quendra", "Afficher_Sartovine", "Afficher_TarVelo", "Afficher_WindAxel"};

// What the caption shows.
QString texte(const Legende& l) {
  QWidget* f = Session::instance().window(l.fenetre);
  if (!f) return QString("<%1 not loaded>").arg(l.fenetre);
  if (l.colonne >= 0) {
    auto* g = f->findChild<QTableWidget*>(l.controle);
    return g ? GridAdapter(g).TextMatrix(0, l.colonne) : QString("<no grid>");
  }
  QObject* c = f->findChild<QObject*>(l.controle);
  if (auto* label = qobject_cast<QLabel*>(c)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(c)) return button->text();
  if (auto* frame = qobject_cast<QGroupBox*>(c)) return frame->title();
  return QString("<no %1>").arg(l.controle);
}

QString axePressions() {
  auto* t = Session::instance().windowAs<tarvelo::FrmTarvelo>("frmTarvelo");
  return t ? QString::fromStdString(t->tvqChart->modele().axes[charts::kAxeX].titre) : QString();
}

// Every caption of the table names `unites`.
void verifieLegendes(int unites, const char* quand) {
  for (const Legende& l : kLegendes)
    QVERIFY2(texte(l) == QString::fromUtf8(unites == kMegaPascals ? l.mega : l.kilo),
             qPrintable(QString("%1, %2 %3 %4: %5").arg(quand, l.fenetre, l.controle).arg(l.colonne).arg(texte(l))));
  QCOMPARE(axePressions(), QString(unites == kMegaPascals ? "pl - po (MPa)" : "pl - po (kPa)"));
}

// The CALVORIN data hold no unit weight of water (the window shows its default).
void eauNonSaisie(ProgramBench& b) {
  b.s().projet.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)->donnees().Poids_Eau_Calvorin.clear();
}

void ouvreLesFenetres(ProgramBench& b) {
  for (const char* a : kAffichages) b.main->trigger(a);
  b.main->trigger("Base_caract");
}

}  // namespace

class UnitCaptionsTest : public QObject {
  Q_OBJECT
 private slots:
  // A project in kN and kPa, and one read with the factor 1 (MN and MPa): each window opens
  // naming its unit.
  void everyModuleWindowNamesTheProjectsUnit() {
    for (const int unites : {kKiloPascals, kMegaPascals}) {
      ProgramBench b;
      b.s().projet.Unites_Projet = unites;
      eauNonSaisie(b);
      ouvreLesFenetres(b);
      verifieLegendes(unites, unites == kMegaPascals ? "MPa" : "kPa");
      // The water's unit weight, none stored, shows the default of the unit.
      QCOMPARE(b.s().windowAs<Form3>("Form3")->Text5->text(), QString(unites == kMegaPascals ? "0.01" : "10"));
    }
  }

  // The title dialog turns a project read in MN and MPa to kN and kPa while the windows are
  // open: each names the new unit at once, the water's unit weight left at its default takes
  // the new default, and the database window shows the new unit, which its Valider keeps.
  void aChangeOfUnitReachesTheOpenWindows() {
    ProgramBench b;
    b.s().projet.Unites_Projet = kMegaPascals;
    eauNonSaisie(b);
    ouvreLesFenetres(b);
    QCOMPARE(b.s().windowAs<Form3>("Form3")->Text5->text(), QString("0.01"));
    b.main->trigger("Base_caract");
    auto* base = b.s().windowAs<Form22>("Form22");
    QVERIFY(base);
    QVERIFY(base->Option9->isChecked() && base->Option9->isEnabled() && !base->Option10->isEnabled());
    verifieLegendes(kMegaPascals, "before");

    b.main->trigger("Titre_et_commentaires");
    auto* titre = b.s().windowAs<Form30>("Form30");
    QVERIFY(titre);
    QVERIFY(titre->Option(1)->isChecked());
    QTest::mouseClick(titre->Option(2), Qt::LeftButton);
    QTest::mouseClick(titre->Command(1), Qt::LeftButton);
    QCOMPARE(b.s().projet.Unites_Projet, kKiloPascals);

    verifieLegendes(kKiloPascals, "after");
    QCOMPARE(b.s().windowAs<Form3>("Form3")->Text5->text(), QString("10"));
    QVERIFY(base->Option10->isChecked() && base->Option10->isEnabled() && !base->Option9->isEnabled());
    QVERIFY(base->Valider());
    QCOMPARE(b.s().projet.Unites_Projet, kKiloPascals);
  }

  // A water unit weight the user typed is a value, not a default: the change leaves it.
  void aTypedUnitWeightStaysThroughTheChange() {
    ProgramBench b;
    b.s().projet.Unites_Projet = kMegaPascals;
    b.main->trigger("Afficher_Calvorin");
    auto* f = b.s().windowAs<Form3>("Form3");
    QVERIFY(f);
    f->Text5->clear();
    QTest::keyClicks(f->Text5, "0.0098");
    b.main->trigger("Titre_et_commentaires");
    auto* titre = b.s().windowAs<Form30>("Form30");
    QTest::mouseClick(titre->Option(2), Qt::LeftButton);
    QTest::mouseClick(titre->Command(1), Qt::LeftButton);
    QCOMPARE(f->Text5->text(), QString("0.0098"));
    QCOMPARE(f->Label5->text(), QString("kN/m3"));
  }

  // A TARVELO study in MN and MPa: the result table's headings, the quantity choosers and the
  // listing name MPa and MN, never kPa or kN.
  void resultsAndListingNameTheProjectsUnit() {
    ProgramBench b;
    b.layers();
    b.s().projet.Unites_Projet = kMegaPascals;
    results::Form10* r = b.tarveloResults();
    QVERIFY(r);
    const GridAdapter g(r->ongletTableau().Grid1());
    QCOMPARE(g.TextMatrix(0, 1), QString("ple* (MPa)"));
    QCOMPARE(g.TextMatrix(0, 5), QString("q ELU (MPa)"));
    QCOMPARE(r->quantites().chooser(0)->itemText(0), QString("q ELU (MPa)"));
    const QString listing = r->ongletListing().RichTextBox1()->toPlainText();
    QVERIFY(listing.contains("MPa"));
    QVERIFY(listing.contains("MN"));
    QVERIFY2(!listing.contains("kPa") && !listing.contains("kN"), qPrintable(listing));
  }
};

QTEST_MAIN(UnitCaptionsTest)
#include "unit_captions_uitest.moc"
