#pragma once
// A chart view of the results window as the prints take it: drawn straight into the page from
// its model, never through the clipboard, at the scales the window shows.
#include <array>
#include <memory>
#include <vector>

#include "charts/modele_graphe.h"
#include "printing/five_chart_page.h"
#include "printing/ui/results_source.h"

namespace gelva {
class VueGraphe;
}

namespace gelva::printing {

// A chart drawn into the picture's rectangle from the model it gives.
class ChartImage : public PainterPicture {
 public:
  // What the page draws.
  virtual charts::ModeleGraphe modele() const = 0;
  void paint(QPainter& painter, const QRectF& target) const override;
  double layoutFactor(const QPainter& painter, const QRectF& target) const override;
  void paintLaidOut(QPainter& painter, const QRectF& target, double factor) const override;
};

// The model of a chart drawn into the picture's rectangle, at the scales the chart draws on
// screen.
class ChartPicture : public ChartImage {
 public:
  ChartPicture(std::string name, const VueGraphe& view) : name_(std::move(name)), view_(view) {}
  std::string name() const override { return name_; }
  charts::ModeleGraphe modele() const override;

 private:
  std::string name_;
  const VueGraphe& view_;
};

// A copy of a chart's model, drawn as the chart would be.
class ModelPicture : public ChartImage {
 public:
  ModelPicture(std::string name, charts::ModeleGraphe model) : name_(std::move(name)), model_(std::move(model)) {}
  std::string name() const override { return name_; }
  charts::ModeleGraphe modele() const override { return model_; }

 private:
  std::string name_;
  charts::ModeleGraphe model_;
};

// Pictures printed side by side on one page (the five-chart page): each laid out as much
// larger than its cell as the one of them that needs most, and drawn down into its cell, so
// that the charts of the page write their labels, titles and legends at one size, as they do
// on screen. The pictures stay their owners'.
class PictureRow {
 public:
  explicit PictureRow(std::vector<const PainterPicture*> pictures);
  ~PictureRow();
  // Picture k of the row, drawn as the row draws it.
  const PainterPicture& picture(size_t k) const;
  size_t size() const { return members_.size(); }

 private:
  class Member;
  std::vector<const PainterPicture*> pictures_;
  std::vector<std::unique_ptr<Member>> members_;
};

// The X-axis minimum of a chart's model made 0 when it is above 0 (manual scale) and the scale
// follows the data; false when the model is left as it was (a scale the user typed is).
bool anchorXAxisAtZero(charts::ModeleGraphe& model);

// The charts of the five-chart page as one row: `charts[k]`, the picture of cell k when the
// cell shows one, is printed as the row draws it. The row outlives the page's print.
std::shared_ptr<const PictureRow> fiveChartRow(FiveChartInputs& inputs,
                                               const std::array<const PainterPicture*, 5>& charts);

class PrintableChartView : public PrintableChart {
 public:
  PrintableChartView(std::string name, VueGraphe& view) : view_(view), picture_(std::move(name), view) {}
  bool isShown() const override;
  GridTexts dataCells() const override;
  void anchorXAxisAtZero() override;
  const PainterPicture& picture() const override { return picture_; }
  std::shared_ptr<const PainterPicture> anchoredPicture() const override;

 private:
  VueGraphe& view_;
  ChartPicture picture_;
};

}  // namespace gelva::printing
