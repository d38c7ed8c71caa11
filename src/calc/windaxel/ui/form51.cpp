/*
 * Helps choose the unit friction qs of a layer: a pile type and a soil class select up to two
 * curves, which are drawn and read at a given pl*, and a ">>" button writes the qs into the
 * caller's grid. A change of type or class runs IdentCourb, which sets the check boxes, then
 * Text1_Change, which computes Qs_Choix1 and Qs_Choix2 from them and redraws; that order matters.
 * While the user has not typed another pl*, the field follows the grid's row. Everything inside
 * works in kPa, and conversion happens only where values enter or leave.
 */
#include "calc/windaxel/ui/form51.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>

#include "charts/ui/etat_graphes.h"
#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "base/ui/named_font.h"
#include "base/ui/named_widgets.h"
#include "base/ui/number_field.h"
#include "base/ui/twips.h"
#include "calc/windaxel/assistant_qs.h"
#include "calc/windaxel/courbes_qs.h"
#include "charts/services_graphe.h"
#include "charts/ui/protocole_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "widgets/ui/grid_adapter.h"
#include "printing/ui/general_chart_print.h"
#include "translation/heading_template.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

const CaptionSetting kCaptions[] = {
    {153, "Form51"}, {154, "Frame1"}, {155, "Frame2"}, {75, "Command1"}, {6, "Command2"},
};

constexpr int kTitreGraphe = 816;
// The notes of the reference buttons 1 to 7, under one title.
constexpr std::array<int, 7> kNotesReference{804, 806, 807, 808, 809, 810, 811};
constexpr int kTitreNotes = 805;
constexpr int kTexteSansQs = 812;
// The printed page names the study of the soil-mass module, as every page frame of the
// assistant's family does.
constexpr int kModuleEtudeImprimee = 1;

int px(double t) { return twips::px(t); }

// Design sizes (twips) of the controls the layout keeps.
constexpr int kHauteurCadreListe = 700;
constexpr int kHauteurListe = 315;
// Shared by Frame3 and Frame4, which stand one above the other in the right-hand column.
constexpr int kLargeurCadreCourbes = 1500;
constexpr int kHauteurCadreCourbes = 1250;
constexpr int kLargeurCadreQs = 900;
// Also the height of Frame4, so the pl* box and the two qs boxes match.
constexpr int kHauteurCadreQs = 615;
constexpr int kLargeurFleche = 450;
constexpr int kHauteurBouton = 375;

}  // namespace

