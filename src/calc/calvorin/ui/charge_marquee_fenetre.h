#pragma once
// The marked load of the open CALVORIN window, for the scene builder.
#include "calc/calvorin/scene_calvorin.h"

namespace gelva::calvorin {

// What the loads tab of the CALVORIN window shows; nothing marked while the window is closed.
ChargeMarquee chargeMarqueeAffichee();

}  // namespace gelva::calvorin
