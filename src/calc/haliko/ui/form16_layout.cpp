// Form16's controls as the window lays them out: the pile strip, the eight data tabs and the
// foot of each.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <iterator>

#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "base/ui/twips.h"
#include "calc/haliko/ui/form16.h"
#include "widgets/ui/grid_protocol.h"
#include "widgets/ui/picture_button.h"
#include "modules/ui/pile_frame.h"
#include "widgets/ui/tab_buttons.h"
#include "widgets/ui/tab_pages.h"
#include "widgets/ui/tab_rows.h"

namespace gelva {

namespace {

// Builds the window's whole widget tree in one pass and keeps in Form16's members the controls its
// other methods use later, such as Grid1, Combo2 or Command36. Each data tab is a vertical layout
// in corps, indexed by tab number, that receives its contents first and its foot buttons
// afterwards. Order matters across tabs: the layer grids of tabs 2 and 3 must exist before tab 5
// ties them to Grid5, and the number fields are registered once the last one is created. Controls
// placed in a layout belong to their Qt parent, so the member pointers own nothing.
constexpr int kLargeur = 7065, kHauteur = 5520;
// With the eight data tabs this gives two rows of four.
constexpr int kOngletsParRangee = 4;
// Shared by Command41, Command42 and Command44, on tabs 2, 3 and 4.
constexpr const char* kImageGraphe = "prive/graphe.svg";

// A grid followed by room kept, when its window asks, for a column an option hides.
QHBoxLayout* avecPlace(QTableWidget* grille, QSpacerItem*& place) {
  auto* ligne = new QHBoxLayout;
  // No spacing or margins, so that the widths of grid and spacer add up exactly: a 60-pixel column
  // that leaves the grid can be replaced by a 60-pixel spacer without moving anything else.
  ligne->setSpacing(0);
  ligne->setContentsMargins(0, 0, 0, 0);
  ligne->addWidget(grille, 1);
  // Starts with no width and a fixed horizontal policy, so the room stays closed until the window
  // gives the spacer a width. Since place is a reference, the caller's member is what receives the
  // pointer.
  place = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
  // The layout takes ownership of the spacer here; place only points at it. A later size change on
  // the spacer shows once the layout is invalidated.
  ligne->addItem(place);
  return ligne;
}

// The four buttons at the foot of each tab.
constexpr std::array<TabFootButtons, Form16::kNbOnglets> kBoutons{{
    {"Command2", "Command24", "Command18", "Command1"},
    {"Command4", "Command6", "Command5", "Command3"},
    {"Command13", "Command11", "Command12", "Command14"},
    {"Command8", "Command10", "Command9", "Command7"},
    {"Command17", "Command15", "Command16", "Command19"},
    {"Command22", "Command20", "Command21", "Command23"},
    {"Command32", "Command34", "Command33", "Command31"},
    {"Command27", "Command25", "Command26", "Command35"},
}};

}  // namespace

// The control members have no initial value in the class, so code that touches one must run after
// this method.
void Form16::construit() {
  setWindowTitle(QString::fromUtf8("HALIKO - Tassement étendu d'un pieu isolé"));
  // The pile strip down the left side, the data tabs to its right.
  QVBoxLayout* droite = layOutPileWindow(this, "Frame10", Frame10, Command46, SSTab2);
  SSTab1 = nomme(new QTabWidget, "SSTab1");
  // The order must follow the Onglet values: page i takes title i, while the code below fills
  // corps[i] with the controls of tab i. Swapping two titles would put a caption over another
  // tab's fields.
  const char* titres[] = {"Paramètres généraux",   "Définition du pieu",        "Frottement qs = qs(y)",
                          "Frottement",            "Contrainte en pointe",      "Tassements imposés du sol",
                          "Paramètres de calcul",  "Calcul des tassements"};
  // Catches a title added or forgotten, but not two titles exchanged.
  static_assert(std::size(titres) == kNbOnglets);
  const std::vector<QVBoxLayout*> corps = addTabPages(SSTab1, titres);

  // Tab 0: title, pile type, head level, mobilisation law.
  auto* frame1 = cadre("Frame1", "Titre");
  Text1 = boite("Text1");
  (new QVBoxLayout(frame1))->addWidget(Text1);
  auto* frame2 = cadre("Frame2", "Type de pieu");
  // Qt makes radio buttons exclusive among those with the same parent. Giving each pair its own
  // frame keeps the section choice here independent of the law choice in Frame3; in one shared
  // frame, picking a law would clear the section type.
  Option1 = option("Option1", "Section circulaire");
  Option2 = option("Option2", "Section quelconque");
  auto* l2 = new QVBoxLayout(frame2);
  l2->addWidget(Option1);
  l2->addWidget(Option2);
  auto* frame9 = cadre("Frame9", "Cote de référence de la tête du pieu");
  Text8 = boite("Text8");
  (new QVBoxLayout(frame9))->addWidget(Text8);
  auto* frame3 = cadre("Frame3", "Loi de mobilisation du frottement latéral et de l'effort de pointe");
  Option3 = option("Option3", "Entrée point par point sous la forme qs = qs(y).");
  Option4 = option("Option4", "A partir des valeurs pressiométriques.");
  auto* l3 = new QVBoxLayout(frame3);
  l3->addWidget(Option3);
  l3->addWidget(Option4);
  auto* haut0 = new QHBoxLayout;
  haut0->addWidget(frame2);
  haut0->addWidget(frame9);
  corps[0]->addWidget(frame1);
  corps[0]->addLayout(haut0);
  corps[0]->addWidget(frame3);
  // The stretch takes the spare height, so the frames stay packed at the top. Tabs holding a grid
  // give the stretch to the grid instead.
  corps[0]->addStretch();

  // Tab 1: section, inclination, family, modulus and installation.
  auto* frame4 = cadre("Frame4", "Section circulaire ");
  auto* g4 = new QGridLayout(frame4);
  Text3 = boite("Text3");
  g4->addWidget(libelle("Label3", "Diamètre de la section :"), 0, 0);
  g4->addWidget(Text3, 0, 1);
  g4->addWidget(libelle("Label4", "(m)"), 0, 2);
  auto* frame5 = cadre("Frame5", "Section quelconque ");
  auto* g5 = new QGridLayout(frame5);
  // The fields for both kinds of section are created, whichever option is chosen. The numbering
  // does not follow the frames: Text2 and Text4 are area and perimeter, Text3 the diameter above.
  Text2 = boite("Text2");
  Text4 = boite("Text4");
  g5->addWidget(libelle("Label1", "Surface de la section :"), 0, 0);
  g5->addWidget(Text2, 0, 1);
  g5->addWidget(libelle("Label2", "(m²)"), 0, 2);
  g5->addWidget(libelle("Label5", "Périmètre de la section :"), 1, 0);
  g5->addWidget(Text4, 1, 1);
  g5->addWidget(libelle("Label6", "(m)"), 1, 2);
  auto* frame7 = cadre("Frame7", "Inclinaison du pieu ");
  auto* l7 = new QHBoxLayout(frame7);
  Text9 = boite("Text9");
  l7->addWidget(Text9);
  l7->addWidget(libelle("Label25", "(°)"));
  auto* frame15 = cadre("Frame15", "Famille");
  auto* l15 = new QHBoxLayout(frame15);
  Combo1 = nomme(new QComboBox, "Combo1");
  l15->addWidget(libelle("Label16", "Famille :"));
  l15->addWidget(Combo1);
  auto* frame6 = cadre("Frame6", "Type et Module ");
  auto* g6 = new QGridLayout(frame6);
  Text5 = boite("Text5");
  Check1 = nomme(new QCheckBox(QString::fromUtf8("Variable")), "Check1");
  Option5 = option("Option5", "Pieu sans refoulement");
  Option6 = option("Option6", "Pieu avec refoulement");
  g6->addWidget(libelle("Label7", "Module d'Young du pieu :"), 0, 0);
  g6->addWidget(Text5, 0, 1);
  g6->addWidget(libelle("Label8", "(kPa)"), 0, 2);
  g6->addWidget(Check1, 0, 3);
  g6->addWidget(Option5, 1, 0, 1, 2);
  g6->addWidget(Option6, 1, 2, 1, 2);
  auto* milieu1 = new QHBoxLayout;
  milieu1->addWidget(frame7);
  milieu1->addWidget(frame15);
  corps[1]->addWidget(frame4);
  corps[1]->addWidget(frame5);
  corps[1]->addLayout(milieu1);
  corps[1]->addWidget(frame6);
  corps[1]->addStretch();

  // Tab 2: point-law layers and the curve of one of them.
  Grid2 = makeDataGrid("Grid2", 51, 4);
  Grid3 = makeDataGrid("Grid3", 11, 3);
  auto* g2 = new QGridLayout;
  // The two grids of the tab are named by their captions in the checks' messages.
  QLabel* legende2 = libelle("Label9", "Subdivision des couches");
  legende2->setBuddy(Grid2);
  g2->addWidget(legende2, 0, 0);
  // Spans rows 1 and 2, so the layer grid stands as tall as the curve grid and its navigation
  // buttons together.
  g2->addLayout(avecPlace(Grid2, placeModule2_), 1, 0, 2, 1);
  auto* entete3 = new QHBoxLayout;
  QLabel* legende3 = libelle("Label10", "Déplacement/ frottement");
  legende3->setBuddy(Grid3);
  entete3->addWidget(legende3);
  entete3->addStretch();
  entete3->addWidget(libelle("Label23", "Couche :"));
  Label17 = libelle("Label17", "1");
  Label17->setStyleSheet("color: rgb(0, 0, 255);");
  entete3->addWidget(Label17);
  g2->addLayout(entete3, 0, 1);
  g2->addWidget(Grid3, 1, 1);
  auto* navigation = new QHBoxLayout;
  Command39 = bouton("Command39", "<");
  Command40 = bouton("Command40", ">");
  Command41 = pictureButton("Command41", kImageGraphe);
  navigation->addWidget(Command39);
  navigation->addWidget(Command40);
  navigation->addStretch();
  navigation->addWidget(Command41);
  g2->addLayout(navigation, 2, 1);
  corps[2]->addLayout(g2, 1);

  // Tab 3: pressuremeter layers.
  corps[3]->addWidget(libelle("Label18", "Courbe de mobilisation du frottement latéral (FRANK et ZHAO ou MONNET)"));
  // Layers start at row 1, and Command50_Click writes qs into column 5 by number: adding or moving
  // a column here means changing that constant too.
  Grid1 = makeLayerGrid("Grid1", 51, 8, kColonneNom);
  corps[3]->addLayout(avecPlace(Grid1, placeModule1_), 1);
  auto* voir3 = new QHBoxLayout;
  Command50 = bouton("Command50", "Importer qs dernier calcul (Haliko ou Dorima)");
  Command42 = pictureButton("Command42", kImageGraphe);
  voir3->addWidget(Command50);
  voir3->addStretch();
  voir3->addWidget(libelle("Label24", "Voir les courbes de mobilisation  --->"));
  voir3->addWidget(Command42);
  corps[3]->addLayout(voir3);

  // Tab 4: the tip, by a curve or by its limit stress.
  corps[4]->addWidget(libelle("Label14", "Courbe de mobilisation"));
  Grid4 = makeDataGrid("Grid4", 11, 3);
  corps[4]->addWidget(Grid4, 1);
  auto* frame8 = cadre("Frame8", "Contrainte limite en pointe");
  auto* g8 = new QGridLayout(frame8);
  Text7 = boite("Text7");
  Command44 = pictureButton("Command44", kImageGraphe);
  g8->addWidget(libelle("Label12", "Contrainte :"), 0, 0);
  g8->addWidget(Text7, 0, 1);
  g8->addWidget(libelle("Label27", "(kPa)"), 0, 2);
  g8->addWidget(Command44, 0, 3);
  auto* frame14 = cadre("Frame14", "Si Loi de Monnet (dernière couche) :");
  auto* l14 = new QVBoxLayout(frame14);
  Option7 = option("Option7", "Sols fins");
  Option8 = option("Option8", "Sols granulaires");
  Option11 = option("Option11", "Monnet");
  l14->addWidget(libelle("Label13", "Retenir la valeur de kp pour :"));
  // One parent for all three makes kp a single choice among them.
  for (QRadioButton* o : {Option7, Option8, Option11}) l14->addWidget(o);
  g8->addWidget(frame14, 1, 0, 1, 4);
  corps[4]->addWidget(frame8);

  // Tab 5: imposed settlements.
  corps[5]->addWidget(
      libelle("Label15", "Tassement imposé en tête de chaque couche et à la base de la dernière couche :"));
  // One row more than Grid1 and Grid2, because the head settlement comes before the layers: layer
  // 1 goes to row 2, and layer 50, in row 50 of its own grid, to row 51 here. The offset of 1 in
  // the link below expresses the same shift.
  Grid5 = makeDataGrid("Grid5", 52, 3);
  // Row 1 is the pile head's settlement, row k + 1 the one at the base of layer k.
  for (QTableWidget* couches : {Grid1, Grid2}) GridProtocol::of(couches)->lieVoisine(Grid5, 1);
  auto* l5 = new QHBoxLayout;
  l5->addWidget(Grid5, 1);
  auto* cote5 = new QVBoxLayout;
  Check2 = nomme(new QCheckBox(QString::fromUtf8("Pas de tassement imposé du sol.")), "Check2");
  // Created without entries. Command30_Click goes by index, 0 for Form37, 1 for Form47 and 2 for
  // Form62, so entries must be filled in that order; with none selected the index is -1 and
  // nothing opens.
  Combo2 = nomme(new QComboBox, "Combo2");
  Command30 = bouton("Command30", "Importer ...");
  Command29 = bouton("Command29", "Rafraichissement de Z");
  Command48 = bouton("Command48", "Voir");
  // The list type is spelled out because the controls are of different classes, from which a plain
  // braced list could not deduce one element type.
  for (QWidget* w : std::initializer_list<QWidget*>{Check2, Combo2, Command30, Command29, Command48}) cote5->addWidget(w);
  cote5->addStretch();
  l5->addLayout(cote5);
  corps[5]->addLayout(l5, 1);
  auto* ponderation = new QHBoxLayout;
  Text6 = boite("Text6");
  auto* label11 = libelle("Label11", "Coefficient de pondération du frottement négatif (quand (y-dep))<0) :");
  // Wrapping keeps this long caption from imposing its full length as the width of the tab.
  label11->setWordWrap(true);
  ponderation->addWidget(label11, 1);
  ponderation->addWidget(Text6);
  corps[5]->addLayout(ponderation);

  // Tab 6: calculation parameters.
  auto* frame13 = cadre("Frame13", "Critère de convergence");
  auto* l13 = new QHBoxLayout(frame13);
  Text14 = boite("Text14");
  l13->addWidget(libelle("Label22", "Valeur :"));
  l13->addWidget(Text14);
  auto* frame12 = cadre("Frame12", "Type d'impression ");
  auto* l12 = new QVBoxLayout(frame12);
  // Option10 comes before Option9 on screen, so the control numbers do not give the display order.
  Option10 = option("Option10", "Normale");
  Option9 = option("Option9", "Détaillée");
  l12->addWidget(Option10);
  l12->addWidget(Option9);
  auto* frame11 = cadre("Frame11", "Découpage");
  auto* g11 = new QGridLayout(frame11);
  // The numbers run downwards: Text13 is NPAS, Text12 yPMIN and Text11 yPMAX. Mixing up the last
  // two would reverse the bounds, which a calculation requires in order: yPMIN 1 with yPMAX 0.5 is
  // refused then.
  Text13 = boite("Text13");
  Text12 = boite("Text12");
  Text11 = boite("Text11");
  Command43 = bouton("Command43", "Défaut");
  g11->addWidget(libelle("Label21", "NPAS :"), 0, 0);
  g11->addWidget(Text13, 0, 1);
  g11->addWidget(libelle("Label20", "yPMIN :"), 1, 0);
  g11->addWidget(Text12, 1, 1);
  g11->addWidget(libelle("Label19", "yPMAX :"), 2, 0);
  g11->addWidget(Text11, 2, 1);
  g11->addWidget(Command43, 3, 1);
  auto* haut6 = new QHBoxLayout;
  haut6->addWidget(frame13);
  haut6->addWidget(frame12);
  corps[6]->addLayout(haut6);
  corps[6]->addWidget(frame11);
  corps[6]->addStretch();

  // Tab 7: service load, calculation and results.
  auto* frame16 = cadre("Frame16", "Charge de service spécifique");
  auto* l16 = new QHBoxLayout(frame16);
  Text10 = boite("Text10");
  l16->addWidget(libelle("Label26", "Q :"));
  l16->addWidget(Text10);
  l16->addWidget(libelle("Label28", "kN"));
  Command38 = bouton("Command38", "Calculer les Tassements");
  // lanceCalcul hands the solver run a callback that switches this button on or off.
  Command36 = bouton("Command36", "Afficher les Résultats");
  corps[7]->addWidget(frame16);
  corps[7]->addWidget(Command38);
  corps[7]->addWidget(Command36);
  corps[7]->addStretch();

  // Called after the pages are filled, so that the buttons come below the contents. The first
  // callback ignores the tab number because valideOnglet validates the whole window, and it drops
  // the error code, which only lanceCalcul needs.
  addTabButtons(this, corps, kBoutons,
                {[this](int) { valideOnglet(); }, [this] { annule(); },
                 [this](int t, int sens) { navigue(t, sens); }});

  rangees_ = nomme(new TabRows(SSTab1, kOngletsParRangee), "SSTab1Rangees");
  droite->addWidget(rangees_);
  // The stretch of 1 gives spare height to the pages rather than to the rows of tabs.
  droite->addWidget(SSTab1, 1);
  // Text1 is left out because the title is free text. The list copies the pointers as they are
  // now, so this must follow the creation of every field in it, and a new numeric field has to be
  // added here.
  numberFields({Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13, Text14});
  // The constants are in twips, 1440 to the inch, so 7065 by 5520 is about 4.9 by 3.8 inches.
  resize(twips::size(kLargeur, kHauteur));
}

}  // namespace gelva
