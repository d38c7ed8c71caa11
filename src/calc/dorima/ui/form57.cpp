/*
 * Lets the user pick a HALIKO result table and one of its load cases, and lists that case's rows
 * for the DORIMA window. File1_Click reads the title and the number of cases, then listeCas reads
 * the rows of the case shown in Combo1; choosing another case runs listeCas again on the same
 * file. The path in fichier_ links the two handlers, and is empty until a table has been read.
 */
#include "calc/dorima/ui/form57.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "base/number_forms.h"
#include "frame/ui/open_dialog.h"
#include "frame/ui/session.h"
#include "translation/ui/caption_applier.h"

namespace gelva::dorima {

namespace {

const CaptionSetting kReglages[] = {
    {176, "Form57"}, {177, "Frame1"}, {82, "Frame2"}, {96, "Frame3"}, {125, "Command1"}, {6, "Command2"},
};

constexpr std::array<int, 3> kLargeurs = {350, 900, 1000};

}  // namespace

Form57::Form57() : DialogueImport("Form57", "*.B02", kLargeurs, ModuleId::Haliko) {
  cadre1()->addWidget(Combo1, 0, 0);
  numerote(1);
  Session& s = Session::instance();
  applyCaptions(this, kReglages, [&s](int entry) { return s.TabTXT(entry); });
  // The HALIKO tables lie beside the project, whatever folder another dialog left current.
  if (!s.projet.Repertoire_Projet.empty()) setDossier(QString::fromStdString(s.projet.Repertoire_Projet));
}

Form57* Form57::loaded() { return Session::instance().windowAs<Form57>("Form57"); }

Form57* Form57::load(const QWidget* appelant) { return ouvreDialogue<Form57>(false, appelant); }

// Reads the table again at each call, for the case number in the combo's text. The error is both
// shown through montreLignes and returned, so that File1_Click can act on it.
FileError Form57::listeCas() {
  std::vector<LigneContrainte> l;
  const FileError e = lignesCas(fichier_.toStdString(), Val(Combo1->currentText().toStdString()), l);
  montreLignes(std::move(l), e);
  return e;
}

void Form57::File1_Click() {
  const QString chemin = fichierSelectionne();
  if (chemin.isEmpty()) return;
  TableHaliko t;
  const FileError e = litTableHaliko(chemin.toStdString(), t);
  // A failed read empties the path, so a later choice in the combo does not list rows from the
  // table chosen before.
  fichier_ = e ? QString() : chemin;
  retientLu(e ? std::vector<std::filesystem::path>{} : std::vector<std::filesystem::path>{chemin.toStdString()});
  // With 3 cases in the table the combo is numbered for 3; after a failure it goes back to 1, as
  // in the constructor.
  numerote(e ? 1 : t.nbCas);
  Label8->setText(e ? QString() : QString::fromStdString(t.titre));
  if (e) {
    montreLignes({}, e);
    return;
  }
  // The heading may be readable when the rows are not. The title is then cleared but fichier_ is
  // kept, so another case can still be tried.
  if (listeCas()) Label8->clear();
}

void Form57::Combo1_Click() {
  if (!fichier_.isEmpty()) (void)listeCas();
}

std::optional<Transfert> Form57::transfert(const std::vector<LigneContrainte>& lignes,
                                           const NiveauxDorima& niveaux) const {
  return transfertHaliko(lignes, niveaux);
}

}  // namespace gelva::dorima
