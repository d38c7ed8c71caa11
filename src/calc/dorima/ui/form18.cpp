/*
 * Builds and runs the four-tab entry window of the DORIMA module, where the typed fields, the two
 * grids and the project's record meet. Data reach the screen through affecte, which fills the
 * grids and an EcranDorima from the record and then shows the latter. They come back through
 * Valider, which judges the text first, then reads it into the record and runs the general checks
 * on the values read. The import dialogs use niveaux and recoitTransfert, which work on the screen
 * alone, so what they bring is stored only by a later Valider. Code 0 means accepted.
 */
#include "calc/dorima/ui/form18.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "base/ui/kept_room.h"
#include "base/ui/twips.h"
#include "frame/ui/session.h"
#include "frame/ui/first_field.h"
#include "frame/ui/status_hints.h"
#include "base/number_forms.h"
#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "base/ui/utf8_text.h"
#include "calc/dorima/section_dorima.h"
#include "calc/dorima/ui/form18_textes.h"
#include "widgets/ui/entry_checks.h"
#include "widgets/ui/faulty_cell.h"
#include "modules/ui/form19.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_headings.h"
#include "widgets/ui/grid_protocol.h"
#include "widgets/ui/tab_pages.h"
#include "widgets/ui/stored_rows.h"
#include "scene3d/ui/scene_refresh.h"
#include "soildb/ui/coherence_check.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form39.h"
#include "translation/heading_template.h"

namespace gelva::dorima {

namespace {

// The number form of ModuleId::Dorima. The window lookup, the layer grid, the coherence check and
// the chart closing all go by it, so it must agree with the id given to ModuleWindow.
constexpr int kModule = 2;
constexpr int kLargeurFenetre = 6360, kHauteurFenetre = 5535;
constexpr int kHauteurEntetes = 425;
// Twips. A column 1 twip wide is out of sight but keeps its index, so the column numbers hold in
// both soil models.
constexpr int kLargeurColonne = 600, kLargeurNoms = 2000, kColonneCachee = 1;
// Least widths: largeurs widens a column whose heading needs more.
constexpr std::array<int, kColonnesGrille2> kLargeursGrille2 = {300, 500, 800};

// The help figures and their window sizes.
struct Figure {
  const char* image;
  int largeur, hauteur;  // twips
};
constexpr Figure kFigureMaille = {"prive/vyk1.svg", 3030, 3030};
constexpr Figure kFigureContraintes = {"prive/vyk2.svg", 5085, 5895};
constexpr Figure kFigureCouches = {"prive/vyk3.svg", 7635, 3435};

void figure(const Figure& f, const QWidget* appelant) {
  Form19::affiche(f.image, twips::size(f.largeur, f.hauteur), appelant);
}

std::string s(const QLineEdit* e) { return e->text().toStdString(); }

// Pairs a member pointer with an object name, so that one table serves both piedOnglet, which
// creates the buttons, and connecte, which gives them their actions by position.
struct BoutonPied {
  QPushButton* Form18::*membre;
  const char* nom;
};

// The foot of each tab: Valider, Annuler, Précédent, Suivant.
const std::array<std::array<BoutonPied, 4>, Form18::kNbOnglets> kPieds = {{
    {{{&Form18::Command2, "Command2"}, {&Form18::Command24, "Command24"}, {&Form18::Command18, "Command18"},
      {&Form18::Command3, "Command3"}}},
    {{{&Form18::Command7, "Command7"}, {&Form18::Command25, "Command25"}, {&Form18::Command6, "Command6"},
      {&Form18::Command5, "Command5"}}},
    {{{&Form18::Command12, "Command12"}, {&Form18::Command9, "Command9"}, {&Form18::Command11, "Command11"},
      {&Form18::Command10, "Command10"}}},
    {{{&Form18::Command15, "Command15"}, {&Form18::Command17, "Command17"}, {&Form18::Command16, "Command16"},
      {&Form18::Command14, "Command14"}}},
}};

// A label, a field and its unit on one row of a grid layout.
void ligne(QGridLayout* g, int r, QLabel* l, QLineEdit* e, const char* unite = nullptr) {
  g->addWidget(l, r, 0);
  g->addWidget(e, r, 1);
  if (unite) g->addWidget(new QLabel(QString::fromUtf8(unite)), r, 2);
}

}  // namespace

Form18::Form18() : ModuleWindow(ModuleId::Dorima) {
  // Must come first: each later step works on the widgets created here.
  construit();
  // The supplements a non-uniform stress shows keep their room: "Oui" and "Non" stay in place.
  keepRoomWhenHidden({Frame4, Command13, Command22, Command26, Label14, Text8});
  connecte();
  Session& session = Session::instance();
  // Loading: empty fields that affecte fills, Xq "1" as designed.
  for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text6, Text7}) e->clear();
  Text8->setText("1");
  Command27->setEnabled(false);
  applyCaptions(this, reglagesForm18(), [&session](int entry) { return session.TabTXT(entry); });
  afficheAides();
  watchDataEdits({Command27});
  suitLignesStockees(this);
}

