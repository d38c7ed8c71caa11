#include "results/ui/sketch_tab.h"

#include <QGroupBox>

#include "charts/ui/protocole_graphe.h"
#include "charts/ui/vue_graphe.h"
#include "results/ui/picture_box.h"

namespace gelva::results {

OngletCroquis::OngletCroquis(QWidget* parent) : QWidget(parent) {
  // The frames enclose the chart and the sketch by position only, behind them.
  for (auto [name, caption] : {std::pair{"Frame1", "Graphique pressiométrique"}, std::pair{"Frame2", "Schéma de la fondation"}})
    (new QGroupBox(QString::fromUtf8(caption), this))->setObjectName(name);
  picture3_ = new PictureBox(this);
  picture3_->setObjectName("Picture3");
  chart_ = nouveauGraphe(this, "Graphimprim");
}

void OngletCroquis::setCroquis(std::unique_ptr<printing::PainterPicture> croquis) {
  croquis_ = std::move(croquis);
  picture3_->setPicture(croquis_.get());
}

}  // namespace gelva::results
