/*
 * Turns page coordinates in twips or centimetres into device pixels and paints them through one
 * QPainter. A document's page is opened by its first draw, through ensurePage, so a run in which
 * nothing is drawn leaves no output. On a printer endDoc ends the painter and each document is a
 * job; for a PDF the painter stays open across documents until finish gives the .part file its
 * final name. runOpen_ and pageOpen_ track these two levels, and KillDoc drops a run that is still
 * open.
 */
#include "printing/ui/painter_canvas.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QSvgRenderer>

#include "base/ui/named_font.h"

namespace gelva::printing {
namespace {

constexpr double kPenDpi = 600;  // a pen pixel is a dot of a 600 dpi printer

// Red sits in the low byte: 0x0000FF is red, 0xFF0000 is blue.
QColor qcolour(Rgb c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::PenStyle penStyle(int style) {
  static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine};
  // A style outside 0 to 4 draws a solid line.
  return style >= 0 && style <= 4 ? styles[style] : Qt::SolidLine;
}

QPageLayout::Orientation qtOrientation(Orientation o) {
  return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

void FilePicture::paint(QPainter& painter, const QRectF& target) const {
  if (!QFileInfo::exists(path_)) return;
  if (path_.endsWith(".svg", Qt::CaseInsensitive)) {
    QSvgRenderer svg(path_);
    if (svg.isValid()) svg.render(&painter, target);
    return;
  }
  QImage image(path_);
  if (!image.isNull()) painter.drawImage(target, image);
}

PainterCanvas::PainterCanvas(const PrinterChoice& choice) : choice_(choice) {
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // The origin is the corner of the printable area, the same area ScaleWidth and ScaleHeight
  // measure.
  printer_->setFullPage(false);
  if (choice_.toPdf) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    partPath_ = choice_.pdfPath + ".part";
    printer_->setOutputFileName(partPath_);
  } else if (!choice_.printerName.isEmpty()) {
    printer_->setPrinterName(choice_.printerName);
  }
}

PainterCanvas::~PainterCanvas() {
  // A run left open, for instance by an exception, is dropped rather than ended as if complete.
  if (runOpen_) KillDoc();
}

QString PainterCanvas::destination() const {
  return choice_.toPdf ? choice_.pdfPath : printer_->printerName();
}

double PainterCanvas::unitsToDevice() const {
  const double dpi = printer_->resolution();
  // An inch is 1440 twips or 2.54 cm: at 600 dpi, 720 twips come to 300 pixels.
  return mode_ == ScaleMode::Twips ? dpi / 1440 : dpi / 2.54;
}

double PainterCanvas::ScaleWidth() const {
  // Turned on a copy, because the printer itself takes orientation_ only when a page starts; a
  // width of 72 points gives 1440 twips or 2.54 cm.
  QPageLayout layout = printer_->pageLayout();
  layout.setOrientation(qtOrientation(orientation_));
  const double points = layout.paintRect(QPageLayout::Point).width();
  return mode_ == ScaleMode::Twips ? points * 20 : points / 72 * 2.54;
}

double PainterCanvas::ScaleHeight() const {
  QPageLayout layout = printer_->pageLayout();
  layout.setOrientation(qtOrientation(orientation_));
  const double points = layout.paintRect(QPageLayout::Point).height();
  return mode_ == ScaleMode::Twips ? points * 20 : points / 72 * 2.54;
}

QFont PainterCanvas::qfont() const {
  return namedFont(font.name, font.size, font.bold, font.italic, font.underline);
}

double PainterCanvas::TextWidth(std::string_view text) const {
  QFontMetricsF fm(qfont(), printer_.get());
  return fm.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) /
         unitsToDevice();
}

double PainterCanvas::TextHeight(std::string_view) const {
  QFontMetricsF fm(qfont(), printer_.get());
  return fm.height() / unitsToDevice();
}

QPointF PainterCanvas::device(double x, double y) const {
  const double k = unitsToDevice();
  return {x * k, y * k};
}

void PainterCanvas::applyOrientation() { printer_->setPageOrientation(qtOrientation(orientation_)); }

void PainterCanvas::ensurePage() {
  if (pageOpen_) return;
  if (!runOpen_) {
    aborted_ = false;
    applyOrientation();
    if (!painter_.begin(printer_.get())) throw PrintError(destination().toStdString());
    runOpen_ = true;
  } else {
    // A further document of an open PDF run: the orientation must be set before newPage to hold
    // for the page it starts.
    applyOrientation();
    if (!printer_->newPage()) throw PrintError(destination().toStdString());
  }
  pageOpen_ = true;
}

void PainterCanvas::setPen() {
  QPen pen(qcolour(ForeColor));
  // At 1200 dpi a DrawWidth of 1 gives 2 pixels; at 300 dpi it gives 0.5, raised to 1.
  pen.setWidthF(std::max(1.0, DrawWidth * printer_->resolution() / kPenDpi));
  pen.setStyle(penStyle(DrawStyle));
  painter_.setPen(pen);
}

void PainterCanvas::drawLine(double x1, double y1, double x2, double y2) {
  ensurePage();
  setPen();
  painter_.drawLine(device(x1, y1), device(x2, y2));
}

void PainterCanvas::fillBox(double x1, double y1, double x2, double y2, Rgb colour) {
  ensurePage();
  painter_.fillRect(QRectF(device(x1, y1), device(x2, y2)).normalized(), qcolour(colour));
}

void PainterCanvas::drawText(double x, double y, std::string_view text) {
  ensurePage();
  const QFont f = qfont();
  painter_.setFont(f);
  painter_.setPen(qcolour(ForeColor));
  QFontMetricsF fm(f, printer_.get());
  const QPointF p = device(x, y);
  // y is the top of the text while QPainter places its baseline, hence the added ascent.
  painter_.drawText(QPointF(p.x(), p.y() + fm.ascent()),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void PainterCanvas::drawPicture(const Picture& picture, double x, double y, double width, double height) {
  ensurePage();
  const auto* p = dynamic_cast<const PainterPicture*>(&picture);
  // A picture of another kind is skipped, though its page is already open by then.
  if (!p) return;
  painter_.save();
  p->paint(painter_, QRectF(device(x, y), device(x + width, y + height)));
  painter_.restore();
}

void PainterCanvas::newPage() {
  // When nothing has been drawn yet, this opens the first page, which then stays blank before the
  // break.
  ensurePage();
  applyOrientation();
  if (!printer_->newPage()) throw PrintError(destination().toStdString());
}

void PainterCanvas::endDoc() {
  if (!pageOpen_) return;
  pageOpen_ = false;
  if (!choice_.toPdf) {
    // Each document is a job of its own on a printer.
    painter_.end();
    runOpen_ = false;
  }
}

void PainterCanvas::KillDoc() {
  if (!runOpen_) return;
  // Aborted before the painter ends, since ending it would complete the job; documents already
  // closed by endDoc are out of reach.
  if (!choice_.toPdf) printer_->abort();
  painter_.end();
  runOpen_ = false;
  pageOpen_ = false;
  aborted_ = true;
  if (choice_.toPdf) QFile::remove(partPath_);
}

void PainterCanvas::finish() {
  // Also the way out on a printer whose last document went through endDoc.
  if (!runOpen_) return;
  painter_.end();
  runOpen_ = false;
  pageOpen_ = false;
  if (!choice_.toPdf) return;
  // QFile::rename does not overwrite, so an earlier PDF of that name is removed first.
  QFile::remove(choice_.pdfPath);
  if (!QFile::rename(partPath_, choice_.pdfPath)) {
    QFile::remove(partPath_);
    throw PrintError(choice_.pdfPath.toStdString());
  }
}

}  // namespace gelva::printing
