/*
 * Previews one calculation step of a chosen HALIKO result table. Choosing a file sets the title
 * and the list of steps, then runs the same handler as choosing a step, so both ways fill the
 * preview identically.
 */
#include "calc/haliko/ui/form62.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "base/number_forms.h"
#include "base/ui/named_widgets.h"
#include "base/ui/twips.h"
#include "frame/ui/open_dialog.h"
#include "frame/ui/session.h"
#include "translation/ui/caption_applier.h"

namespace gelva::haliko {

namespace {
const CaptionSetting kReglages[] = {
    {188, "Form62"}, {189, "Label1"}, {82, "Frame2"}, {96, "Frame3"}, {103, "Command1"}, {6, "Command2"},
};
constexpr double kLargeur = 6480, kHauteur = 5040;
}  // namespace

Form62::Form62() : DialogueTassements("Form62", {"*.B02"}, {QString(), "Z", "Dpieu"}, ModuleId::Haliko) {
  Label1 = libelle("Label1", "Pas de calcul :");
  cadre1()->addWidget(Label1, 0, 0);
  cadre1()->addWidget(Combo1, 0, 1);
  Session& s = Session::instance();
  applyCaptions(this, kReglages, [&s](int entry) { return s.TabTXT(entry); });
  numerote(1);
  resize(twips::size(kLargeur, kHauteur));
}

Form62* Form62::loaded() { return Session::instance().windowAs<Form62>("Form62"); }

Form62* Form62::load(const QWidget* appelant) { return ouvreDialogue<Form62>(true, appelant); }

void Form62::File1_Click() {
  // The path is stored first because Combo1_Click reads the table through it.
  fichier_ = fichierSelectionne();
  retientLu(fichiersLus(fichier_));
  const std::vector<std::string> b02 = lignesFichier(fichier_);
  // Calling front() on an empty vector is undefined, so a table without lines gives an empty title
  // instead.
  Label8->setText(b02.empty() ? QString() : QString::fromStdString(titreHaliko(b02.front())));
  numerote(pasMaximum(b02));
  Combo1_Click();
}

void Form62::Combo1_Click() {
  // The step number is taken from the combo's text, "3" giving step 3. With no step listed, an
  // empty preview replaces the old rows.
  montreLignes(Combo1->count() == 0 ? std::vector<LigneApercu>{}
                                    : apercuHaliko(lignesFichier(fichier_), Val(Combo1->currentText().toStdString())));
}

}  // namespace gelva::haliko
