#pragma once
// The coherence dialog: tells which layer row disagrees with the database and asks for one of
// three remedies. It has no close box and Escape does nothing: only "Mettre à jour et Quitter"
// ends it, with the chosen option.
#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gelva {

class Form52 : public QDialog {
  Q_OBJECT
 public:
  // `row` is shown in Label3; option `preselected` (1..3) starts selected. Shown centred over
  // the window that holds `parent` (the grid of the row it asks about).
  Form52(int row, int preselected, QWidget* parent = nullptr);

  // The checked option, 1..3.
  int choice() const;

  QLabel* Label1;
  QLabel* Label3;
  QGroupBox* Frame1;
  std::array<QRadioButton*, 3> Option{};
  QPushButton* Command1;

 public slots:
  void Command1_Click();
  void reject() override;  // no way out without a choice

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace gelva
