#include "results/ui/sketch_tab.h"

#include <QGroupBox>

#include "charts/ui/protocole_graphe.h"
#include "frame/ui/session.h"
#include "charts/ui/vue_graphe.h"
#include "results/ui/picture_box.h"
#include "translation/ui/caption_applier.h"

namespace gelva::results {

namespace {
// "Graphique pressiométrique" and "Schéma de la fondation".
constexpr CaptionSetting kCaptions[] = {{1061, "Frame1"}, {1062, "Frame2"}};
}  // namespace

OngletCroquis::OngletCroquis(QWidget* parent) : QWidget(parent) {
  // The frames enclose the chart and the sketch by position only, behind them.
  for (const char* name : {"Frame1", "Frame2"}) (new QGroupBox(this))->setObjectName(name);
  const Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  picture3_ = new PictureBox(this);
  picture3_->setObjectName("Picture3");
  chart_ = nouveauGraphe(this, "Graphimprim");
}

void OngletCroquis::setCroquis(std::unique_ptr<printing::PainterPicture> croquis) {
  croquis_ = std::move(croquis);
  picture3_->setPicture(croquis_.get());
}

}  // namespace gelva::results
