#pragma once
// Form25: the chooser of the automatic load generators. The window that opens it names the
// grid its loads go to (CALVORIN's loads grid, the SARTOVINE loaded surfaces), and the chosen
// generator sends its rows there.
#include <QPointer>
#include <QTableWidget>
#include <QWidget>

class QPushButton;
class QRadioButton;

namespace gelva::calvorin {

class Form25 final : public QWidget {
  Q_OBJECT
 public:
  static Form25* loaded();

  QRadioButton *Option1, *Option2, *Option3, *Option4;
  QPushButton *Command1, *Command2;

  // "Valider": opens the chosen generator, then closes, also when none is chosen.
  void Command1_Click();
  // "Annuler".
  void Command2_Click();

 private:
  Form25();
  friend Form25* ouvreChargementsCourants(int module, QTableWidget* destination);
  QPointer<QTableWidget> destination_;
};

// The "Chargements courants automatiques" button of a module window: `module` becomes the
// current module and the chooser opens (or comes forward) for `destination`.
Form25* ouvreChargementsCourants(int module, QTableWidget* destination);

}  // namespace gelva::calvorin
