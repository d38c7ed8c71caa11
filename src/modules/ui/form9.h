#pragma once
// Form9, the module chooser of the new-module command: one picture per module; a click starts
// that module anew and shows its window on its first tab.
#include <QWidget>

class QLabel;

namespace gelva {

class Form9 : public QWidget {
  Q_OBJECT
 public:
  // Loads the chooser as a child of the main window (hidden, for its caller to place), or
  // returns the one loaded.
  static Form9* load();

  // Image1 .. Image8, by module number.
  QLabel* Image(int module) const { return images_[module - 1]; }
  // A click on the picture of `module`.
  void Image_Click(int module);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Form9();
  void Form_Load();

  QLabel* images_[8];
};

}  // namespace gelva
