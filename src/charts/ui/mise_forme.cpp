/*
 * Builds the chart formatting dialog, fills it from a chart's model and writes the edited fields
 * back. ouvre takes the chart, element, series and axis last picked from the session, constructs
 * the dialog, then has Form_Load fill the lists, load the fields and hide the pages that do not
 * apply. ecrisChamps and lisChamps are the two directions between the controls and a
 * ChampsMiseForme; "OK" sends what lisChamps read, with the fields as first loaded, to
 * Applique_Page and redraws the chart. The closing paths all end in decharge, and a refused entry
 * keeps the dialog open.
 */
#include "charts/ui/mise_forme.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "charts/ui/etat_graphes.h"
#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "base/ui/twips.h"
#include "base/ui/utf8_text.h"
#include "charts/services_graphe.h"
#include "charts/ui/fenetre_enfant.h"
#include "charts/ui/vue_graphe.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

using namespace charts;

namespace {

using P = CaptionProperty;

// Each row ties a text number to the object name of a control, and the P::Tab rows add the
// position of a tab in SSTab1. Names must match those construit gives, and tab positions must
// follow its order of addTab calls. One number may serve several controls, as 217 does for the
// size labels.
const CaptionSetting kCaptions[] = {
    {210, "lblnameAxe"},     {211, "lblMaxX"},       {212, "lblMinX"},
    {213, "lblPrincX"},        {214, "lblSecdX"},       {215, "lblSecantX"},    {216, "lblPoliceX"},
    {217, "lblTailleX"},       {218, "LblNomX"},        {244, "lblnameAxeY"},   {211, "lblMaxY"},
    {212, "LblMinY"},          {213, "LblSecX"},        {214, "lblSrcdY"},      {215, "LblSecantY"},
    {216, "lblPoliceY"},       {217, "lblTailleY"},     {218, "lblTitreY"},     {219, "lblTitreGraph"},
    {220, "OptAutotrait"},     {221, "Optformattrait"}, {222, "ChkLegVisible"}, {223, "fraPosition"},
    {224, "lbllegde"},         {225, "OptFree"},        {226, "ChkCadre"},      {227, "lblcadre"},
    {228, "Frame1"},           {229, "OptStandLabel"},  {230, "OptScientLabel"}, {231, "lblDecimLabel"},
    {232, "lblepaiscourbe"},   {233, "lblStyleCourbe"}, {234, "fraMarques"},    {235, "ChkvoirMarque"},
    {236, "lblStyleMark"},     {237, "SSTab1", P::Tab, 0}, {238, "SSTab1", P::Tab, 1}, {239, "SSTab1", P::Tab, 2},
    {240, "SSTab1", P::Tab, 3}, {241, "SSTab1", P::Tab, 5}, {242, "SSTab1", P::Tab, 6}, {243, "SSTab1", P::Tab, 7},
    {245, "Command1"},         {246, "CmdOK"},          {34, "CmdAnnuler"},     {217, "lblTailleG"},
    {213, "FrmtraitMF"},       {214, "FratraitsecMF"},  {247, "OptAucunTrait"}, {220, "OptSecAutoTrait"},
    {247, "OptSecAucuntrait"}, {221, "OptSecFormattrait"}, {217, "listTailleMark"},
    // The legend tab and the third font label, as the texts of the same words elsewhere read.
    {596, "SSTab1", P::Tab, 4}, {216, "lblPoliceG"},
};


// The boxes are editable so that a font or size absent from the list can still be shown and typed.
// NoInsert keeps typed text out of the list, where it would add entries that the stored positions
// know nothing of.
QComboBox* liste(const char* nom) {
  auto* c = nomme(new QComboBox, nom);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

// The order of the numbers matters: an entry's place here is the position that montre selects and
// position reads back.
void remplit(QComboBox* c, const std::vector<int>& entrees) {
  for (int e : entrees) c->addItem(Session::instance().TabTXT(e));
}

// The style list is emptied first but the two boxes are only added to, so a second call on the
// same boxes would double their fonts and sizes. Each style item is made checkable by hand, and
// its row is its index in StylesPolice.
void remplitPolices(QComboBox* police, QComboBox* taille, QListWidget* styles) {
  police->addItems(QFontDatabase::families());
  for (const std::string& t : taillesPolices()) taille->addItem(QString::fromStdString(t));
  styles->clear();
  for (int e : entreesStylesPolice()) {
    auto* item = new QListWidgetItem(Session::instance().TabTXT(e), styles);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

// A list position is the entry whose text the box shows; -1 when none matches.
int position(const QComboBox* c) { return c->findText(c->currentText(), Qt::MatchExactly); }
// Filling an empty box selects its first entry, so a position outside the list has to blank the
// text explicitly. In an editable box setEditText leaves the current index alone, which is why
// position searches by text: a blanked box then reads back as -1 as long as no entry is itself
// empty.
void montre(QComboBox* c, int position) {
  if (position >= 0 && position < c->count()) c->setCurrentIndex(position);
  else c->setEditText(QString());
}

// Rows the list does not have stay false, since s starts zeroed; rows beyond the third are
// ignored.
StylesPolice styles(const QListWidget* l) {
  StylesPolice s{};
  for (int i = 0; i < 3 && i < l->count(); ++i) s[static_cast<size_t>(i)] = l->item(i)->checkState() == Qt::Checked;
  return s;
}
void coche(QListWidget* l, const StylesPolice& s) {
  for (int i = 0; i < 3 && i < l->count(); ++i) l->item(i)->setCheckState(s[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
}

// Selects button `id` of an exclusive group, or none.
void choisit(QButtonGroup* g, int id) {
  if (QAbstractButton* b = g->button(id)) {
    b->setChecked(true);
    return;
  }
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
  // buttons are cleared. This lets the -1 that checkedId gives for "none" go back in through
  // ecrisChamps unchanged.
  g->setExclusive(false);
  for (QAbstractButton* b : g->buttons()) b->setChecked(false);
  g->setExclusive(true);
}

// toStdString encodes as UTF-8, so accented titles keep their letters.
std::string s(const QString& q) { return q.toStdString(); }

}  // namespace

Mise_Forme::Mise_Forme(VueGraphe* graphe, int16_t element, int16_t serie, int16_t axe)
    : graphe_(graphe), element_(element), serie_(serie), axe_(axe) {
  setObjectName("Mise_Forme");
  // This makes the controls but loads no chart values; Form_Load must follow before the dialog is
  // shown, as ouvre does.
  construit();
  // The dialog goes with the chart it works on.
  connect(graphe, &QObject::destroyed, this, [this] { decharge(); });
}

// Adds the eight tabs in a fixed order. A page's number is at once its index in
// ChampsMiseForme::pages, in the P::Tab rows of kCaptions and in SSTab1, so inserting or moving a
// page means changing all of these together. The names given by nomme are those that kCaptions
// looks for, and the texts set here are what shows until the captions are applied.
void Mise_Forme::construit() {
  auto* racine = new QVBoxLayout(this);
  SSTab1 = nomme(new QTabWidget, "SSTab1");
  racine->addWidget(SSTab1);

  // One builder serves both axis pages: x chooses the names and default texts, and c receives the
  // pointers that ecrisChamps and lisChamps use later. The layouts give the controls their
  // parents, so Qt deletes them with the page and c owns nothing.
  auto pageAxe = [this](bool x, ControlesAxe& c) {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    c.titre = boite(x ? "TxtTitreX" : "TxtTitreY");
    c.police = liste(x ? "CmbPoliX" : "CmbPoliceY");
    c.taille = liste(x ? "CmbTaillX" : "CmbTailleY");
    c.styles = nomme(new QListWidget, x ? "ListStyleX" : "ListStyleY");
    c.styles->setMaximumHeight(60);
    g->addWidget(libelle(x ? "LblNomX" : "lblTitreY", "Nom de l'Axe"), 0, 0);
    g->addWidget(c.titre, 0, 1, 1, 3);
    g->addWidget(libelle(x ? "lblPoliceX" : "lblPoliceY", "Police"), 1, 0);
    g->addWidget(c.police, 1, 1);
    g->addWidget(libelle(x ? "lblTailleX" : "lblTailleY", "Taille"), 1, 2);
    g->addWidget(c.taille, 1, 3);
    g->addWidget(c.styles, 2, 0, 1, 4);
    auto* cadre = nomme(new QGroupBox(QString::fromUtf8(x ? "Echelle de l'axe des abcisses (X)"
                                                           : "Echelle de l'axe des ordonnées (Y)")),
                        x ? "lblnameAxe" : "lblnameAxeY");
    auto* e = new QGridLayout(cadre);
    c.maximum = boite(x ? "TxtMaxX" : "TxtMaxY");
    c.minimum = boite(x ? "TxtMinX" : "TxtMinY");
    c.principale = boite(x ? "TxtPrincX" : "TxtPrincY");
    c.secondaire = boite(x ? "TxtSecdX" : "TxtSecdY");
    c.coupe = boite(x ? "TxtSecantX" : "TxtSecantY");
    numberFields({c.maximum, c.minimum, c.principale, c.secondaire, c.coupe});
    e->addWidget(libelle(x ? "lblMaxX" : "lblMaxY", "Maximum"), 0, 0);
    e->addWidget(c.maximum, 0, 1);
    e->addWidget(libelle(x ? "lblMinX" : "LblMinY", "Minimum"), 0, 2);
    e->addWidget(c.minimum, 0, 3);
    e->addWidget(libelle(x ? "lblPrincX" : "LblSecX", "Unité Principale"), 1, 0);
    e->addWidget(c.principale, 1, 1);
    e->addWidget(libelle(x ? "lblSecdX" : "lblSrcdY", "UnitéSecondaire"), 1, 2);
    e->addWidget(c.secondaire, 1, 3);
    e->addWidget(libelle(x ? "lblSecantX" : "LblSecantY", "Coupe à"), 2, 0);
    e->addWidget(c.coupe, 2, 1);
    g->addWidget(cadre, 3, 0, 1, 4);
    return page;
  };
  SSTab1->addTab(pageAxe(true, axeX_), "Axe X");
  SSTab1->addTab(pageAxe(false, axeY_), "Axe Y");

  {  // 2: title
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    TxtTitreGraph = boite("TxtTitreGraph");
    CmbPoliceG = liste("CmbPoliceG");
    CmbTailleG = numberCombo(liste("CmbTailleG"));
    ListStyleGr = nomme(new QListWidget, "ListStyleGr");
    g->addWidget(libelle("lblTitreGraph", "Titre du Graphique"), 0, 0);
    g->addWidget(TxtTitreGraph, 0, 1, 1, 3);
    g->addWidget(libelle("lblPoliceG", "Police"), 1, 0);
    g->addWidget(CmbPoliceG, 1, 1);
    g->addWidget(libelle("lblTailleG", "Taille"), 1, 2);
    g->addWidget(CmbTailleG, 1, 3);
    g->addWidget(ListStyleGr, 2, 0, 1, 4);
    SSTab1->addTab(page, "TiTre");
  }

  {  // 3: grid lines
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto cadre = [this, v](bool principal, ControlesQuadrillage& c) {
      auto* f = nomme(new QGroupBox(QString::fromUtf8(principal ? "Unité principale" : "Unité Secondaire")),
                      principal ? "FrmtraitMF" : "FratraitsecMF");
      auto* h = new QHBoxLayout(f);
      c.autom = nomme(new QRadioButton("Automatique"), principal ? "OptAutotrait" : "OptSecAutoTrait");
      c.aucun = nomme(new QRadioButton("Aucun"), principal ? "OptAucunTrait" : "OptSecAucuntrait");
      c.perso = nomme(new QRadioButton(QString::fromUtf8("Personnalisé")), principal ? "Optformattrait" : "OptSecFormattrait");
      c.liste = liste(principal ? "Cmbformattrait" : "CmbSecformattrait");
      c.groupe = new QButtonGroup(f);
      // The ids are the values stored as `option`: 0 automatic, 1 none, 2 custom. The line style
      // list has a use for 2 alone.
      c.groupe->addButton(c.autom, 0);
      c.groupe->addButton(c.aucun, 1);
      c.groupe->addButton(c.perso, 2);
      for (QWidget* w : {static_cast<QWidget*>(c.autom), static_cast<QWidget*>(c.aucun),
                         static_cast<QWidget*>(c.perso), static_cast<QWidget*>(c.liste)})
        h->addWidget(w);
      QComboBox* l = c.liste;
      // idClicked comes from the user's clicks and not from setChecked, so loading the fields does
      // not pass here; ecrisChamps sets the list's enabled state itself from listeActive.
      connect(c.groupe, &QButtonGroup::idClicked, this, [l](int id) { l->setEnabled(id == 2); });
      v->addWidget(f);
    };
    cadre(true, principal_);
    cadre(false, secondaire_);
    SSTab1->addTab(page, "Quadrillage");
  }

  {  // 4: legend
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    ChkLegVisible = nomme(new QCheckBox(QString::fromUtf8("Voir la légende")), "ChkLegVisible");
    v->addWidget(ChkLegVisible);
    auto* f = nomme(new QGroupBox(QString::fromUtf8("Position de la légende")), "fraPosition");
    auto* g = new QGridLayout(f);
    // The "free" button sits outside the group box that holds the other eight, and Qt's automatic
    // exclusion covers only buttons with the same parent. The shared button group makes all nine
    // exclusive and gives each its stored id.
    positions_ = new QButtonGroup(this);
    // The ids run row by row around a 3 by 3 grid whose centre stays empty: "OptRight" is id 4 at
    // row 1, column 2, and "OptBottomLeft" is id 5 at row 2, column 0.
    const struct {
      const char* nom;
      int id, ligne, colonne;
    } kPositions[] = {{"OptTopLeft", 0, 0, 0}, {"OptTop", 1, 0, 1},    {"OptTopRight", 2, 0, 2},
                      {"OptLeft", 3, 1, 0},    {"OptRight", 4, 1, 2},  {"OptBottomLeft", 5, 2, 0},
                      {"OptBottom", 6, 2, 1},  {"OpBottomRight", 7, 2, 2}};
    for (const auto& p : kPositions) {
      auto* b = nomme(new QRadioButton, p.nom);
      positions_->addButton(b, p.id);
      g->addWidget(b, p.ligne, p.colonne);
    }
    v->addWidget(f);
    auto* libre = nomme(new QRadioButton("Position libre"), "OptFree");
    positions_->addButton(libre, 8);
    v->addWidget(libre);
    auto* note = libelle("lbllegde",
                           "Si la légende est en position libre, cela signifie qu'elle n'est pas placée dans un des "
                           "points caractéristiques du graphique. elle peut être manipulée grâce à la souris.");
    note->setWordWrap(true);
    v->addWidget(note);
    SSTab1->addTab(page, QString::fromUtf8("Légende"));
  }

  {  // 5: frame
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    ChkCadre = nomme(new QCheckBox("Ajouter un Cadre :"), "ChkCadre");
    CmbCadre = liste("CmbCadre");
    TxtCadre = numberField(boite("TxtCadre"));
    g->addWidget(ChkCadre, 0, 0);
    g->addWidget(CmbCadre, 0, 1);
    g->addWidget(libelle("lblcadre", "Taille du cadre"), 1, 0);
    g->addWidget(TxtCadre, 1, 1);
    // clicked is used rather than toggled: the setChecked in ecrisChamps does not emit it, so a
    // frame size loaded from the chart is not overwritten with "1".
    connect(ChkCadre, &QCheckBox::clicked, this, [this](bool coche) {
      // Unticking leaves the two boxes as they are: "OK" reads only the tick.
      if (!coche) return;
      CmbCadre->setEnabled(true);
      TxtCadre->setEnabled(true);
      TxtCadre->setText("1");
    });
    SSTab1->addTab(page, "Cadre");
  }

  {  // 6: number format
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* f = nomme(new QGroupBox("Format Nombre"), "Frame1");
    auto* g = new QGridLayout(f);
    // These two need no button group, because radio buttons with the same parent exclude each
    // other. Moving one out of Frame1 would let both be checked.
    OptStandLabel = nomme(new QRadioButton("Standart"), "OptStandLabel");
    OptScientLabel = nomme(new QRadioButton("Scientifique"), "OptScientLabel");
    TxtDecimalLabel = numberField(boite("TxtDecimalLabel"));
    g->addWidget(OptStandLabel, 0, 0);
    g->addWidget(OptScientLabel, 0, 1);
    g->addWidget(libelle("lblDecimLabel", "Nombre de décimale :"), 1, 0);
    g->addWidget(TxtDecimalLabel, 1, 1);
    v->addWidget(f);
    SSTab1->addTab(page, "Label Axe");
  }

  {  // 7: curve
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    CmbEpaiCourbe = numberCombo(liste("CmbEpaiCourbe"));
    CmbStyleCourbe = liste("CmbStyleCourbe");
    g->addWidget(libelle("lblepaiscourbe", "Epaisseur du trait :"), 0, 0);
    g->addWidget(CmbEpaiCourbe, 0, 1);
    g->addWidget(libelle("lblStyleCourbe", "Format du trait"), 1, 0);
    g->addWidget(CmbStyleCourbe, 1, 1);
    auto* f = nomme(new QGroupBox("Marques"), "fraMarques");
    auto* m = new QGridLayout(f);
    ChkvoirMarque = nomme(new QCheckBox("Mettre des Marques"), "ChkvoirMarque");
    CmbStylemark = liste("CmbStylemark");
    TxtTailleMark = numberField(boite("TxtTailleMark"));
    m->addWidget(ChkvoirMarque, 0, 0, 1, 2);
    m->addWidget(libelle("lblStyleMark", "Style"), 1, 0);
    m->addWidget(CmbStylemark, 1, 1);
    m->addWidget(libelle("listTailleMark", "Taille"), 2, 0);
    m->addWidget(TxtTailleMark, 2, 1);
    g->addWidget(f, 2, 0, 1, 2);
    // Here the tick both enables and disables its two boxes, and each fresh tick replaces the size
    // with "120", even one typed before. Loading does not come through here, so a stored size is
    // kept.
    connect(ChkvoirMarque, &QCheckBox::clicked, this, [this](bool coche) {
      CmbStylemark->setEnabled(coche);
      TxtTailleMark->setEnabled(coche);
      if (coche) TxtTailleMark->setText("120");
    });
    SSTab1->addTab(page, "Style Courbes");
  }

  auto* boutons = new QHBoxLayout;
  auto* defaut = nomme(new QPushButton(QString::fromUtf8("Défaut")), "Command1");
  auto* okB = nomme(new QPushButton("OK"), "CmdOK");
  auto* annuler = nomme(new QPushButton("Annuler"), "CmdAnnuler");
  boutons->addWidget(defaut);
  boutons->addWidget(okB);
  boutons->addWidget(annuler);
  racine->addLayout(boutons);
  connect(defaut, &QPushButton::clicked, this, &Mise_Forme::Command1_Click);
  connect(okB, &QPushButton::clicked, this, &Mise_Forme::CmdOK_Click);
  connect(annuler, &QPushButton::clicked, this, &Mise_Forme::CmdAnnuler_Click);
}

// The order matters: the lists are filled before ecrisChamps runs, since montre checks positions
// against the number of entries and the first entry added would otherwise take over the text of
// its box. Tabs are hidden and the opening page chosen once the fields say which pages apply.
void Mise_Forme::Form_Load() {
  Session& session = Session::instance();
  applyCaptions(this, kCaptions, [&session](int e) { return session.TabTXT(e); });
  const ModeleGraphe& g = graphe_->modele();
  // Lists, as each page's loader fills them.
  remplit(CmbCadre, {928, 929, 930, 931});
  remplitPolices(CmbPoliceG, CmbTailleG, ListStyleGr);
  remplitPolices(axeY_.police, axeY_.taille, axeY_.styles);
  remplitPolices(axeX_.police, axeX_.taille, axeX_.styles);
  // The three line style lists get the same entries in the same order, so a position means the
  // same style in each.
  for (QComboBox* c : {principal_.liste, secondaire_.liste, CmbStyleCourbe}) remplit(c, {907, 908, 909, 910, 911});
  remplit(CmbStylemark, entreesMarques());
  for (const std::string& t : Remplit_Tailles()) CmbEpaiCourbe->addItem(q(t));

  // Titled by what it formats, as the menu entry that opened it reads.
  if (const auto entree = Libelle_Menu_Format(element_)) {
    QString titre = session.TabTXT(*entree).trimmed();
    while (titre.endsWith('.') || titre.endsWith(QChar(0x2026))) titre.chop(1);
    setWindowTitle(titre.trimmed());
  }
  const Disposition d = graphe_->disposition();
  // The scales come from the chart's current layout, beside the model. The result stays in
  // charges_ so that "OK" can compare the edited fields with it.
  charges_ = chargeMiseForme(g, element_, serie_, {d.echelleX, d.echelleY});
  const ChampsMiseForme& c = charges_;
  ecrisChamps(c);
  // Pages are hidden, not removed, so the page numbers hold and the controls on hidden pages still
  // exist for ecrisChamps and lisChamps.
  for (int p = 0; p < 8; ++p) SSTab1->setTabVisible(p, c.pages[static_cast<size_t>(p)]);
  // On the page of the axis picked (the X axis's comes first), else the first page shown.
  const int pageAxe = element_ == 6 && axe_ == kAxeY ? 1 : 0;
  // The loop stops at the first page shown, yet the axis page wins when it is shown too. With
  // element 6, the Y axis picked and pages 0 and 1 shown, it stops at p = 0 and selects 1; with
  // page 2 as the first shown and page 0 hidden, it selects 2.
  for (int p = 0; p < 8; ++p)
    if (c.pages[static_cast<size_t>(p)]) {
      SSTab1->setCurrentIndex(c.pages[static_cast<size_t>(pageAxe)] ? pageAxe : p);
      break;
    }
  // At 15 twips to a pixel (96 dpi), 6675 by 4650 is 445 by 310 pixels.
  twips::fixClientSize(this, 6675, 4650);
}

// Writes the controls of all eight pages, hidden ones included. The enabled states are set here
// from the fields, because the click handlers that keep them up to date afterwards do not run on
// setChecked. The pairs of pointers let one loop body serve both axes, and another both grid
// lines.
void Mise_Forme::ecrisChamps(const ChampsMiseForme& c) {
  for (auto [a, ctl] : {std::pair{&c.axeX, &axeX_}, std::pair{&c.axeY, &axeY_}}) {
    ctl->titre->setText(q(a->titre));
    ctl->police->setEditText(q(a->police));
    ctl->taille->setEditText(q(a->taille));
    coche(ctl->styles, a->styles);
    ctl->maximum->setText(q(a->maximum));
    ctl->minimum->setText(q(a->minimum));
    ctl->principale->setText(q(a->principale));
    ctl->secondaire->setText(q(a->secondaire));
    ctl->coupe->setText(q(a->coupe));
  }
  TxtTitreGraph->setText(q(c.titre));
  CmbPoliceG->setEditText(q(c.policeTitre));
  CmbTailleG->setEditText(q(c.tailleTitre));
  coche(ListStyleGr, c.stylesTitre);
  for (auto [champ, ctl] : {std::pair{&c.principal, &principal_}, std::pair{&c.secondaire, &secondaire_}}) {
    choisit(ctl->groupe, champ->option);
    montre(ctl->liste, champ->liste);
    ctl->liste->setEnabled(champ->listeActive);
  }
  ChkLegVisible->setChecked(c.legendeVisible);
  choisit(positions_, c.positionLegende);
  ChkCadre->setChecked(c.cadre);
  montre(CmbCadre, c.listeCadre);
  TxtCadre->setText(q(c.tailleCadre));
  CmbCadre->setEnabled(c.cadreActif);
  TxtCadre->setEnabled(c.cadreActif);
  OptScientLabel->setChecked(c.scientifique);
  OptStandLabel->setChecked(!c.scientifique);
  TxtDecimalLabel->setText(q(c.decimales));
  CmbEpaiCourbe->setEditText(q(c.epaisseur));
  montre(CmbStyleCourbe, c.styleCourbe);
  ChkvoirMarque->setChecked(c.marques);
  montre(CmbStylemark, c.styleMarque);
  TxtTailleMark->setText(q(c.tailleMarque));
  CmbStylemark->setEnabled(c.marquesActives);
  TxtTailleMark->setEnabled(c.marquesActives);
}

// The counterpart of ecrisChamps. Texts are taken as typed, with no conversion or check, so bad
// numbers are left to Applique_Page. The enabled flags (listeActive, cadreActif, marquesActives)
// are not read back. A group with no button checked gives -1, as does a list whose text matches no
// entry.
ChampsMiseForme Mise_Forme::lisChamps() const {
  ChampsMiseForme c;
  for (int p = 0; p < 8; ++p) c.pages[static_cast<size_t>(p)] = SSTab1->isTabVisible(p);
  for (auto [a, ctl] : {std::pair{&c.axeX, &axeX_}, std::pair{&c.axeY, &axeY_}}) {
    a->titre = s(ctl->titre->text());
    a->police = s(ctl->police->currentText());
    a->taille = s(ctl->taille->currentText());
    a->styles = styles(ctl->styles);
    a->maximum = s(ctl->maximum->text());
    a->minimum = s(ctl->minimum->text());
    a->principale = s(ctl->principale->text());
    a->secondaire = s(ctl->secondaire->text());
    a->coupe = s(ctl->coupe->text());
  }
  c.titre = s(TxtTitreGraph->text());
  c.policeTitre = s(CmbPoliceG->currentText());
  c.tailleTitre = s(CmbTailleG->currentText());
  c.stylesTitre = styles(ListStyleGr);
  for (auto [champ, ctl] : {std::pair{&c.principal, &principal_}, std::pair{&c.secondaire, &secondaire_}}) {
    champ->option = ctl->groupe->checkedId();
    champ->liste = position(ctl->liste);
  }
  c.legendeVisible = ChkLegVisible->isChecked();
  c.positionLegende = positions_->checkedId();
  c.cadre = ChkCadre->isChecked();
  c.listeCadre = position(CmbCadre);
  c.tailleCadre = s(TxtCadre->text());
  c.scientifique = OptScientLabel->isChecked();
  c.decimales = s(TxtDecimalLabel->text());
  c.epaisseur = s(CmbEpaiCourbe->currentText());
  c.styleCourbe = position(CmbStyleCourbe);
  c.marques = ChkvoirMarque->isChecked();
  c.styleMarque = position(CmbStylemark);
  c.tailleMarque = s(TxtTailleMark->text());
  return c;
}

// One dialog at a time: while one is open it is brought forward and returned as it is, still on
// the chart and series it was opened with, whatever has been picked since. Callers must expect
// null when there is no current chart or the picked element is not one of 1, 2, 5, 6 and 7.
Mise_Forme* Mise_Forme::ouvre() {
  Session& s = Session::instance();
  if (auto* ouverte = s.windowAs<Mise_Forme>("Mise_Forme")) {
    cadreDe(ouverte)->raise();
    ouverte->activateWindow();
    return ouverte;
  }
  VueGraphe* graphe = s.graphes().Graphe_Courant;
  const int16_t element = s.graphes().Element_Graphe;
  if (!graphe) return nullptr;
  if (element != 1 && element != 2 && element != 5 && element != 6 && element != 7) return nullptr;
  // A series the chart no longer holds offers nothing to format.
  if (element == 7 && !graphe->modele().serie(s.graphes().Serie_Courante)) return nullptr;
  auto* dialogue = new Mise_Forme(graphe, element, s.graphes().Serie_Courante, s.graphes().Axe_Courant);
  // Loading comes before showing, so the dialog appears already filled, with its title and pages
  // settled.
  dialogue->Form_Load();
  showDialog(dialogue, QPoint(0, 0));
  centreOver(dialogue, graphe);
  return dialogue;
}

// A chart that has gone leaves graphe_ null, and the dialog then simply closes. Otherwise a
// message from Applique_Page means refusal and keeps the dialog open, while a result without one
// closes it, with a redraw when something was applied.
void Mise_Forme::CmdOK_Click() {
  if (!graphe_) return decharge();
  Session& session = Session::instance();
  ChampsMiseForme c = lisChamps();
  const Application a = Applique_Page(c, graphe_->modele(), session.graphes().Element_Graphe, serie_, &charges_);
  if (a.message) {
    // The trimmed scale boxes show what was read; the dialog stays open for a correction.
    for (auto [champ, ctl] : {std::pair{&c.axeX, &axeX_}, std::pair{&c.axeY, &axeY_}}) {
      ctl->maximum->setText(q(champ->maximum));
      ctl->minimum->setText(q(champ->minimum));
      ctl->principale->setText(q(champ->principale));
      ctl->secondaire->setText(q(champ->secondaire));
    }
    QString texte = session.TabERR(*a.message);
    // Each arg call fills the lowest-numbered marker still in the text, so the arguments must come
    // in marker order: "%1 < %2" with 5 then 10 reads "5 < 10".
    for (const std::string& argument : a.arguments) texte = texte.arg(q(argument));
    session.dialogs().message(this, texte, session.messageTitle(), MsgButtons::Ok, MsgIcon::Critical);
    return;
  }
  if (a.appliquee) graphe_->redessine();
  decharge();
}

// The defaults go straight to the model without reading the controls, so anything typed in the
// dialog is dropped. The dialog closes at once, with no confirmation.
void Mise_Forme::Command1_Click() {
  if (graphe_) {
    Format_Defaut(graphe_->modele());
    graphe_->redessine();
  }
  decharge();
}

void Mise_Forme::CmdAnnuler_Click() { decharge(); }

void Mise_Forme::decharge() {
  Session& s = Session::instance();
  // The session unloads the dialog when it is the one registered under this name; otherwise the
  // dialog closes its own frame. deleteLater puts off the deletion until control is back in the
  // event loop, since this runs inside the dialog's own button handlers.
  if (s.window("Mise_Forme") == this) s.unload("Mise_Forme");
  else {
    cadreDe(this)->close();
    cadreDe(this)->deleteLater();
  }
}

}  // namespace gelva
