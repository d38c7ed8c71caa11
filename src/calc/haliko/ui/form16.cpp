#include "base/ui/twips.h"
#include "calc/haliko/ui/form16.h"

#include <QAbstractItemModel>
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
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <tuple>

#include "base/ui/twips.h"
#include "frame/ui/session.h"
#include "frame/ui/status_hints.h"
#include "base/number_forms.h"
#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "base/ui/utf8_text.h"
#include "calc/haliko/courbes_haliko.h"
#include "calc/haliko/defaut_haliko.h"
#include "calc/haliko/loi_haliko.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16_textes.h"
#include "calc/haliko/ui/form45.h"
#include "charts/graphes_saisie.h"
#include "charts/ui/frm_graphique_general.h"
#include "widgets/ui/grid_commands.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_headings.h"
#include "widgets/ui/grid_protocol.h"
#include "modules/ui/pile_frame.h"
#include "modules/ui/pile_switch.h"
#include "widgets/ui/tab_rows.h"
#include "widgets/ui/stored_rows.h"
#include "scene3d/ui/scene_refresh.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form39.h"
#include "translation/heading_template.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

using haliko::DonneesHaliko;

namespace {

constexpr int kModule = 3;
constexpr int kHauteurEntetes = 425;
constexpr int kLargeurNoms = 2000;
constexpr int kLargeurModuleVisible = 500, kLargeurCachee = 1;
constexpr int kColonneKFR = 6, kColonneModule1 = 7, kColonneModule2 = 3;

// The grids: name, rows, columns and their heading template.
struct Grille {
  const char* nom;
  int lignes, colonnes;
  int modele;
};
constexpr std::array<Grille, 5> kGrilles{{
    {"Grid1", 51, 8, 1}, {"Grid2", 51, 4, 2}, {"Grid3", 11, 3, 3}, {"Grid4", 11, 3, 4}, {"Grid5", 52, 3, 5},
}};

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
  suitLignesStockees(this);
}

Form16::~Form16() = default;

Form16* Form16::loaded() { return qobject_cast<Form16*>(Session::instance().moduleWindows().window(kModule)); }

DonneesHaliko& Form16::donnees() const {
  return Session::instance().projet.sectionAs<haliko::SectionHaliko>(ModuleId::Haliko)->donnees();
}

void Form16::connecte() {
  // The display switches follow the controls; a click also sets the module data's flag.
  connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
  connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
  connect(Option3, &QRadioButton::toggled, this, [this](bool on) { if (on) Option3_Click(); });
  connect(Option4, &QRadioButton::toggled, this, [this](bool on) { if (on) Option4_Click(); });
  // The law and whether settlements are imposed are stored by Valider, as the window shows them:
  // a save before it keeps the data as they were, never a law without its layers' values nor a
  // flag without its settlements.
  connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
  connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });

  connect(Command39, &QPushButton::clicked, this, [this] { parcourt(-1); });
  connect(Command40, &QPushButton::clicked, this, [this] { parcourt(+1); });
  connect(Command29, &QPushButton::clicked, this, &Form16::Command29_Click);
  connect(Command43, &QPushButton::clicked, this, &Form16::Command43_Click);
  connect(Command44, &QPushButton::clicked, this, &Form16::Command44_Click);
  askBeforeClearing(Command46, [this] { Command46_Click(); });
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
  // A paste over a layer with a curve of its own asks before it drops that curve.
  GridProtocol::attach(Grid2)->perdAuCollage = [this](int row) {
    return haliko::perdCourbeAuCollage(GridAdapterTexts(GridAdapter(Grid2)), row, Label17->text().toStdString());
  };
  // The curve shown belongs to its layer row: the label follows that row when rows move.
  connect(Grid2->model(), &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
    if (o != Qt::Vertical) return;
    const GridAdapterTexts t2{GridAdapter(Grid2)};
    Label17->setText(QString::number(haliko::ligneCourbeMontree(t2, Label17->text().toStdString())));
  });
  // Once the user changed the layer rows, the curve shown is still its layer's own.
  connect(GridProtocol::attach(Grid2), &GridProtocol::lignesChangees, this, [this](modules::ChangementLignes c) {
    GridAdapterTexts t2{GridAdapter(Grid2)}, t3{GridAdapter(Grid3)};
    std::string label = Label17->text().toStdString();
    haliko::suitLignesChangees(t2, t3, label, c);
    Label17->setText(q(label));
  });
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
  // The grids were filled for the law shown: nothing to carry over.
  loiGrilles_ = e.Option3 ? haliko::kPointParPoint : haliko::kPressiometrique;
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

GridBundle<haliko::GrillesHaliko, 5> Form16::grillesEcran() const {
  return GridBundle<haliko::GrillesHaliko, 5>({Grid1, Grid2, Grid3, Grid4, Grid5});
}

void Form16::affecte() {
  Session& s = Session::instance();
  metEntetes();
  auto g = grillesEcran();
  haliko::EcranHaliko e = ecran();
  haliko::affecte(donnees(), s.projet.Base, e, g);
  montreEcran(e);
  metLargeurs();
}

void Form16::nettoyer() {
  auto g = grillesEcran();
  haliko::nettoyer(g);
  Session::instance().Grille_Courante = Grid5;
}

void Form16::selectFirstTab() { SSTab1->setCurrentIndex(0); }

