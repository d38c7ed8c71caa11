#pragma once
// Picture1 of the 3D window: shows the last drawing, which persists until the next one
// (an exposure repaints it, nothing is rebuilt), and reports the mouse in pixels.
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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage image_;
};

}  // namespace gelva
