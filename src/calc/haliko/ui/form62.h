#pragma once
// Form62, settlements from HALIKO results: the steps of the .B02 table chosen in the lists and
// the pile displacement of the chosen step at each level of the pile.
#include "calc/haliko/ui/dialogue_tassements.h"

namespace gelva::haliko {

class Form62 final : public DialogueTassements {
  Q_OBJECT
 public:
  Form62();
  // Opened over `appelant`, the window whose data it completes.
  static Form62* load(const QWidget* appelant = nullptr);
  static Form62* loaded();

  QLabel* Label1;

  void File1_Click() override;
  void Combo1_Click() override;

 private:
  QString fichier_;  // the table chosen last, read again for each step
};

}  // namespace gelva::haliko
