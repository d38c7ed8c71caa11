/*
 * Loads a picture once into an image, then scales it into whatever rectangle paint is given, or
 * draws a crossed grey box when loading failed.
 */
#include "legacy/view3d/ui/program_picture.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace gelva::legacy {

namespace {

// SVG drawings are rendered once at their own size (times two, for print).
QImage readPicture(const QString& path, int& scale) {
  scale = 1;
  if (!QFileInfo(path).isFile()) return {};
  if (path.endsWith(".svg", Qt::CaseInsensitive)) {
    QSvgRenderer svg(path);
    if (!svg.isValid() || svg.defaultSize().isEmpty()) return {};
    QImage image(svg.defaultSize() * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    svg.render(&p);
    scale = 2;
    return image;
  }
  return QImage(path);
}

}  // namespace

// readPicture writes scale_ while image_ is being initialised, so scale_ must stay declared before
// image_; otherwise its default of 1 would overwrite the 2 set for an SVG.
ProgramPicture::ProgramPicture(QString name, const QString& path) : name_(std::move(name)), image_(readPicture(path, scale_)) {}

QSize ProgramPicture::size() const {
  if (image_.isNull()) return {32, 32};
  // An SVG of 100 × 50 is held as 200 × 100 and reports 100 × 50 again.
  return image_.size() / scale_;
}

void ProgramPicture::paint(QPainter& p, const QRectF& target) const {
  if (!image_.isNull()) {
    p.drawImage(target, image_);
    return;
  }
  p.save();
  p.setPen(QPen(Qt::gray, 0));
  p.setBrush(QColor(235, 235, 235));
  p.drawRect(target);
  p.drawLine(target.topLeft(), target.bottomRight());
  p.drawLine(target.topRight(), target.bottomLeft());
  p.restore();
}

}  // namespace gelva::legacy
