/*
 * Builds the pile side of a window and ties its strip and button to callbacks the window supplies.
 * layOutPileWindow runs first, since it sets the pointers that watchPileStrip and
 * askBeforeClearing take.
 */
#include "modules/ui/pile_frame.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <utility>

#include "base/ui/named_widgets.h"
#include "frame/ui/session.h"
#include "widgets/ui/picture_button.h"
#include "modules/ui/pile_switch.h"

namespace gelva {

namespace {

constexpr const char* kImageEffacer = "prive/effacer.svg";

class PileStripRelease : public QObject {
 public:
  PileStripRelease(QTabBar* strip, std::function<void(int)> choose)
      : QObject(strip), strip_(strip), choose_(std::move(choose)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sees the release before the strip does, so the index is the one the press left.
    // Any mouse button counts, and a release on the tab already current calls choose_ again.
    if (watched == strip_ && event->type() == QEvent::MouseButtonRelease) choose_(pileOfTab(strip_->currentIndex()));
    return QObject::eventFilter(watched, event);
  }

 private:
  QTabBar* strip_;
  std::function<void(int)> choose_;
};

}  // namespace

QVBoxLayout* layOutPileWindow(QWidget* window, const char* frameName, QGroupBox*& frame, QPushButton*& effacer,
                              QTabBar*& strip) {
  auto* racine = new QHBoxLayout(window);
  frame = cadre(frameName, "Pieux");
  auto* lPieux = new QVBoxLayout(frame);
  effacer = pictureButton("Command46", kImageEffacer);
  strip = makePileStrip("SSTab2");
  lPieux->addWidget(effacer);
  lPieux->addWidget(strip);
  // The stretch takes the spare height, keeping button and strip together at the top.
  lPieux->addStretch();
  racine->addWidget(frame);

  auto* droite = new QVBoxLayout;
  racine->addLayout(droite, 1);
  return droite;
}

void watchPileStrip(QTabBar* strip, std::function<void(int)> choose) {
  // installEventFilter takes no ownership: the strip, as parent, deletes the filter.
  strip->installEventFilter(new PileStripRelease(strip, std::move(choose)));
}

void askBeforeClearing(QPushButton* effacer, std::function<void()> clear) {
  // With the button as context, the connection and its copy of `clear` go when the button does.
  QObject::connect(effacer, &QPushButton::clicked, effacer, [effacer, clear = std::move(clear)] {
    Session& s = Session::instance();
    if (s.dialogs().message(effacer->window(), s.TabERR(kMessageEffacerPieu), s.messageTitle(), MsgButtons::YesNo,
                            MsgIcon::Question, MsgAnswer::No) == MsgAnswer::Yes)
      clear();
  });
}

}  // namespace gelva
