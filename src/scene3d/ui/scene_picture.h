#pragma once
// Picture1 of the 3D window: shows the last drawing, which persists until the next one
// (an exposure repaints it, nothing is rebuilt), and reports the mouse in pixels and its wheel
// in notches.
#include <QImage>
#include <QWidget>
#include <functional>

namespace gelva {

class ScenePicture : public QWidget {
  Q_OBJECT
 public:
  explicit ScenePicture(QWidget* parent = nullptr);

  QImage& image() { return image_; }
  const QImage& image() const { return image_; }

  std::function<void(Qt::MouseButton, QPointF)> pressed;
  std::function<void(QPointF)> moved;
  std::function<void(Qt::MouseButton, QPointF)> released;
  std::function<void()> resized;  // the image already has the new size, still empty
  std::function<void(int)> wheeled;  // whole notches of the wheel, away from the user positive

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  QImage image_;
  int wheel_ = 0;  // eighths of a degree not yet a whole notch
};

}  // namespace gelva
