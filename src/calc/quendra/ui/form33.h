#pragma once
// Form33, the chooser of a pile's connection to the cap: "0" (fixed) or "1" (pinned) into
// column 6 of the QUENDRA window's Grid1, in the pile row it was opened on, wherever that row
// stands when the choice is made. Not modal; closing it writes nothing.
#include <QWidget>

#include "widgets/ui/target_cell.h"

namespace gelva {

class Form33 final : public QWidget {
  Q_OBJECT
 public:
  explicit Form33(const CelluleCible& cible);

 private:
  void ecrit(const char* liaison);

  CelluleCible cible_;
};

}  // namespace gelva
