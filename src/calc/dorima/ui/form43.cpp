/*
 * Lets the user pick a CALVORIN data file and a point, and lists that point's stress rows for the
 * DORIMA window. File1_Click reads the file into the dialog's own record, then shows point 1 and
 * its rows; Combo1_Click does the same for another point of that file. An empty fichier_ means
 * that no file is loaded, and the combo then lists nothing. The rows become a transfer only in
 * transfert, which matches them against the levels it is given.
 */
#include "calc/dorima/ui/form43.h"

#include <QComboBox>
#include <QLabel>

#include "base/number_forms.h"
#include "frame/ui/open_dialog.h"
#include "frame/ui/session.h"
#include "translation/ui/caption_applier.h"

namespace gelva::dorima {

namespace {

const CaptionSetting kReglages[] = {
    {124, "Form43"}, {125, "Command1"}, {6, "Command2"}, {97, "Frame1"}, {82, "Frame2"}, {96, "Frame3"}, {99, "Label1"},
};

constexpr std::array<int, 3> kLargeurs = {350, 600, 1000};

}  // namespace

Form43::Form43() : DialogueImport("Form43", "*.cvr", kLargeurs, ModuleId::Calvorin) {
  Label4 = poseChoixPoint(cadre1(), Combo1, "Label4");
  Session& s = Session::instance();
  applyCaptions(this, kReglages, [&s](int entry) { return s.TabTXT(entry); });
  calvorin::Efface_Calvorin(calvorin_);
  numerote(1);
  montrePoint(1);
}

Form43* Form43::loaded() { return Session::instance().windowAs<Form43>("Form43"); }

Form43* Form43::load(const QWidget* appelant) { return ouvreDialogue<Form43>(false, appelant); }

// Points count from 1. With nothing selected the combo's index is -1, so Combo1_Click passes 0,
// which the clamp accepts as a valid array index.
void Form43::montrePoint(int point) {
  const auto& p = calvorin_.Points_Calvorin[static_cast<size_t>(std::clamp(point, 0, calvorin::kMaxPoints))];
  montreCoordonnees(p, [](const std::string& v) { return QString::fromStdString(Trim(v)); });
}

// The point number is taken from the combo's text, so the combo must be filled before this is
// called. An error goes to montreLignes along with the rows, and is returned so that File1_Click
// can clear the title.
FileError Form43::listePoint() {
  std::vector<LigneContrainte> l;
  const FileError e = lignesPoint(tableCalvorin(fichier_.toStdString()), Val(Combo1->currentText().toStdString()), l);
  montreLignes(std::move(l), e);
  return e;
}

void Form43::File1_Click() {
  const QString chemin = fichierSelectionne();
  if (chemin.isEmpty()) return;
  calvorin::DonneesCalvorin lu;
  // Reading into a local record keeps a failed read from leaving calvorin_ half filled.
  if (const FileError e = litDonneesCalvorin(chemin.toStdString(), lu)) {
    // Nothing of another file stays on show under this one.
    fichier_.clear();
    retientLu({});
    calvorin::Efface_Calvorin(calvorin_);
    Label8->clear();
    numerote(1);
    montrePoint(1);
    montreLignes({}, e);
    return;
  }
  fichier_ = chemin;
  // Both paths are passed on, because the coordinates come from the data file and the rows from
  // the table beside it.
  retientLu({chemin.toStdString(), tableCalvorin(chemin.toStdString())});
  calvorin_ = std::move(lu);
  Label8->setText(QString::fromStdString(calvorin_.Titre_Calvorin));
  numerote(calvorin_.Nb_Points_Calvorin);
  montrePoint(1);
  // A result table that cannot be read leaves no title of a study it does not show.
  if (listePoint()) Label8->clear();
}

void Form43::Combo1_Click() {
  montrePoint(Combo1->currentIndex() + 1);
  // The error can be ignored here, as listePoint has already handed it to montreLignes.
  if (!fichier_.isEmpty()) (void)listePoint();
}

std::optional<Transfert> Form43::transfert(const std::vector<LigneContrainte>& lignes,
                                           const NiveauxDorima& niveaux) const {
  return transfertCalvorin(lignes, niveaux);
}

}  // namespace gelva::dorima
