#pragma once
// Form46: the settlements of the last CALVORIN calculation at one level, drawn as a plan
// (X across, Y upwards), with the kind of settlement, the level and the bubbles to choose,
// and printed on the chosen printer.
#include <QWidget>

#include "calc/calvorin/donnees_calvorin.h"
#include "calc/calvorin/plan_tassement.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace gelva::calvorin {

// The drawing of the plan (Graph1).
class GraphePlan : public QWidget {
  Q_OBJECT
 public:
  explicit GraphePlan(QWidget* parent = nullptr);
  void setPlan(Plan plan);
  const Plan& plan() const { return plan_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Plan plan_;
};

class Form46 : public QWidget {
  Q_OBJECT
 public:
  // Loads the window (or brings back the loaded one while its table stands as it read it):
  // reads the project's point table once, with the points of the data calculated, and draws
  // the first level of point 1. The window shows that run: it goes when CALVORIN runs again,
  // when the project is left or saved under another name, and when the table goes.
  static Form46* load();
  static Form46* loaded();

  GraphePlan* Graph1() const { return graph1_; }
  QComboBox* Combo1() const { return combo1_; }

  // Redraws the plan for the level, kind of settlement and bubble choice shown.
  void PlanTassement();
  void Command2_Click();  // "Imprimer"

 private:
  Form46();
  void Form_Load();
  Tassement tassementChoisi() const;

  TableTassements table_;
  DonneesCalvorin donnees_;  // the points and levels of the run the table holds
  GraphePlan* graph1_;
  QComboBox* combo1_;
  QRadioButton* option1_;
  QRadioButton* option2_;
  QRadioButton* option3_;
  QRadioButton* option4_;
  QRadioButton* option5_;
  QCheckBox* check1_;
};

}  // namespace gelva::calvorin
