#pragma once
// Opens the graphics preview on its result-curve page: the combination point store, with the
// quantities and curves chosen in the results window's profile lists and the chart options of
// the main window's graph menu.
#include "legacy/view3d/curve_preview.h"
#include "charts/point_store.h"

class QWidget;

namespace gelva::legacy {

class Form61;

// What the page draws, taken now from `form10` (Combo1 to Combo5, Combo8) and the session.
ApercuCourbes apercuDepuis(const QWidget& form10, const charts::PointStore& store);

// The preview of the loaded results window's profiles; nothing when it is not loaded. The store
// must outlive the loading of the window (the page is drawn then, once).
Form61* afficheApercuCourbes(const charts::PointStore& store);

}  // namespace gelva::legacy
