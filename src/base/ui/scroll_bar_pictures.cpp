/*
 * Puts a proxy style on both scroll bars of one area. A paint request is turned into a key of the
 * options that set the bar's look; a stored picture with that key is copied out, otherwise the
 * base style draws into a new pixmap, which is shown and stored. Both bars share one style object
 * and so one small store, where the orientation in the key keeps them apart.
 */
#include "base/ui/scroll_bar_pictures.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <deque>
#include <tuple>

#include "base/speed_measures.h"

namespace gelva {
namespace {

class ScrollBarPictures : public QProxyStyle {
 public:
  // The proxy owns its base style, so it gets a fresh instance of the same name instead of the
  // application's own object.
  explicit ScrollBarPictures(QObject* owner) : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    setParent(owner);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Other controls, and a bar with no area to picture, go straight to the base style.
    if (control != CC_ScrollBar || !bar || option->rect.isEmpty()) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    // The ratio sizes the pixmap in device pixels and is part of the key: at ratio 2 a 17 x 400
    // bar gets a 34 x 800 picture.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const Key key{bar->rect.size(),      bar->state,        bar->activeSubControls, bar->subControls,
                  bar->minimum,          bar->maximum,      bar->sliderPosition,    bar->sliderValue,
                  bar->singleStep,       bar->pageStep,     bar->orientation,       bar->upsideDown,
                  bar->direction,        bar->palette.cacheKey(), ratio};
    for (const Picture& p : pictures_)
      if (p.key == key) {
        painter->drawPixmap(option->rect.topLeft(), p.pixmap);
        return;
      }
    // Opaque, as the bar draws every pixel of it: an opaque picture is copied, not blended.
    QPixmap pixmap(option->rect.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(option->palette.color(QPalette::Window));
    {
      QPainter onPicture(&pixmap);
      QStyleOptionSlider moved = *bar;
      // The picture has its own origin; the bar's place in the widget matters only when the
      // picture is copied out.
      moved.rect.moveTo(0, 0);
      QProxyStyle::drawComplexControl(control, &moved, &onPicture, widget);
    }
    painter->drawPixmap(option->rect.topLeft(), pixmap);
    // The newest picture goes in front and the oldest drops off the back; a hit does not change
    // the order.
    pictures_.push_front({key, pixmap});
    if (pictures_.size() > kKept) pictures_.pop_back();
  }

 private:
  using Key = std::tuple<QSize, QStyle::State, QStyle::SubControls, QStyle::SubControls, int, int, int, int, int, int,
                         Qt::Orientation, bool, Qt::LayoutDirection, qint64, qreal>;
  struct Picture {
    Key key;
    QPixmap pixmap;
  };
  // The way a bar was drawn before a step and the way it is drawn after: a picture as tall as
  // a window weighs tens of kilobytes.
  static constexpr size_t kKept = 2;
  mutable std::deque<Picture> pictures_;
};

}  // namespace

void drawScrollBarsFromPictures(QAbstractScrollArea* area) {
  if (!speedMeasureOn(SpeedMeasure::ScrollBars)) return;
  // QWidget::setStyle takes no ownership, so the area is the parent that deletes the style.
  auto* style = new ScrollBarPictures(area);
  area->verticalScrollBar()->setStyle(style);
  area->horizontalScrollBar()->setStyle(style);
}

}  // namespace gelva
