#pragma once
// Form32, the pile-family chooser: "0" or a letter into column 9 of the QUENDRA window's
// Grid2, in the pile row it was opened on, wherever that row stands when the choice is made.
// Not modal; closing it writes nothing.
#include <QWidget>
#include <string>
#include <vector>

#include "widgets/ui/target_cell.h"

class QComboBox;

namespace gelva {

class Form32 final : public QWidget {
  Q_OBJECT
 public:
  Form32(const CelluleCible& cible, const std::vector<std::string>& familles);

  QComboBox* Combo1;

 private:
  void Command1_Click();

  CelluleCible cible_;
};

}  // namespace gelva
