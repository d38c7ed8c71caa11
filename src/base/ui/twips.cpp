/*
 * Converts between design twips and screen pixels through one factor, perPixel(), which comes from
 * the application font's size against the design font's. The other conversions go through it, so a
 * change of application font takes effect at the next call, but sizes already computed stay as
 * they were.
 */
#include "base/ui/twips.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace gelva::twips {

namespace {

constexpr double kDesignTwipsPerPixel = 15;
// 8-point MS Sans Serif at 96 dpi: the average of the 52 letters and the line height.
constexpr double kDesignCharWidth = 5.8;
constexpr double kDesignCharHeight = 13;

}  // namespace

double fontScale(const QFont& font) {
  const QFontMetricsF metrics(font);
  const double width =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
  // The largest ratio wins, so a caption fits both ways: width 7.25 gives 1.25, height 13 gives 1,
  // and the scale is 1.25.
  return std::max({1.0, width / kDesignCharWidth, metrics.height() / kDesignCharHeight});
}

double perPixel() {
  // Measured once per font: windows convert thousands of twips while they are built.
  static QString measuredFont;
  static double measured = kDesignTwipsPerPixel;
  const QFont font = QApplication::font();
  const QString key = font.key();
  if (key != measuredFont) {
    measuredFont = key;
    // A scale of 1.25 leaves 12 twips a pixel, so 120 twips become 10 pixels instead of 8.
    measured = kDesignTwipsPerPixel / fontScale(font);
  }
  return measured;
}

int px(double twips) { return static_cast<int>(std::lround(twips / perPixel())); }

double fromPixels(double pixels) { return pixels * perPixel(); }

QSize size(double width, double height) { return {px(width), px(height)}; }

QRect rect(double left, double top, double width, double height) {
  return {px(left), px(top), px(width), px(height)};
}

void fixClientSize(QWidget* window, double width, double height) {
  QSize needed;
  if (window->layout()) {
    needed = window->sizeHint();
  } else {
    const QRect children = window->childrenRect();
    const int margin = px(120);
    // QRect::right() is the last pixel inside, hence the + 1: a child at 10, 100 wide, ends at 109
    // and needs 110 plus the margin.
    needed = {children.right() + 1 + margin, children.bottom() + 1 + margin};
  }
  window->setFixedSize(size(width, height).expandedTo(needed));
}

}  // namespace gelva::twips
