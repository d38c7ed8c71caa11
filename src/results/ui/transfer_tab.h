#pragma once
// Tab 2 of the results window: the second result table (Grid2) and its chart (MSChart9); with
// the transfer (CALVORIN), the rows selected in Grid2 become the chart's curves by ">>"
// (Command3).
#include <QWidget>

class QLabel;
class QPushButton;

namespace gelva {
class VueGraphe;
}

namespace gelva::results {

class ResultGridView;

class OngletTransfert : public QWidget {
  Q_OBJECT
 public:
  // `fenetre`, the results window: the parent of the chart's frame-width box.
  OngletTransfert(int module, QWidget& fenetre, QWidget* parent = nullptr);

  ResultGridView* Grid2() const { return grid2_; }
  VueGraphe* MSChart9() const { return chart_; }
  QPushButton* Command3() const { return command3_; }
  // The tab without the transfer: its caption and ">>" hidden.
  void sansTransfert();
  // ">>": the rows selected in Grid2 become the curves of MSChart9.
  void Command3_Click();
  void ToedoTime();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MSChart9_DblClick();

  const int module_;
  QWidget& fenetre_;
  ResultGridView* grid2_;
  QLabel* label1_;
  QPushButton* command3_;
  VueGraphe* chart_;
};

}  // namespace gelva::results
