#pragma once
// A picture of the program folder (SVG or image) for the perspective windows. A file that is
// missing or unreadable paints a placeholder instead, so a page never loses its place for it.
#include <QImage>
#include <QString>

#include "printing/ui/painter_canvas.h"

namespace gelva::legacy {

class ProgramPicture : public printing::PainterPicture {
 public:
  ProgramPicture() = default;
  ProgramPicture(QString name, const QString& path);

  bool isLoaded() const { return !image_.isNull(); }
  // The picture's own size in pixels (the placeholder's: 32 × 32).
  QSize size() const;
  std::string name() const override { return name_.toStdString(); }
  void paint(QPainter& painter, const QRectF& target) const override;

 private:
  QString name_;
  int scale_ = 1;  // image pixels per picture pixel
  QImage image_;
};

}  // namespace gelva::legacy
