#pragma once
// Form32, the pile-family chooser: "0" or a letter into column 9 of the QUENDRA window's
// Grid2, in the row last double-clicked. Not modal; closing it writes nothing.
#include <QWidget>
#include <string>
#include <vector>

class QComboBox;

namespace gelva {

class Form17;

class Form32 final : public QWidget {
  Q_OBJECT
 public:
  Form32(Form17& fenetre, const std::vector<std::string>& familles);

  QComboBox* Combo1;

 private:
  void Command1_Click();

  Form17& fenetre_;
};

}  // namespace gelva