// The soil database was given Grid1 and two lambdas holding this at the end of connecte; they are
// withdrawn before the grid and the window go.
Form18::~Form18() { Session::instance().soilDatabase().removeLayerGrid(kModule, Grid1); }

// qobject_cast passes a null on and turns a window of another class into null, so one test by the
// caller covers both cases.
Form18* Form18::loaded() {
  return qobject_cast<Form18*>(Session::instance().moduleWindows().window(kModule));
}

// Const only as regards the window: the reference is to the project's own record, and a write
// through it changes the project at once.
DonneesDorima& Form18::donnees() const {
  // The composition root installs every module section before a window can open.
  return Session::instance().projet.sectionAs<SectionDorima>(ModuleId::Dorima)->donnees();
}

// Creates the widgets while no signal is connected, so nothing set here can run one of the
// window's handlers. Grids made without a parent get their owner when they are added to a layout.
void Form18::construit() {
  SSTab1 = nomme(new QTabWidget(this), "SSTab1");
  // Every tab caption whole: the window widens to them rather than scrolling them.
  SSTab1->setUsesScrollButtons(false);
  (new QVBoxLayout(this))->addWidget(SSTab1);
  const char* titres[] = {"&Paramètres généraux", "&Caractéristiques des couches de sol",
                          "&Supplément de contraintes", "C&alcul et Résultats"};
  // Ties the captions to kNbOnglets, which also sizes kPieds and bounds the loops that create and
  // connect the foot buttons.
  static_assert(std::size(titres) == kNbOnglets);
  const std::vector<QVBoxLayout*> corps = addTabPages(SSTab1, titres);

  // Tab 0: title, pile mesh, reference level, water table.
  Frame1 = cadre("Frame1", "Titre");
  Text1 = boite("Text1");
  (new QVBoxLayout(Frame1))->addWidget(Text1);
  Frame2 = cadre("Frame2", "Maille élémentaire des pieux");
  auto* g2 = new QGridLayout(Frame2);
  Label1 = libelle("Label1", "d suivant X :");
  Text2 = boite("Text2");
  Label2 = libelle("Label2", "d' suivant Y :");
  Text3 = boite("Text3");
  ligne(g2, 0, Label1, Text2, "(m)");
  ligne(g2, 1, Label2, Text3, "(m)");
  Frame5 = cadre("Frame5", "");
  auto* g5 = new QGridLayout(Frame5);
  Label8 = libelle("Label8", "Cote de référence :");
  Text5 = boite("Text5");
  ligne(g5, 0, Label8, Text5, "(m)");
  Frame6 = cadre("Frame6", "Nappe phréatique ");
  auto* g6 = new QGridLayout(Frame6);
  Label9 = libelle("Label9", "Cote de la nappe :");
  Text6 = boite("Text6");
  Label10 = libelle("Label10", "Poids volumique de l'eau :");
  Text7 = boite("Text7");
  ligne(g6, 0, Label9, Text6, "(m)");
  ligne(g6, 1, Label10, Text7, "kN/m3");
  Command1 = bouton("Command1", "Figure d'aide - Maille élémentaire des pieux.");
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, Frame5, Frame6, Command1}) corps[0]->addWidget(w);
  corps[0]->addStretch();

  // Tab 1: the layers and the soil model.
  Grid1 = nomme(new QTableWidget, "Grid1");
  corps[1]->addWidget(Grid1);
  Frame9 = cadre("Frame9", "Type de modèle de calcul");
  Option6 = option("Option6", "Oedométrique");
  Option7 = option("Option7", "Elastique linéaire");
  // Qt makes radio buttons exclusive among those sharing a parent, and adding them to a frame's
  // layout makes the frame that parent. The model, the uniform choice and the Hc choice are
  // therefore three independent groups; moving a button to another frame would change its group.
  auto* h9 = new QHBoxLayout(Frame9);
  h9->addWidget(Option6);
  h9->addWidget(Option7);
  Command8 = bouton("Command8", "Figure d'aide");
  auto* h1 = new QHBoxLayout;
  h1->addWidget(Frame9);
  h1->addWidget(Command8);
  corps[1]->addLayout(h1);

  // Tab 2: Q1 and the stress supplements.
  Frame3 = cadre("Frame3", "Contrainte Q1 en tête de profil");
  auto* g3 = new QGridLayout(Frame3);
  Label5 = libelle("Label5", "Contrainte Q1 :");
  Text4 = boite("Text4");
  ligne(g3, 0, Label5, Text4, "(kPa)");
  Command4 = bouton("Command4", "Figure d'aide");
  // Column 3, because ligne fills columns 0 to 2 with the label, the field and the unit.
  g3->addWidget(Command4, 0, 3);
  Frame8 = cadre("Frame8", "Supplément de contrainte");
  auto* g8 = new QGridLayout(Frame8);
  Label12 = libelle("Label12", "Uniforme :");
  Option3 = option("Option3", "Oui");
  Option4 = option("Option4", "Non");
  Label14 = libelle("Label14", "Coef. Xq :");
  Text8 = boite("Text8");
  Command13 = bouton("Command13", "Voir");
  Command22 = bouton("Command22", "Importer de Calvorin");
  Command26 = bouton("Command26", "Importer de Haliko");
  g8->addWidget(Label12, 0, 0);
  g8->addWidget(Option3, 0, 1);
  g8->addWidget(Option4, 0, 2);
  g8->addWidget(Label14, 1, 0);
  g8->addWidget(Text8, 1, 1, 1, 2);
  g8->addWidget(Command13, 2, 0);
  g8->addWidget(Command22, 2, 1);
  g8->addWidget(Command26, 2, 2);
  Frame4 = cadre("Frame4", "Supplément de contrainte");
  auto* v4 = new QVBoxLayout(Frame4);
  Label13 = libelle("Label13", "à la base de chaque couche.");
  Grid2 = nomme(new QTableWidget, "Grid2");
  v4->addWidget(Label13);
  v4->addWidget(Grid2);
  auto* gauche = new QVBoxLayout;
  gauche->addWidget(Frame3);
  gauche->addWidget(Frame8);
  gauche->addStretch();
  auto* h2 = new QHBoxLayout;
  h2->addLayout(gauche);
  h2->addWidget(Frame4);
  corps[2]->addLayout(h2);

  // Tab 3: how Hc is determined, the calculation and its results.
  Frame7 = cadre("Frame7", "Détermination du paramètre Hc");
  Option1 = option("Option1", "Qmoy = Sigma zéro (Défaut)");
  Option2 = option("Option2", "Q = Sigma zéro");
  Option5 = option("Option5", "Q=0");
  auto* v7 = new QVBoxLayout(Frame7);
  for (QRadioButton* o : {Option1, Option2, Option5}) v7->addWidget(o);
  Command19 = bouton("Command19", "Calculer le frottement négatif");
  Command19->setStyleSheet("background-color: rgb(192, 192, 192);");
  Command27 = bouton("Command27", "Afficher les Résultats");
  corps[3]->addWidget(Frame7);
  corps[3]->addWidget(Command19);
  corps[3]->addWidget(Command27);
  corps[3]->addStretch();

  // The feet go in after the contents, since each body stacks downwards and a foot added earlier
  // would stand above them.
  for (int t = 0; t < kNbOnglets; ++t) piedOnglet(corps[static_cast<size_t>(t)], t);
  // Text1 is left out: the title is free text.
  numberFields({Text2, Text3, Text4, Text5, Text6, Text7, Text8});
  resize(twips::size(kLargeurFenetre, kHauteurFenetre));
}

