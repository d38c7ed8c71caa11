#pragma once
// A picture box of a window: it paints a picture (the foundation sketch ...) over its whole
// area on white, or stays white without one.
#include <QWidget>

namespace gelva::printing {
class PainterPicture;
}

namespace gelva::results {

class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  // Not owned; nullptr clears the box.
  void setPicture(const printing::PainterPicture* picture);
  const printing::PainterPicture* picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const printing::PainterPicture* picture_ = nullptr;
};

}  // namespace gelva::results
