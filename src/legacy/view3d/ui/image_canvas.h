#pragma once
// A drawing surface that keeps what is drawn on it: the canvas model (scale, current position,
// font, pen) over an image the window repaints from: twips as the windows count them,
// centimetres at the screen's 96 dots per inch.
#include <QImage>

#include "printing/canvas.h"

namespace gelva::legacy {

class ImageCanvas : public printing::Canvas {
 public:
  static constexpr double kPixelsPerCentimetre = 96 / 2.54;

  explicit ImageCanvas(QImage& image, printing::ScaleMode mode = printing::ScaleMode::Twips);

  // Clears the whole image (transparent) and puts the current position back at (0, 0).
  void Cls();
  // Pixels per scale unit.
  double pixelsPerUnit() const;

  void setOrientation(printing::Orientation o) override { orientation_ = o; }
  printing::Orientation orientation() const override { return orientation_; }
  void setScaleMode(printing::ScaleMode mode) override { mode_ = mode; }
  printing::ScaleMode scaleMode() const override { return mode_; }
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  void KillDoc() override {}

 protected:
  void drawLine(double x1, double y1, double x2, double y2) override;
  void fillBox(double x1, double y1, double x2, double y2, printing::Rgb colour) override;
  void drawText(double x, double y, std::string_view text) override;
  void drawPicture(const printing::Picture& picture, double x, double y, double width, double height) override;
  void newPage() override {}
  void endDoc() override {}

 private:
  QImage& image_;
  printing::ScaleMode mode_;
  printing::Orientation orientation_ = printing::Orientation::Portrait;
};

}  // namespace gelva::legacy
