#pragma once
// The canvas on a QPrinter: the chosen printer, or a PDF file. One run of prints into a PDF is
// one file, each document starting on a new page; the file appears only when the run is
// finished, so an interrupted run leaves no partial PDF.
#include <QPainter>
#include <QRectF>
#include <QString>
#include <memory>

#include "printing/canvas.h"
#include "printing/ui/printer_choice.h"

class QPrinter;

namespace gelva::printing {

// A picture the QPainter canvas can paint.
class PainterPicture : public Picture {
 public:
  virtual void paint(QPainter& painter, const QRectF& target) const = 0;
  // How many times larger than `target` the picture is laid out to draw it (a chart keeping its
  // window's ticks on a shorter page: their labels stand apart); 1 for one drawn at its size.
  virtual double layoutFactor(const QPainter&, const QRectF&) const { return 1; }
  // Painted laid out `factor` times larger than `target`, at least its own layoutFactor: the
  // pictures of one row of a page drawn alike.
  virtual void paintLaidOut(QPainter& painter, const QRectF& target, double) const { paint(painter, target); }
};

// A picture from an SVG or image file (the logo); nothing painted when it cannot be read.
class FilePicture : public PainterPicture {
 public:
  FilePicture(QString name, QString path) : name_(std::move(name)), path_(std::move(path)) {}
  std::string name() const override { return name_.toStdString(); }
  void paint(QPainter& painter, const QRectF& target) const override;

 private:
  QString name_, path_;
};

class PainterCanvas : public Canvas {
 public:
  explicit PainterCanvas(const PrinterChoice& choice);
  ~PainterCanvas() override;

  // Ends the run: the last document is sent and the PDF file written. Throws PrintError.
  void finish();
  // Where the pages go, for messages: the printer's or the PDF file's name.
  QString destination() const;

  void setOrientation(Orientation o) override { orientation_ = o; }
  Orientation orientation() const override { return orientation_; }
  void setScaleMode(ScaleMode mode) override { mode_ = mode; }
  ScaleMode scaleMode() const override { return mode_; }
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  void KillDoc() override;

 protected:
  void drawLine(double x1, double y1, double x2, double y2) override;
  void fillBox(double x1, double y1, double x2, double y2, Rgb colour) override;
  void drawText(double x, double y, std::string_view text) override;
  void drawPicture(const Picture& picture, double x, double y, double width, double height) override;
  void newPage() override;
  void endDoc() override;

 private:
  void ensurePage();
  void applyOrientation();
  double unitsToDevice() const;  // device pixels per scale unit
  QPointF device(double x, double y) const;
  QFont qfont() const;
  void setPen();

  PrinterChoice choice_;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  QString partPath_;         // the PDF being written
  bool pageOpen_ = false;    // the current document has a page
  bool runOpen_ = false;     // the painter is on the device
  bool aborted_ = false;
  Orientation orientation_ = Orientation::Portrait;
  ScaleMode mode_ = ScaleMode::Twips;
};

}  // namespace gelva::printing
