#include "base/ui/twips.h"
#include "calc/haliko/ui/form16.h"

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

#include "base/ui/twips.h"
#include "frame/ui/session.h"
#include "frame/ui/status_hints.h"
#include "base/number_forms.h"
#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "calc/haliko/courbes_haliko.h"
#include "calc/haliko/defaut_haliko.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16_textes.h"
#include "calc/haliko/ui/form45.h"
#include "charts/graphes_saisie.h"
#include "charts/ui/frm_graphique_general.h"
#include "widgets/ui/grid_commands.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_headings.h"
#include "widgets/ui/grid_protocol.h"
#include "widgets/ui/picture_button.h"
#include "modules/ui/pile_frame.h"
#include "modules/ui/pile_switch.h"
#include "widgets/ui/tab_rows.h"
#include "widgets/ui/tab_buttons.h"
#include "widgets/ui/tab_pages.h"
#include "scene3d/ui/scene_refresh.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form39.h"
#include "translation/heading_template.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

using haliko::DonneesHaliko;

namespace {

constexpr int kModule = 3;
constexpr int kLargeur = 7065, kHauteur = 5520;
constexpr int kHauteurEntetes = 425;
constexpr int kLargeurNoms = 2000;
constexpr int kLargeurModuleVisible = 500, kLargeurCachee = 1;
constexpr int kColonneNom = 1, kColonneKFR = 6, kColonneModule1 = 7, kColonneModule2 = 3;
constexpr int kOngletsParRangee = 4;
constexpr const char* kImageGraphe = "prive/graphe.svg";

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

// The grids: name, rows, columns and their heading template.
struct Grille {
  const char* nom;
  int lignes, colonnes;
  int modele;
};
constexpr std::array<Grille, 5> kGrilles{{
    {"Grid1", 51, 8, 1}, {"Grid2", 51, 4, 2}, {"Grid3", 11, 3, 3}, {"Grid4", 11, 3, 4}, {"Grid5", 52, 3, 5},
}};

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string texte(const QLineEdit* e) { return e->text().toStdString(); }

// The cells of a grid as the chart builders read them.
charts::Grille cellules(QTableWidget* grid) {
  const GridAdapter a(grid);
  charts::Grille g;
  for (int r = 0; r < a.Rows(); ++r) {
    std::vector<std::string> ligne;
    for (int c = 0; c < a.Cols(); ++c) ligne.push_back(a.TextMatrix(r, c).toStdString());
    g.cellules.push_back(std::move(ligne));
  }
  return g;
}

}  // namespace

Form16::Form16() : ModuleWindow(ModuleId::Haliko) {
  construit();
  connecte();
  Form_Load();
  // Every control here is data the results depend on, but the source an import would come
  // from.
  watchDataEdits({Command36}, {Combo2});
}

Form16::~Form16() = default;

Form16* Form16::loaded() { return qobject_cast<Form16*>(Session::instance().moduleWindows().window(kModule)); }

DonneesHaliko& Form16::donnees() const {
  return Session::instance().projet.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
}