// The foot buttons are created only here, through the member pointers of kPieds. Legend i must
// match entry i of each row there, the order connecte relies on too.
void Form18::piedOnglet(QBoxLayout* pied, int onglet) {
  static constexpr const char* kLegendes[] = {"Valider", "Annuler", "Précédent", "Suivant"};
  auto* rangee = new QHBoxLayout;
  for (size_t i = 0; i < 4; ++i) {
    const BoutonPied& b = kPieds[static_cast<size_t>(onglet)][i];
    this->*b.membre = bouton(b.nom, QString::fromUtf8(kLegendes[i]));
    rangee->addWidget(this->*b.membre);
  }
  pied->addLayout(rangee);
}

// Links each control to its action. The user's signals are chosen over the general ones, so that
// filling the window from the record does not set off the handlers meant for typing and clicking.
void Form18::connecte() {
  for (int t = 0; t < kNbOnglets; ++t) {
    const auto& b = kPieds[static_cast<size_t>(t)];
    // The layer and supplement tabs also show the validated bases beside the supplements.
    const bool niveaux = t == kOngletCouches || t == kOngletSupplements;
    connect(this->*b[0].membre, &QPushButton::clicked, this, [this, niveaux] {
      if (valideEtActualise(niveaux) == 0) ditSiHorsProjet();
    });
    connect(this->*b[1].membre, &QPushButton::clicked, this, &Form18::annule);
    // Précédent and Suivant go round the four tabs.
    connect(this->*b[2].membre, &QPushButton::clicked, this, [this, t] { navigue((t + kNbOnglets - 1) % kNbOnglets); });
    // The last tab leads on to the first: with t = 3, (3 + 1) % 4 = 0. Going back adds kNbOnglets
    // - 1 rather than taking 1 away, so t = 0 gives 3 % 4 = 3 and not a negative index.
    connect(this->*b[3].membre, &QPushButton::clicked, this, [this, t] { navigue((t + 1) % kNbOnglets); });
  }
  connect(Command1, &QPushButton::clicked, this, [this] { figure(kFigureMaille, this); });
  connect(Command4, &QPushButton::clicked, this, [this] { figure(kFigureContraintes, this); });
  connect(Command8, &QPushButton::clicked, this, [this] { figure(kFigureCouches, this); });
  connect(Command13, &QPushButton::clicked, this, &Form18::Command13_Click);
  connect(Command19, &QPushButton::clicked, this, [this] { Command19_Click(); });
  connect(Command22, &QPushButton::clicked, this, &Form18::Command22_Click);
  connect(Command26, &QPushButton::clicked, this, &Form18::Command26_Click);
  connect(Command27, &QPushButton::clicked, this, &Form18::Command27_Click);

  // clicked is not emitted by setChecked, so montreEcran can set the four options below without
  // running these; it calls the display steps itself.
  connect(Option3, &QRadioButton::clicked, this, [this] { montreSupplements(true); });
  connect(Option4, &QRadioButton::clicked, this, [this] { montreSupplements(false); });
  connect(Option6, &QRadioButton::clicked, this, [this] { modeleChoisi(kOedometrique); });
  connect(Option7, &QRadioButton::clicked, this, [this] { modeleChoisi(kElastiqueLineaire); });
  // textEdited follows typing but not setText: a value shown from the record raises no message.
  connect(Text2, &QLineEdit::textEdited, this, [this] { mailleModifiee(Text2, kMessageDNegatif); });
  connect(Text3, &QLineEdit::textEdited, this, [this] { mailleModifiee(Text3, kMessageD2Negatif); });

  GridProtocol* protocole = setupDataGrid(Grid1, kLignesGrilles, kColonnesGrille1);
  // Layer names come only from the layer chooser.
  protocole->cellEditable = [](int, int col) { return col != 1; };
  // Stands in for typing in the name column, which cellEditable refuses. Row 0 holds the headings
  // and opens nothing.
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
    if (col == 1 && row > 0) ouvreChoixCouche(kModule, Grid1, row, col);
  });
  setupDataGrid(Grid2, kLignesGrilles, kColonnesGrille2);
  // Each layer's stress supplement stands on its layer's row.
  protocole->lieVoisine(Grid2);
  GridAdapter g2(Grid2);
  for (int c = 0; c < kColonnesGrille2; ++c) g2.setColWidth(c, kLargeursGrille2[static_cast<size_t>(c)]);
  // The model and the layer count are handed over as functions, not values, so each use sees the
  // option checked and the count stored at that moment. Both hold this, hence the removal in the
  // destructor.
  Session::instance().soilDatabase().setLayerGrid(
      kModule, ModuleLayerGrid{Grid1, [this] { return Option7->isChecked() ? 1 : 0; },
                               [this] { return donnees().Nb_Couches_Dorima; }});
}

