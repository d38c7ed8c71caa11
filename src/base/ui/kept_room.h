#pragma once
// Controls that a choice shows and hides keep their room while hidden, so that nothing around
// them moves under the mouse when the choice changes, and their window keeps one size whatever
// the data it opens on.
#include <QSizePolicy>
#include <QWidget>
#include <initializer_list>

namespace gelva {

inline void keepRoomWhenHidden(std::initializer_list<QWidget*> widgets) {
  for (QWidget* w : widgets) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
  }
}

}  // namespace gelva