void Form16::construit() {
  setWindowTitle(QString::fromUtf8("HALIKO - Tassement étendu d'un pieu isolé"));
  // The pile strip down the left side, the data tabs to its right.
  QVBoxLayout* droite = layOutPileWindow(this, "Frame10", Frame10, Command46, SSTab2);
  SSTab1 = nomme(new QTabWidget, "SSTab1");
  const char* titres[] = {"Paramètres généraux",   "Définition du pieu",        "Frottement qs = qs(y)",
                          "Frottement",            "Contrainte en pointe",      "Tassements imposés du sol",
                          "Paramètres de calcul",  "Calcul des tassements"};
  static_assert(std::size(titres) == kNbOnglets);
  const std::vector<QVBoxLayout*> corps = addTabPages(SSTab1, titres);

  // Tab 0: title, pile type, head level, mobilisation law.
  auto* frame1 = cadre("Frame1", "Titre");
  Text1 = boite("Text1");
  (new QVBoxLayout(frame1))->addWidget(Text1);
  auto* frame2 = cadre("Frame2", "Type de pieu");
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
  g2->addWidget(Grid2, 1, 0, 2, 1);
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
  Grid1 = makeLayerGrid("Grid1", 51, 8, kColonneNom);
  corps[3]->addWidget(Grid1, 1);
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
  for (QRadioButton* o : {Option7, Option8, Option11}) l14->addWidget(o);
  g8->addWidget(frame14, 1, 0, 1, 4);
  corps[4]->addWidget(frame8);

  // Tab 5: imposed settlements.
  corps[5]->addWidget(
      libelle("Label15", "Tassement imposé en tête de chaque couche et à la base de la dernière couche :"));
  Grid5 = makeDataGrid("Grid5", 52, 3);
  auto* l5 = new QHBoxLayout;
  l5->addWidget(Grid5, 1);
  auto* cote5 = new QVBoxLayout;
  Check2 = nomme(new QCheckBox(QString::fromUtf8("Pas de tassement imposé du sol.")), "Check2");
  Combo2 = nomme(new QComboBox, "Combo2");
  Command30 = bouton("Command30", "Importer ...");
  Command29 = bouton("Command29", "Rafraichissement de Z");
  Command48 = bouton("Command48", "Voir");
  for (QWidget* w : std::initializer_list<QWidget*>{Check2, Combo2, Command30, Command29, Command48}) cote5->addWidget(w);
  cote5->addStretch();
  l5->addLayout(cote5);
  corps[5]->addLayout(l5, 1);
  auto* ponderation = new QHBoxLayout;
  Text6 = boite("Text6");
  auto* label11 = libelle("Label11", "Coefficient de pondération du frottement négatif (quand (y-dep))<0) :");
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
  Option10 = option("Option10", "Normale");
  Option9 = option("Option9", "Détaillée");
  l12->addWidget(Option10);
  l12->addWidget(Option9);
  auto* frame11 = cadre("Frame11", "Découpage");
  auto* g11 = new QGridLayout(frame11);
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
  Command36 = bouton("Command36", "Afficher les Résultats");
  corps[7]->addWidget(frame16);
  corps[7]->addWidget(Command38);
  corps[7]->addWidget(Command36);
  corps[7]->addStretch();

  addTabButtons(this, corps, kBoutons,
                {[this](int t) { valideOnglet(t); }, [this] { annule(); },
                 [this](int t, int sens) { navigue(t, sens); }});

  rangees_ = nomme(new TabRows(SSTab1, kOngletsParRangee), "SSTab1Rangees");
  droite->addWidget(rangees_);
  droite->addWidget(SSTab1, 1);
  numberFields({Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13, Text14});
  resize(twips::size(kLargeur, kHauteur));
}

void Form16::connecte() {
  // The display switches follow the controls; a click also sets the module data's flag.
  connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
  connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
  connect(Option3, &QRadioButton::toggled, this, [this](bool on) { if (on) Option3_Click(); });
  connect(Option4, &QRadioButton::toggled, this, [this](bool on) { if (on) Option4_Click(); });
  connect(Option3, &QRadioButton::clicked, this, [this] { donnees().Loi_Frottement_Haliko = haliko::kPointParPoint; });
  connect(Option4, &QRadioButton::clicked, this, [this] { donnees().Loi_Frottement_Haliko = haliko::kPressiometrique; });
  connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
  connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
  connect(Check2, &QCheckBox::clicked, this,
          [this](bool coche) { donnees().Avec_Tassement_Impose_Haliko = coche ? 0 : 1; });

  connect(Command39, &QPushButton::clicked, this, [this] { parcourt(-1); });
  connect(Command40, &QPushButton::clicked, this, [this] { parcourt(+1); });
  connect(Command29, &QPushButton::clicked, this, &Form16::Command29_Click);
  connect(Command43, &QPushButton::clicked, this, &Form16::Command43_Click);
  connect(Command44, &QPushButton::clicked, this, &Form16::Command44_Click);
  connect(Command46, &QPushButton::clicked, this, &Form16::Command46_Click);
  connect(Command41, &QPushButton::clicked, this, [this] { graphe(41); });
  connect(Command42, &QPushButton::clicked, this, [this] { graphe(42); });
  connect(Command48, &QPushButton::clicked, this, [this] { graphe(48); });
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, &Form16::Grid1_DblClick);
  connect(Command38, &QPushButton::clicked, this, &Form16::Command38_Click);
  connect(Command36, &QPushButton::clicked, this, &Form16::Command36_Click);
  connect(Command30, &QPushButton::clicked, this, &Form16::Command30_Click);
  connect(Command50, &QPushButton::clicked, this, &Form16::Command50_Click);

  watchPileStrip(SSTab2, [this](int k) {
    if (Ouverture_En_Cours == 0) PieuT(k);
  });
  installSurfaceHint(this, haliko::kTexteAideFenetre);
  installStatusHints(this, haliko::aidesForm16());
  Session::instance().soilDatabase().setLayerGrid(kModule,
                                                {Grid1, {}, [this] { return donnees().Nb_Couches_Haliko; }});
}

