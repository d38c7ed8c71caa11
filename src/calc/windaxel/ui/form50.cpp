/*
 * Shows the kp values of a chosen soil class for three kinds of pile and writes the one picked
 * into a cell of the caller's grid. load() creates the dialog or reuses the open one, then stores
 * the target cell and enables the rows that suit the pile. Choosing a class in Combo1 refills the
 * three value labels from kTableKp, and each ">>" button passes its label to transfere(), which
 * checks the value and the target, writes and closes. The link between list and table is the index
 * alone, so both must keep the same order.
 */
#include "calc/windaxel/ui/form50.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "base/ui/named_widgets.h"
#include "base/ui/twips.h"
#include "calc/windaxel/assistant_kp.h"
#include "calc/windaxel/table_kp.h"
#include "widgets/ui/grid_adapter.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

const CaptionSetting kCaptions[] = {
    {149, "Form50"}, {150, "Label1"}, {151, "Label3"}, {152, "Label5"}, {6, "Command1"},
    {155, "Frame1"},  // the soils' frame, titled as the qs assistant's
};

constexpr int kTexteNote1 = 789;
constexpr int kTexteNote2 = 790;
constexpr int kTitreNote = 791;
constexpr int kTexteRefus = 792;

// The label is created without a parent; it gets Frame1 as its owner when the grid layout takes it
// in.
QLabel* boiteValeur(const char* name) {
  auto* l = new QLabel;
  l->setObjectName(name);
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignCenter);
  l->setStyleSheet("color: #0000FF;");
  l->setMinimumWidth(90);
  return l;
}

}  // namespace

// The captions written here hold until applyCaptions replaces them; Command2 to Command5 have no
// row in kCaptions and keep theirs.
Form50::Form50() {
  setObjectName("Form50");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Valeurs du facteur de portance kp");

  Frame1 = new QGroupBox("Nature des terrains ", this);
  Frame1->setObjectName("Frame1");
  Combo1 = new QComboBox;
  Combo1->setObjectName("Combo1");
  Command2 = bouton("Command2", "[1]");
  Label1 = new QLabel(QString::fromUtf8("Eléments mis en oeuvre SANS refoulement du sol - kp ="));
  Label1->setObjectName("Label1");
  Label3 = new QLabel(QString::fromUtf8("Eléments mis en oeuvre AVEC refoulement du sol - kp ="));
  Label3->setObjectName("Label3");
  Label5 = new QLabel("Pieu type STARSOL - kp =");
  Label5->setObjectName("Label5");
  Label2 = boiteValeur("Label2");
  Label4 = boiteValeur("Label4");
  Label6 = boiteValeur("Label6");
  Command3 = bouton("Command3", ">>");
  Command4 = bouton("Command4", ">>");
  Command5 = bouton("Command5", ">>");
  Command1 = bouton("Command1", "Quitter");

  auto* grille = new QGridLayout(Frame1);
  auto* liste = new QHBoxLayout;
  liste->addWidget(Combo1, 1);
  liste->addWidget(Command2);
  grille->addLayout(liste, 0, 0, 1, 3);
  // One line per kind of pile: caption, value, transfer button. The list already fills row 0 of
  // the grid, hence the r + 1 below.
  const std::array<std::array<QWidget*, 3>, 3> lignes{{{Label1, Label2, Command3},
                                                       {Label3, Label4, Command4},
                                                       {Label5, Label6, Command5}}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) grille->addWidget(lignes[static_cast<size_t>(r)][static_cast<size_t>(c)], r + 1, c);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(Frame1);
  principal->addWidget(Command1, 0, Qt::AlignHCenter);

  const Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  Command2->hide();
  // Every table line gives one item, separators included (those with texteClasse 0), so that an
  // item's index is also its index in kTableKp. Skipping a line here would shift the values
  // Combo1_Click shows.
  for (const windaxel::LigneKp& l : windaxel::kTableKp)
    Combo1->addItem(l.texteClasse ? s.TabTXT(l.texteClasse)
                                  : QString::fromUtf8(windaxel::kSeparateurClasses.data(),
                                                      static_cast<int>(windaxel::kSeparateurClasses.size())));
  Combo1->setCurrentIndex(0);
  // The signals are connected only further down, so the labels of the first class have to be
  // filled by a direct call.
  Combo1_Click();
  resize(twips::size(6495, 2640));

  connect(Combo1, &QComboBox::currentIndexChanged, this, &Form50::Combo1_Click);
  connect(Command1, &QPushButton::clicked, this, &Form50::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form50::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form50::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Form50::Command4_Click);
  connect(Command5, &QPushButton::clicked, this, &Form50::Command5_Click);
}

