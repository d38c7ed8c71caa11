#include "modules/ui/pile_frame.h"

#include <QEvent>
#include <QGroupBox>
#include <QTabBar>
#include <QVBoxLayout>
#include <utility>

#include "base/ui/named_widgets.h"
#include "modules/ui/picture_button.h"
#include "modules/ui/pile_switch.h"

namespace gelva {

namespace {

constexpr const char* kImageEffacer = "prive/effacer.svg";

class PileStripRelease : public QObject {
 public:
  PileStripRelease(QTabBar* strip, std::function<void(int)> choose)
      : QObject(strip), strip_(strip), choose_(std::move(choose)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == strip_ && event->type() == QEvent::MouseButtonRelease) choose_(pileOfTab(strip_->currentIndex()));
    return QObject::eventFilter(watched, event);
  }

 private:
  QTabBar* strip_;
  std::function<void(int)> choose_;
};

}  // namespace

PileFrame makePileFrame(const char* frameName) {
  PileFrame p{cadre(frameName, "Pieux"), pictureButton("Command46", kImageEffacer), makePileStrip("SSTab2")};
  auto* lPieux = new QVBoxLayout(p.frame);
  lPieux->addWidget(p.effacer);
  lPieux->addWidget(p.strip);
  lPieux->addStretch();
  return p;
}

void watchPileStrip(QTabBar* strip, std::function<void(int)> choose) {
  strip->installEventFilter(new PileStripRelease(strip, std::move(choose)));
}

}  // namespace gelva
