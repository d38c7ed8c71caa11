/*
 * Passes each drawing call to the backend's own virtual method, then moves the current position
 * here, so that backends share the same position rules. Painting a picture leaves the position
 * alone.
 */
#include "printing/canvas.h"

namespace gelva::printing {

void Canvas::Line(double x1, double y1, double x2, double y2) {
  drawLine(x1, y1, x2, y2);
  CurrentX = x2;
  CurrentY = y2;
}

void Canvas::FilledBox(double x1, double y1, double x2, double y2, Rgb colour) {
  fillBox(x1, y1, x2, y2, colour);
  CurrentX = x2;
  CurrentY = y2;
}

void Canvas::Print(std::string_view text, bool lineEnd) {
  // An empty text draws nothing, yet with a line end still moves one line down.
  if (!text.empty()) drawText(CurrentX, CurrentY, text);
  if (lineEnd) {
    CurrentX = ScaleLeft();
    CurrentY += TextHeight(text);
  } else {
    CurrentX += TextWidth(text);
  }
}

void Canvas::PrintAt(double x, double y, std::string_view text, bool lineEnd) {
  CurrentX = x;
  CurrentY = y;
  Print(text, lineEnd);
}

void Canvas::PrintCentred(double x, double y, std::string_view text, bool lineEnd) {
  // Measured in the current font, so set the font first: x 10 and width 4 start at 8.
  PrintAt(x - TextWidth(text) / 2, y, text, lineEnd);
}

void Canvas::PaintPicture(const Picture& picture, double x, double y, double width, double height) {
  drawPicture(picture, x, y, width, height);
}

void Canvas::NewPage() {
  newPage();
  CurrentX = ScaleLeft();
  CurrentY = ScaleTop();
}

void Canvas::EndDoc() {
  endDoc();
  CurrentX = ScaleLeft();
  CurrentY = ScaleTop();
}

}  // namespace gelva::printing
