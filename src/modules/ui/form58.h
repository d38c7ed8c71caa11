#pragma once
// Form58, the wait window the QUENDRA assistant shows while it reads the HALIKO and JORAVEN
// results: a small tool window of its own, centred on the screen. The assistant loads it
// before its work and unloads it (Session::unload("Form58")) at the end.
#include <QWidget>

namespace gelva {

class Form58 : public QWidget {
  Q_OBJECT
 public:
  // Loads and shows the window, or brings forward the one loaded.
  static Form58* load();

 private:
  Form58();
  void Form_Load();
};

}  // namespace gelva