// The second set of hints holds bare pointers into aidesMessages_. That is why the texts live in a
// member and not in a local: they must last as long as the hints are used. Clearing the member
// ends the pointers of an earlier call, so the hints must be installed again afterwards, as the
// last line does.
void Form18::afficheAides() {
  Session& session = Session::instance();
  installStatusHints(this, aidesForm18());
  const auto messages = aidesMessagesForm18();
  aidesMessages_.clear();
  // Room for all the texts is taken before the first pointer is, so the elements do not move while
  // the loop runs.
  aidesMessages_.reserve(messages.size());
  std::vector<StatusHint> aides;
  for (const AideMessage& m : messages) {
    aidesMessages_.push_back(session.TabERR(m.message).toUtf8());
    aides.push_back({m.control, 0, aidesMessages_.back().constData()});
  }
  installStatusHints(this, aides);
}

// Takes the fields as text, unchecked, with the choices as codes. The checks and readings work on
// this snapshot rather than on the widgets.
EcranDorima Form18::ecran() const {
  EcranDorima e;
  e.Text1 = s(Text1);
  e.Text2 = s(Text2);
  e.Text3 = s(Text3);
  e.Text4 = s(Text4);
  e.Text5 = s(Text5);
  e.Text6 = s(Text6);
  e.Text7 = s(Text7);
  e.Text8 = s(Text8);
  // -1 when none of the three options is checked.
  e.Hc = Option1->isChecked() ? kHcQmoy : Option2->isChecked() ? kHcSigmaZero : Option5->isChecked() ? kHcNul : -1;
  // Uniform unless "Non" is checked, so with neither option set Xq is not verified. In the same
  // way the model is oedometric unless Option7 is checked.
  e.uniforme = !Option4->isChecked();
  e.modele = Option7->isChecked() ? kElastiqueLineaire : kOedometrique;
  return e;
}

