#pragma once
// Form54: the increment chooser of the HALIKO results. Lists the increments 1 to 1 + |NPAS|;
// "Visualiser" opens the curve window on the chosen increment's pile and soil displacements.
#include <QWidget>

#include "legacy/curves/types_courbes.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace gelva {

class Form54 : public QWidget {
  Q_OBJECT
 public:
  // Opens the chooser for the HALIKO calculation of `npas` steps (its text as the module keeps
  // it); `entrees` holds what the curve window reads, the increment aside.
  static Form54* ouvre(legacy::EntreesCourbes entrees, const std::string& npas);

  QLabel* Label1 = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton* Command1 = nullptr;  // "Visualiser"

  void Command1_Click();

 private:
  explicit Form54(legacy::EntreesCourbes entrees);
  legacy::EntreesCourbes entrees_;
};

// The increments a calculation of `npas` steps offers: "1" to 1 + |npas|.
QStringList incrementsHaliko(const std::string& npas);

}  // namespace gelva