void Form16::annule() {
  remplitCommeStocke(this, [this] {
    nettoyer();
    affecte();
  });
  // A chart drawn from what the window showed no longer draws it.
  Session::instance().runViews.closeDrawnFrom(kModule);
  offreResultats();
}

void Form16::navigue(int onglet, int sens) {
  int t = onglet;
  do t = (t + sens + kNbOnglets) % kNbOnglets;
  while (!SSTab1->isTabVisible(t));
  SSTab1->setCurrentIndex(t);
}

int Form16::valideOnglet() {
  // Every tab's "Valider" stores the whole window, the imposed settlements' tab its settlements
  // too: the grid incomplete, it says which rows and stores nothing.
  const int code = Valider();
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

void Form16::basculeLoi(int loi) {
  if (loi == loiGrilles_) return;
  loiGrilles_ = loi;
  auto g = grillesEcran();
  std::string label = Label17->text().toStdString();
  haliko::basculeLoi(g, loi, Session::instance().projet.Base, label);
  Label17->setText(q(label));
}

void Form16::Option3_Click() {
  basculeLoi(haliko::kPointParPoint);
  SSTab1->setTabVisible(kOngletCourbes, true);
  findChild<QLabel*>("Label14")->show();
  Grid4->show();
  SSTab1->setTabVisible(kOngletCouches, false);
  findChild<QGroupBox*>("Frame8")->hide();
  rangees_->refresh();
}

void Form16::Option4_Click() {
  basculeLoi(haliko::kPressiometrique);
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
  for (auto [grille, colonne, place] : {std::tuple{Grid1, kColonneModule1, placeModule1_},
                                        std::tuple{Grid2, kColonneModule2, placeModule2_}}) {
    GridAdapter g(grille);
    g.setColWidth(colonne, largeur);
    place->changeSize(variable ? 0 : g.shownWidth(colonne, kLargeurModuleVisible), 0, QSizePolicy::Fixed,
                      QSizePolicy::Minimum);
  }
  layout()->invalidate();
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
  haliko::parcourtCourbes(t2, t3, label, sens);
  Label17->setText(q(label));
}

void Form16::Command29_Click() {
  auto g = grillesEcran();
  haliko::rafraichitCotes(ecran(), g);
}

haliko::CotesAffichees Form16::cotesAffichees() const {
  auto g = grillesEcran();
  return haliko::cotesAffichees(ecran(), g);
}

void Form16::Command43_Click() {
  Session& s = Session::instance();
  Text13->setText("50");
  Text14->setText("1.00E-4");
  Text12->setText("1.00E-8");
  // Data the validation refused were not stored: the default would be worked out from the
  // data of before (a diameter of before), after the refusal's own box.
  if (valideOnglet() != 0) return;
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
    g.setRow(row);
    g.setCol(kColonneNom);
    Form45::ouvre(this, Grid1, row);
  }
}

void Form16::graphe(int bouton) {
  // What the window shows, whole: a field typed and not yet validated, a layer added on screen.
  const std::optional<DonneesHaliko> d = donneesAffichees();
  if (!d) return;
  charts::SaisieHaliko h;
  h.grid1 = cellules(Grid1);
  h.grid3 = cellules(Grid3);
  h.grid5 = cellules(Grid5);
  h.text7 = texte(Text7);
  h.option7 = Option7->isChecked();
  h.option8 = Option8->isChecked();
  h.nbCouches = d->Nb_Couches_Haliko;
  h.diametre = d->Diametre_Haliko;
  h.section = d->Section_Haliko;
  h.perimetre = d->Perimetre_Haliko;
  switch (bouton) {
    case 41:
      afficheGrapheSaisie(
          charts::Voir_Donnees_Grille3(h, static_cast<int16_t>(haliko::coucheAffichee(Label17->text().toStdString()))),
          kModule);
      break;
    case 42: afficheGrapheSaisie(charts::Voir_Frottement(h), kModule); break;
    case 44: afficheGrapheSaisie(charts::Voir_Donnees_Controle(h), kModule); break;
    case 48: afficheGrapheSaisie(charts::Voir_Donnees_Grille5(h), kModule); break;
    default: break;
  }
}

void Form16::Command44_Click() {
  // A stress that is no number goes to the reading, which refuses it.
  const std::string contrainte = Trim(texte(Text7));
  if (Val(contrainte) != 0 || (!contrainte.empty() && !isNumber(contrainte))) {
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
  afficheGrapheSaisie(g, kModule);
}

void Form16::PieuT(int k) {
  Session& s = Session::instance();
  const PileModule pieux{ModuleId::Haliko, moduleInfo(ModuleId::Haliko).extension, s.pileTabs().Onglet_Haliko,
                         haliko::legendePieu};
  const bool change = switchPile(pieux, *this, k, [this] {
    // What the window shows that the data do not hold is validated, whatever yPMAX holds: a
    // refusal stops the switch. A window that shows nothing new leaves the pile as it was last
    // validated or read.
    if (!pending()) return PileValidation{};
    const int code = valideOnglet();
    return PileValidation{code, !haliko::codeDeGrille(code)};
  });
  // Refused: the strip shows the pile the window holds again.
  if (!change) SSTab2->setCurrentIndex(tabOfPile(donnees().Pieu_Courant_Haliko));
}

}  // namespace gelva