// The reverse of ecran. setText and setChecked emit neither textEdited nor clicked, so what
// depends on the two choices must be brought into line by the explicit calls to montreSupplements
// and montreModele.
void Form18::montreEcran(const EcranDorima& e) {
  const std::array<std::pair<QLineEdit*, const std::string*>, 8> champs = {{{Text1, &e.Text1},
                                                                           {Text2, &e.Text2},
                                                                           {Text3, &e.Text3},
                                                                           {Text4, &e.Text4},
                                                                           {Text5, &e.Text5},
                                                                           {Text6, &e.Text6},
                                                                           {Text7, &e.Text7},
                                                                           {Text8, &e.Text8}}};
  for (const auto& [champ, texte] : champs) champ->setText(q(*texte));
  const std::array<QRadioButton*, 3> hc = {Option1, Option2, Option5};
  // The code serves as an index, so it is clamped first: -1 checks Option1 and 5 checks Option5.
  // The order of the array must follow the Hc codes.
  hc[static_cast<size_t>(std::clamp(e.Hc, 0, 2))]->setChecked(true);
  (e.uniforme ? Option3 : Option4)->setChecked(true);
  montreSupplements(e.uniforme);
  (e.modele == kElastiqueLineaire ? Option7 : Option6)->setChecked(true);
  // Not modeleChoisi: the values just filled must not go through changeModele, only the headings
  // and widths follow.
  montreModele(e.modele);
}

