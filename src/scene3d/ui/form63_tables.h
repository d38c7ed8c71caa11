#pragma once
// The 3D window's captions and status hints.
#include <span>

#include "frame/ui/status_hints.h"
#include "translation/ui/caption_applier.h"

namespace gelva {
// Traduit_Form63's settings.
std::span<const CaptionSetting> captionsForm63();
std::span<const StatusHint> hintsForm63();
}  // namespace gelva
