/*
 * A painter opened on the device gets the engine the device holds, and what it draws piles up
 * there in drawing order for the test to read back. Recorded coordinates go through the painter's
 * transform at the moment of the call, so later changes to the transform leave them as they are.
 */
#pragma once
// A paint device for the drawing tests: it draws nothing and records each text a painter
// writes on it, where it lands on the device and how wide, and each polyline, on the device.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <climits>
#include <vector>

namespace gelva::testing {

class RecordingEngine : public QPaintEngine {
 public:
  struct Text {
    QString text;
    QPointF at;
    double width = 0;  // on the device
  };
  std::vector<Text> texts;
  std::vector<QPolygonF> polylines;

  // With all features claimed, QPainter leaves transforms to the engine and passes logical
  // coordinates, which is why the drawing methods map the points themselves.
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    // Filled polygons come through this call too; only open lines are kept.
    if (mode != PolylineMode) return;
    QPolygonF line;
    for (int i = 0; i < count; ++i) line << state->transform().map(points[i]);
    polylines.push_back(line);
  }
  void drawPath(const QPainterPath&) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    // m11 is the horizontal scale, so the width holds for a painter that scales and moves without
    // rotating: an item 30 wide under a scale of 2 is recorded as 60.
    texts.push_back({item.text(), state->transform().map(p), item.width() * state->transform().m11()});
  }
  Type type() const override { return QPaintEngine::User; }
};

class RecordingDevice : public QPaintDevice {
 public:
  RecordingDevice(QSize size, int dpi) : size_(size), dpi_(dpi) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<RecordingEngine::Text>& texts() const { return engine_.texts; }
  const std::vector<QPolygonF>& polylines() const { return engine_.polylines; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      // Millimetres follow from pixels at 25.4 to the inch: 300 pixels at 150 dpi give 50.8,
      // rounded to 51.
      case PdmWidthMM: return qRound(size_.width() * 25.4 / dpi_);
      case PdmHeightMM: return qRound(size_.height() * 25.4 / dpi_);
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return dpi_;
      case PdmDepth: return 32;
      case PdmNumColors: return INT_MAX;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  QSize size_;
  int dpi_;
  // Mutable because Qt asks for the engine through a const method, yet drawing must add to its
  // records.
  mutable RecordingEngine engine_;
};

}  // namespace gelva::testing
