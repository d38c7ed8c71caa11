#include "widgets/ui/target_cell.h"

#include "frame/ui/session.h"

namespace gelva {

bool cibleOuverte(const CelluleCible& cible, QWidget* dialogue) {
  if (cible.grille) return true;
  Session& s = Session::instance();
  s.dialogs().message(dialogue, s.TabERR(kMessageCibleFermee), s.messageTitle(), MsgButtons::Ok,
                      MsgIcon::Exclamation);
  return false;
}

}  // namespace gelva
