#pragma once
// Form47, settlements from DORIMA results: the settlement records of the .E02 table beside the
// DORIMA data file chosen in the lists, under the table's title.
#include "calc/haliko/ui/dialogue_tassements.h"

namespace gelva::haliko {

class Form47 final : public DialogueTassements {
  Q_OBJECT
 public:
  Form47();
  // Opened over `appelant`, the window whose data it completes.
  static Form47* load(const QWidget* appelant = nullptr);
  static Form47* loaded();

  void File1_Click() override;
};

}  // namespace gelva::haliko
