#pragma once
// Language entries, caption settings and status hints of the JORAVEN window.
#include <QString>
#include <span>

#include "frame/ui/status_hints.h"
#include "translation/ui/caption_applier.h"

namespace gelva::joraven {

// Interface texts.
inline constexpr int kTexteFenetre = 1039;
inline constexpr int kTexteChargement = 48;    // "Chargement", then " 1" .. " 4"
inline constexpr int kTexteChargements = 65;   // "Chargements"
inline constexpr int kTexteEt = 418;           // "et"
inline constexpr int kTexteNumero = 700;       // cell (0, 0) of the loading grids
inline constexpr int kTexteChargementsManuels = 701;  // List2's first entry: the pile's own results
inline constexpr int kTextePieu = 713;         // window caption of pile k: entry 713, a blank, k
inline constexpr int kTexteFiltreCharges = 826;
inline constexpr int kTexteAideFenetre = 704;  // over the window's bare surface

// The window's caption while it holds pile `pile`, from its loading on.
QString legendePieu(int pile);

// Traduit_Form20's settings; the composed captions of tabs 3 and 4 and of the loading frames
// are set beside them.
std::span<const CaptionSetting> reglagesForm20();
// The window's status hints, its bare surface's aside.
std::span<const StatusHint> aidesForm20();

}  // namespace gelva::joraven
