#include "frame/ui/child_window.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

#include "base/ui/list_box_width.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"

namespace gelva {

QMargins decorationOf(const QWidget* window) {
  if (window->windowFlags() & Qt::FramelessWindowHint) return {};
  const QRect frame = window->frameGeometry(), client = window->geometry();
  if (frame != client)
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
  // Not framed yet, or on a desktop that draws no frame: what it adds around the main window,
  // which is framed first, and at least a title bar of the style's height and a thin border.
  QStyleOptionTitleBar bar;
  bar.initFrom(window);
  const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, window);
  const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
  QMargins around(border, title + border, border, border);
  if (const QWidget* main = Session::instance().mainWindow.data(); main && main != window && main->isVisible()) {
    const QRect f = main->frameGeometry(), c = main->geometry();
    around.setTop(std::max(around.top(), c.top() - f.top()));
    around.setLeft(std::max(around.left(), c.left() - f.left()));
    around.setRight(std::max(around.right(), f.right() - c.right()));
    around.setBottom(std::max(around.bottom(), f.bottom() - c.bottom()));
  }
  return around;
}

namespace {

// The frame of the window holding `w`: its frame in the main window, or the window itself.
QWidget* outerFrame(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return frame;
    if (w->isWindow()) break;
  }
  return const_cast<QWidget*>(w);
}

// The frame's rectangle, in global coordinates; a window of its own with what the desktop adds
// around it.
QRect globalRect(const QWidget* frame) {
  if (frame->isWindow()) return frame->geometry().marginsAdded(decorationOf(frame));
  return {frame->parentWidget()->mapToGlobal(frame->pos()), frame->size()};
}

// Places the frame at `global`, its top left corner in global coordinates. A window of its own
// that the desktop has not framed yet is placed by its client area, so that its title bar comes
// where it belongs once the desktop adds it.
void moveFrame(QWidget* frame, QPoint global) {
  if (!frame->isWindow()) {
    frame->move(frame->parentWidget()->mapFromGlobal(global));
  } else if (!frame->testAttribute(Qt::WA_WState_Created)) {
    frame->move(global);  // not shown yet: the desktop places the frame there
  } else {
    const QMargins around = decorationOf(frame);
    // move() sets the client area at the point plus the frame the toolkit knows of so far.
    const QPoint known = frame->geometry().topLeft() - frame->pos();
    frame->move(global + QPoint(around.left(), around.top()) - known);
  }
}

// `place` moved (not resized) as little as can be to lie inside `room`; the top left corner
// wins when it cannot.
QPoint inside(const QRect& place, const QRect& room) {
  const int x = std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width()));
  const int y = std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height()));
  return {x, y};
}

// Lowers the least width of the narrowable controls of `window` by `excess`; false when none
// could give any.
bool narrow(QWidget* window, int excess) {
  bool narrowed = false;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->property(kNarrowable).toBool()) continue;
    // A control keeps room for a few of its columns whatever its window.
    const int least = std::max(w->minimumWidth() - excess, std::min(w->minimumWidth(), 120));
    if (least >= w->minimumWidth()) continue;
    w->setProperty(kNarrowedTo, least);
    w->setMinimumWidth(least);
    narrowed = true;
  }
  return narrowed;
}

}  // namespace

QRect frameRect(const QWidget* window) { return globalRect(outerFrame(window)); }

int titleShortfall(const QWidget* frame) {
  QStyleOptionTitleBar bar;
  bar.initFrom(frame);
  bar.text = frame->windowTitle();
  bar.titleBarFlags = frame->windowFlags();
  bar.titleBarState = frame->windowState();
  bar.subControls = QStyle::SC_All;
  bar.rect = QRect(0, 0, frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame));
  if (frame->isWindow()) {
    // The desktop draws this bar: its face is often bold, and it may add the icon, minimise and
    // maximise buttons whatever the window asks for. Room for four squares of the bar's height
    // and a fifth of margins.
    QFont face = QApplication::font();
    face.setBold(true);
    return QFontMetrics(face).horizontalAdvance(bar.text) + 5 * bar.rect.height() - globalRect(frame).width();
  }
  const QRect label = frame->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, frame);
  return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(bar.text) - label.width();
}

namespace {

QSize least(const QWidget* window) {
  return window->layout() ? window->layout()->totalMinimumSize() : window->minimumSizeHint();
}

}  // namespace

bool showChild(QWidget* window, QPoint position, bool fixedSize) {
  Session& s = Session::instance();
  if (auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data())) {
    main->addChild(window, position, fixedSize);
    return true;
  }
  s.registerWindow(window);
  window->show();
  return false;
}

QRect roomOf(const QWidget* window) {
  const QWidget* frame = outerFrame(window);
  if (!frame->isWindow()) {
    const QWidget* area = frame->parentWidget();
    return {area->mapToGlobal(QPoint(0, 0)), area->size()};
  }
  const QScreen* screen = frame->screen();
  return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), frame->frameGeometry().size());
}

