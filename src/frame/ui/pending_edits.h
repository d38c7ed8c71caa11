#pragma once
// What module windows show that their Valider has not stored (ModuleWindow::pending), asked
// about before the project is saved and before such a window is closed: Oui validates each
// (a refusal shows its message, brings its window forward and stops), Non goes on without
// them, Annuler stops. Where nothing is pending, nothing is asked.
class QWidget;

namespace gelva {
class ModuleWindow;

// Whether a loaded module window shows something its Valider has not stored: work to lose.
bool pendingEdits();
// Before a save of the project, for every loaded module window, once each has stored what its
// block takes from the screen. True: the save may go on.
bool settlePendingEdits(QWidget* parent);
// Before `window` closes. True: it may close.
bool settlePendingEdits(QWidget* parent, ModuleWindow& window);

}  // namespace gelva
