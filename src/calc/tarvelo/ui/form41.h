#pragma once
// Form41, the dialog of the rheological coefficient alpha. Form41::load(classe, alpha) opens it
// on the soil kind the TARVELO window's soil class proposes; ">>" writes the alpha shown into
// the field `alpha` (the window's Text13) and closes the dialog, or says that window was closed.
// A new footing in the TARVELO window (a new calculation, a module file, the module removed)
// closes the dialog.
#include <QPointer>
#include <QWidget>
#include <array>

#include "calc/tarvelo/alpha_rheologique.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gelva::tarvelo {

class Form41 : public QWidget {
  Q_OBJECT
 public:
  Form41();

  static Form41* load(int classe, QLineEdit* alpha);
  static Form41* loaded();

  QGroupBox *Frame1, *Frame2, *Frame3;
  QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
  QRadioButton *Option7, *Option8, *Option9, *Option10;
  QLabel* Label2;
  QComboBox* Combo1;
  QPushButton* Command1;  // ">>"

  void typeSol_Click(TypeSolAlpha type);
  void etat_Click(int etat);
  void Command1_Click();

 private:
  std::array<QRadioButton*, kNbTypesSolAlpha> types() const;
  std::array<QRadioButton*, kNbEtatsAlpha> etats() const;
  EtatsAlpha alphas_;  // the states of the kind last chosen
  QPointer<QLineEdit> cible_;
};

}  // namespace gelva::tarvelo
