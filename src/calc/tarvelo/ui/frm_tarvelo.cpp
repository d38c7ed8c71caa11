/*
 * Builds the TARVELO window in code: five tabs and a row of buttons, the signals that tie the
 * fields together, the first fill, and the exchange of load cases between fields and data. The
 * constructor creates the widgets, then connects them, then fills them, an order each step depends
 * on. A typed load is read with its seven neighbours by champs(), reworked, and written back by
 * ecritChamps(). For storing, casEcran() reads the case shown and casFenetre() merges it into
 * cas_, guided by ongletCas_ and casMontre_. Results travel separately, through the context that
 * contexte() assembles.
 */
#include "calc/tarvelo/ui/frm_tarvelo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <functional>

#include "frame/ui/session.h"
#include "base/ui/kept_room.h"
#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "modules/ui/form53.h"
#include "base/ui/twips.h"
#include "base/ui/wrapping_tabs.h"
#include "charts/ui/protocole_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "modules/ui/form19.h"
#include "results/ui/results_routines.h"
#include "frame/ui/status_hints.h"
#include "calc/tarvelo/grille_tarvelo.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/tarvelo/ui/form41.h"
#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/grid_protocol.h"
#include "soildb/layer_references.h"
#include "soildb/ui/database_links.h"
#include "soildb/ui/form39.h"
#include "translation/unit_names.h"
#include "translation/ui/caption_applier.h"

