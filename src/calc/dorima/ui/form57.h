#pragma once
// Form57, the import of stresses from HALIKO results into the DORIMA window: a HALIKO result
// table (.B02) chosen in the lists gives its study title and its load cases, and the rows of
// the chosen case are listed for the transfer.
#include "calc/dorima/ui/dialogue_import.h"

namespace gelva::dorima {

class Form57 final : public DialogueImport {
  Q_OBJECT
 public:
  Form57();

  // Loads and shows the dialog (or brings the open one forward).
  // Opened over `appelant`, the window whose data it completes.
  static Form57* load(const QWidget* appelant = nullptr);
  static Form57* loaded();

  void File1_Click() override;
  void Combo1_Click() override;

 protected:
  std::optional<Transfert> transfert(const std::vector<LigneContrainte>& lignes,
                                     const NiveauxDorima& niveaux) const override;

 private:
  FileError listeCas();

  QString fichier_;  // the table read last
};

}  // namespace gelva::dorima
