#pragma once
// What windows show that they have not stored (EditsHolder: the module windows, the soil-layer
// database window, the title dialog), asked about before the project is saved and before a
// module window is closed: Oui stores each (a refusal shows its message, brings its window
// forward and stops: nothing is stored, nothing saved), Non goes on without them, Annuler stops.
// Where nothing is pending, nothing is asked.
#include <vector>

class QWidget;

namespace gelva {
class EditsHolder;

// Whether a loaded window shows something it has not stored: work to lose.
bool pendingEdits();
// Before a save of the project, for every loaded window that holds edits, once each module
// window has stored what its block takes from the screen; Oui also stores what the stores
// changed in other windows (the database's layers pushed into the module windows' grids).
// True: the save may go on.
bool settlePendingEdits(QWidget* parent);
// Before `window` closes. True: it may close.
bool settlePendingEdits(QWidget* parent, EditsHolder& window);
// Before a command that acts on what every window has stored and changes nothing when its
// question is declined: Oui stores each, Non stops as Annuler does. True: it may go on.
bool storePendingEdits(QWidget* parent);
// The same for the windows a command reads (`holders`, loaded or not), and only those.
bool storePendingEdits(QWidget* parent, const std::vector<EditsHolder*>& holders);

}  // namespace gelva
