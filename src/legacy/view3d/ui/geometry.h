#pragma once
// Window geometry given in twips, on the screen.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

#include "modules/ui/grid_adapter.h"

namespace gelva::legacy {

inline int px(double twips) { return qRound(twips / GridAdapter::kTwipsPerPixel); }
inline double twipsOf(int pixels) { return pixels * static_cast<double>(GridAdapter::kTwipsPerPixel); }
inline QRect rectTwips(double x, double y, double w, double h) { return QRect(px(x), px(y), px(w), px(h)); }

}  // namespace gelva::legacy
