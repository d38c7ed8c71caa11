#pragma once
// Scroll bars drawn from a picture of themselves.
class QAbstractScrollArea;

namespace gelva {

// The scroll bars of `area` keep a picture of each way they were drawn lately (size, range,
// position, state) and show it again instead of drawing anew. A scroll bar as tall as a
// window is drawn with fills the painting hands to another thread piece by piece, and a box
// whose text changes at every step (the results window's listing) redraws it several times
// a step; the picture is made by the application's style, so the bar looks the same.
void drawScrollBarsFromPictures(QAbstractScrollArea* area);

}  // namespace gelva
