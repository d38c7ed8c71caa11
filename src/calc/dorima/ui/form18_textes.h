#pragma once
// Language entries, caption settings and status hints of the DORIMA window.
#include <span>

#include "frame/ui/status_hints.h"
#include "translation/ui/caption_applier.h"

namespace gelva::dorima {

// Messages.
inline constexpr int kMessageCalculRefuse = 54;
inline constexpr int kMessageDNegatif = 64;
inline constexpr int kMessageD2Negatif = 65;

// Traduit_Form18's settings.
std::span<const CaptionSetting> reglagesForm18();

// Hints that are interface texts.
std::span<const StatusHint> aidesForm18();

// Hints that are messages: control and message number.
struct AideMessage {
  const char* control;
  int message;
};
std::span<const AideMessage> aidesMessagesForm18();

}  // namespace gelva::dorima