namespace gelva::tarvelo {
namespace {

// Each entry pairs a text number with the object name given to a widget when it is created, and
// Form_Load applies them all. Renaming a widget therefore means renaming it here too. One number
// may serve several widgets, as 469 does for the three evaluation buttons. Tab entries carry a tab
// index instead of naming a widget of their own.
constexpr CaptionSetting kCaptions[] = {
    {1040, "frmTarvelo"}, {199, "Command7"},   {494, "Label48"},   {495, "Check1"},   {496, "Label43"},
    {497, "Label27"},     {498, "Label13"},    {239, "Frame8"},    {363, "Command1"}, {462, "Frame13"},
    {463, "Label1"},      {464, "Label5"},     {465, "Label3"},    {466, "Check3"},   {467, "Command33"},
    {468, "Label9"},      {469, "Command8"},   {470, "SSTab1", CaptionProperty::Tab, 1},
    {471, "Option3"},     {472, "Option6"},    {473, "Option4"},   {474, "Option5"},  {475, "Option7"},
    {476, "Command3"},    {477, "Check2"},     {478, "Frame3"},    {479, "Frame9"},   {480, "Command34"},
    {481, "Frame5"},      {482, "Frame7"},     {483, "Frame14"},   {484, "Frame15"},  {485, "Frame2"},
    {486, "Frame10"},     {487, "Frame11"},    {488, "Command10"}, {489, "Command37"}, {490, "Label7"},
    {491, "label56"},     {492, "Frame18"},    {372, "Command30"}, {469, "Command9"}, {469, "Command11"},
    {363, "Command39"},   {363, "Command42"},  {363, "Command43"}, {401, "Command38"}, {245, "Command35"},
    {308, "Option10"},    {309, "Option11"},   {493, "SSTab1", CaptionProperty::Tab, 4},
    {499, "SSTab1", CaptionProperty::Tab, 0}, {500, "SSTab1", CaptionProperty::Tab, 2},
    {501, "SSTab1", CaptionProperty::Tab, 3}, {263, "Command5"}, {264, "Command6"}, {34, "Command4"},
    {108, "Command2"},
    // The slope's options and help, as the same words read in the other windows.
    {338, "Option1"},     {339, "Option2"},    {363, "Command40"},
    {1060, "Label40"},  // "Pression limite ple* :" beside the loads
};

// "q ELU (kPa)" and "q ELS (kPa)".
constexpr int kTexteQElu = 963, kTexteQEls = 964;

// Keyed by object name like the captions, so the names must follow those used in the
// construitOnglet methods. The three result strips share one hint.
constexpr StatusHint kHints[] = {
    {"Strip1", 841},  {"Strip2", 841}, {"Strip3", 841},  {"Frame10", 842}, {"Frame11", 843}, {"Frame7", 844},
    {"Frame13", 845}, {"Frame18", 846}, {"Frame2", 847}, {"Frame3", 848},  {"SSTab2", 849},  {"Frame8", 681},
    {"Grid1", 622},   {"tvqChart", 840},
};

// Accented literals go through this explicit decoding, which relies on the compiled strings being
// UTF-8.
QString u8(const char* s) { return QString::fromUtf8(s); }

// The object name is set here because captions and other lookups by name need it. The width is
// capped at 110 pixels so that the grid columns do not stretch the field. The title, Text6, is
// free text and is built without this helper.
QLineEdit* champ(QWidget* parent, const char* name) {
  auto* e = numberField(nomme(new QLineEdit(parent), name));
  e->setMaximumWidth(110);
  return e;
}

// A result strip of the window (three are kept equal): "ple* :", "De :" and "Kp :" each before
// its value label, the first followed by its unit label where the strip has one, then "Evaluer".
struct BandeauResultats {
  QWidget* bandeau;
  QLabel* ple;
  // Stays null on a strip built without a unit name, as Strip2 and Strip3 are; only Strip1 has
  // one.
  QLabel* unite;
  QLabel* de;
  QLabel* kp;
  QPushButton* evaluer;
};

// The names in valeurs must come in the order ple*, De, Kp: for Strip1, Label19, Label11 and
// Label29. The widgets belong to the strip and the strip to the page; the returned struct only
// carries pointers, which the caller copies into the window's members.
BandeauResultats bandeauResultats(QWidget* page, const char* nom, const std::array<const char*, 3>& valeurs,
                                  const char* evaluer, const char* unite = nullptr) {
  auto* strip = nomme(new QWidget(page), nom);
  auto* s = new QHBoxLayout(strip);
  BandeauResultats b{strip, nullptr, nullptr, nullptr, nullptr, nullptr};
  // Runs parallel to titres and valeurs, so index k picks the title, the object name and the
  // struct member to fill together. Changing the order of one means changing all three.
  QLabel** cibles[] = {&b.ple, &b.de, &b.kp};
  const char* titres[] = {"ple* :", "De :", "Kp :"};
  for (size_t k = 0; k < 3; ++k) {
    s->addWidget(new QLabel(titres[k], strip));
    *cibles[k] = libelle(valeurs[k], QString(), strip);
    s->addWidget(*cibles[k]);
    // The unit belongs to ple* alone, the value at index 0, and has to be added in this pass to
    // sit right after it and before "De :".
    if (k == 0 && unite) {
      b.unite = libelle(unite, "(kPa)", strip);
      s->addWidget(b.unite);
    }
  }
  b.evaluer = bouton(evaluer, "Evaluer", strip);
  s->addWidget(b.evaluer);
  return b;
}

}  // namespace

// All five tabs and the bottom buttons must exist before connecte(), which uses their pointers
// directly. Form_Load() comes after it, so the changes made by the first fill already reach the
// connected reactions. The watch on edits is set last, once that fill is over.
FrmTarvelo::FrmTarvelo(QWidget* parent) : ModuleWindow(ModuleId::Tarvelo, parent) {
  setWindowTitle("TARVELO");
  SSTab1 = nomme(new WrappingTabs(this), "SSTab1");
  // The tabs start with empty titles; Form_Load gives them their texts through the Tab entries of
  // kCaptions, whose indices 0 to 4 follow the order of creation here.
  for (int t = 0; t < 5; ++t) SSTab1->addTab(new QWidget, QString());
  construitOnglet0(SSTab1->widget(0));
  construitOnglet1(SSTab1->widget(1));
  construitOnglet2(SSTab1->widget(2));
  construitOnglet3(SSTab1->widget(3));
  construitOnglet4(SSTab1->widget(4));
  Command2 = bouton("Command2", "Valider", this);
  Command4 = bouton("Command4", "Annuler", this);
  Command5 = bouton("Command5", u8("Précédent"), this);
  Command6 = bouton("Command6", "Suivant", this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1, 1);
  auto* bas = new QHBoxLayout;
  for (QPushButton* b : {Command2, Command4, Command5, Command6}) bas->addWidget(b);
  layout->addLayout(bas);
  // What the foundation's kind, the way loads are typed and the slope choice show or hide keeps
  // its room: the window opens at one size, and no button moves under the mouse.
  keepRoomWhenHidden({Text3, Label5, Command3, Text16, Text24, Text25, Text7, Label24, Text18, Label45, Text20,
                      Label47, Command43, Label7, Text4, Label8, Text5, Command40});
  connecte();
  Form_Load();
  watchDataEdits({Command38});
}

// Labels held only in local variables, such as label3 or label48, are still reached afterwards
// through their object names, by the captions. The ones kept as members are those other methods
// need to change.
void FrmTarvelo::construitOnglet0(QWidget* page) {
  auto* frame8 = nomme(new QGroupBox("Titre", page), "Frame8");
  Text6 = nomme(new QLineEdit(frame8), "Text6");
  (new QVBoxLayout(frame8))->addWidget(Text6);
  auto* frame13 = nomme(new QGroupBox(u8("Géométrie"), page), "Frame13");
  auto* g = new QGridLayout(frame13);
  Combo1 = nomme(new QComboBox(frame13), "Combo1");
  Label1 = libelle("Label1", "Largeur  B :", frame13);
  Text1 = champ(frame13, "Text1");
  Label5 = libelle("Label5", "Longueur L :", frame13);
  Text3 = champ(frame13, "Text3");
  auto* label3 = libelle("Label3", "Cote Zd base fondation :", frame13);
  Text2 = champ(frame13, "Text2");
  Label22 = libelle("Label22", QString(), frame13);
  auto* label43 = libelle("Label43", "Terrain Naturel", frame13);
  auto* label27 = libelle("Label27", "initial :", frame13);
  Text21 = champ(frame13, "Text21");
  auto* label13 = libelle("Label13", "final :", frame13);
  Text9 = champ(frame13, "Text9");
  auto* label48 = libelle("Label48", u8("Poids volumique moyen du sol situé au dessus de la fondation :"), frame13);
  label48->setWordWrap(true);
  Text22 = champ(frame13, "Text22");
  Label49 = libelle("Label49", "(kN/m3)", frame13);
  g->addWidget(Combo1, 0, 0, 1, 3);
  g->addWidget(Label1, 1, 0);
  g->addWidget(Text1, 1, 1);
  g->addWidget(Label5, 2, 0);
  g->addWidget(Text3, 2, 1);
  g->addWidget(label3, 3, 0);
  g->addWidget(Text2, 3, 1);
  g->addWidget(Label22, 3, 2);
  g->addWidget(label43, 4, 0);
  g->addWidget(label27, 5, 0);
  g->addWidget(Text21, 5, 1);
  g->addWidget(label13, 6, 0);
  g->addWidget(Text9, 6, 1);
  g->addWidget(label48, 7, 0);
  g->addWidget(Text22, 7, 1);
  g->addWidget(Label49, 7, 2);
  Picture1 = libelle("Picture1", QString(), page);
  Picture1->setMinimumSize(200, 160);
  Command7 = bouton("Command7", "Copier", page);
  Check1 = nomme(new QCheckBox("Calcul selon DTU 13.12", page), "Check1");
  auto* l = new QGridLayout(page);
  l->addWidget(frame8, 0, 0, 1, 2);
  l->addWidget(frame13, 1, 0);
  l->addWidget(Picture1, 1, 1);
  l->addWidget(Check1, 2, 0);
  l->addWidget(Command7, 2, 1);
}

void FrmTarvelo::construitOnglet1(QWidget* page) {
  auto* label9 = libelle("Label9", u8("Profil pressiométrique"), page);
  Grid1 = nomme(new QTableWidget(page), "Grid1");
  setupDataGrid(Grid1, kLignesGrille, kColonnesGrille);
  Command33 = bouton("Command33", "Importer", page);
  Command31 = bouton("Command31", "<", page);
  Command1 = bouton("Command1", "Aide", page);
  Check3 = nomme(new QCheckBox(u8("Discrétisation"), page), "Check3");
  tvqChart = nouveauGraphe(page, "tvqChart");
  tvqChart->setMinimumSize(220, 220);
  charts::ModeleGraphe& m = tvqChart->modele();
  // Gives the chart a starting table of two rows of two empty cells, so it has a valid shape
  // before the first profile is drawn.
  m.setDonnees(charts::DonneesGraphe(2, std::vector<charts::Cellule>(2)));
  m.titre.texte.clear();
  m.legende.visible = false;
  // Only this axis is titled here. The title of axis 1 is a session text, which Form_Load sets,
  // and the unit in the X axis title is rewritten by montreUnites.
  m.axes[0].titre = "pl - po (kPa)";
  const BandeauResultats b1 = bandeauResultats(page, "Strip1", {"Label19", "Label11", "Label29"}, "Command8", "Label20");
  QWidget* strip = b1.bandeau;
  Label19 = b1.ple; Label20 = b1.unite; Label11 = b1.de; Label29 = b1.kp; Command8 = b1.evaluer;
  auto* l = new QGridLayout(page);
  l->addWidget(label9, 0, 0, 1, 3);
  l->addWidget(Grid1, 1, 0, 1, 3);
  l->addWidget(Command33, 2, 0);
  l->addWidget(Command31, 2, 1);
  l->addWidget(Command1, 2, 2);
  l->addWidget(Check3, 3, 0);
  l->addWidget(tvqChart, 1, 3, 3, 1);
  l->addWidget(strip, 4, 0, 1, 4);
}

// The order of the five soil options matters beyond the layout: connecte() numbers the classes by
// walking the same sequence.
void FrmTarvelo::construitOnglet2(QWidget* page) {
  auto* frame3 = nomme(new QGroupBox("Classe de sol (Fascicule 62-V, 1993)", page), "Frame3");
  auto* f = new QGridLayout(frame3);
  Option3 = nomme(new QRadioButton("Argiles, limons", frame3), "Option3");
  Option4 = nomme(new QRadioButton("Sables, graves", frame3), "Option4");
  Option5 = nomme(new QRadioButton("Craies", frame3), "Option5");
  Option6 = nomme(new QRadioButton("Marnes, marno-calcaires", frame3), "Option6");
  Option7 = nomme(new QRadioButton("Roches", frame3), "Option7");
  // Counts grid rows: the five options take rows 0 to 4, Combo2 row 5 across both columns, and
  // Check2 shares row 6 with Command3, hence no increment after that last row.
  int r = 0;
  for (QRadioButton* o : {Option3, Option4, Option5, Option6, Option7}) f->addWidget(o, r++, 0);
  Combo2 = nomme(new QComboBox(frame3), "Combo2");
  Check2 = nomme(new QCheckBox("Choix manuel", frame3), "Check2");
  Command3 = bouton("Command3", "Proposition", frame3);
  f->addWidget(Combo2, r++, 0, 1, 2);
  f->addWidget(Check2, r, 0);
  f->addWidget(Command3, r, 1);
  auto* frame9 = nomme(new QGroupBox(u8("Choix du paramètre Alpha "), page), "Frame9");
  auto* a = new QHBoxLayout(frame9);
  Text13 = champ(frame9, "Text13");
  Command34 = bouton("Command34", "Choix de Alpha", frame9);
  a->addWidget(Text13);
  a->addWidget(Command34);
  const BandeauResultats b2 = bandeauResultats(page, "Strip2", {"Label59", "Label63", "Label57"}, "Command9");
  QWidget* strip = b2.bandeau;
  Label59 = b2.ple; Label63 = b2.de; Label57 = b2.kp; Command9 = b2.evaluer;
  // The kp frame is never shown; its labels feed the strips.
  auto* frame5 = nomme(new QGroupBox(u8("Facteur de portance pressiométrique kp (fascicule 62-V, 1993)"), page), "Frame5");
  auto* k = new QHBoxLayout(frame5);
  Label14 = libelle("Label14", QString(), frame5);
  Label15 = libelle("Label15", QString(), frame5);
  Command30 = bouton("Command30", "Calculer", frame5);
  k->addWidget(Label14);
  k->addWidget(Label15);
  k->addWidget(Command30);
  // A hidden widget takes no room in the layout, yet its children stay alive, so Label14, Label15
  // and Command30 can still be used by code.
  frame5->hide();
  auto* l = new QVBoxLayout(page);
  l->addWidget(frame3);
  l->addWidget(frame9);
  l->addWidget(strip);
  l->addWidget(frame5);
  l->addStretch();
}

void FrmTarvelo::construitOnglet3(QWidget* page) {
  SSTab2 = nomme(new QTabBar(page), "SSTab2");
  // Tabs are labelled in descending order: with ten cases, slot 0 reads "10" and slot 9 reads "1".
  // Anything indexed by slot has to convert with kNbCas - slot to get the case number.
  for (int i = 0; i < kNbCas; ++i) SSTab2->addTab(QString::number(kNbCas - i));
  auto* frame7 = nomme(new QGroupBox("Chargements (kN)", page), "Frame7");
  auto* c = new QGridLayout(frame7);
  // Radio buttons exclude one another when they share a parent, so this pair must stay in its own
  // box. The same holds for the soil options, the slope choice and the print type; moving two
  // groups under one parent would merge them.
  OptQvQhtvq = nomme(new QRadioButton("Qv,Qh", frame7), "OptQvQhtvq");
  OptQdeltatvq = nomme(new QRadioButton("Q,delta", frame7), "OptQdeltatvq");
  Label30 = libelle("Label30", "Qv", frame7);
  Label31 = libelle("Label31", "Qh", frame7);
  Text16 = champ(frame7, "Text16");
  Text25 = champ(frame7, "Text25");
  Text24 = champ(frame7, "Text24");
  Text7 = champ(frame7, "Text7");
  Label24 = libelle("Label24", u8("(°)"), frame7);
  Command39 = bouton("Command39", "Aide", frame7);
  c->addWidget(OptQvQhtvq, 0, 0);
  c->addWidget(OptQdeltatvq, 0, 1);
  c->addWidget(Label30, 1, 0);
  c->addWidget(Text16, 1, 1);  // Q takes the place of Qv, delta that of Qh
  c->addWidget(Text25, 1, 1);
  c->addWidget(Label31, 2, 0);
  c->addWidget(Text24, 2, 1);
  c->addWidget(Text7, 2, 1);
  c->addWidget(Label24, 2, 2);
  c->addWidget(Command39, 3, 0);
  auto* frame14 = nomme(new QGroupBox("Moments (kN.m)", page), "Frame14");
  auto* m = new QGridLayout(frame14);
  Label44 = libelle("Label44", "MB :", frame14);
  Text17 = champ(frame14, "Text17");
  Label45 = libelle("Label45", "ML :", frame14);
  Text18 = champ(frame14, "Text18");
  m->addWidget(Label44, 0, 0);
  m->addWidget(Text17, 0, 1);
  m->addWidget(Label45, 1, 0);
  m->addWidget(Text18, 1, 1);
  auto* frame15 = nomme(new QGroupBox("Excentrements (m)", page), "Frame15");
  auto* e = new QGridLayout(frame15);
  Label46 = libelle("Label46", "e :", frame15);
  Text19 = champ(frame15, "Text19");
  Command42 = bouton("Command42", "Aide", frame15);
  Label47 = libelle("Label47", "e' :", frame15);
  Text20 = champ(frame15, "Text20");
  Command43 = bouton("Command43", "Aide", frame15);
  e->addWidget(Label46, 0, 0);
  e->addWidget(Text19, 0, 1);
  e->addWidget(Command42, 0, 2);
  e->addWidget(Label47, 1, 0);
  e->addWidget(Text20, 1, 1);
  e->addWidget(Command43, 1, 2);
  const BandeauResultats b3 = bandeauResultats(page, "Strip3", {"Label67", "Label71", "Label65"}, "Command11");
  QWidget* strip = b3.bandeau;
  Label67 = b3.ple; Label71 = b3.de; Label65 = b3.kp; Command11 = b3.evaluer;
  auto* ple = new QHBoxLayout;
  ple->addWidget(libelle("Label40", "Pression limite ple* :", page));
  Label41 = libelle("Label41", QString(), page);
  ple->addWidget(Label41);
  ple->addWidget(new QLabel("(kPa)", page));
  auto* l = new QGridLayout(page);
  l->addWidget(SSTab2, 0, 0, 1, 2);
  l->addWidget(frame7, 1, 0, 2, 1);
  l->addWidget(frame14, 1, 1);
  l->addWidget(frame15, 2, 1);
  l->addWidget(strip, 3, 0, 1, 2);
  l->addLayout(ple, 4, 0, 1, 2);
}

// Only Frame2 is kept as a member among the boxes of this tab; the others are reached by object
// name for captions and hints.
void FrmTarvelo::construitOnglet4(QWidget* page) {
  Frame2 = nomme(new QGroupBox(u8("Proximité d'un Talus"), page), "Frame2");
  auto* t = new QGridLayout(Frame2);
  Option1 = nomme(new QRadioButton("Oui", Frame2), "Option1");
  Option2 = nomme(new QRadioButton("Non", Frame2), "Option2");
  Label7 = libelle("Label7", "Distance entre la base de la fondation et le flanc du talus d :", Frame2);
  Text4 = champ(Frame2, "Text4");
  Label8 = libelle("Label8", u8("Pente du talus situé à proximité de la fondation (béta) :"), Frame2);
  Text5 = champ(Frame2, "Text5");
  Command40 = bouton("Command40", "Aide", Frame2);
  t->addWidget(Option1, 0, 0);
  t->addWidget(Option2, 0, 1);
  t->addWidget(Label7, 1, 0);
  t->addWidget(Text4, 1, 1);
  t->addWidget(Label8, 2, 0);
  t->addWidget(Text5, 2, 1);
  t->addWidget(Command40, 3, 1);
  auto* frame10 = nomme(new QGroupBox("Tassements", page), "Frame10");
  auto* s = new QGridLayout(frame10);
  s->addWidget(libelle("label56", u8("Nombre d'incréments"), frame10), 0, 0);
  Text11 = champ(frame10, "Text11");
  Command35 = bouton("Command35", u8("Défaut"), frame10);
  s->addWidget(Text11, 0, 1);
  s->addWidget(Command35, 0, 2);
  LabelSc = libelle("LabelSc", QString(), frame10);
  LabelSd = libelle("LabelSd", QString(), frame10);
  LabelS = libelle("LabelS", QString(), frame10);
  // Starts at 1 because row 0 of this grid holds the number of increments.
  int r = 1;
  // The first pair is spelled out to fix the element type; the bare braces after it are converted
  // to that type.
  for (auto [t2, w] : {std::pair{"Sc (m) :", LabelSc}, {"Sd (m) :", LabelSd}, {"S (m) :", LabelS}}) {
    s->addWidget(new QLabel(t2, frame10), r, 0);
    s->addWidget(w, r++, 1);
  }
  auto* frame11 = nomme(new QGroupBox(u8("Contrainte de référence et sollicitations ELU et ELS"), page), "Frame11");
  auto* q = new QGridLayout(frame11);
  Label38 = libelle("Label38", QString(), frame11);
  Label34 = libelle("Label34", QString(), frame11);
  Label35 = libelle("Label35", QString(), frame11);
  r = 0;
  // q ELU and q ELS named as the results' charts name them, in the session's language.
  const Session& session = Session::instance();
  // Here the first pair must hold a QString, since the two others are built from session texts and
  // could not be converted to a plain character pointer.
  for (auto [t2, w] : {std::pair{QString("q'ref (kPa) :"), Label38},
                       {session.TabTXT(kTexteQElu) + " :", Label34},
                       {session.TabTXT(kTexteQEls) + " :", Label35}}) {
    q->addWidget(new QLabel(t2, frame11), r, 0);
    q->addWidget(w, r++, 1);
  }
  auto* frame18 = nomme(new QGroupBox("Type d'impression", page), "Frame18");
  auto* p = new QHBoxLayout(frame18);
  Option10 = nomme(new QRadioButton("Normale", frame18), "Option10");
  Option11 = nomme(new QRadioButton(u8("Détaillée"), frame18), "Option11");
  p->addWidget(Option10);
  p->addWidget(Option11);
  Command10 = bouton("Command10", "Calcul pour Zd", page);
  Command37 = bouton("Command37", "Calcul du profil complet", page);
  Command38 = bouton("Command38", u8("Résultats"), page);
  auto* l = new QGridLayout(page);
  l->addWidget(Frame2, 0, 0, 1, 3);
  l->addWidget(frame10, 1, 0);
  l->addWidget(frame11, 1, 1, 1, 2);
  l->addWidget(frame18, 2, 0);
  l->addWidget(Command10, 3, 0);
  l->addWidget(Command37, 3, 1);
  l->addWidget(Command38, 3, 2);
}

// The choice of signal decides what code can trigger. activated, clicked and textEdited come from
// the user only, whereas textChanged, toggled and currentIndexChanged also follow changes made by
// code. Swapping one for another either silences a reaction during a fill or starts one that was
// not wanted.
void FrmTarvelo::connecte() {
  // Setting the index from code does not emit activated, which is why Form_Load calls
  // Combo1_Click() itself after choosing the kind.
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  // Any change of the kind, by the keyboard or the wheel too, redraws the sketch.
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { redessine(); });
  connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  connect(Text3, &QLineEdit::textChanged, this, [this] {
    redessine();
    evalBL();
  });
  for (QLineEdit* e : {Text6, Text9}) connect(e, &QLineEdit::textChanged, this, [this] { redessine(); });
  connect(Text2, &QLineEdit::textChanged, this, [this] { libelleEncastrement(false); });
  // Passing true marks a change of the ground level, as opposed to one of the footing's base in
  // Text2.
  connect(Text21, &QLineEdit::textChanged, this, [this] {
    libelleEncastrement(true);
    redessine();
  });
  // Key-up reactions follow typing only: fields set by code start none.
  auto reaction = [this](QLineEdit* e, std::function<void(ChampsCharges&)> f) {
    // The reaction is captured by value because the lambda outlives this method. It gets all eight
    // fields, changes what follows from the one typed, and ecritChamps() then writes only those
    // that differ.
    connect(e, &QLineEdit::textEdited, this, [this, f] {
      ChampsCharges c = champs();
      f(c);
      ecritChamps(c);
    });
  };
  // The loads worked out from the others are floored in the project's unit.
  const auto qvQh = [](ChampsCharges& c) { saisieQvQh(c, Session::instance().projet.Unites_Projet); };
  // The project's unit is read at each keystroke, not when connecting, so a change of unit applies
  // without wiring the fields again.
  const auto qDelta = [](ChampsCharges& c) { saisieQDelta(c, Session::instance().projet.Unites_Projet); };
  reaction(Text16, qvQh);
  reaction(Text24, qvQh);
  reaction(Text25, qDelta);
  reaction(Text7, qDelta);
  reaction(Text17, changementQ);
  reaction(Text18, changementQ);
  reaction(Text19, saisieExcentrement);
  reaction(Text20, saisieExcentrement2);
  // Any change of Q moves e and e'.
  connect(Text25, &QLineEdit::textChanged, this, [this] {
    // This also catches a Q set by code, which the typing reactions miss. It does not loop:
    // ecritChamps() blocks a field's signals while writing it, so a Q written there does not come
    // back here.
    ChampsCharges c = champs();
    changementQ(c);
    ecritChamps(c);
  });
  connect(OptQvQhtvq, &QRadioButton::clicked, this, [this] { montreModeSaisie(false); });
  connect(OptQdeltatvq, &QRadioButton::clicked, this, [this] { montreModeSaisie(true); });
  // ongletCas_ is read when the signal arrives, while it still names the slot being left, and so
  // serves as the previous tab. Updating it before this call would lose track of which case the
  // fields belong to.
  connect(SSTab2, &QTabBar::currentChanged, this, [this] { SSTab2_Click(ongletCas_); });
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
  // Proposal and manual choice exclude each other: the button shows only while the list is locked.
  // toggled is silent when the state does not change, so Form_Load disables the list itself for
  // the initial unchecked box.
  connect(Check2, &QCheckBox::toggled, this, [this](bool manuel) {
    Command3->setVisible(!manuel);
    Combo2->setEnabled(manuel);
  });
  connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
  connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
  // Each lambda copies the current value before the comma expression increments it: Option3 gets
  // kArgiles, Option4 kArgiles + 1, and so on to Option7 with kArgiles + 4. The class constants
  // must therefore stay consecutive and in the order of the buttons.
  int classe = kArgiles;
  for (QRadioButton* o : {Option3, Option4, Option5, Option6, Option7})
    connect(o, &QRadioButton::clicked, this, [this, classe] { remplitCategories(classe); }), ++classe;
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command10, &QPushButton::clicked, this, [this] { calcul(0); });
  connect(Command37, &QPushButton::clicked, this, [this] { calcul(1); });
  connect(Command38, &QPushButton::clicked, this, [this] { Command38_Click(); });
  // The chart shows what was evaluated: a refused profile is not drawn.
  for (QPushButton* b : {Command8, Command11})
    connect(b, &QPushButton::clicked, this, [this] {
      if (evalue()) GraphPressio();
    });
  // These two evaluate without redrawing the chart, unlike Command8 and Command11.
  for (QPushButton* b : {Command9, Command30}) connect(b, &QPushButton::clicked, this, [this] { evalue(); });
  connect(Command31, &QPushButton::clicked, this, [this] { GraphPressio(); });
  connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  struct Figure {
    QPushButton* bouton;
    const char* chemin;
    // Height comes before width here, while twips::size takes the width first, so the call below
    // swaps them. The figure of Command1 is 5625 high and 5985 wide.
    int hauteur, largeur;  // twips
  };
  for (const Figure& f : {Figure{Command1, "aide/tvq1.svg", 5625, 5985}, Figure{Command39, "aide/tvq2.svg", 6840, 5655},
                          Figure{Command40, "aide/tvq2.svg", 6840, 5655}, Figure{Command42, "aide/tvq3.svg", 4980, 10590},
                          Figure{Command43, "aide/tvq4.svg", 4260, 6840}})
    connect(f.bouton, &QPushButton::clicked, this, [this, f] {
      // f is captured by copy, since the list it comes from is gone once the loop ends; its path
      // is a literal and stays valid.
      Form19::affiche(f.chemin, twips::size(f.largeur, f.hauteur), this);
    });
  // The same default is written by Form_Load, so both places have to change together.
  connect(Command35, &QPushButton::clicked, this, [this] { Text11->setText("10"); });
  connect(Command34, &QPushButton::clicked, this, [this] { Form41::load(classeChoisie(), Text13); });
  connect(Command5, &QPushButton::clicked, this,
          [this] { SSTab1->setCurrentIndex((SSTab1->currentIndex() + SSTab1->count() - 1) % SSTab1->count()); });
  connect(Command6, &QPushButton::clicked, this,
          [this] { SSTab1->setCurrentIndex((SSTab1->currentIndex() + 1) % SSTab1->count()); });
  connect(Command33, &QPushButton::clicked, this, [this] { Form53::load(7, Grid1); });
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
    // Only column 1 below the top row opens the layer choice. The number 7 must match the one
    // under which Form_Load registers this grid with the soil database.
    if (col == 1 && row > 0) ouvreChoixCouche(7, Grid1, row, col);
  });
}

