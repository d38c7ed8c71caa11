#pragma once
// Form33, the chooser of a pile's connection to the cap: "0" (fixed) or "1" (pinned) into
// column 6 of the QUENDRA window's Grid1, in the row last double-clicked. Not modal; closing
// it writes nothing.
#include <QWidget>

namespace gelva {

class Form17;

class Form33 final : public QWidget {
  Q_OBJECT
 public:
  explicit Form33(Form17& fenetre);

 private:
  void ecrit(const char* liaison);

  Form17& fenetre_;
};

}  // namespace gelva
