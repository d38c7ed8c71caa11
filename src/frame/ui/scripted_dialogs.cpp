/*
 * Answers each dialog from a queue filled beforehand instead of showing it. Calls take the front
 * answer of their queue through next, so a script must list answers in call order. Open and save
 * dialogs share one queue, files, and an exhausted queue gives a fallback.
 */
#include "frame/ui/scripted_dialogs.h"

namespace gelva {

namespace {
// The front is moved out before pop_front destroys it; an empty queue stays empty and keeps giving
// the fallback.
template <typename T>
T next(std::deque<T>& queue, const T& fallback) {
  T v = queue.empty() ? fallback : std::move(queue.front());
  if (!queue.empty()) queue.pop_front();
  return v;
}
}  // namespace

// The four lists grow together, so one index describes one file dialog, open or save; saveExisting
// counts saves alone.
void ScriptedDialogs::record(const QString& title, const QString& filter, const QString& initialPath) {
  fileTitles << title;
  fileFilters << filter;
  initialPaths << initialPath;
  starts.push_back(fileDialogStart(filter, initialPath));
}

MsgAnswer ScriptedDialogs::showMessage(QWidget*, const QString& text, const QString& title, MsgButtons buttons,
                                       MsgIcon icon, std::optional<MsgAnswer> defaultButton) {
  messages.push_back({text, title, buttons, icon, defaultButton});
  // Runs between recording and answering, so the hook can read this message in messages.back() and
  // still queue its answer.
  if (onMessage) onMessage();
  // The default button is only recorded: with no answer queued, a YesNo question defaulting to No
  // still gets Yes.
  const MsgAnswer fallback =
      (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel) ? MsgAnswer::Yes : MsgAnswer::Ok;
  return next(answers, fallback);
}

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const QString& title, const QString& filter,
                                                 const QString& initialPath) {
  record(title, filter, initialPath);
  return next(files, std::optional<QString>{});
}

QString ScriptedDialogs::lastFileDialogFolder() const {
  return !lastFolder.isEmpty() || starts.empty() ? lastFolder : starts.back().folder;
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget*, const QString& title, const QString& filter,
                                                 const QString& initialPath, ExistingFile existing) {
  saveExisting.push_back(existing);
  record(title, filter, initialPath);
  return next(files, std::optional<QString>{});
}

std::optional<QString> ScriptedDialogs::folder(QWidget*, const QString&, const QString&) {
  return next(folders, std::optional<QString>{});
}

std::optional<QColor> ScriptedDialogs::colour(QWidget*, const QColor&) {
  return next(colours, std::optional<QColor>{});
}

bool ScriptedDialogs::printerSetup(QWidget*, PrinterTarget& choice) {
  ++printerSetups;
  if (printerAccepted && !printerPdf.isEmpty()) {
    choice.toPdf = true;
    choice.pdfPath = printerPdf;
  }
  return printerAccepted;
}

}  // namespace gelva