Form51::Form51() {
  setObjectName("Form51");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8("Choix des courbes pour le calcul du frottement latéral unitaire qs (Fascicule 62)"));

  Frame1 = cadre("Frame1", "Type de pieu", this);
  Combo1 = new QComboBox(Frame1);
  Combo1->setObjectName("Combo1");
  Frame2 = cadre("Frame2", "Nature des terrains", this);
  Combo2 = new QComboBox(Frame2);
  Combo2->setObjectName("Combo2");
  MSChart1 = nouveauGraphe(this, "MSChart1");

  Frame3 = cadre("Frame3", "", this);
  Frame3->resize(px(kLargeurCadreCourbes), px(kHauteurCadreCourbes));
  const QFont etroite = namedFont("Arial Narrow", 8);
  // The object names count from 1 while the array counts from 0: "Check1(1)" is Check1[0]. The
  // slot hangs on clicked, which setChecked does not emit, so IdentCourb can tick and clear the
  // boxes without setting off a redraw each time.
  for (int i = 0; i < 2; ++i) {
    auto* c = new QCheckBox(Frame3);
    c->setObjectName(QString("Check1(%1)").arg(i + 1));
    c->setFont(etroite);
    c->setGeometry(px(120), px(240 + 260 * i), px(1260), px(255));
    connect(c, &QCheckBox::clicked, this, &Form51::Check1_Click);
    Check1[static_cast<size_t>(i)] = c;
  }
  // Buttons 1 to 4 fill the first row and 5 to 7 the second: button 5 gets column 0 and row 1, so
  // it sits at x 120, y 1080 twips. The lambda captures i by value, which gives each button its
  // own note number.
  for (int i = 1; i <= 7; ++i) {
    auto* b = new QPushButton(QString::number(i), Frame3);
    b->setObjectName(QString("Command3(%1)").arg(i));
    b->setFont(etroite);
    const int colonne = i <= 4 ? i - 1 : i - 5, ligne = i <= 4 ? 0 : 1;
    b->setGeometry(px(120 + 300 * colonne), px(820 + 260 * ligne), px(200), px(225));
    if (i <= 6) b->setStyleSheet("background-color: #0000FF; color: white;");
    connect(b, &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    Command3[static_cast<size_t>(i - 1)] = b;
  }

  Frame4 = cadre("Frame4", "pl* (kPa)", this);
  Frame4->resize(px(kLargeurCadreCourbes), px(kHauteurCadreQs));
  Text1 = numberField(new QLineEdit(Frame4));
  Text1->setObjectName("Text1");
  Text1->setGeometry(px(120), px(240), px(1260), px(285));

  Frame5 = cadre("Frame5", "qs", this);
  Frame6 = cadre("Frame6", "qs", this);
  Label1 = new QLabel(Frame5);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(Frame6);
  Label2->setObjectName("Label2");
  for (QLabel* l : {Label1, Label2}) {
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet("color: #0000FF;");
    l->setGeometry(px(120), px(240), px(660), px(255));
  }
  for (QGroupBox* f : {Frame5, Frame6}) f->resize(px(kLargeurCadreQs), px(kHauteurCadreQs));
  Command4 = new QPushButton(">>", this);
  Command4->setObjectName("Command4");
  Command5 = new QPushButton(">>", this);
  Command5->setObjectName("Command5");
  for (QPushButton* b : {Command4, Command5}) b->resize(px(kLargeurFleche), px(kHauteurBouton));
  Command1 = new QPushButton("Imprimer", this);
  Command1->setObjectName("Command1");
  Command2 = new QPushButton("Quitter", this);
  Command2->setObjectName("Command2");

  Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  resize(px(8300), px(6300));

  // The curve table and the pile types come from the language's folder at each load.
  table_ = windaxel::chargeTableCourbesQs(
      translation::headingTemplatePath(s.programFiles().Repertoire_Application, s.Dossier_Langue.toStdString(), "")
          .parent_path());
  // The order of both lists carries meaning: IdentCourb sends the selected index + 1 as the pile
  // type and soil class number, so neither list may be sorted or filtered on its own.
  for (const std::string& type : table_.typesPieux) Combo1->addItem(QString::fromStdString(type));
  for (int texte : windaxel::kTextesClassesSol) Combo2->addItem(s.TabTXT(texte));
  // With no pile type loaded the index is -1, and IdentCourb then passes 0 as the type.
  Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
  Combo2->setCurrentIndex(0);
  // IdentCourb comes first because Text1_Change reads the check boxes it sets.
  IdentCourb();
  Text1_Change();
  charts::Init_Graphique(MSChart1->modele(), 16, s.TabTXT(kTitreGraphe).toStdString(), "pl* (kPa)", "qs (kPa)", true, 1);
  MSChart1->redessine();

  // Connected only after the lists are filled: the first item added to a combo box changes its
  // current index, which would otherwise run IdentCourb while Combo2 is still empty.
  connect(Combo1, &QComboBox::currentIndexChanged, this, &Form51::Combo1_Click);
  connect(Combo2, &QComboBox::currentIndexChanged, this, &Form51::Combo2_Click);
  connect(Text1, &QLineEdit::textChanged, this, &Form51::Text1_Change);
  connect(Command1, &QPushButton::clicked, this, &Form51::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form51::Command2_Click);
  connect(Command4, &QPushButton::clicked, this, &Form51::Command4_Click);
  connect(Command5, &QPushButton::clicked, this, &Form51::Command5_Click);
}

