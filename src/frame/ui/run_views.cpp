#include "frame/ui/run_views.h"

#include <algorithm>

#include "frame/ui/session.h"

namespace gelva {

void RunViews::add(QWidget* view, int module, std::vector<std::filesystem::path> files) {
  std::erase_if(views_, [view](const View& v) { return !v.window || v.window == view; });
  View v{view, module, std::move(files), {}};
  v.states = FileStates::of(v.files);
  views_.push_back(std::move(v));
}

bool RunViews::stands(const QWidget* view) const {
  const auto it = std::find_if(views_.begin(), views_.end(), [view](const View& v) { return v.window == view; });
  return it == views_.end() || it->states.stand(it->files);
}

template <typename Pred>
void RunViews::closeIf(const Pred& pred) {
  std::vector<QPointer<QWidget>> closing;
  for (const View& v : views_)
    if (v.window && pred(v)) closing.push_back(v.window);
  std::erase_if(views_, [&](const View& v) {
    return !v.window || std::find(closing.begin(), closing.end(), v.window) != closing.end();
  });
  Session& s = Session::instance();
  for (const QPointer<QWidget>& w : closing)
    if (w && s.window(w->objectName()) == w) s.unload(w->objectName());
}

void RunViews::closeModule(int module) {
  closeIf([module](const View& v) { return v.module == module; });
}

void RunViews::closeAll() {
  closeIf([](const View&) { return true; });
}

void RunViews::closeChanged() {
  closeIf([](const View& v) { return !v.states.stand(v.files); });
}

}  // namespace gelva
