/*
 * Looks Form3 up in the session at each call, so no pointer to a closed window is kept.
 */
#include "calc/calvorin/ui/charge_marquee_fenetre.h"

#include "frame/ui/session.h"
#include "calc/calvorin/ui/form3.h"

namespace gelva::calvorin {

ChargeMarquee chargeMarqueeAffichee() {
  const auto* f = Session::instance().windowAs<Form3>(QStringLiteral("Form3"));
  return f ? f->chargeMarquee() : ChargeMarquee{};
}

}  // namespace gelva::calvorin
