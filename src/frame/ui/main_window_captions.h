#pragma once
#include <span>

#include "translation/ui/caption_applier.h"

namespace gelva {
// Traduit_MDIForm1's settings.
std::span<const CaptionSetting> captionsMDIForm1();
}  // namespace gelva
