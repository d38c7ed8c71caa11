/*
 * Turns canvas drawing calls into QPainter operations on an image owned by the caller. Coordinates
 * arrive in scale units and are multiplied by pixelsPerUnit, while measurements are divided by it,
 * so both follow the current scale mode. Each call opens its own painter, so no painter stays
 * active on the image between calls.
 */
#include "legacy/view3d/ui/image_canvas.h"

#include <QFontMetricsF>
#include <QPainter>

#include "base/ui/twips.h"
#include "base/ui/named_font.h"
#include "printing/ui/painter_canvas.h"

namespace gelva::legacy {

namespace {

// Red sits in the low byte: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor qcolour(printing::Rgb c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::PenStyle penStyle(int style) {
  static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine};
  // A style outside 0 to 4 draws solid.
  return style >= 0 && style <= 4 ? styles[style] : Qt::SolidLine;
}

QFont qfont(const FontSpec& f) { return namedFont(f.name, f.size, f.bold, f.italic, f.underline); }

}  // namespace

ImageCanvas::ImageCanvas(QImage& image, printing::ScaleMode mode) : image_(image), mode_(mode) {}

void ImageCanvas::Cls() {
  image_.fill(Qt::transparent);
  CurrentX = 0;
  CurrentY = 0;
}

double ImageCanvas::pixelsPerUnit() const {
  // Each mode other than twips counts as centimetres: 96 / 2.54, about 37.8 pixels per unit.
  return mode_ == printing::ScaleMode::Twips ? 1 / twips::perPixel() : kPixelsPerCentimetre;
}

double ImageCanvas::ScaleWidth() const { return image_.width() / pixelsPerUnit(); }
double ImageCanvas::ScaleHeight() const { return image_.height() / pixelsPerUnit(); }

double ImageCanvas::TextWidth(std::string_view text) const {
  // Measured against the image itself, so the metrics use the resolution the text is drawn at.
  return QFontMetricsF(qfont(font), &image_).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size()))) /
         pixelsPerUnit();
}

double ImageCanvas::TextHeight(std::string_view) const { return QFontMetricsF(qfont(font), &image_).height() / pixelsPerUnit(); }

void ImageCanvas::drawLine(double x1, double y1, double x2, double y2) {
  if (image_.isNull()) return;
  QPainter p(&image_);
  QPen pen(qcolour(ForeColor), std::max(1, DrawWidth), penStyle(DrawStyle));
  // A cosmetic pen keeps its width whatever transformation the painter has.
  if (DrawWidth <= 1) pen.setCosmetic(true);
  p.setPen(pen);
  const double k = pixelsPerUnit();
  p.drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
}

void ImageCanvas::fillBox(double x1, double y1, double x2, double y2, printing::Rgb colour) {
  if (image_.isNull()) return;
  QPainter p(&image_);
  const double k = pixelsPerUnit();
  // Normalized, so the two corners may come in either order.
  p.fillRect(QRectF(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k)).normalized(), qcolour(colour));
}

void ImageCanvas::drawText(double x, double y, std::string_view text) {
  if (image_.isNull()) return;
  QPainter p(&image_);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(qcolour(ForeColor));
  const QFont f = qfont(font);
  p.setFont(f);
  const double k = pixelsPerUnit();
  // Callers give the top of the text but QPainter expects the baseline, hence the added ascent.
  p.drawText(QPointF(x * k, y * k + QFontMetricsF(f, &image_).ascent()),
             QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

void ImageCanvas::drawPicture(const printing::Picture& picture, double x, double y, double width, double height) {
  const auto* painted = dynamic_cast<const printing::PainterPicture*>(&picture);
  // Pictures that cannot paint through a QPainter are skipped silently.
  if (!painted || image_.isNull()) return;
  QPainter p(&image_);
  const double k = pixelsPerUnit();
  painted->paint(p, QRectF(x * k, y * k, width * k, height * k));
}

}  // namespace gelva::legacy
