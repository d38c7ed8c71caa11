#pragma once
// The windows that show one run of a module's calculation (the results window, CALVORIN's
// settlement plan, JORAVEN's head coefficients). Each shows its run whole: it goes when the
// module runs again, when the project is left or takes another name, and when the files it was
// read from are removed or replaced.
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <vector>

#include "frame/file_states.h"

namespace gelva {

class RunViews {
 public:
  // The loaded window `view` (found in the session's window list by its name) shows the run of
  // `module` whose files are `files`, as they stand now: taken before the window reads them, so
  // a file written meanwhile differs at the next look.
  void add(QWidget* view, int module, std::vector<std::filesystem::path> files);
  // Whether the view's files still stand as they did when it was added (true for a window that
  // is not a run view).
  bool stands(const QWidget* view) const;
  // Closes the views of `module`: its run starts and writes its files again.
  void closeModule(int module);
  // Closes every view: the project is left or takes another name.
  void closeAll();
  // Closes the views whose files no longer stand (removed, replaced).
  void closeChanged();

 private:
  struct View {
    QPointer<QWidget> window;
    int module = 0;
    std::vector<std::filesystem::path> files;
    FileStates states;
  };
  template <typename Pred>
  void closeIf(const Pred& pred);
  std::vector<View> views_;
};

}  // namespace gelva