// Sets captions, widths and starting values, with chargement_ raised from the start of the fill
// almost to its end. An early return added in between would leave that flag raised. Stored module
// data is not shown here; affecte() does that.
void FrmTarvelo::Form_Load() {
  Session& s = Session::instance();
  charts::ModeleGraphe& m = tvqChart->modele();
  chargement_ = true;
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  installStatusHints(this, kHints);
  resize(twips::size(6600, 7860));
  OptQvQhtvq->setChecked(true);
  // setChecked does not emit clicked, so the fields of the entry mode have to be switched by hand.
  montreModeSaisie(false);
  Combo2->setEnabled(false);
  GridAdapter g(Grid1);
  // The loop reads one width per grid column, so raising kColonnesGrille beyond five requires
  // another entry here.
  const int largeurs[] = {300, 1700, 300, 600, 600};
  for (int c = 0; c < kColonnesGrille; ++c) g.setColWidth(c, largeurs[c]);
  Grid1->verticalHeader()->resizeSection(0, twips::px(425));
  Command38->setEnabled(false);
  // Adding the first item to the empty list already makes index 0 current, so the sketch's
  // reaction runs at this point, before the defaults below are in place.
  for (int k : {865, 866, 867, 350}) Combo1->addItem(s.TabTXT(k));
  Text11->setText("10");
  const DonneesTarvelo& d = donnees();
  if (!modulePresent(d)) {
    // The defaults go into a copy, because d refers to the project's own data: opening the window
    // on a project without this module must not create it there.
    DonneesTarvelo neuve = d;
    Fenetre_Neuve_Tarvelo(neuve);
    montreSemelle(neuve);
    for (QLineEdit* e : {Text17, Text18, Text19, Text20}) e->setText("0");
    Combo1->setCurrentIndex(0);
    // Choosing the kind sets its labels, in the session's language.
    Combo1_Click();
    Option2->setChecked(true);
    // Called explicitly for the same reason as remplitCategories below: checking a radio button
    // from code does not emit the clicked signal these are tied to.
    Option2_Click();
    Option3->setChecked(true);
    remplitCategories(kArgiles);
    Option10->setChecked(true);
  }
  for (QLabel* l : {Label19, Label41, Label11, Label15}) l->setText("******");
  setResultat(0, "******");
  setResultat(1, "******");
  setResultat(2, "******");
  Label14->setText("******************************* = ");
  ModuleLayerGrid entry;
  entry.grid = Grid1;
  // The count is a function, asked when needed, so it follows the project's data instead of
  // freezing the value of this moment. It captures this and is valid only as long as the window
  // lives.
  entry.layerCount = [this] { return donnees().Nb_Profil_Tarvelo; };
  s.soilDatabase().setLayerGrid(7, entry);
  {
    // With signals blocked, moving to the last slot, case 1, does not run SSTab2_Click, which
    // would treat the still unfilled fields as a case being left. ongletCas_ is consequently set
    // by hand just after.
    const QSignalBlocker bloque(SSTab2);
    SSTab2->setCurrentIndex(kNbCas - 1);
  }
  ongletCas_ = kNbCas - 1;
  chargement_ = false;
  m.axes[1].titre = s.TabTXT(949).toStdString();
}

