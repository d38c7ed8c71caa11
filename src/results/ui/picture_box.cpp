/*
 * Paints a borrowed picture over the widget's whole area on white; the picture must stay alive
 * while set, because each repaint goes through the stored pointer.
 */
#include "results/ui/picture_box.h"

#include <QPainter>

#include "printing/ui/painter_canvas.h"

namespace gelva::results {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void PictureBox::setPicture(const printing::PainterPicture* picture) {
  picture_ = picture;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (!picture_) return;
  QPainter painter(this);
  picture_->paint(painter, QRectF(rect()));
}

}  // namespace gelva::results
