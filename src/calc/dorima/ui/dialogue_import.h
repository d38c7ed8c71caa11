#pragma once
// What the two stress imports of the DORIMA window share: the folder-and-file chooser, the
// study title, the list of the rows found (level and stress) and the transfer to the DORIMA
// window, which takes Q1 and the supplement grid's rows and closes the dialog. The readings
// report what they cannot read; nothing is transferred from an empty list.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "base/file_error.h"
#include "calc/dorima/import_contraintes.h"
#include "modules/ui/file_import_dialog.h"
#include "project/module_descriptors.h"

namespace gelva::dorima {

class DialogueImport : public FileImportDialog {
  Q_OBJECT
 public:
  // The rows listed.
  const std::vector<LigneContrainte>& lignes() const { return lignes_; }

  // The transfer: Q1 and the supplements into the DORIMA window, then the dialog closes. With
  // the DORIMA window closed it says so, writes nothing and stays.
  void Command1_Click();

 protected:
  // `nom` the dialog's object name, `motif` its file pattern, `largeurs` the twips widths of
  // the list's columns; `source` the module whose results it reads.
  DialogueImport(const char* nom, const QString& motif, const std::array<int, 3>& largeurs, ModuleId source);

  // The dialog's own reading of the chosen list entry.
  void Combo1_Click() override = 0;
  // What the rows give the DORIMA levels.
  virtual std::optional<Transfert> transfert(const std::vector<LigneContrainte>& lignes,
                                             const NiveauxDorima& niveaux) const = 0;

  // The list of `lignes` (what a reading found); `erreur` reported first when set, the list
  // then emptied.
  void montreLignes(std::vector<LigneContrainte> lignes, const FileError& erreur = {});
  // Reports a file that cannot be read in the common error box.
  void signale(const FileError& erreur);
  // Entries "1" to "n" of Combo1, the first selected, without running its click.
  void numerote(int n);

 private:
  std::vector<LigneContrainte> lignes_;
};

}  // namespace gelva::dorima