void FrmTarvelo::selectFirstTab() { SSTab1->setCurrentIndex(0); }

// Slot 0 is the tab labelled with the highest case number, not case 1 on which Form_Load opens.
// Signals are not blocked, so a real change of tab goes through SSTab2_Click.
void FrmTarvelo::selectFirstTabs() {
  selectFirstTab();
  SSTab2->setCurrentIndex(0);
}

// The title is rewritten from its own current text, so the input may already carry the unit names
// of an earlier call. Drawing comes last so that it uses the new title.
void FrmTarvelo::montreUnites() {
  ModuleWindow::montreUnites();
  std::string& titre = tvqChart->modele().axes[charts::kAxeX].titre;
  titre = translation::nomsUnites(titre, Session::instance().projet.Unites_Projet);
  tvqChart->redessine();
}

// Looked up in the session at each call, so it follows the current project. The project must hold
// a TARVELO section, as the pointer is used directly. Although the method is const, the reference
// returned gives write access to the project's data.
DonneesTarvelo& FrmTarvelo::donnees() const {
  return Session::instance().projet.sectionAs<SectionTarvelo>(ModuleId::Tarvelo)->donnees();
}

// A snapshot of the session for one run: names and units are copied, whereas the texts are fetched
// through functions when asked for.
OptionsTarvelo FrmTarvelo::options() const {
  Session& s = Session::instance();
  OptionsTarvelo o;
  o.Mode_Validation = s.Mode_Validation != 0;
  o.Unites_Projet = s.projet.Unites_Projet;
  o.Noms_Sols.assign(s.projet.Base.Noms_Sols.begin(), s.projet.Base.Noms_Sols.end());
  // A row linked to a layer the database does not hold is listed, as shown, independent.
  for (size_t k = 1; k < o.Noms_Sols.size(); ++k)
    o.Noms_Sols[k] = soildb::nomAffiche(s.projet.Base, static_cast<int>(k));
  o.textes.TabTXT = [](int n) { return Session::instance().TabTXT(n).toStdString(); };
  o.textes.TabERR = [](int n) { return Session::instance().TabERR(n).toStdString(); };
  o.langue = translation::listingLanguage(s.Dossier_Langue.toStdString());
  return o;
}

