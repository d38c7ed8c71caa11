/*
 * Runs a validation and compares the count of message boxes before and after, which tells whether
 * it showed one.
 */
#include "frame/ui/validation_run.h"

#include "frame/ui/dialog_services.h"
#include "frame/ui/session.h"

namespace gelva {

Validation valide(const std::function<int()>& valider) {
  const DialogServices& dialogs = Session::instance().dialogs();
  const int avant = dialogs.messagesShown();
  Validation v;
  v.code = valider();
  v.signalee = dialogs.messagesShown() != avant;
  return v;
}

}  // namespace gelva
