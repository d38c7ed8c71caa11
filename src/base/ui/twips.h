#pragma once
// Window geometry is designed in twips for 8-point MS Sans Serif, whose letters average 5.8 x 13
// pixels at 15 twips a pixel. On screen a twip is worth what the application's font makes it:
// a design pixel grows by the ratio of the font's average character width and height to those,
// so every window, control and column keeps its proportions and holds its caption.
#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

namespace gelva::twips {

// Drawings laid out at 96 dots per inch whatever the device (charts): 15 twips a pixel.
inline constexpr double kDrawingPerPixel = 15;

// Screen pixels one design pixel is worth in `font`; never less than 1.
double fontScale(const QFont& font);
// Twips in one screen pixel with the application's font.
double perPixel();

// Twips to pixels, rounded.
int px(double twips);
// Pixels to twips.
double fromPixels(double pixels);
QSize size(double width, double height);
QRect rect(double left, double top, double width, double height);

// Gives `window` the fixed client size of width x height twips, grown where needed so that
// every child shows whole: what its layout asks, or, for children placed by hand, the design's
// 120-twip margin beyond the last. Called once the children and their captions are in place.
void fixClientSize(QWidget* window, double width, double height);

}  // namespace gelva::twips