namespace {

// The assistant works in kPa whatever the project's unit: a pl* of the grid, held in MPa in a
// project in MN and MPa, comes in as kPa, and the qs chosen goes back in MPa.
bool projetEnMegaPascals() { return Session::instance().projet.Unites_Projet == 1; }

// A text that is not a number passes through unchanged instead of turning into 0. In a project in
// MPa, 1.5 becomes 1500.
QString plEnKiloPascals(const QString& pl) {
  if (!projetEnMegaPascals() || !isNumber(pl.toStdString())) return pl;
  return QString::fromStdString(CStr(Val(pl.toStdString()) * 1000));
}

// The reverse trip for the result: 80 kPa is written as 0.08 in a project in MPa. There is no
// number test here, as transfere has already refused texts that hold no value.
QString qsEnUnitesProjet(const QString& qsKpa) {
  return projetEnMegaPascals() ? QString::fromStdString(CStr(Val(qsKpa.toStdString()) / 1000)) : qsKpa;
}

}  // namespace

Form51* Form51::loaded() { return Session::instance().windowAs<Form51>("Form51"); }

// Besides the target cell, the caller gives the row's pl* as the grid holds it, in the project's
// unit, and the column it came from; a negative colPl means the field does not follow the grid.
Form51* Form51::load(QTableWidget* grid, int row, int col, const QString& pl, int colPl) {
  Form51* w = loaded();
  if (!w) {
    w = new Form51();
    showChild(w, QPoint(0, 0), false);
    // Its outer size: the frame of the main window's child, when it has one.
    QWidget* outer = w->parentWidget() ? w->parentWidget() : w;
    outer->resize(twips::size(8300, 6300));
    // Over the window whose grid receives qs; one already open stays where the user put it.
    centreOver(w, grid);
  } else {
    bringForward(w);
  }
  w->cible_ = {grid, row, col};
  w->colPl_ = colPl;
  // A reused window may still be listening to the grid of its previous call; without this, changes
  // there would keep calling suitPlDeLaLigne.
  QObject::disconnect(w->suitPl_);
  if (grid && colPl >= 0)
    w->suitPl_ = QObject::connect(grid->model(), &QAbstractItemModel::dataChanged, w, &Form51::suitPlDeLaLigne);
  w->montrePl(pl.trimmed());
  return w;
}

// dataChanged fires for any cell of the grid, so the row's own pl* is read again and compared with
// the last one received. A text in Text1 that differs from plMontre_ was typed by the user and is
// not overwritten.
void Form51::suitPlDeLaLigne() {
  const int row = cible_.ligneActuelle();
  QTableWidget* grid = cible_.grille;
  if (row < 1 || !grid || colPl_ < 0 || Text1->text() != plMontre_) return;
  const QString pl = GridAdapter(grid).TextMatrix(row, colPl_).trimmed();
  if (pl != plDonne_) montrePl(pl);
}

// Keeps two forms of the same pl*: plDonne_ as the grid gave it, to detect a change there, and
// plMontre_ as shown in kPa, to detect typing in the field. Both must be updated together with the
// field.
void Form51::montrePl(const QString& pl) {
  plDonne_ = pl;
  plMontre_ = plEnKiloPascals(pl);
  {
    // With the signal blocked, Text1_Change runs exactly once, through the call below, even when
    // the new text equals the old one and Qt would emit nothing.
    const QSignalBlocker bloque(Text1);
    Text1->setText(plMontre_);
  }
  Text1_Change();
}

// The project must already hold its new unit, as plEnKiloPascals reads it during the call. A grid
// text of 2 shown as 2000 under MPa is shown as 2 once the project is in kPa; a pl* typed by the
// user stays as it is.
void Form51::montreUnites() {
  // The row's text is the same number in the other unit: what the field showed of it stands
  // for another pl* now.
  if (Text1->text() == plMontre_) montrePl(plDonne_);
}