// Works on copies, so what a run writes into the context touches neither the project nor the
// window until a caller takes it back.
ContexteTarvelo FrmTarvelo::contexte() const {
  ContexteTarvelo c;
  c.donnees = donnees();
  c.options = options();
  c.alertes = alertes_;
  c.res = res_;
  return c;
}

// --- load entry

std::array<QLineEdit*, 8> FrmTarvelo::champsCas() const { return {Text16, Text24, Text25, Text19, Text20, Text7, Text17, Text18}; }

ChampsCharges FrmTarvelo::champs() const {
  auto t = [](QLineEdit* e) { return e->text().toStdString(); };
  return {t(Text16), t(Text24), t(Text25), t(Text19), t(Text20), t(Text7), t(Text17), t(Text18)};
}

void FrmTarvelo::ecritChamps(const ChampsCharges& c) {
  // Must keep the order of champsCas(): Text16 with qv, Text24 with qh, Text25 with q, Text19 with
  // e, Text20 with e2, Text7 with delta, Text17 with mb, Text18 with ml. A mismatch would put
  // values in the wrong fields without any error.
  const std::string* v[] = {&c.qv, &c.qh, &c.q, &c.e, &c.e2, &c.delta, &c.mb, &c.ml};
  const auto champs = champsCas();
  for (size_t k = 0; k < champs.size(); ++k) {
    const QString texte = QString::fromStdString(*v[k]);
    // Rewriting an unchanged text would send the cursor to the end of the field being typed in.
    if (champs[k]->text() == texte) continue;
    const QSignalBlocker bloque(champs[k]);
    champs[k]->setText(texte);
  }
}

