#pragma once
// Form43, the import of stresses from CALVORIN results into the DORIMA window: a CALVORIN data
// file chosen in the lists is read into the dialog's own record (the project's CALVORIN data
// stay as they are), its points are offered, and the rows of the chosen point in the .A01
// table beside it are listed for the transfer.
#include "calc/calvorin/donnees_calvorin.h"
#include "calc/dorima/ui/dialogue_import.h"
#include "modules/ui/point_chooser.h"

namespace gelva::dorima {

class Form43 final : public DialogueImport, public ChoixPoint {
  Q_OBJECT
 public:
  Form43();

  // Loads and shows the dialog (or brings the open one forward).
  // Opened over `appelant`, the window whose data it completes.
  static Form43* load(const QWidget* appelant = nullptr);
  static Form43* loaded();

  // The data file read last.
  const calvorin::DonneesCalvorin& donnees() const { return calvorin_; }

  QLabel* Label4;  // the Z caption

  void File1_Click() override;
  void Combo1_Click() override;

 protected:
  std::optional<Transfert> transfert(const std::vector<LigneContrainte>& lignes,
                                     const NiveauxDorima& niveaux) const override;

 private:
  void montrePoint(int point);
  // Lists the chosen point's rows; the error of a table that cannot be read, reported.
  FileError listePoint();

  calvorin::DonneesCalvorin calvorin_;
  QString fichier_;  // the data file read last
};

}  // namespace gelva::dorima