// No layout manager is used, so every resize places the controls again; the first event arrives
// when the window is shown.
void Form51::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  dispose();
}

// Fractions of the window are taken in twips and converted to pixels at the end. The right-hand
// column is a chain in which each frame is placed from the one above, so Frame3 to Frame6 must be
// moved in this order.
void Form51::dispose() {
  const double W = twips::fromPixels(width()), H = twips::fromPixels(height());
  Frame1->setGeometry(px(0.01 * W), px(50), px(0.37 * W), px(kHauteurCadreListe));
  Frame2->setGeometry(px(0.4 * W), Frame1->y(), px(0.57 * W), px(kHauteurCadreListe));
  Combo1->setGeometry(px(0.02 * W), px(300), px(0.32 * W), px(kHauteurListe));
  Combo2->setGeometry(px(0.02 * W), Combo1->y(), px(0.52 * W), px(kHauteurListe));
  Frame3->move(px(0.97 * W) - Frame3->width(), px(1000));
  const int gauche = Frame3->x();
  // The factor 1.05 leaves a gap of 5% of the upper frame's height: Frame3, at 1000 and 1250 twips
  // high, puts Frame4 at about 2312.
  auto dessous = [](const QWidget* au_dessus) { return au_dessus->y() + static_cast<int>(1.05 * au_dessus->height()); };
  Frame4->move(gauche, dessous(Frame3));
  Frame5->move(gauche, dessous(Frame4));
  Frame6->move(gauche, dessous(Frame5));
  // At 8300 twips wide the chart runs from 83 to 6543, just short of Frame3 at 6551. Its height is
  // held at 0 or more, since H - 2500 turns negative in a very low window.
  MSChart1->setGeometry(px(0.01 * W), px(1200), static_cast<int>(0.95 * (width() - Frame3->width())),
                        std::max(0, px(H - 2500)));
  Command1->setGeometry(px(W / 5), px(H - 900), px(W / 5), px(kHauteurBouton));
  Command2->setGeometry(px(3 * W / 5), Command1->y(), Command1->width(), px(kHauteurBouton));
  Command4->move(Frame5->x() + static_cast<int>(1.1 * Frame5->width()), Frame5->y() + Frame5->height() / 4);
  Command5->move(Frame6->x() + static_cast<int>(1.1 * Frame6->width()), Frame6->y() + Frame6->height() / 4);
}

// Everything is cleared first, so a selection with fewer curves leaves nothing of the previous one
// behind. The combo indices start at 0 and the table's numbers at 1, hence the + 1.
void Form51::IdentCourb() {
  Frame5->setTitle("");
  Frame6->setTitle("");
  Label1->clear();
  Label2->clear();
  for (QCheckBox* c : Check1) {
    c->setChecked(false);
    c->setEnabled(false);
    c->setText("");
  }
  for (QPushButton* b : Command3) b->hide();
  const windaxel::PropositionsQs p =
      windaxel::IdentCourb(table_, Combo1->currentIndex() + 1, Combo2->currentIndex() + 1);
  const std::array<std::pair<int, QGroupBox*>, 2> boites{{{p.courbe1, Frame5}, {p.courbe2, Frame6}}};
  for (size_t i = 0; i < boites.size(); ++i) {
    const auto [courbe, cadreQs] = boites[i];
    // Curve 0 means no proposal for this place: the box stays disabled, unticked and without text,
    // and courbeCochee reports 0 for it.
    if (courbe == 0) continue;
    Check1[i]->setEnabled(true);
    Check1[i]->setChecked(true);
    Check1[i]->setText(QString::fromStdString(windaxel::libelleCourbe(courbe)));
    cadreQs->setTitle(QString::fromStdString(windaxel::libelleCadreQs(courbe)));
    // Drawn with Qs_Choix1 and Qs_Choix2 not yet recomputed for the new curves; the constructor
    // and Combo1_Click both call Text1_Change next, which brings them up to date and draws again.
    GraphQsPl();
  }
  // Reference 0 leaves all seven note buttons hidden; reference 3 shows Command3[2].
  if (p.reference > 0) Command3[static_cast<size_t>(p.reference - 1)]->show();
}