// Each pair of fields occupies the same grid cell, so exactly one of the two must be visible. The
// degree sign accompanies delta only. Values are left as they are; only the display changes.
void FrmTarvelo::montreModeSaisie(bool qDelta) {
  Label30->setText(qDelta ? "Q" : "Qv");
  Label31->setText(qDelta ? "delta" : "Qh");
  Text16->setVisible(!qDelta);
  Text24->setVisible(!qDelta);
  Text25->setVisible(qDelta);
  Text7->setVisible(qDelta);
  Label24->setVisible(qDelta);
}

// Keeps the texts exactly as typed, with no conversion to numbers, so that a comparison with
// casMontre_ detects any edit, even from "1" to "1.0".
CasCharges FrmTarvelo::casEcran() const {
  CasCharges cas;
  cas[kModeSaisie] = std::string(1, OptQdeltatvq->isChecked() ? '1' : '0');
  const auto champs = champsCas();
  // Columns 1 to 8 take the fields in the order of champsCas(), Text16 in column 1 and Text18 in
  // column 8.
  for (int k = 0; k < 8; ++k) cas[static_cast<size_t>(k + 1)] = champs[static_cast<size_t>(k)]->text().toStdString();
  return cas;
}

CasTarvelo FrmTarvelo::casFenetre() const {
  CasTarvelo cas = cas_;
  // A case only shown (its delta derived again from Qv and Qh, an entry mode never stored)
  // changes nothing.
  if (const CasCharges ecran = casEcran(); ecran != casMontre_) cas[static_cast<size_t>(ongletCas_)] = ecran;
  return cas;
}

// Replaces the load cases alone; the other members of d keep their values.
void FrmTarvelo::rangeCas(DonneesTarvelo& d) const { d.Cas_Charges = casFenetre(); }

// Goes through the tab bar's signal, so it acts like a click by the user. Asking for the slot
// already shown emits nothing.
void FrmTarvelo::setOngletCas(int slot) { SSTab2->setCurrentIndex(slot); }

}  // namespace gelva::tarvelo
