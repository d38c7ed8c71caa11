#pragma once
// Form2, the curve-colour dialog: boxes for curves 1 to 50, a chooser for curves 51 to 500,
// random colours, and "Valider et Quitter", which writes couleurs.dat. "Annuler" leaves the
// table as the dialog found it.
#include <QWidget>
#include <array>

#include "charts/curve_colours.h"

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace gelva {

class Form2 : public QWidget {
  Q_OBJECT
 public:
  // Loads and shows the dialog (brings the open one forward).
  static Form2* ouvre();

  void Picture1_Click(int index);
  void Picture2_Click();
  void Command1_Click();  // "Valider et Quitter"
  void Command2_Click();  // "Annuler"
  void Command3_Click();  // "Couleurs aléatoires"

  // The colour box i shows (1 to 50), and Picture2's.
  uint32_t couleurBoite(int index) const { return boites_[static_cast<size_t>(index)]; }
  uint32_t couleurChoisie() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Form2();
  void Form_Load();
  void Text1_Change();
  void peint(QPushButton* boite, uint32_t couleur);
  void decharge();

  CurveColourBoxes boites_{};
  CouleursCourbes avant_{};  // the table as loaded, for "Annuler"
  bool termine_ = false;
  std::array<QPushButton*, 51> Picture1_{};
  QPushButton* Picture2 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QLineEdit* Text1 = nullptr;
};

}  // namespace gelva
