#pragma once
// Language entries and caption settings of the WINDAXEL window.
#include <span>

#include "translation/ui/caption_applier.h"

namespace gelva::windaxel {

// Interface texts.
inline constexpr int kTexteCalculDuCas = 768;   // wait window, followed by the case number
inline constexpr int kTexteCasDeCalcul = 769;   // case heading of the listing
inline constexpr int kTexteAideGrille = 622;    // hint over the layer grid
inline constexpr int kTexteAideOnglets = 690;   // hint over the tab control
inline constexpr int kTexteProfils = 776;       // 776..778: profile types
inline constexpr int kTexteSols = 779;          // 779..780: soils

// Messages.
inline constexpr int kMessageErreursSaisie = 117;  // the run refused
inline constexpr int kMessageJamaisEnregistre = 35;

// Traduit_Form49's settings.
std::span<const CaptionSetting> reglagesForm49();

// Status-bar hint of a control: an interface text, or a fixed text when `entry` is 0.
struct AideControle {
  const char* control;
  int entry;
  const char* texte = nullptr;
};
std::span<const AideControle> aidesForm49();

}  // namespace gelva::windaxel
