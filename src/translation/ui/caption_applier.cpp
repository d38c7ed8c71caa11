/*
 * Writes looked-up texts onto a window's controls, found by objectName at run time. For each
 * setting applyCaptions finds the target, fetches the text and hands both to the helper for that
 * property. The helpers test the target's real type and do nothing when it does not fit. Settings
 * run in order, so a later one for the same target overrides an earlier one.
 */
#include "translation/ui/caption_applier.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

namespace gelva {

namespace {

void setCaption(QObject* target, const QString& text) {
  // The QWidget test must stay last: menus, buttons, labels and group boxes are widgets too, and
  // would get a window title instead of their caption.
  if (auto* menu = qobject_cast<QMenu*>(target)) {
    menu->setTitle(text);
    menu->menuAction()->setText(text);
  } else if (auto* action = qobject_cast<QAction*>(target)) {
    // A separator keeps no text: some styles draw a separator's text as a heading.
    const bool separator = text == "-";
    action->setSeparator(separator);
    action->setText(separator ? QString() : text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(target)) {
    label->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(target)) {
    group->setTitle(text);
  } else if (auto* widget = qobject_cast<QWidget*>(target)) {
    widget->setWindowTitle(text);
  }
}

void setButtonTip(QObject* target, int index, const QString& text) {
  auto* bar = qobject_cast<QToolBar*>(target);
  if (!bar) return;
  int n = 0;
  for (QAction* a : bar->actions()) {
    if (a->isSeparator()) continue;
    // Separators are not counted: in a bar of action, separator, action, index 2 is the last
    // action. An index of 0 or past the end matches nothing.
    if (++n == index) {
      a->setToolTip(text);
      return;
    }
  }
}

void setTab(QObject* target, int index, const QString& text) {
  if (auto* tabs = qobject_cast<QTabWidget*>(target)) {
    if (index >= 0 && index < tabs->count()) tabs->setTabText(index, text);
  }
}

}  // namespace

void applyCaptions(QWidget* window, std::span<const CaptionSetting> settings, const TextLookup& text) {
  for (const auto& s : settings) {
    const QString name = QString::fromUtf8(s.control);
    // findChild searches only below the window, so the window's own name is compared first.
    QObject* target = window->objectName() == name ? window : window->findChild<QObject*>(name);
    if (!target) continue;
    const QString value = text(s.entry);
    switch (s.property) {
      case CaptionProperty::Caption:
        if (target == window) window->setWindowTitle(value);
        else setCaption(target, value);
        break;
      case CaptionProperty::ButtonTip: setButtonTip(target, s.index, value); break;
      case CaptionProperty::Tab: setTab(target, s.index, value); break;
    }
  }
}

}  // namespace gelva
