#pragma once
// The title bar's close button of an MDI window, clicked as the mouse does.
#include <QApplication>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QtTest>

namespace gelva::testing {

// A press and a release on the close button of the frame that holds `w`, the pointer moved
// there first as the mouse does.
inline void clickCloseBox(QWidget* w) {
  auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  QVERIFY2(frame, qPrintable(w->objectName()));
  QStyleOptionTitleBar bar;
  bar.initFrom(frame);
  bar.titleBarFlags = frame->windowFlags();
  bar.titleBarState = frame->windowState();
  bar.subControls = QStyle::SC_All;
  const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame);
  const int border = frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
  bar.rect = QRect(border, border, frame->width() - 2 * border, height);
  const QPoint button =
      frame->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, frame).center();
  // The pointer comes from elsewhere: a move onto the spot it already stood on is no move.
  QTest::mouseMove(frame, frame->rect().center());
  QTest::mouseMove(frame, button);
  // A click soon after the last one on the same spot would be a double click, which maximises.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mousePress(frame, Qt::LeftButton, {}, button);
  QTest::mouseRelease(frame, Qt::LeftButton, {}, button);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace gelva::testing