// A bundle over the two live grids, so writing to it changes the screen. Position 0 is Grid1 and
// position 1 is Grid2, the order by which affecte matches heading templates 1 and 2.
GridBundle<GrillesDorima, 2> Form18::grillesEcran() const {
  return GridBundle<GrillesDorima, 2>({Grid1, Grid2});
}

// Shows the project's record. The headings go in before montreEcran, because that call adapts them
// to the model and measures them for the column widths; written later, they would undo the model's
// own headings.
void Form18::affecte() {
  Session& session = Session::instance();
  Grid1->setRowHeight(0, twips::px(kHauteurEntetes));
  Grid2->setRowHeight(0, twips::px(kHauteurEntetes));
  auto g = grillesEcran();
  // A template that cannot be read leaves its headings empty, said once; the rest of the window
  // fills.
  for (int n = 1; n <= 2; ++n) {
    GridAdapterTexts& grille = g.textes[static_cast<size_t>(n - 1)];
    const translation::Headings h = gridHeadings(this, "drm", n, static_cast<size_t>(grille.Cols()));
    std::vector<std::string> entetes = h.headings;
    // The template may hold more or fewer headings than the grid has columns: in a grid of three,
    // two headings gain an empty third and five lose the last two.
    entetes.resize(static_cast<size_t>(grille.Cols()));
    modules::ecritEntetes(grille, entetes);
  }
  EcranDorima e;
  // The qualified name is needed: inside the class, the member affecte, which takes no argument,
  // hides the free function. The same holds for nettoyer.
  dorima::affecte(donnees(), session.projet.Base, e, g);
  montreEcran(e);
  largeurs();
}

void Form18::largeurs() {
  // Every heading whole, and the independent layer's name on one line.
  const QFontMetrics m(Grid1->font());
  // Gives the column the larger of its least width and the text's width with a margin of 12
  // pixels. At 15 twips to the pixel, a text of 68 pixels asks for 80 × 15 = 1200 and beats a
  // least width of 600, while one of 20 pixels asks for 480 and the column gets 600.
  auto auMoins = [&m](QTableWidget* t, int c, int largeur, const QString& texte) {
    const int marge = 12;
    GridAdapter(t).setColWidth(c, std::max(largeur, static_cast<int>(std::lround(twips::fromPixels(m.horizontalAdvance(texte) + marge)))));
  };
  const QString independante = QString::fromStdString(Session::instance().projet.Base.Noms_Sols[0]);
  auMoins(Grid1, 0, kLargeurColonne, GridAdapter(Grid1).TextMatrix(0, 0));
  auMoins(Grid1, 1, kLargeurNoms, independante);
  // Under the linear elastic model kModele3 is passed over: fitting it to its heading would bring
  // the hidden column back into sight.
  for (int c = kPremiereValeur; c < kColonnesGrille1; ++c)
    if (c != kModele3 || !Option7->isChecked()) auMoins(Grid1, c, kLargeurColonne, GridAdapter(Grid1).TextMatrix(0, c));
  for (int c = 0; c < kColonnesGrille2; ++c)
    auMoins(Grid2, c, kLargeursGrille2[static_cast<size_t>(c)], GridAdapter(Grid2).TextMatrix(0, c));
}

void Form18::nettoyer() {
  auto g = grillesEcran();
  dorima::nettoyer(g);
  Session::instance().Grille_Courante = Grid2;
}

void Form18::selectFirstTab() { SSTab1->setCurrentIndex(kOngletGeneral); }

