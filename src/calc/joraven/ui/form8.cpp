/*
 * Turns a family letter into a file filter and passes the file picked with it to the Form20 that
 * opened the chooser. ouvre replaces a chooser that is already loaded, the constructor fills the
 * window and fixes its size, and Command1_Click runs the file dialog and lets ajouteFichier decide
 * whether the file is accepted. The Form20 is held through a QPointer, which is tested before each
 * use in Command1_Click.
 */
#include "calc/joraven/ui/form8.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"
#include "base/ui/twips.h"
#include "calc/joraven/ui/form20.h"
#include "calc/joraven/ui/form20_textes.h"
#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {
constexpr int kLargeur = 2070, kHauteur = 1275;

// The window has no caption routine: only the texts that other windows' routines give.
const CaptionSetting kCaptions[] = {{268, "Form8"}, {273, "Label5"}, {108, "Command1"}};
}

Form8::Form8(Form20* fenetre) : QWidget(fenetre, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), fenetre_(fenetre) {
  setObjectName("Form8");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Famille");
  auto* racine = new QVBoxLayout(this);
  auto* frame2 = cadre("Frame2", QString::fromUtf8("Famille à considérer :"));
  auto* g = new QGridLayout(frame2);
  auto* label5 = libelle("Label5", "Famille :");
  label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Combo1 = nomme(new QComboBox, "Combo1");
  // A family can be typed as well as picked, so Command1_Click reads the text and not the index.
  Combo1->setEditable(true);
  Combo1->setStyleSheet("color: rgb(0, 0, 255);");
  for (char c = 'A'; c <= 'Z'; ++c) Combo1->addItem(QString(QChar(c)));
  Combo1->setCurrentIndex(0);
  g->addWidget(label5, 0, 0);
  g->addWidget(Combo1, 0, 1);
  racine->addWidget(frame2);
  Command1 = bouton("Command1", "Valider");
  racine->addWidget(Command1);
  connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
  applyCaptions(this, kCaptions, [](int entry) { return Session::instance().TabTXT(entry); });
  // The captions are set first because the size hint depends on them; the twips size is a minimum
  // that longer texts can widen.
  resize(twips::size(kLargeur, kHauteur).expandedTo(sizeHint()));
  setFixedSize(size());
}

Form8* Form8::loaded() { return qobject_cast<Form8*>(Session::instance().window("Form8")); }

Form8* Form8::ouvre(Form20* fenetre) {
  if (Form8* avant = loaded()) {
    // With WA_DeleteOnClose, close() only schedules the deletion; the delete ends the old chooser
    // before the new one is registered.
    avant->close();
    delete avant;
  }
  auto* f = new Form8(fenetre);
  Session::instance().registerWindow(f);
  f->show();
  // Over the window whose lists receive the file.
  centreOver(f, fenetre);
  return f;
}

void Form8::Command1_Click() {
  Session& s = Session::instance();
  const QString l = Combo1->currentText().trimmed().toLower();
  // "B" gives *_b_xx;*_b_yy.
  const QString motifs = "*_" + l + "_xx;*_" + l + "_yy";
  // The dialog lists a label's patterns blank-separated.
  const QString filtre =
      s.TabTXT(joraven::kTexteFiltreCharges) + " (" + QString(motifs).replace(';', ' ') + ")|" + motifs + "|";
  const QString dossier = QString::fromStdString(s.projet.Repertoire_Projet);
  // Titled as the button that asked for a file, not as this chooser of a family.
  const QString titre = fenetre_ ? fenetre_->Command23->text().remove('&') : windowTitle();
  const std::optional<QString> chemin = s.dialogs().openFile(this, titre, filtre, dossier);
  // The Form20 may have been destroyed while the dialog was open; the path is then dropped.
  if (!chemin || !fenetre_) return;
  if (fenetre_->ajouteFichier(*chemin)) close();
}

}  // namespace gelva
