#pragma once
// The coordinate boxes of a point chooser that would cut a value shown in them as they are laid
// out now, that is without the window growing to the value (a window manager may not let it).
#include <QLabel>
#include <QStringList>

#include "modules/ui/point_chooser.h"

namespace gelva::testing {

inline QStringList boxesCutting(ChoixPoint& chooser, const QString& value) {
  QStringList cut;
  for (QLabel* box : {chooser.Label5, chooser.Label6, chooser.Label7}) {
    const QString was = box->text();
    box->setText(value);
    const int need = box->minimumSizeHint().width();
    if (need > box->width()) cut << QString("%1: %2 wide in %3").arg(box->objectName()).arg(need).arg(box->width());
    box->setText(was);
  }
  return cut;
}

}  // namespace gelva::testing
