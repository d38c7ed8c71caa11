#pragma once
// Tab 3 of the results window (TARVELO): the copy of the pressuremeter chart (Graphimprim) and
// the foundation sketch (Picture3), each in its frame; the sketch is printed with the tab.
#include <QWidget>
#include <memory>

#include "printing/ui/painter_canvas.h"

namespace gelva {
class VueGraphe;
}

namespace gelva::results {

class PictureBox;

class OngletCroquis : public QWidget {
  Q_OBJECT
 public:
  explicit OngletCroquis(QWidget* parent = nullptr);

  VueGraphe* Graphimprim() const { return chart_; }
  PictureBox* Picture3() const { return picture3_; }
  // The sketch shown in Picture3, and printed.
  void setCroquis(std::unique_ptr<printing::PainterPicture> croquis);
  const printing::PainterPicture* croquis() const { return croquis_.get(); }

 private:
  PictureBox* picture3_;
  VueGraphe* chart_;
  std::unique_ptr<printing::PainterPicture> croquis_;
};

}  // namespace gelva::results
