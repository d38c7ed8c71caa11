/*
 * Keeps one record per registered window: the run it shows, the module window it is aimed at, and
 * the files it read with their states at that moment. The registering calls fill it through entry,
 * stands and confirms compare those states with the files as they are now, and the close functions
 * each hand closeIf a test that picks the windows to unload.
 */
#include "frame/ui/run_views.h"

#include <algorithm>

#include "frame/ui/program_windows.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_calculation.h"

namespace gelva {

namespace {
// The files a dialog read were removed or replaced since: it transfers nothing and closes.
constexpr int kMessageFichiersLusChanges = 263;
}  // namespace

bool RunViews::View::stands() const {
  // With no readings this is true, so a dialog that was only aimed at a module survives
  // closeChanged.
  return std::all_of(readings.begin(), readings.end(), [](const Reading& r) { return r.states.stand(r.files); });
}

bool RunViews::View::reads(int module) const {
  return std::any_of(readings.begin(), readings.end(), [module](const Reading& r) { return r.module == module; });
}

RunViews::View& RunViews::entry(QWidget* view) {
  // Records of destroyed windows go first. The reference returned holds only until the next call,
  // which can move or erase elements.
  std::erase_if(views_, [](const View& v) { return !v.window; });
  const auto it = std::find_if(views_.begin(), views_.end(), [view](const View& v) { return v.window == view; });
  if (it != views_.end()) return *it;
  views_.emplace_back().window = view;
  return views_.back();
}

void RunViews::add(QWidget* view, int module, std::vector<std::filesystem::path> files) {
  View& v = entry(view);
  v.shows = module;
  v.aimedAt = 0;
  v.readings.clear();
  v.readings.push_back(Reading{module, std::move(files), {}});
  v.readings.back().states = FileStates::of(v.readings.back().files);
}

void RunViews::read(QWidget* view, int module, std::vector<std::filesystem::path> files) {
  View& v = entry(view);
  // Readings of other modules stay: a dialog that read modules 3 and 5 and reads 3 again keeps its
  // files of 5.
  std::erase_if(v.readings, [module](const Reading& r) { return r.module == module; });
  if (files.empty()) return;
  v.readings.push_back(Reading{module, std::move(files), {}});
  v.readings.back().states = FileStates::of(v.readings.back().files);
}

void RunViews::aim(QWidget* view, int module) { entry(view).aimedAt = module; }

void RunViews::draws(QWidget* view, int module) {
  View& v = entry(view);
  v.aimedAt = module;
  v.draws = true;
}

bool RunViews::stands(const QWidget* view) const {
  const auto it = std::find_if(views_.begin(), views_.end(), [view](const View& v) { return v.window == view; });
  return it == views_.end() || it->stands();
}

bool RunViews::confirms(QWidget* view, const std::function<void()>& beforeTelling) {
  const auto it = std::find_if(views_.begin(), views_.end(), [view](const View& v) { return v.window == view; });
  if (it == views_.end()) return true;
  // Numbers of a run in the unit the project left: refused, the view kept for another choice.
  for (const Reading& r : it->readings)
    if (r.states.stand(r.files) && calculeDansUneAutreUnite(view, r.module, r.files)) return false;
  if (it->stands()) return true;
  // Its box is up: the event that asks again while the user reads it gets nothing.
  if (std::find(telling_.begin(), telling_.end(), view) != telling_.end()) return false;
  const int message = it->shows != 0 ? kMessageFichiersChanges : kMessageFichiersLusChanges;
  // The view can be destroyed while the box is up, and views_ can change, so `it` is not used past
  // this point.
  const QPointer<QWidget> guard(view);
  if (beforeTelling) beforeTelling();
  Session& s = Session::instance();
  telling_.push_back(view);
  // Not over the view: the answer closes it.
  s.dialogs().message(s.mainWindow, s.TabERR(message), s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
  std::erase(telling_, view);
  if (guard) closeIf([&guard](const View& v) { return v.window == guard; });
  return false;
}

template <typename Pred>
void RunViews::closeIf(const Pred& pred) {
  // The windows are collected and their records erased before the first unload, so code that an
  // unload runs can call back here without disturbing a loop over views_.
  std::vector<QPointer<QWidget>> closing;
  for (const View& v : views_)
    if (v.window && pred(v)) closing.push_back(v.window);
  std::erase_if(views_, [&](const View& v) {
    return !v.window || std::find(closing.begin(), closing.end(), v.window) != closing.end();
  });
  Session& s = Session::instance();
  // A window already gone, or whose name the session now gives to another window, is left alone.
  for (const QPointer<QWidget>& w : closing)
    if (w && s.window(w->objectName()) == w) s.unload(w->objectName());
}

void RunViews::closeModule(int module) {
  closeIf([module](const View& v) { return v.shows == module || v.reads(module); });
}

void RunViews::closeRunsOf(int module) {
  // A dialog that only read the module's files stays: with a reading of 3 and aimedAt 0,
  // closeModule(3) closes it and closeRunsOf(3) does not.
  closeIf([module](const View& v) { return v.shows == module || v.aimedAt == module; });
}

void RunViews::closeAimedAt(int module) {
  closeIf([module](const View& v) { return v.aimedAt == module; });
}

void RunViews::closeDrawnFrom(int module) {
  closeIf([module](const View& v) { return v.draws && v.aimedAt == module; });
}

void RunViews::closeAll() {
  // closeIf checks the window before the test, so the pointer is not null here.
  closeIf([](const View& v) { return !outlivesProject(v.window->objectName()); });
}

void RunViews::closeChanged() {
  closeIf([](const View& v) { return !v.stands(); });
}

}  // namespace gelva