void Form16::Form_Load() {
  Session& s = Session::instance();
  applyCaptions(this, haliko::reglagesForm16(), [&s](int entry) { return s.TabTXT(entry); });
  setWindowTitle(haliko::legendePieu(donnees().Pieu_Courant_Haliko));
  rangees_->refresh();
  Validation_Pour_Calcul = 0;
  Ouverture_En_Cours = 1;
  SSTab2->setCurrentIndex(tabOfPile(donnees().Pieu_Courant_Haliko));
  Ouverture_En_Cours = 0;
  Combo1->addItem("0");
  for (char c = 'A'; c <= 'Z'; ++c) Combo1->addItem(QString(QChar(c)));
  Combo1->setCurrentIndex(0);
  for (QLineEdit* t : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text11, Text12, Text13, Text14}) t->clear();
  Text9->setText("0");
  Label17->setText("1");
  // The default options and their layouts; the data's law is affecte's to show.
  for (QRadioButton* o : {Option1, Option4, Option5, Option7, Option10}) o->setChecked(true);
  Option1_Click();
  Option4_Click();
  Command36->setEnabled(false);
  for (int k : {haliko::kTexteSourcesImport, haliko::kTexteSourcesImport + 2, haliko::kTexteSourcesImport + 1})
    Combo2->addItem(s.TabTXT(k));
  Combo2->setCurrentIndex(0);
}

void Form16::metEntetes() {
  for (const Grille& g : kGrilles) {
    auto* grid = findChild<QTableWidget*>(g.nom);
    GridAdapterTexts t{GridAdapter(grid)};
    // A missing or short template leaves the headings it lacks empty, said once.
    haliko::ecritEntetes(t, gridHeadings(this, "hlk", g.modele, static_cast<size_t>(g.colonnes)).headings);
    grid->setRowHeight(0, twips::px(kHauteurEntetes));
  }
}

void Form16::metLargeurs() {
  GridAdapter(Grid1).setColWidth(kColonneNom, kLargeurNoms);
  GridAdapter(Grid4).setColWidth(0, 350);
  GridAdapter g5(Grid5);
  g5.setColWidth(0, 300);
  g5.setColWidth(1, 500);
  g5.setColWidth(2, 1000);
  Check1_Click();
}

