#pragma once
// frmGraphostrival, the combination chart window: five charts side by side, each plotting one
// quantity of the shown curves against depth; under each a box chooses its quantity; along the
// bottom the available curves, the shown ones and the buttons that move curves between them.
// Its loading reads the two chosen tables and their combination into the session's store.
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "printing/canvas.h"
#include "printing/page_context.h"
#include "tools/ostrival/chart_tables.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace gelva {

class VueGraphe;
namespace printing {
class PrintableChartView;
}

// The messages of a loading that skipped point lines, and of files without any curve.
inline constexpr int kMessageLignesIgnorees = 202;
inline constexpr int kMessageAucuneCourbe = 203;

class frmGraphostrival : public QWidget {
  Q_OBJECT
 public:
  // Reads the files into a fresh store and shows the window; a failed reading is reported,
  // leaves the store shown before as it was and shows no window (nullptr).
  static frmGraphostrival* load();
  ~frmGraphostrival() override;

  // Redraws chart `chart` (1 to 5) from the shown curves, for the quantity of its box.
  void Graph_dessine(int chart);
  void Command3_Click();  // ">"
  void Command5_Click();  // ">>"
  void Command4_Click();  // "X"
  void Command2_Click();  // print
  void Command1_Click();  // quit

  // The page of the five charts, as printed; the caller ends the document.
  void imprime(printing::Canvas& canvas, const printing::PageContext& context) const;

  VueGraphe* MSChart(int n) const { return charts_[static_cast<size_t>(n - 1)]; }
  QComboBox* Combo(int n) const;  // 1 to 5, 7 and 8

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The module current before the tool comes back, with its 3D scene.
  void closeEvent(QCloseEvent* event) override;

 private:
  frmGraphostrival();
  void Form_Load(const std::vector<std::string>& labels);
  void redrawAll();
  // Chart `chart` (1 to 5) given its table of the shown entries.
  void dessine(int chart, charts::TableNombres table, const std::vector<std::string>& shown);
  std::vector<std::string> shownEntries() const;
  // The store column chart `chart` draws, by its box.
  int drawnColumn(int chart) const;
  void Form_Resize();
  // The window's sizes as the layout takes them, twips.
  ostrival::WindowSizes sizes() const;

  std::array<VueGraphe*, 5> charts_{};
  std::array<QComboBox*, 5> boxes_{};
  std::array<std::unique_ptr<printing::PrintableChartView>, 5> printables_;
  QComboBox* combo7_;
  QComboBox* combo8_;
  std::array<QPushButton*, 5> commands_{};
  QLabel* image1_;
  bool loading_ = true;
};

}  // namespace gelva