// The curve number is not stored anywhere but read back from the box's caption, as its second
// character. The text from libelleCourbe must therefore keep a single digit at that position.
int Form51::courbeCochee(int box) const {
  const QCheckBox* c = Check1[static_cast<size_t>(box)];
  return c->isChecked() ? static_cast<int>(Val(c->text().mid(1, 1).toStdString())) : 0;
}

void Form51::GraphQsPl() {
  Session& s = Session::instance();
  const windaxel::GrapheQs g = windaxel::GraphQsPl(courbeCochee(0), courbeCochee(1), Val(Text1->text().toStdString()),
                                                   Qs_Choix1, Qs_Choix2);
  charts::ModeleGraphe& m = MSChart1->modele();
  charts::Affecte_Donnees(m, g.donnees, s.graphes().Serie_Courante, false);
  m.setEtiquetteColonne(1, g.etiquette1);
  m.setEtiquetteColonne(3, g.etiquette2);
  m.setEtiquetteColonne(5, g.etiquette3);
  MSChart1->redessine();
}

void Form51::Combo1_Click() {
  IdentCourb();
  Text1_Change();
}

void Form51::Combo2_Click() { Combo1_Click(); }

// Only the drawing follows the tick; Qs_Choix1, Qs_Choix2 and their labels are recomputed in
// Text1_Change.
void Form51::Check1_Click() { GraphQsPl(); }

// Reads both ticked curves at the typed pl*. The two results must be stored before GraphQsPl runs,
// because it passes them on to the chart data.
void Form51::Text1_Change() {
  const double v = Val(Text1->text().toStdString());
  Qs_Choix1 = windaxel::Qs_Choix(courbeCochee(0), v);
  Qs_Choix2 = windaxel::Qs_Choix(courbeCochee(1), v);
  Label1->setText(QString::fromStdString(windaxel::Libelle_Qs(Qs_Choix1)));
  Label2->setText(QString::fromStdString(windaxel::Libelle_Qs(Qs_Choix2)));
  GraphQsPl();
}

void Form51::Command1_Click() {
  printing::imprimeGrapheGeneral(this, MSChart1->modeleAuxEchellesVues(), kModuleEtudeImprimee);
}

void Form51::Command2_Click() { Session::instance().unload(objectName()); }

// The number is the button's, from 1 to 7, while the array starts at 0; anything outside that
// range is ignored.
void Form51::Command3_Click(int i) {
  if (i < 1 || i > static_cast<int>(kNotesReference.size())) return;
  Session& s = Session::instance();
  s.dialogs().message(this, s.TabTXT(kNotesReference[static_cast<size_t>(i - 1)]), s.TabTXT(kTitreNotes),
                      MsgButtons::Ok, MsgIcon::Information);
}

void Form51::Command4_Click() { transfere(Label1); }
void Form51::Command5_Click() { transfere(Label2); }

// Takes the qs from the label, so what is transferred is the value as displayed, in kPa, with its
// rounding. A refusal leaves the window open for another choice.
void Form51::transfere(const QLabel* valeur) {
  Session& s = Session::instance();
  const QString texte = valeur->text().trimmed();
  // "***" (no curve, pl* out of range) and the empty label of a qs below 0.5 kPa hold no value.
  if (!windaxel::Qs_Transferable(texte.toStdString())) {
    s.dialogs().message(this, s.TabTXT(kTexteSansQs), s.messageTitle(), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  // Checked before the write because the target grid can be closed while this window is still
  // open.
  if (!cibleOuverte(cible_, this)) return;
  cible_.ecrit(qsEnUnitesProjet(texte));
  // Last on purpose: closing deletes the window, and its members with it.
  s.unload(objectName());
}

}  // namespace gelva