haliko::EcranHaliko Form16::ecran() const {
  haliko::EcranHaliko e;
  const std::array<const QLineEdit*, 14> textes{Text1, Text2,  Text3,  Text4,  Text5,  Text6,  Text7,
                                                Text8, Text9, Text10, Text11, Text12, Text13, Text14};
  std::array<std::string*, 14> champs{&e.Text1, &e.Text2,  &e.Text3,  &e.Text4,  &e.Text5,  &e.Text6,  &e.Text7,
                                      &e.Text8, &e.Text9, &e.Text10, &e.Text11, &e.Text12, &e.Text13, &e.Text14};
  for (size_t k = 0; k < textes.size(); ++k) *champs[k] = texte(textes[k]);
  e.Option1 = Option1->isChecked();
  e.Option3 = Option3->isChecked();
  e.Option5 = Option5->isChecked();
  e.optionPointe = Option7->isChecked() ? 1 : Option8->isChecked() ? 2 : Option11->isChecked() ? 3 : 0;
  e.optionImpression = Option10->isChecked() ? 1 : Option9->isChecked() ? 2 : 0;
  e.Check1 = Check1->isChecked();
  e.Check2 = Check2->isChecked();
  e.Combo1 = Combo1->currentIndex();
  e.Label17 = Label17->text().toStdString();
  return e;
}

void Form16::montreEcran(const haliko::EcranHaliko& e) {
  const std::array<QLineEdit*, 14> textes{Text1, Text2,  Text3,  Text4,  Text5,  Text6,  Text7,
                                          Text8, Text9, Text10, Text11, Text12, Text13, Text14};
  const std::array<const std::string*, 14> champs{&e.Text1, &e.Text2,  &e.Text3,  &e.Text4,  &e.Text5,
                                                  &e.Text6, &e.Text7,  &e.Text8,  &e.Text9,  &e.Text10,
                                                  &e.Text11, &e.Text12, &e.Text13, &e.Text14};
  for (size_t k = 0; k < textes.size(); ++k) textes[k]->setText(q(*champs[k]));
  // Each switch runs its layout whether or not the choice changes.
  (e.Option1 ? Option1 : Option2)->setChecked(true);
  e.Option1 ? Option1_Click() : Option2_Click();
  (e.Option3 ? Option3 : Option4)->setChecked(true);
  e.Option3 ? Option3_Click() : Option4_Click();
  // A switch blanks the fields of the section not shown: the data's values go in after it.
  Text2->setText(q(e.Text2));
  Text3->setText(q(e.Text3));
  Text4->setText(q(e.Text4));
  Check1->setChecked(e.Check1);
  Check1_Click();
  (e.Option5 ? Option5 : Option6)->setChecked(true);
  // A family no entry stands for selects none.
  Combo1->setCurrentIndex(e.Combo1 >= 0 && e.Combo1 < Combo1->count() ? e.Combo1 : -1);
  const std::array<QRadioButton*, 3> pointe{Option7, Option8, Option11};
  if (e.optionPointe >= 1 && e.optionPointe <= 3) pointe[static_cast<size_t>(e.optionPointe - 1)]->setChecked(true);
  Check2->setChecked(e.Check2);
  Check2_Click();
  if (e.optionImpression != 0) (e.optionImpression == 1 ? Option10 : Option9)->setChecked(true);
  Label17->setText(q(e.Label17));
}

void Form16::affecte() {
  Session& s = Session::instance();
  metEntetes();
  GridAdapterTexts t1{GridAdapter(Grid1)}, t2{GridAdapter(Grid2)}, t3{GridAdapter(Grid3)}, t4{GridAdapter(Grid4)},
      t5{GridAdapter(Grid5)};
  haliko::GrillesHaliko g{t1, t2, t3, t4, t5};
  haliko::EcranHaliko e = ecran();
  haliko::affecte(donnees(), s.projet.Base, e, g);
  montreEcran(e);
  metLargeurs();
}

void Form16::nettoyer() {
  GridAdapterTexts t1{GridAdapter(Grid1)}, t2{GridAdapter(Grid2)}, t3{GridAdapter(Grid3)}, t4{GridAdapter(Grid4)},
      t5{GridAdapter(Grid5)};
  haliko::GrillesHaliko g{t1, t2, t3, t4, t5};
  haliko::nettoyer(g);
  Session::instance().Grille_Courante = Grid5;
}

void Form16::selectFirstTab() { SSTab1->setCurrentIndex(0); }

void Form16::annule() {
  nettoyer();
  affecte();
}

void Form16::navigue(int onglet, int sens) {
  int t = onglet;
  do t = (t + sens + kNbOnglets) % kNbOnglets;
  while (!SSTab1->isTabVisible(t));
  SSTab1->setCurrentIndex(t);
}

