#pragma once
// Entries of the message table (FrancaisERR.txt) the QUENDRA window and run show.

namespace gelva::quendra {

inline constexpr int kMsgProjetNonEnregistre = 35;
inline constexpr int kMsgCalculRefuse = 164;
inline constexpr int kMsgCalculEnCours = 177;
inline constexpr int kMsgAucunPieuSelectionne = 189;

}  // namespace gelva::quendra
