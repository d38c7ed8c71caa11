#pragma once
// A canvas that draws nothing and records a display list, one operation a line, with numbers
// in a fixed C-locale form, on an A4 page and with fixed font metrics, so a page layout can be
// compared line for line.
#include <string>
#include <vector>

#include "printing/canvas.h"

namespace gelva::printing {

class RecordingCanvas : public Canvas {
 public:
  // A4 printable area: 11906 x 16838 twips, 21 x 29.7 cm (portrait).
  static constexpr double kPageWidthTwips = 11906;
  static constexpr double kPageHeightTwips = 16838;

  void setOrientation(Orientation o) override;
  Orientation orientation() const override { return orientation_; }
  void setScaleMode(ScaleMode mode) override;
  ScaleMode scaleMode() const override { return mode_; }
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  // A character is half the font size wide; a line 1.2 times the size high.
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  void KillDoc() override;

  const std::vector<std::string>& operations() const { return ops_; }
  // The display list, one operation a line, each followed by "\n".
  std::string text() const;
  // Number of documents ended.
  int documents() const { return documents_; }

 protected:
  void drawLine(double x1, double y1, double x2, double y2) override;
  void fillBox(double x1, double y1, double x2, double y2, Rgb colour) override;
  void drawText(double x, double y, std::string_view text) override;
  void drawPicture(const Picture& picture, double x, double y, double width, double height) override;
  void newPage() override;
  void endDoc() override;

 private:
  double twipsPerUnit() const;
  std::string pen() const;
  Orientation orientation_ = Orientation::Portrait;
  ScaleMode mode_ = ScaleMode::Twips;
  std::vector<std::string> ops_;
  int documents_ = 0;
};

// A recorded number: at most three decimals, "." as separator ("12.5", "-0.25", "100").
std::string recordedNumber(double v);

}  // namespace gelva::printing
