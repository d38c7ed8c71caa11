#pragma once
// Form6, the import dialog: reads a module data file into any of the eight modules, whether
// or not the module is present or its window open. Modeless; it closes after an import,
// however it ends.
#include <QWidget>

class QPushButton;
class QRadioButton;

namespace gelva {

class Form6 : public QWidget {
  Q_OBJECT
 public:
  // Loads the dialog as a child of the main window, or brings forward the one loaded.
  static Form6* load();

  void Command1_Click();
  void Command2_Click();

  QRadioButton* Option(int k) const { return option_[k - 1]; }

 private:
  Form6();
  void Form_Load();

  QRadioButton* option_[8];
};

}  // namespace gelva
