/*
 * Picks the reader by file extension: .svg files are drawn by QSvgRenderer, others go through
 * QPixmap's own loader.
 */
#include "widgets/ui/picture_file.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace gelva {

QPixmap readPicture(const QString& path, QSize size) {
  if (!QFileInfo(path).isFile()) return {};
  if (path.endsWith(".svg", Qt::CaseInsensitive)) {
    QSvgRenderer svg(path);
    if (!svg.isValid()) return {};
    QPixmap pixmap(size.isValid() && !size.isEmpty() ? size : svg.defaultSize());
    if (pixmap.isNull()) return {};
    // A new pixmap starts with undefined contents, and the drawing may leave parts uncovered.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    svg.render(&painter);
    return pixmap;
  }
  QPixmap pixmap;
  pixmap.load(path);
  return pixmap;
}

}  // namespace gelva
