/*
 * Builds a dialog that edits curve colours in two places with different lifetimes. Colours 1 to 50
 * are edited in boites_, a private copy that reaches the session's table only on validation.
 * Colours 51 to 500 are written straight into that table, so the dialog copies the table to avant_
 * on loading and puts it back unless termine_ is set. Validation writes the file first, then the
 * shared table, then sets termine_ and unloads; cancelling and closing both go through the
 * restore.
 */
#include "charts/ui/form2.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <chrono>

#include "charts/ui/etat_graphes.h"
#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "base/ui/twips.h"
#include "charts/ui/dessin_graphe.h"
#include "charts/ui/fenetre_enfant.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

Form2::Form2() {
  setObjectName("Form2");
  setWindowTitle("Choix des couleurs des courbes");
  auto* g = new QGridLayout(this);
  g->setHorizontalSpacing(twips::px(480 - 375));
  const int cote = twips::px(375);
  for (int i = 1; i <= 50; ++i) {
    // Ten curves to a row, each row taking two grid rows: i = 23 gives ligne 2, colonne 2, so its
    // number sits in grid row 4 and its box in row 5. The fifty fill grid rows 0 to 9, which is
    // why the chooser starts at row 10.
    const int ligne = (i - 1) / 10, colonne = (i - 1) % 10;
    auto* numero = new QLabel(QString::number(i));
    numero->setObjectName(QString("Label1_%1").arg(i));
    numero->setAlignment(Qt::AlignCenter);
    auto* boite = new QPushButton;
    boite->setObjectName(QString("Picture1_%1").arg(i));
    boite->setFixedSize(cote, cote);
    boite->setFlat(true);
    boite->setAutoFillBackground(true);
    connect(boite, &QPushButton::clicked, this, [this, i] { Picture1_Click(i); });
    Picture1_[static_cast<size_t>(i)] = boite;
    g->addWidget(numero, 2 * ligne, colonne, Qt::AlignCenter);
    g->addWidget(boite, 2 * ligne + 1, colonne, Qt::AlignCenter);
  }
  auto* invite = new QLabel("Choisir le numéro de la courbe ->");
  invite->setObjectName("Label2");
  invite->setStyleSheet("color: blue");
  HScroll1 = new QScrollBar(Qt::Horizontal);
  HScroll1->setObjectName("HScroll1");
  HScroll1->setRange(51, 500);
  HScroll1->setPageStep(10);
  HScroll1->setValue(51);
  Text1 = new QLineEdit;
  Text1->setObjectName("Text1");
  Text1->setEnabled(false);
  Text1->setAlignment(Qt::AlignCenter);
  Picture2 = new QPushButton;
  Picture2->setObjectName("Picture2");
  Picture2->setFixedSize(cote, cote);
  Picture2->setFlat(true);
  Picture2->setAutoFillBackground(true);
  g->addWidget(invite, 10, 0, 1, 4);
  g->addWidget(HScroll1, 10, 4, 1, 3);
  g->addWidget(Text1, 10, 7, 1, 2);
  g->addWidget(Picture2, 10, 9);
  const struct {
    const char* nom;
    const char* texte;
    void (Form2::*action)();
    int colonne;
  } kBoutons[] = {{"Command1", "Valider et Quitter", &Form2::Command1_Click, 0},
                  {"Command3", "Couleurs aléatoires", &Form2::Command3_Click, 4},
                  {"Command2", "Annuler", &Form2::Command2_Click, 7}};
  for (const auto& b : kBoutons) {
    auto* bouton = new QPushButton(QString::fromUtf8(b.texte));
    bouton->setObjectName(b.nom);
    connect(bouton, &QPushButton::clicked, this, b.action);
    g->addWidget(bouton, 11, b.colonne, 1, 3);
  }
  // The dialog has no caption routine: only the text other windows' routines give.
  const CaptionSetting captions[] = {{34, "Command2"}};
  applyCaptions(this, captions, [](int entry) { return Session::instance().TabTXT(entry); });
  // Text1 is disabled for typing, so the scroll bar drives it: a new value changes the text, and
  // the changed text repaints Picture2.
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { Text1->setText(QString::number(v)); });
  connect(Text1, &QLineEdit::textChanged, this, &Form2::Text1_Change);
  connect(Picture2, &QPushButton::clicked, this, &Form2::Picture2_Click);
  twips::fixClientSize(this, 5250, 5310);
}

Form2* Form2::ouvre() {
  Session& s = Session::instance();
  // A dialog already registered in the session is raised as it stands, its pending choices kept:
  // running Form_Load again would overwrite them and avant_.
  if (auto* ouverte = s.windowAs<Form2>("Form2")) {
    cadreDe(ouverte)->raise();
    return ouverte;
  }
  auto* f = new Form2;
  f->Form_Load();
  afficheEnfant(f, true);
  return f;
}