void growToLayout(QWidget* window) {
  QWidget* frame = outerFrame(window);
  const QRect room = roomOf(window);
  // A size changed on a tab not in front reaches no layout above it by itself (those of a hidden
  // page are never activated): every layout measures again.
  for (QWidget* w : window->findChildren<QWidget*>()) w->updateGeometry();
  for (QLayout* l : window->findChildren<QLayout*>()) l->invalidate();
  // A list box in a layout asks for its widest entry, also for entries that came once it had
  // been measured (and on a tab not in front, whose width is not yet its own).
  for (QComboBox* box : window->findChildren<QComboBox*>())
    if (box->parentWidget() && box->parentWidget()->layout())
      if (const int need = entriesWidth(box); need > box->minimumSizeHint().width()) box->setMinimumWidth(need);
  // What the frame adds around the window.
  const int trim = globalRect(frame).width() - window->width();
  for (int pass = 0; pass < 3; ++pass) {
    // Layouts learn of changed captions and sizes from posted requests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int excess = least(window).width() + trim - room.width();
    if (excess <= 0 || !narrow(window, excess)) break;
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  // A window of fixed size is let out to what its layout needs.
  if (window->layout() && window->minimumSize() == window->maximumSize()) {
    const QSize need = window->size().expandedTo(least(window));
    if (need != window->size()) window->setFixedSize(need);
  }
  // As large as its layout needs, no larger than its room when its layout lets it be.
  const QSize hint = frame->minimumSizeHint();
  const QSize roomInside = room.size() - (globalRect(frame).size() - frame->size());
  frame->resize(frame->size().expandedTo(hint).boundedTo(roomInside).expandedTo(hint));
  if (const int more = std::min(titleShortfall(frame), room.width() - globalRect(frame).width()); more > 0) {
    if (window->minimumWidth() == window->maximumWidth()) window->setFixedWidth(window->width() + more);
    else window->resize(window->width() + more, window->height());
    if (frame != window) frame->resize(frame->width() + more, frame->height());
  }
  if (!frame->isVisible()) return;
  const QRect place = globalRect(frame);
  const QPoint kept = inside(place, room);
  if (kept != place.topLeft()) moveFrame(frame, kept);
}

void resizeFrame(QWidget* window, QSize size) {
  QWidget* frame = outerFrame(window);
  const QSize trim = frame->size() - window->size();
  // A window that stood narrower than its layout now asks (its grids narrowed to a smaller room)
  // keeps that width where its narrowable controls can give it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (const int excess = least(window).width() - (size - trim).width(); excess > 0 && narrow(window, excess))
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QSize inner = (size - trim).expandedTo(least(window));
  if (window->minimumSize() == window->maximumSize()) window->setFixedSize(inner);
  else window->resize(inner);
  if (frame != window) frame->resize(inner + trim);
}

void showDialog(QWidget* dialog, QPoint position) {
  Session& s = Session::instance();
  auto* main = qobject_cast<MDIForm1*>(s.mainWindow.data());
  dialog->setParent(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  if (main) dialog->move(main->mdiArea()->viewport()->mapToGlobal(position));
  s.registerWindow(dialog);
  dialog->show();
  growToLayout(dialog);
  dialog->raise();
  dialog->activateWindow();
}

void bringForward(QWidget* window) {
  QWidget* frame = outerFrame(window);
  frame->show();
  frame->raise();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
  else frame->activateWindow();
}

void placeFrame(QWidget* window, QPoint global) {
  QWidget* frame = outerFrame(window);
  moveFrame(frame, inside(QRect(global, globalRect(frame).size()), roomOf(window)));
}

void centreOver(QWidget* window, const QWidget* caller) {
  if (!caller) return;
  QWidget* frame = outerFrame(window);
  // A window the main window calls stands over its client area, not over its menus.
  const QWidget* callerFrame = outerFrame(caller);
  const auto* main = qobject_cast<const MDIForm1*>(callerFrame);
  const QWidget* area = main ? main->mdiArea()->viewport() : nullptr;
  const QRect over = area ? QRect(area->mapToGlobal(QPoint(0, 0)), area->size()) : globalRect(callerFrame);
  const QSize size = globalRect(frame).size();
  const QRect centred(over.center() - QPoint(size.width() / 2, size.height() / 2), size);
  // A dialog of its own stands over the main window's client area where it fits there, not over
  // its menus and tool bars (a tall dialog centred over a module window at the top right).
  QRect room = roomOf(window);
  if (frame->isWindow())
    if (const auto* m = qobject_cast<const MDIForm1*>(Session::instance().mainWindow.data()); m && m->isVisible()) {
      const QWidget* client = m->mdiArea()->viewport();
      const QRect clientRect = QRect(client->mapToGlobal(QPoint(0, 0)), client->size()) & room;
      if (clientRect.width() >= size.width() && clientRect.height() >= size.height()) room = clientRect;
    }
  moveFrame(frame, inside(centred, room));
}

}  // namespace gelva