int Form16::valideOnglet(int onglet) {
  DonneesHaliko& d = donnees();
  int code = 0;
  if (onglet == kOngletTassements && d.Avec_Tassement_Impose_Haliko == 1) {
    // This tab's validation leaves the settlements out, and keeps those stored.
    const auto tassements = d.Tassement_Impose_Haliko;
    const std::string ponderation = d.Ponderation_Haliko;
    d.Avec_Tassement_Impose_Haliko = 0;
    code = Valider();
    DonneesHaliko& apres = donnees();
    apres.Avec_Tassement_Impose_Haliko = 1;
    apres.Tassement_Impose_Haliko = tassements;
    apres.Ponderation_Haliko = ponderation;
  } else {
    code = Valider();
  }
  actualise_3D(false);
  return code;
}

void Form16::Option1_Click() {
  findChild<QGroupBox*>("Frame5")->hide();
  for (const char* n : {"Label1", "Label5", "Label2", "Label6"}) findChild<QLabel*>(n)->setEnabled(false);
  for (QLineEdit* t : {Text2, Text4}) {
    t->clear();
    t->setEnabled(false);
  }
  findChild<QGroupBox*>("Frame4")->show();
  for (const char* n : {"Label3", "Label4"}) findChild<QLabel*>(n)->setEnabled(true);
  Text3->setEnabled(true);
}

void Form16::Option2_Click() {
  findChild<QGroupBox*>("Frame5")->show();
  for (const char* n : {"Label1", "Label5", "Label2", "Label6"}) findChild<QLabel*>(n)->setEnabled(true);
  Text2->setEnabled(true);
  Text4->setEnabled(true);
  findChild<QGroupBox*>("Frame4")->hide();
  for (const char* n : {"Label3", "Label4"}) findChild<QLabel*>(n)->setEnabled(false);
  Text3->clear();
  Text3->setEnabled(false);
}

void Form16::Option3_Click() {
  SSTab1->setTabVisible(kOngletCourbes, true);
  findChild<QLabel*>("Label14")->show();
  Grid4->show();
  SSTab1->setTabVisible(kOngletCouches, false);
  findChild<QGroupBox*>("Frame8")->hide();
  rangees_->refresh();
}

void Form16::Option4_Click() {
  SSTab1->setTabVisible(kOngletCourbes, false);
  findChild<QLabel*>("Label14")->hide();
  Grid4->hide();
  SSTab1->setTabVisible(kOngletCouches, true);
  findChild<QGroupBox*>("Frame8")->show();
  rangees_->refresh();
}

void Form16::Check1_Click() {
  const bool variable = Check1->isChecked();
  Text5->setVisible(!variable);
  findChild<QLabel*>("Label8")->setVisible(!variable);
  const int largeur = variable ? kLargeurModuleVisible : kLargeurCachee;
  GridAdapter(Grid1).setColWidth(kColonneModule1, largeur);
  GridAdapter(Grid2).setColWidth(kColonneModule2, largeur);
}

void Form16::Check2_Click() {
  const bool sans = Check2->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{findChild<QLabel*>("Label11"), Text6, Grid5, Command29, Command30,
                                                    Command48, Combo2})
    w->setVisible(!sans);
  findChild<QLabel*>("Label15")->setEnabled(!sans);
}

void Form16::parcourt(int sens) {
  GridAdapterTexts t2{GridAdapter(Grid2)}, t3{GridAdapter(Grid3)};
  std::string label = Label17->text().toStdString();
  haliko::parcourtCourbes(donnees(), t2, t3, label, sens);
  Label17->setText(q(label));
}

void Form16::Command29_Click() {
  GridAdapterTexts t1{GridAdapter(Grid1)}, t2{GridAdapter(Grid2)}, t3{GridAdapter(Grid3)}, t4{GridAdapter(Grid4)},
      t5{GridAdapter(Grid5)};
  haliko::GrillesHaliko g{t1, t2, t3, t4, t5};
  haliko::rafraichitCotes(ecran(), g);
}

