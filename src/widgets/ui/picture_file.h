#pragma once
// A picture file of the program as a pixmap: an SVG drawing rendered at the size asked, any
// other picture as read.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace gelva {

// Null when the file is missing or cannot be read. An SVG drawing without a `size` is
// rendered at its own size.
QPixmap readPicture(const QString& path, QSize size = {});

}  // namespace gelva
