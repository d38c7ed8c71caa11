#pragma once
// Language entries, caption settings and status hints of the HALIKO window.
#include <QString>
#include <span>

#include "frame/ui/status_hints.h"
#include "translation/ui/caption_applier.h"

namespace gelva::haliko {

// Interface texts.
inline constexpr int kTexteFenetre = 254;
inline constexpr int kTexteSourcesImport = 677;  // 677 CALVORIN, 679 DORIMA, 678 HALIKO results
inline constexpr int kTextePieu = 656;           // window caption of pile k: entry 656 + k
inline constexpr int kTexteTitreContrainte = 998, kTexteAxeContrainte = 999;
inline constexpr int kLegendeContrainte = 997;
inline constexpr int kTexteAideFenetre = 680;  // over the window's bare surface

// The window's caption while it holds pile `pile`, from its loading on.
QString legendePieu(int pile);

// Traduit_Form16's settings.
std::span<const CaptionSetting> reglagesForm16();
// Traduit_Form45's.
std::span<const CaptionSetting> reglagesForm45();
// The window's status hints, its bare surface's aside.
std::span<const StatusHint> aidesForm16();

}  // namespace gelva::haliko
