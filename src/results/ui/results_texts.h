#pragma once
// Language entries the results window uses.

namespace gelva::results {

inline constexpr int kTexteQuitter = 6;            // "Quitter" once the window is filled
inline constexpr int kTexteImprimer = 75;          // the print button
inline constexpr int kTexteChoixIncrement = 174;   // the label of the increment chooser
inline constexpr int kTexteRemplissage = 620;      // Command2 while the window is filled
inline constexpr int kTexteIncrement = 619;        // title of the increment chart
inline constexpr int kTexteAideGrille = 622;       // status hint over the result tables
inline constexpr int kTexteChargementResultats = 1046;  // the wait window of a fill routine
inline constexpr int kTexteMotCle = 1034;          // the listing keyword whose value Label2 shows
inline constexpr int kMessageErreurResultats1 = 1; // the fill error box: 1, number, 2, description
inline constexpr int kMessageErreurResultats2 = 2;
inline constexpr int kMessageIncrementInconnu = 247;  // increment %1 not listed: from %2 to %3

}  // namespace gelva::results
