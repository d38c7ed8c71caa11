#pragma once
// The windows that show one run of a module's calculation (the results window, CALVORIN's
// settlement plan, JORAVEN's head coefficients), and the dialogs that read a run's files or
// serve a module window (the imports, the assistants). Each shows or carries what it read
// whole: it goes when the module runs again, when the project is left or takes another name,
// and when the files it was read from are removed or replaced; one that shows a module's run
// goes when the module starts anew or is removed, and a dialog aimed at a module window goes
// when that window gives way to other data (another pile, a new calculation, a module file,
// the module removed).
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <vector>

#include "frame/file_states.h"

namespace gelva {

// The files were removed or replaced since the window read them: it closes without reading
// them again.
inline constexpr int kMessageFichiersChanges = 257;

class RunViews {
 public:
  // The loaded window `view` (found in the session's window list by its name) shows the run of
  // `module` whose files are `files`, as they stand now: taken before the window reads them, so
  // a file written meanwhile differs at the next look.
  void add(QWidget* view, int module, std::vector<std::filesystem::path> files);
  // The dialog `view` has read `files` of a run of `module` (the files as they stand now), in
  // place of what it read of that module before; no files: it holds nothing of that module
  // any more.
  void read(QWidget* view, int module, std::vector<std::filesystem::path> files);
  // The dialog `view` writes into, or stands for, the window of `module` as it shows now.
  void aim(QWidget* view, int module);
  // The window `view` draws what the window of `module` shows now: it goes as a dialog aimed
  // at that window goes, and when the window shows its stored data again (Annuler).
  void draws(QWidget* view, int module);

  // Whether the view's files still stand as they did when it read them (true for a window that
  // is not a view).
  bool stands(const QWidget* view) const;
  // Before a view reads its files again, or a dialog writes what it read from them: true when
  // they stand. When not, `beforeTelling` runs, the user is told once (over the main window,
  // as the answer closes the view) and the view closes; a second look while that box is up
  // refuses without a box of its own.
  bool confirms(QWidget* view, const std::function<void()>& beforeTelling = {});

  // The run of `module` starts and writes its files again: the views of its runs and the
  // dialogs that read its files close.
  void closeModule(int module);
  // The module starts anew or is removed: the views of its runs close, and the dialogs aimed
  // at its window.
  void closeRunsOf(int module);
  // The window of `module` gives way to other data: the dialogs aimed at it close.
  void closeAimedAt(int module);
  // The window of `module` shows its stored data again: what drew the data it showed closes.
  void closeDrawnFrom(int module);
  // Closes every view but those of the program's tools: the project is left or takes another
  // name.
  void closeAll();
  // Closes the views whose files no longer stand (removed, replaced).
  void closeChanged();

 private:
  struct Reading {
    int module = 0;
    std::vector<std::filesystem::path> files;
    FileStates states;
  };
  struct View {
    QPointer<QWidget> window;
    int shows = 0;  // the module whose run it shows; 0 for a dialog
    int aimedAt = 0;
    bool draws = false;  // draws what the window it is aimed at showed
    std::vector<Reading> readings;
    bool stands() const;
    bool reads(int module) const;
  };
  View& entry(QWidget* view);
  template <typename Pred>
  void closeIf(const Pred& pred);
  std::vector<View> views_;
  std::vector<const QWidget*> telling_;  // the views whose box is up
};

}  // namespace gelva
