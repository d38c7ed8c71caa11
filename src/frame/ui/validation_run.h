#pragma once
// A command that validates a window before it acts (a calculation, an import) stops on the
// refusal with one box for one fault: the validation's own, which names the fault, or the
// command's refusal message when the validation said nothing.
#include <functional>

namespace gelva {

struct Validation {
  int code = 0;           // the window's input-error code: 0 when its data were accepted
  bool signalee = false;  // it showed a message box of its own
};

// Runs `valider` (a window's Valider, or the action of its "Valider" button), watching what it
// shows.
Validation valide(const std::function<int()>& valider);

}  // namespace gelva
