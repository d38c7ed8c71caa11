#pragma once
// Form37, settlements from CALVORIN results: a CALVORIN data file chosen in the lists is read
// into the dialog's own record (the project's CALVORIN data stay as they are), its points are
// offered with their coordinates, and the chosen point's settlements of the chosen kind in the
// .A01 table beside it are previewed.
#include "calc/calvorin/donnees_calvorin.h"
#include "calc/haliko/ui/dialogue_tassements.h"
#include "modules/ui/point_chooser.h"

class QRadioButton;
class QCheckBox;

namespace gelva::haliko {

class Form37 final : public DialogueTassements, public ChoixPoint {
  Q_OBJECT
 public:
  Form37();
  // Opened over `appelant`, the window whose data it completes.
  static Form37* load(const QWidget* appelant = nullptr);
  static Form37* loaded();

  QLabel* label4;  // the Z caption
  QRadioButton *Option1, *Option2, *Option3;
  QCheckBox* Check1;

  void File1_Click() override;
  void Combo1_Click() override;
  const calvorin::DonneesCalvorin& donnees() const { return calvorin_; }

 private:
  void montrePoint(int point);
  void litApercu();
  GenreTassement genre() const;

  calvorin::DonneesCalvorin calvorin_;
  QString fichier_;  // the data file read last
};

}  // namespace gelva::haliko
