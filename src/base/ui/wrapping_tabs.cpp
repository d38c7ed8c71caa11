#include "base/ui/wrapping_tabs.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

namespace gelva {

namespace {

constexpr int kPaddingX = 6, kPaddingY = 4;
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

class WrappingTabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;

  // Lays the tabs out again for the tab control's width.
  void relayout() {
    if (count() > 0) setTabText(0, tabText(0));
  }

 protected:
  QSize tabSizeHint(int) const override {
    int shown = 0;
    for (int i = 0; i < count(); ++i) shown += isTabVisible(i) ? 1 : 0;
    const QWidget* control = parentWidget();
    // A little short of the control's width: its frame and the tab bar's overlap.
    const int room = (control ? control->width() : width()) - 8;
    const int tabWidth = std::max(widestWord() + 2 * kPaddingX, room / std::max(shown, 1));
    int textHeight = fontMetrics().height();
    for (int i = 0; i < count(); ++i)
      if (isTabVisible(i))
        textHeight = std::max(textHeight, fontMetrics()
                                              .boundingRect(QRect(0, 0, tabWidth - 2 * kPaddingX, 10000),
                                                            kTextFlags, tabText(i))
                                              .height());
    return {tabWidth, textHeight + 2 * kPaddingY};
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
  // The bar asks for room enough that no word of a caption has to be cut.
  QSize minimumSizeHint() const override {
    int shown = 0;
    for (int i = 0; i < count(); ++i) shown += isTabVisible(i) ? 1 : 0;
    return {shown * (widestWord() + 2 * kPaddingX) + 8, QTabBar::minimumSizeHint().height()};
  }

  // The widest word of the captions shown: a tab narrower would cut it.
  int widestWord() const {
    int widest = 1;
    for (int i = 0; i < count(); ++i)
      if (isTabVisible(i))
        for (const QString& word : tabText(i).split(' ', Qt::SkipEmptyParts))
          widest = std::max(widest, fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), kTextFlags, word).width());
    return widest;
  }

  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    auto paintTab = [&](int i) {
      QStyleOptionTab tab;
      initStyleOption(&tab, i);
      p.drawControl(QStyle::CE_TabBarTabShape, tab);
      p.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
      p.drawText(tab.rect.adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY), kTextFlags, tabText(i));
    };
    // The current tab over its neighbours.
    for (int i = 0; i < count(); ++i)
      if (isTabVisible(i) && i != currentIndex()) paintTab(i);
    if (currentIndex() >= 0) paintTab(currentIndex());
  }
};

}  // namespace

WrappingTabs::WrappingTabs(QWidget* parent) : QTabWidget(parent) {
  auto* bar = new WrappingTabBar(this);
  bar->setUsesScrollButtons(false);
  bar->setElideMode(Qt::ElideNone);
  bar->setExpanding(false);
  setTabBar(bar);
}

void WrappingTabs::resizeEvent(QResizeEvent* event) {
  static_cast<WrappingTabBar*>(tabBar())->relayout();
  QTabWidget::resizeEvent(event);
}

}  // namespace gelva
