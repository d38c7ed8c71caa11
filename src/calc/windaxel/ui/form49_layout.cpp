// Form49's controls as the window lays them out: its four tabs and the foot of each.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "base/ui/twips.h"
#include "base/ui/wrapping_tabs.h"
#include "calc/windaxel/ui/form49.h"
#include "widgets/ui/tab_buttons.h"

namespace gelva::windaxel {

namespace {

// Creates the window's widgets and sets the public pointers through which the rest of Form49
// reaches them. construit builds the pages one after the other, each on a vertical layout of its
// own, and adds each to SSTab1 once it is filled. It then hands those layouts to piedsOnglets,
// which has the foot buttons made under the names in kPieds and looks them up again to set their
// members. The pointers mean nothing until construit has run, and the order of the pages is the
// tab index used everywhere else.
constexpr int kLargeurFenetre = 6570, kHauteurFenetre = 5790;

// Ties a button's member to its object name, so one table serves both to name the buttons and to
// find them again. A name that differs from the one given to addTabButtons would leave the member
// null.
struct BoutonPied {
  QPushButton* Form49::*membre;
  const char* nom;
};

// The foot of each tab: Valider, Annuler, Précédent, Suivant.
const std::array<std::array<BoutonPied, 4>, Form49::kNbOnglets> kPieds = {{
    {{{&Form49::Command1, "Command1"}, {&Form49::Command24, "Command24"}, {&Form49::Command18, "Command18"},
      {&Form49::Command4, "Command4"}}},
    {{{&Form49::Command7, "Command7"}, {&Form49::Command5, "Command5"}, {&Form49::Command6, "Command6"},
      {&Form49::Command8, "Command8"}}},
    {{{&Form49::Command11, "Command11"}, {&Form49::Command9, "Command9"}, {&Form49::Command10, "Command10"},
      {&Form49::Command12, "Command12"}}},
    {{{&Form49::Command16, "Command16"}, {&Form49::Command20, "Command20"}, {&Form49::Command17, "Command17"},
      {&Form49::Command15, "Command15"}}},
}};

}  // namespace

// pages must come in tab order, as row t of kPieds belongs to tab t. The wrap adds kNbOnglets
// before the modulo because % keeps the sign in C++: a step of -1 from tab 0 gives (0 - 1 + 4) % 4
// = 3, where -1 % 4 would give -1. A step of +1 from tab 3 gives 8 % 4 = 0.
void Form49::piedsOnglets(const std::array<QVBoxLayout*, kNbOnglets>& pages) {
  std::array<TabFootButtons, kNbOnglets> noms{};
  for (size_t t = 0; t < kNbOnglets; ++t) {
    const auto& b = kPieds[t];
    // The position in the row carries the role: Valider, Annuler, Précédent, Suivant. The button
    // numbers follow no such order; Annuler is Command24 on tab 0 and Command5 on tab 1.
    noms[t] = {b[0].nom, b[1].nom, b[2].nom, b[3].nom};
  }
  // Précédent and Suivant go round the four tabs.
  addTabButtons(this, pages, noms,
                {[this](int) {
                   // The tab index is ignored, since Valider stores the whole window whichever tab
                   // it is pressed on. Code 0 means the entry was accepted; any other code ends
                   // here.
                   if (valideEtActualise() == 0) ditSiHorsProjet();
                 },
                 [this] { annule(); },
                 [this](int t, int sens) { navigue((t + sens + kNbOnglets) % kNbOnglets); }});
  // findChild searches the descendants of the window, so the pages must already belong to SSTab1
  // when this runs.
  for (const auto& pied : kPieds)
    for (const BoutonPied& b : pied) this->*b.membre = findChild<QPushButton*>(QString::fromUtf8(b.nom));
}

// Order matters: each page is a widget without a parent until addTab takes it, and the feet can
// only be looked up after that. The positions must agree with kOngletCouches (1) and kOngletCalcul
// (3).
void Form49::construit() {
  SSTab1 = nomme(new WrappingTabs(this), "SSTab1");
  auto* racine = new QVBoxLayout(this);
  racine->addWidget(SSTab1);

  // Tab 0: general parameters.
  auto* page0 = new QWidget;
  auto* l0 = new QVBoxLayout(page0);
  Frame2 = cadre("Frame2", "Titre");
  Text5 = boite("Text5");
  (new QVBoxLayout(Frame2))->addWidget(Text5);
  l0->addWidget(Frame2);
  Frame1 = cadre("Frame1", "Géométrie du pieu");
  auto* g1 = new QGridLayout(Frame1);
  Frame3 = cadre("Frame3", "Forme du pieu");
  Option1 = option("Option1", "Circulaire");
  Option2 = option("Option2", "Quelconque");
  // Radio buttons exclude each other among those with the same parent. A layout set on each frame
  // makes the frame their parent, so shape, type and "Pieu refoulant" are chosen independently.
  auto* l3 = new QVBoxLayout(Frame3);
  l3->addWidget(Option1);
  l3->addWidget(Option2);
  Frame6 = cadre("Frame6", "Type");
  Option6 = option("Option6", "Pieu");
  Option7 = option("Option7", "Micropieu");
  auto* l6 = new QVBoxLayout(Frame6);
  l6->addWidget(Option6);
  l6->addWidget(Option7);
  Frame7 = cadre("Frame7", "Pieu refoulant");
  Option8 = option("Option8", "Oui");
  Option9 = option("Option9", "Non");
  auto* l7 = new QVBoxLayout(Frame7);
  l7->addWidget(Option8);
  l7->addWidget(Option9);
  g1->addWidget(Frame3, 0, 0);
  g1->addWidget(Frame6, 0, 1);
  g1->addWidget(Frame7, 0, 2);
  auto* geometrie = new QGridLayout;
  Label1 = libelle("Label1", "Diamètre du pieu :");
  Text1 = boite("Text1");
  Label2 = libelle("Label2", "m");
  Label3 = libelle("Label3", "Périmètre du pieu :");
  Text2 = boite("Text2");
  Label5 = libelle("Label5", "m");
  Label4 = libelle("Label4", "Section du pieu :");
  Text3 = boite("Text3");
  Label6 = libelle("Label6", "m²");
  Label7 = libelle("Label7", "Cote de référence de la tête du pieu :");
  Text4 = boite("Text4");
  // One row per dimension: caption, box, unit. The label numbers do not follow the rows: Label5 is
  // the unit of the perimeter, Label4 the caption of the section. The null marks a cell left
  // empty.
  const std::array<std::array<QWidget*, 3>, 4> lignes = {{{Label1, Text1, Label2},
                                                          {Label3, Text2, Label5},
                                                          {Label4, Text3, Label6},
                                                          {Label7, Text4, nullptr}}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c)
      if (QWidget* w = lignes[static_cast<size_t>(r)][static_cast<size_t>(c)]) geometrie->addWidget(w, r, c);
  // Row 1, spanning the three columns taken by the frames above.
  g1->addLayout(geometrie, 1, 0, 1, 3);
  l0->addWidget(Frame1);
  SSTab1->addTab(page0, QString::fromUtf8("&Paramètres généraux"));

  // Tab 1: the layers.
  auto* page1 = new QWidget;
  auto* l1 = new QVBoxLayout(page1);
  // No rows or columns are set at this point.
  Grid1 = nomme(new QTableWidget, "Grid1");
  l1->addWidget(Grid1);
  Command2 = bouton("Command2", "Assistant pour kp");
  Command3 = bouton("Command3", "Assistant pour qs");
  Command22 = bouton("Command22", "Importer données pressiométriques");
  auto* assistants = new QHBoxLayout;
  for (QPushButton* b : {Command2, Command3, Command22}) assistants->addWidget(b);
  l1->addLayout(assistants);
  Check2 = nomme(new QCheckBox(QString::fromUtf8("Discrétisation")), "Check2");
  Label50 = libelle("Label50", "Nota : le schéma ci-dessus est le même avec ou sans discrétisation");
  Label50->setStyleSheet("color: red");
  l1->addWidget(Check2);
  l1->addWidget(Label50);
  SSTab1->addTab(page1, QString::fromUtf8("Caractéristiques des couches de sol"));

  // Tab 2: profile correction, steps and design code.
  auto* page2 = new QWidget;
  auto* l2 = new QVBoxLayout(page2);
  Check1 = nomme(new QCheckBox(QString::fromUtf8("Correction pour profilé")), "Check1");
  l2->addWidget(Check1);
  Frame4 = cadre("Frame4", "");
  auto* g4 = new QGridLayout(Frame4);
  Label12 = libelle("Label12", "Profilé :");
  Combo1 = nomme(new QComboBox, "Combo1");
  Label13 = libelle("Label13", "Sol :");
  Combo2 = nomme(new QComboBox, "Combo2");
  Text9 = boite("Text9");
  Text10 = boite("Text10");
  g4->addWidget(Label12, 0, 0);
  g4->addWidget(Combo1, 0, 1);
  g4->addWidget(Label13, 1, 0);
  g4->addWidget(Combo2, 1, 1);
  // This label and Label11 below have no member in Form49; they can be reached only by object
  // name.
  g4->addWidget(libelle("Label8", "ρp"), 2, 0);
  g4->addWidget(Text9, 2, 1);
  g4->addWidget(libelle("Label11", "ρs"), 3, 0);
  g4->addWidget(Text10, 3, 1);
  l2->addWidget(Frame4);
  Command13 = bouton("Command13", "Aide");
  l2->addWidget(Command13);
  Frame9 = cadre("Frame9", "Discrétisation du calcul");
  Label14 = libelle("Label14", "Nombre de pas :");
  Text11 = boite("Text11");
  auto* l9 = new QHBoxLayout(Frame9);
  l9->addWidget(Label14);
  l9->addWidget(Text11);
  l2->addWidget(Frame9);
  Frame10 = cadre("Frame10", "Calcul selon le :");
  // codeAffiche gives 0 for this option and 1 for the next.
  Option14 = option("Option14", "Fascicule 62");
  Option15 = option("Option15", "DTU 13.2");
  auto* l10 = new QHBoxLayout(Frame10);
  l10->addWidget(Option14);
  l10->addWidget(Option15);
  l2->addWidget(Frame10);
  Command14 = bouton("Command14", "Aide : Calcul des valeurs de Qmax et Qmin.");
  l2->addWidget(Command14);
  SSTab1->addTab(page2, QString::fromUtf8("Corrections géométriques et discrétisation du calcul"));

  // Tab 3: the cases and the calculation.
  auto* page3 = new QWidget;
  auto* l30 = new QVBoxLayout(page3);
  auto* cas = new QHBoxLayout;
  // A bare tab bar, with no pages: the ten cases share the single set of criterion controls beside
  // it, which is refilled when the tab changes.
  SSTab2 = nomme(new QTabBar, "SSTab2");
  SSTab2->setShape(QTabBar::RoundedWest);
  // The tab index is the slot in cas_, while the text is the case number, and the two differ: slot
  // 9 reads 1. Code must go by the index, not the caption.
  for (int t = 0; t < kNbCasPieu; ++t) SSTab2->addTab(QString::number(numeroCas(t)));
  cas->addWidget(SSTab2);
  auto* criteres = new QVBoxLayout;
  Frame5 = cadre("Frame5", "Critère d'arrêt du calcul");
  auto* g5 = new QGridLayout(Frame5);
  // Option3, Option4 and Option5 stand for criterion kinds 0, 1 and 2, with Text6, Text7 and Text8
  // as their boxes. The captions also name the criterion in the entry messages, so rewording one
  // changes those too.
  Option3 = option("Option3", "Contrainte maximale dans le pieu (kPa) :");
  Option4 = option("Option4", "Charge Qmax (kN) :");
  Option5 = option("Option5", "Longueur du pieu  (m) :");
  Text6 = boite("Text6");
  Text7 = boite("Text7");
  Text8 = boite("Text8");
  g5->addWidget(Option3, 0, 0);
  g5->addWidget(Text6, 0, 1);
  g5->addWidget(Option4, 1, 0);
  g5->addWidget(Text7, 1, 1);
  g5->addWidget(Option5, 2, 0);
  g5->addWidget(Text8, 2, 1);
  criteres->addWidget(Frame5);
  Frame8 = cadre("Frame8", "Appliquer le critère sur :");
  Option10 = option("Option10", "ELU - Comb. fondamentales");
  Option11 = option("Option11", "ELU - Comb. accidentelles");
  Option12 = option("Option12", "ELS - Comb. rares");
  Option13 = option("Option13", "ELS - Comb q. permanentes");
  auto* l8 = new QVBoxLayout(Frame8);
  for (QRadioButton* o : {Option10, Option11, Option12, Option13}) l8->addWidget(o);
  Frame11 = cadre("Frame11", "Appliquer le critère sur :");
  Option16 = option("Option16", "ELU");
  Option17 = option("Option17", "ELS");
  auto* l11 = new QVBoxLayout(Frame11);
  l11->addWidget(Option16);
  l11->addWidget(Option17);
  // The two frames of the combinations, one for each design code, in one place: whichever shows,
  // or neither (a criterion on the length), the options and buttons around them stay where they are.
  auto* combinaisons = new QGridLayout;
  // Both frames share cell (0, 0), so at most one may be visible at a time or they would be drawn
  // over each other.
  combinaisons->addWidget(Frame8, 0, 0);
  combinaisons->addWidget(Frame11, 0, 0);
  criteres->addLayout(combinaisons);
  Command19 = bouton("Command19", "Calculer");
  // lanceCalcul disables this button before a run and enables it again only when the run succeeds.
  Command27 = bouton("Command27", "Afficher les résultats");
  auto* calcul = new QHBoxLayout;
  calcul->addWidget(Command19);
  calcul->addWidget(Command27);
  criteres->addLayout(calcul);
  cas->addLayout(criteres);
  l30->addLayout(cas);
  SSTab1->addTab(page3, QString::fromUtf8("Calcul"));

  // The outer layout of each page is passed, l30 rather than cas for the last, so the foot belongs
  // to the page and not to the row holding the case strip.
  piedsOnglets({l0, l1, l2, l30});
  // Text5 is left out because the title is free text.
  numberFields({Text1, Text2, Text3, Text4, Text6, Text7, Text8, Text9, Text10, Text11});
  // The sizes are in twips, 1440 to the inch: 6570 by 5790 comes to 438 by 386 pixels at 96 dpi.
  resize(twips::size(kLargeurFenetre, kHauteurFenetre));
}

}  // namespace gelva::windaxel
