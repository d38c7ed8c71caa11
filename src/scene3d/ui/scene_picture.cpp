/*
 * Keeps the last drawing in image_ and copies it to the screen on each exposure, while mouse and
 * wheel events go to whichever callbacks are set. A resize replaces image_ first and then calls
 * resized, which has to fill the new pixels before they are shown.
 */
#include "scene3d/ui/scene_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace gelva {

ScenePicture::ScenePicture(QWidget* parent) : QWidget(parent) {
  setObjectName("Picture1");
  // Qt no longer clears the background, so paintEvent must cover the whole exposed area.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ScenePicture::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (image_.isNull()) {
    p.fillRect(event->rect(), palette().window());
    return;
  }
  p.drawImage(event->rect(), image_, event->rect());
}

void ScenePicture::resizeEvent(QResizeEvent*) {
  if (width() <= 0 || height() <= 0) {
    image_ = QImage();
  } else {
    image_ = QImage(size(), QImage::Format_RGB32);
  }
  if (resized) resized();
}

void ScenePicture::mousePressEvent(QMouseEvent* event) {
  if (pressed) pressed(event->button(), event->position());
}

void ScenePicture::mouseMoveEvent(QMouseEvent* event) {
  if (moved) moved(event->position());
}

void ScenePicture::mouseReleaseEvent(QMouseEvent* event) {
  if (released) released(event->button(), event->position());
}

void ScenePicture::wheelEvent(QWheelEvent* event) {
  // Fine-grained wheels add up to whole notches (120 eighths of a degree).
  wheel_ += event->angleDelta().y();
  // Division truncates towards zero, so both directions work alike: -150 gives -1 notch and leaves
  // -30.
  const int notches = wheel_ / 120;
  wheel_ -= notches * 120;
  if (notches != 0 && wheeled) wheeled(notches);
  event->accept();
}

}  // namespace gelva