Form50* Form50::loaded() { return Session::instance().windowAs<Form50>("Form50"); }

// The target and the pile kind are set on both paths, so a dialog already open for one cell is
// redirected to the new one.
Form50* Form50::load(QTableWidget* grid, int row, int col, std::optional<bool> refoulant) {
  Form50* w = loaded();
  if (!w) {
    w = new Form50();
    showChild(w, QPoint(0, 0), false);
    // Over the window whose grid receives kp; one already open stays where the user put it.
    centreOver(w, grid);
  } else {
    bringForward(w);
  }
  w->appelant(grid, row, col, refoulant);
  return w;
}

void Form50::appelant(QTableWidget* grid, int row, int col, std::optional<bool> refoulant) {
  cible_ = {grid, row, col};
  setRefoulement(refoulant);
}

// With no value both rows are enabled; true leaves only the row with displacement, false only the
// one without. The third row, Label5 to Command5, is not touched and stays available in each case.
void Form50::setRefoulement(std::optional<bool> refoulant) {
  const bool sans = !refoulant || !*refoulant;
  const bool avec = !refoulant || *refoulant;
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Command3)})
    w->setEnabled(sans);
  for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4), static_cast<QWidget*>(Command4)})
    w->setEnabled(avec);
}

void Form50::Combo1_Click() {
  const int i = Combo1->currentIndex();
  // Qt reports index -1 when a combo box has no current item; the labels then keep their texts.
  if (i < 0 || i >= static_cast<int>(windaxel::kTableKp.size())) return;
  Command2->setVisible(i == windaxel::kEntreeKpAvecNote);
  const windaxel::LigneKp& l = windaxel::kTableKp[static_cast<size_t>(i)];
  // A string_view need not end with a null character, so its length is passed along.
  auto texte = [](std::string_view v) { return QString::fromUtf8(v.data(), static_cast<int>(v.size())); };
  Label2->setText(texte(l.sansRefoulement));
  Label4->setText(texte(l.avecRefoulement));
  Label6->setText(texte(l.pieuParticulier));
}

void Form50::Command1_Click() { Session::instance().unload(objectName()); }

void Form50::Command2_Click() {
  Session& s = Session::instance();
  s.dialogs().message(this, s.TabTXT(kTexteNote1) + s.TabTXT(kTexteNote2), s.TabTXT(kTitreNote), MsgButtons::Ok,
                      MsgIcon::Information);
}

void Form50::Command3_Click() { transfere(Label2); }
void Form50::Command4_Click() { transfere(Label4); }
void Form50::Command5_Click() { transfere(Label6); }

// A refused value brings up a message and leaves the dialog open for another choice. The target
// column takes part in the test, so the same text may be accepted for one column and refused for
// another.
void Form50::transfere(const QLabel* valeur) {
  Session& s = Session::instance();
  const QString texte = valeur->text().trimmed();
  if (!windaxel::Kp_Transferable(texte.toStdString(), cible_.colonne)) {
    s.dialogs().message(this, s.TabTXT(kTexteRefus), s.messageTitle(), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  // The grid may have gone while the dialog stayed open, so this test must come before the write.
  if (!cibleOuverte(cible_, this)) return;
  cible_.ecrit(texte);
  // Kept last: the window deletes itself on close, so no member may be used after this.
  s.unload(objectName());
}

}  // namespace gelva
