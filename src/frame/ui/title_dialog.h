#pragma once
// Form30, the title dialog: job number, title, two comment lines and the working unit of the
// project. Opened for a new project (then "Annuler et Quitter" is disabled and OK leads on to
// the soil-layer database) or from the menu.
#include <QWidget>
#include <functional>

#include "frame/ui/edits_holder.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gelva {

class Form30 : public QWidget, public EditsHolder {
  Q_OBJECT
 public:
  // Loads the dialog as a child of the main window, or brings forward the one loaded.
  static Form30* load(bool newProject);

  void Command1_Click();
  void Command2_Click();

  // Its caption; whether a text or the unit differs from the project's; OK's store, the
  // dialog left open.
  QString editsName() const override;
  bool pending() const override;
  bool storeEdits() override;

  QLineEdit* Text(int k) const;
  QRadioButton* Option(int k) const;
  QPushButton* Command(int k) const;

 protected:
  // Closed by the user (its close box, the window menu): what it shows and has not stored is
  // asked about first. "Annuler et Quitter" and the program's unloads ask nothing.
  void closeEvent(QCloseEvent* event) override;

 private:
  Form30();
  void Form_Load();

  QLineEdit* text_[4];
  QRadioButton* option1_;
  QRadioButton* option2_;
  QPushButton* command1_;
  QPushButton* command2_;
};

}  // namespace gelva
