#pragma once
// The page the print routines draw on, in the model of a printer object: a user scale in twips
// or centimetres, a current position that text and lines move, a font, a pen, pictures painted
// into rectangles, pages and documents. The Qt backend prints or writes a PDF; the recording
// canvas keeps a display list for the tests.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "printing/font_tag.h"

namespace gelva::printing {

enum class Orientation { Portrait, Landscape };
enum class ScaleMode { Twips, Centimetres };

// A printer or PDF file that cannot take the pages; the message names it.
struct PrintError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A colour as the program stores it: &HBBGGRR.
using Rgb = std::int32_t;

// A picture handed to the canvas by reference (logo, chart, sketch, 3D view). The canvas
// that can paint it knows its concrete kind; the others record its name.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual std::string name() const = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Orientation of the pages to come; the scale follows the page's printable area.
  virtual void setOrientation(Orientation o) = 0;
  virtual Orientation orientation() const = 0;
  virtual void setScaleMode(ScaleMode mode) = 0;
  virtual ScaleMode scaleMode() const = 0;
  // The printable area in scale units; the origin is its top-left corner.
  double ScaleLeft() const { return 0; }
  double ScaleTop() const { return 0; }
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // Font points in one scale unit.
  double pointsPerUnit() const { return scaleMode() == ScaleMode::Twips ? 1.0 / 20 : 72 / 2.54; }

  double CurrentX = 0;
  double CurrentY = 0;

  // Font.
  FontSpec font{"Arial", 8, false, false, false};
  void setFontName(std::string_view name) { font.name = std::string(name); }
  void setFontSize(double size) { font.size = size; }
  void setBold(bool on) { font.bold = on; }
  void setItalic(bool on) { font.italic = on; }
  void setUnderline(bool on) { font.underline = on; }
  // Printed width and height of a text in the current font (an empty text: one line high).
  virtual double TextWidth(std::string_view text) const = 0;
  virtual double TextHeight(std::string_view text) const = 0;

  // Pen: width in printer pixels, style 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
  int DrawWidth = 1;
  int DrawStyle = 0;
  Rgb ForeColor = 0;

  // A line from (x1, y1) to (x2, y2); the current position ends at (x2, y2).
  void Line(double x1, double y1, double x2, double y2);
  // A line from the current position on.
  void LineTo(double x, double y) { Line(CurrentX, CurrentY, x, y); }
  // A box filled with `colour`, no outline.
  void FilledBox(double x1, double y1, double x2, double y2, Rgb colour);
  // Text at the current position, its top-left corner there. With a line end the position
  // goes to the left edge one text height lower; without, just after the text.
  void Print(std::string_view text, bool lineEnd = true);
  // Prints at (x, y).
  void PrintAt(double x, double y, std::string_view text, bool lineEnd = true);
  // Prints centred on x: at x less half the printed width.
  void PrintCentred(double x, double y, std::string_view text, bool lineEnd = true);
  void PaintPicture(const Picture& picture, double x, double y, double width, double height);

  void NewPage();
  // Ends the document: its pages are sent. The next drawing starts a new document.
  void EndDoc();
  // Drops the document under way: nothing of it is sent.
  virtual void KillDoc() = 0;

 protected:
  virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
  virtual void fillBox(double x1, double y1, double x2, double y2, Rgb colour) = 0;
  virtual void drawText(double x, double y, std::string_view text) = 0;
  virtual void drawPicture(const Picture& picture, double x, double y, double width, double height) = 0;
  virtual void newPage() = 0;
  virtual void endDoc() = 0;
};

}  // namespace gelva::printing
