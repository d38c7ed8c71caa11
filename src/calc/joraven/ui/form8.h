#pragma once
// The family chooser of the JORAVEN window's load files: a family letter, then a pile-group
// load file of that family chosen in the file dialog and added to the window's lists.
#include <QPointer>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace gelva {

class Form20;

class Form8 final : public QWidget {
  Q_OBJECT
 public:
  // Opens the chooser afresh at the window's top left corner, not modal.
  static Form8* ouvre(Form20* fenetre);
  static Form8* loaded();

  // "Valider": asks for a file of the family typed or chosen and adds it; the chooser closes
  // once a file is added and stays open after a cancel or a refusal.
  void Command1_Click();

  QComboBox* Combo1;
  QPushButton* Command1;

 private:
  explicit Form8(Form20* fenetre);
  QPointer<Form20> fenetre_;
};

}  // namespace gelva
