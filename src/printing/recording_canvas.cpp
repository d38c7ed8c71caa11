/*
 * Turns canvas calls into lines of text instead of marks on paper: each drawing or document call
 * appends one entry to ops_, and text() joins them in call order. Coordinates are written as
 * given, in the current scale units, without conversion. Page sizes and text measures are worked
 * out in twips and divided by twipsPerUnit(), so they change with the orientation, scale mode and
 * font in force when they are asked for.
 */
#include "printing/recording_canvas.h"

#include <cmath>

#include "base/number_forms.h"
#include "printing/text_cut.h"

namespace gelva::printing {
namespace {

// An inch is 1440 twips or 2.54 cm, so a centimetre is about 566.93 twips and the 11906-twip width
// reads as 21 cm.
constexpr double kTwipsPerCentimetre = 1440 / 2.54;

// Fills six digits from the right, four bits at a time; bits above the low 24 are masked off, so
// 0xFF gives "0000FF".
std::string hexColour(Rgb c) {
  static const char* digits = "0123456789ABCDEF";
  std::string s(6, '0');
  auto v = static_cast<std::uint32_t>(c) & 0xFFFFFFu;
  for (int i = 5; i >= 0; --i, v >>= 4) s[static_cast<size_t>(i)] = digits[v & 0xF];
  return s;
}

}  // namespace

std::string recordedNumber(double v) {
  double r = std::round(v * 1000) / 1000;
  if (r == 0) r = 0;  // no "-0"
  std::string s = Format(r, "0.###");
  // A separator left without decimals is dropped, so "100." is recorded as "100".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

double RecordingCanvas::twipsPerUnit() const { return mode_ == ScaleMode::Twips ? 1 : kTwipsPerCentimetre; }

void RecordingCanvas::setOrientation(Orientation o) {
  orientation_ = o;
  ops_.push_back(o == Orientation::Portrait ? "orientation portrait" : "orientation landscape");
}

void RecordingCanvas::setScaleMode(ScaleMode mode) {
  mode_ = mode;
  ops_.push_back(mode == ScaleMode::Twips ? "scale twips" : "scale cm");
}

double RecordingCanvas::ScaleWidth() const {
  double w = orientation_ == Orientation::Portrait ? kPageWidthTwips : kPageHeightTwips;
  return w / twipsPerUnit();
}

double RecordingCanvas::ScaleHeight() const {
  double h = orientation_ == Orientation::Portrait ? kPageHeightTwips : kPageWidthTwips;
  return h / twipsPerUnit();
}

double RecordingCanvas::TextWidth(std::string_view text) const {
  // Half the size at 20 twips a point gives the factor 10: four characters at size 10 measure 400
  // twips. Characters are counted, not bytes, so an accented letter is no wider than a plain one.
  return static_cast<double>(characterCount(text)) * font.size * 10 / twipsPerUnit();
}

// 1.2 times 20 twips a point: size 10 gives 240 twips, whatever the text.
double RecordingCanvas::TextHeight(std::string_view) const { return font.size * 24 / twipsPerUnit(); }

std::string RecordingCanvas::pen() const {
  return " w" + std::to_string(DrawWidth) + " s" + std::to_string(DrawStyle) + " c" + hexColour(ForeColor);
}

void RecordingCanvas::drawLine(double x1, double y1, double x2, double y2) {
  ops_.push_back("line " + recordedNumber(x1) + " " + recordedNumber(y1) + " " + recordedNumber(x2) + " " +
                 recordedNumber(y2) + pen());
}

void RecordingCanvas::fillBox(double x1, double y1, double x2, double y2, Rgb colour) {
  ops_.push_back("box " + recordedNumber(x1) + " " + recordedNumber(y1) + " " + recordedNumber(x2) + " " +
                 recordedNumber(y2) + " c" + hexColour(colour));
}

void RecordingCanvas::drawText(double x, double y, std::string_view text) {
  std::string style;
  if (font.bold) style += 'b';
  if (font.italic) style += 'i';
  if (font.underline) style += 'u';
  if (style.empty()) style = "-";
  ops_.push_back("text " + recordedNumber(x) + " " + recordedNumber(y) + " " + font.name + " " +
                 recordedNumber(font.size) + " " + style + " |" + std::string(text) + "|");
}

void RecordingCanvas::drawPicture(const Picture& picture, double x, double y, double width, double height) {
  ops_.push_back("picture " + picture.name() + " " + recordedNumber(x) + " " + recordedNumber(y) + " " +
                 recordedNumber(width) + " " + recordedNumber(height));
}

void RecordingCanvas::newPage() { ops_.push_back("page"); }

void RecordingCanvas::endDoc() {
  ops_.push_back("enddoc");
  ++documents_;
}

// Leaves documents_ unchanged: only endDoc counts a document.
void RecordingCanvas::KillDoc() { ops_.push_back("killdoc"); }

std::string RecordingCanvas::text() const {
  std::string s;
  for (const auto& op : ops_) s += op + "\n";
  return s;
}

}  // namespace gelva::printing
