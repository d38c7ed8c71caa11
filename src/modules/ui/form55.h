#pragma once
// Form55, the figure-number dialog: sets the figure number printed in the frame of printed
// pages. Its close box keeps the number unchanged.
#include <QWidget>

class QLineEdit;

namespace gelva {

// The message refusing a figure number outside the 16-bit range.
inline constexpr int kMessageFigureHorsLimites = 170;

class Form55 : public QWidget {
  Q_OBJECT
 public:
  // Loads the dialog as a child of the main window, or brings forward the one loaded.
  static Form55* load();

  void Command1_Click();
  QLineEdit* Text1() const { return text1_; }

 private:
  Form55();
  void Form_Load();

  QLineEdit* text1_;
};

}  // namespace gelva
