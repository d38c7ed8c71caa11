#pragma once
// A chart view of the results window as the prints take it: drawn straight into the page from
// its model, never through the clipboard, at the scales the window shows.
#include "charts/modele_graphe.h"
#include "printing/ui/results_source.h"

namespace gelva {
class VueGraphe;
}

namespace gelva::printing {

// The model of a chart drawn into the picture's rectangle, at the scales the chart draws on
// screen.
class ChartPicture : public PainterPicture {
 public:
  ChartPicture(std::string name, const VueGraphe& view) : name_(std::move(name)), view_(view) {}
  std::string name() const override { return name_; }
  void paint(QPainter& painter, const QRectF& target) const override;
  // What the page draws.
  charts::ModeleGraphe modele() const;

 private:
  std::string name_;
  const VueGraphe& view_;
};

// A copy of a chart's model, drawn as the chart would be.
class ModelPicture : public PainterPicture {
 public:
  ModelPicture(std::string name, charts::ModeleGraphe model) : name_(std::move(name)), model_(std::move(model)) {}
  std::string name() const override { return name_; }
  void paint(QPainter& painter, const QRectF& target) const override;
  const charts::ModeleGraphe& modele() const { return model_; }

 private:
  std::string name_;
  charts::ModeleGraphe model_;
};

// The X-axis minimum of a chart's model made 0 when it is above 0 (manual scale); false when
// the model is left as it was.
bool anchorXAxisAtZero(charts::ModeleGraphe& model);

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