// Stores the entry if it is accepted and returns the code, also left in the session. The grids and
// fields are judged as text before the record is touched; only then does the lambda read them into
// donnees() and run the checks that need the values themselves.
int Form18::Valider() {
  Session& session = Session::instance();
  // Off before any check, so that it is off after a refusal as well as after a new store.
  Command27->setEnabled(false);
  auto g = grillesEcran();
  const ResultatVerifier v = juge(g, ecran());
  if (v.code != kSaisieOk) return session.Code_Erreur_Saisie = v.code;
  const int code = stockeSiAccepte(
      [&] {
        Controle_Coherence(kModule, v.couches);
        // The coherence answers may have changed the grid and the database: read both afresh.
        litEcran(donnees(), ecran(), g, v.couches, session.projet.Base);
        // Judges the record, not the text, so it must follow litEcran. Its code is the one
        // stockeSiAccepte receives.
        const ResultatSaisie r = Controles_generaux(donnees());
        showRangeFaults(this, r);
        return r.code;
      },
      donnees());
  return session.Code_Erreur_Saisie = code;
}

// Judges the grids first and the fields only if the grids pass, showing the fault where it lies. A
// field refusal changes the code alone and leaves the rest of the result filled, so a caller must
// test the code before using couches.
ResultatVerifier Form18::juge(const GrillesDorima& g, const EcranDorima& e) {
  ResultatVerifier v = Verifier(g, e);
  if (v.code != kSaisieOk) {
    const LieuFauteGrille lieu = lieuFauteGrille(v.code);
    showGridFault(this, SSTab1, lieu.onglet, v.code == kGrilleCouches ? Grid1 : Grid2, v.faute, {{lieu.message, {}}});
    return v;
  }
  // The fields as typed: one that is not wholly a number is refused, not read as its leading
  // digits.
  if (refuseFaultyFields(this, champsVerifies(e))) v.code = kValeurInvalide;
  return v;
}

// The entry as it stands, without storing it: litEcran is given copies of the record and of the
// soil database, so the project keeps what it had. The check goes through juge, so a refusal is
// shown to the user as well as returned as an empty value.
std::optional<DonneesDorima> Form18::donneesAffichees() {
  auto g = grillesEcran();
  const EcranDorima e = ecran();
  const ResultatVerifier v = juge(g, e);
  if (v.code != kSaisieOk) return std::nullopt;
  DonneesDorima d = donnees();
  soildb::BaseSols base = Session::instance().projet.Base;
  litEcran(d, e, g, v.couches, base);
  return d;
}

// The number fields to check, each with the label that names it. Text1 is absent as free text.
// Text8 is hidden while the supplement is uniform, and a fault there could not be seen or
// corrected.
std::vector<NumberFieldCheck> Form18::champsVerifies(const EcranDorima& e) const {
  // Xq counts only for supplements that are not uniform.
  std::vector<NumberFieldCheck> champs = {{Text2, {}, Label1, true}, {Text3, {}, Label2, true},
                                          {Text5, {}, Label8, true}, {Text6, {}, Label9, true},
                                          {Text7, {}, Label10, true}, {Text4, {}, Label5, true}};
  if (!e.uniforme) champs.push_back({Text8, {}, Label14, true});
  return champs;
}

// Supplies pending with its readings. The work is done on text copies of the grids, so nothing on
// screen changes, and Verifier is called directly instead of juge so that no grid fault is
// displayed during what is only a comparison.
ModuleWindow::Lecture Form18::lit(bool donneesAffichees, EcranDorima& e, soildb::BaseSols& base) const {
  GridBundle<GrillesDorima, 2, modules::TextGrid> copies({Grid1, Grid2}, !donneesAffichees);
  return litGrilles<SectionDorima>(
      copies, donneesAffichees, [&](GrillesDorima& g) { dorima::affecte(donnees(), base, e, g); },
      [&](const GrillesDorima& g) -> std::optional<ResultatVerifier> {
        ResultatVerifier v = Verifier(g, e);
        // The typed fields are looked at only when the flag is false: champsVerifies points at the
        // live widgets, which say nothing about values taken from the record.
        if (v.code != kSaisieOk || (!donneesAffichees && holdsRefusedText(champsVerifies(e)))) return std::nullopt;
        return v;
      },
      [&](DonneesDorima& d, const GrillesDorima& g, const ResultatVerifier& v) { litEcran(d, e, g, v.couches, base); });
}

bool Form18::pending() const {
  return pendingOf(ecran(), [this](bool a, EcranDorima& e, soildb::BaseSols& b) { return lit(a, e, b); });
}