void Form2::Form_Load() {
  const CouleursCourbes& table = Session::instance().graphes().Couleurs_Courbes;
  // The copy must be taken before the user can act, since Picture2_Click changes the shared table
  // directly.
  avant_ = table;
  Text1->setText("51");
  Text1_Change();
  for (int i = 1; i <= 50; ++i) {
    boites_[static_cast<size_t>(i)] = colourOfEntry(table[static_cast<size_t>(i)]);
    peint(Picture1_[static_cast<size_t>(i)], boites_[static_cast<size_t>(i)]);
  }
}

void Form2::peint(QPushButton* boite, uint32_t couleur) {
  boite->setStyleSheet(QString("background-color: %1; border: 1px solid black").arg(versQColor(couleur).name()));
}

uint32_t Form2::couleurChoisie() const {
  const int n = static_cast<int>(CLng(Val(Text1->text().toStdString())));
  // Outside 1 to kCurveColourCount there is no entry to read; the 0 returned paints Picture2
  // black.
  if (n < 1 || n > kCurveColourCount) return 0;
  return colourOfEntry(Session::instance().graphes().Couleurs_Courbes[static_cast<size_t>(n)]);
}

void Form2::Text1_Change() { peint(Picture2, couleurChoisie()); }

// Changes the box alone: the shared table keeps its colour for this curve until Command1_Click
// copies the boxes over. A cancelled colour choice changes nothing.
void Form2::Picture1_Click(int i) {
  if (i < 1 || i > 50) return;
  const auto choix = Session::instance().dialogs().colour(this, versQColor(boites_[static_cast<size_t>(i)]));
  if (!choix) return;
  boites_[static_cast<size_t>(i)] = depuisQColor(*choix);
  peint(Picture1_[static_cast<size_t>(i)], boites_[static_cast<size_t>(i)]);
}

void Form2::Picture2_Click() {
  const int n = static_cast<int>(CLng(Val(Text1->text().toStdString())));
  // Curves 1 to 50 are refused here because their boxes hold the pending colour: validation would
  // overwrite whatever this wrote to the table.
  if (n <= 50 || n >= 501) return;
  Session& s = Session::instance();
  const auto choix = s.dialogs().colour(this, versQColor(couleurChoisie()));
  if (!choix) return;
  s.graphes().Couleurs_Courbes[static_cast<size_t>(n)] = depuisQColor(*choix);
  peint(Picture2, couleurChoisie());
}

void Form2::Command3_Click() {
  // One seed from the clock for the whole press: seeding at each draw repeats colours.
  const auto graine = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  randomCurveColours(boites_, Session::instance().graphes().Couleurs_Courbes, graine);
  for (int i = 1; i <= 50; ++i) peint(Picture1_[static_cast<size_t>(i)], boites_[static_cast<size_t>(i)]);
  // Picture2 reads the shared table, not the boxes, so it is repainted separately, after the draw.
  peint(Picture2, couleurChoisie());
}

void Form2::Command1_Click() {
  Session& s = Session::instance();
  // The boxes are merged into a copy, so a failed write leaves the shared table as it was and
  // "Annuler" can still restore avant_.
  CouleursCourbes table = s.graphes().Couleurs_Courbes;
  for (int i = 1; i <= 50; ++i) table[static_cast<size_t>(i)] = boites_[static_cast<size_t>(i)];
  const FileError erreur = writeCurveColours(s.programFiles().userFiles().writePath("couleurs.dat"), table);
  if (erreur) {
    // The old file stays whole and the dialog open, so nothing chosen is lost.
    afficheErreur(this, erreur);
    return;
  }
  s.graphes().Couleurs_Courbes = table;
  // Set before decharge, which would otherwise put avant_ back over the colours just saved.
  termine_ = true;
  decharge();
}

void Form2::Command2_Click() { decharge(); }

void Form2::closeEvent(QCloseEvent* event) {
  // Closing without "Valider et Quitter" undoes what the dialog changed in the table.
  if (!termine_) {
    Session::instance().graphes().Couleurs_Courbes = avant_;
    termine_ = true;
  }
  QWidget::closeEvent(event);
}

// Restores the table itself before unloading, so the undo does not depend on how the window gets
// closed; termine_ then keeps closeEvent from restoring a second time.
void Form2::decharge() {
  if (!termine_) {
    Session::instance().graphes().Couleurs_Courbes = avant_;
    termine_ = true;
  }
  Session& s = Session::instance();
  // Unloading goes by name, so it is used only when the session's "Form2" is this very window;
  // otherwise its frame is closed directly.
  if (s.window("Form2") == this) s.unload("Form2");
  else cadreDe(this)->close();
}

}  // namespace gelva