void Form16::Command43_Click() {
  Session& s = Session::instance();
  Text13->setText("50");
  Text14->setText("1.00E-4");
  Text12->setText("1.00E-8");
  valideOnglet(kOngletCalcul);
  const GridAdapterTexts t1{GridAdapter(Grid1)};
  const haliko::DefautYPMAX r = haliko::yPMAXParDefaut(donnees(), Option3->isChecked(), Option4->isChecked(), t1);
  if (r.message != 0)
    s.dialogs().message(this, s.TabERR(r.message), s.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
  if (r.yPMAX) Text11->setText(q(*r.yPMAX));
}

void Form16::Command46_Click() {
  for (QLineEdit* t : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text11}) t->clear();
  Session& s = Session::instance();
  for (QTableWidget* grid : {Grid1, Grid2, Grid3, Grid4, Grid5}) {
    s.Grille_Courante = grid;
    Initialiser();
  }
}

void Form16::Initialiser() { blankCurrentGrid(); }

void Form16::Grid1_DblClick(int row, int col) {
  Session& s = Session::instance();
  s.Tableau_Actif = 1;
  s.Grille_Courante = Grid1;
  if (row <= 0) return;
  if (col == kColonneNom) ouvreChoixCouche(kModule, Grid1, row, col);
  if (col == kColonneKFR) {
    GridAdapter g(Grid1);
    const QString nom = g.TextMatrix(row, kColonneNom);
    g.setRow(row);
    g.setCol(kColonneNom);
    Form45::ouvre(this, Grid1, row, nom);
  }
}

void Form16::graphe(int bouton) {
  const DonneesHaliko& d = donnees();
  charts::SaisieHaliko h;
  h.grid1 = cellules(Grid1);
  h.grid3 = cellules(Grid3);
  h.grid5 = cellules(Grid5);
  h.text7 = texte(Text7);
  h.option7 = Option7->isChecked();
  h.option8 = Option8->isChecked();
  h.nbCouches = d.Nb_Couches_Haliko;
  h.diametre = d.Diametre_Haliko;
  h.section = d.Section_Haliko;
  h.perimetre = d.Perimetre_Haliko;
  switch (bouton) {
    case 41:
      afficheGrapheSaisie(charts::Voir_Donnees_Grille3(h, static_cast<int16_t>(haliko::coucheAffichee(Label17->text().toStdString()))));
      break;
    case 42: afficheGrapheSaisie(charts::Voir_Frottement(h)); break;
    case 44: afficheGrapheSaisie(charts::Voir_Donnees_Controle(h)); break;
    case 48: afficheGrapheSaisie(charts::Voir_Donnees_Grille5(h)); break;
    default: break;
  }
}

void Form16::Command44_Click() {
  if (Val(texte(Text7)) != 0) {
    graphe(44);
    return;
  }
  // No stress: the titled chart without a curve.
  charts::GrapheSaisie g;
  g.recharge = true;
  g.legende = haliko::kLegendeContrainte;
  g.titre.entree = haliko::kTexteTitreContrainte;
  g.titreX.suite = "y (m)";
  g.titreY.entree = haliko::kTexteAxeContrainte;
  g.table = charts::DonneesGraphe(2, std::vector<charts::Cellule>(2));
  afficheGrapheSaisie(g);
}

void Form16::PieuT(int k) {
  Session& s = Session::instance();
  const PileModule pieux{ModuleId::Haliko, moduleInfo(ModuleId::Haliko).extension, s.Onglet_Haliko,
                         haliko::legendePieu};
  const bool change = switchPile(pieux, *this, k, [this] {
    const int code = valideOnglet(kOngletTassementsCalcules);
    return PileValidation{code, !haliko::codeDeGrille(code)};
  });
  // Refused: the strip shows the pile the window holds again.
  if (!change) SSTab2->setCurrentIndex(tabOfPile(donnees().Pieu_Courant_Haliko));
}

}  // namespace gelva