// Valider runs first because the levels written beside the supplements come from the record it has
// just stored. The 3D view is updated after a refusal too, and the code is passed on for the
// caller to test.
int Form18::valideEtActualise(bool niveaux) {
  const int code = Valider();
  // A refusal leaves the levels shown as typed.
  if (code == 0 && niveaux) {
    GridAdapterTexts t2{GridAdapter(Grid2)};
    niveauxSupplements(donnees(), t2);
  }
  actualise_3D(false);
  return code;
}

// Drops what was typed since the last store by filling the window again from the record. nettoyer
// must run before affecte, or it would wipe what was just filled.
void Form18::annule() {
  remplitCommeStocke(this, [this] {
    nettoyer();
    affecte();
  });
  // A chart drawn from what the window showed no longer draws it.
  Session::instance().runViews.closeDrawnFrom(kModule);
  offreResultats();
}

void Form18::navigue(int onglet) {
  SSTab1->setCurrentIndex(onglet);
  // The page shown takes the keys: the button pressed went with the page left.
  focusFirstField(this);
}

// Changes visibility only. The supplements and Xq keep their text while hidden and come back as
// typed when "Non" is chosen again.
void Form18::montreSupplements(bool uniforme) {
  for (QWidget* w : std::initializer_list<QWidget*>{Frame4, Command13, Command22, Command26, Label14, Text8})
    w->setVisible(!uniforme);
}

// Shows a model without changing the layers' values. The matching option must already be checked,
// since largeurs looks at Option7 and not at modele: otherwise it would widen the column hidden
// just before.
void Form18::montreModele(int modele) {
  GridAdapterTexts t1{GridAdapter(Grid1)};
  entetesModele(t1, modele);
  GridAdapter(Grid1).setColWidth(kModele3, modele == kElastiqueLineaire ? kColonneCachee : kLargeurColonne);
  largeurs();
}

// The user's change of model, which, unlike montreModele, also passes the grid's contents through
// changeModele. The record keeps its model until the next Valider.
void Form18::modeleChoisi(int modele) {
  GridAdapterTexts t1{GridAdapter(Grid1)};
  changeModele(t1, modele, Session::instance().projet.Base);
  montreModele(modele);
  Grid1->viewport()->update();
}

// Runs at each edit of a mesh size and only warns: the text stays as typed. Zero passes; going
// from -2 to -25 shows the message again.
void Form18::mailleModifiee(QLineEdit* champ, int message) {
  if (Val(champ->text().toStdString()) >= 0) return;
  Session& session = Session::instance();
  session.dialogs().message(this, session.TabERR(message), session.messageTitle(), MsgButtons::Ok,
                            MsgIcon::Critical);
}

// Taken from the screen and not from the record, so rows moved since the last Valider count. The
// result may be empty, which the import dialog tests before it transfers anything.
std::optional<NiveauxDorima> Form18::niveaux() const {
  auto g = grillesEcran();
  return niveauxAffiches(ecran(), g);
}

// Writes to the screen only. Without a Q1 in the transfer, the stress typed stays. The supplement
// rows are emptied first, from row 1 and column 1 so as to spare the headings and the first
// column; a transfer shorter than the old list thus leaves no old value behind.
void Form18::recoitTransfert(const Transfert& t) {
  if (t.q1) Text4->setText(q(*t.q1));
  GridAdapter g(Grid2);
  for (int r = 1; r < g.Rows(); ++r)
    for (int c = 1; c < g.Cols(); ++c) g.setTextMatrix(r, c, QString());
  // Item k goes to row k + 1, below the headings, and items past the last row are dropped: with 4
  // rows, items 0 to 2 fill rows 1 to 3, and item 3 stops the loop because 4 < 4 is false.
  for (size_t k = 0; k < t.lignes.size() && static_cast<int>(k) + 1 < g.Rows(); ++k) {
    g.setTextMatrix(static_cast<int>(k) + 1, 1, q(t.lignes[k].z));
    g.setTextMatrix(static_cast<int>(k) + 1, 2, q(t.lignes[k].sigma));
  }
  Grid2->viewport()->update();
}

}  // namespace gelva::dorima
