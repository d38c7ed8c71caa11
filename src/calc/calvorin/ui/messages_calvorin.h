#pragma once
// Entries of the message table (FrancaisERR.txt) the CALVORIN run and displays show.

namespace gelva::calvorin {

inline constexpr int kMsgProjetNonEnregistre = 35;
inline constexpr int kMsgCalculRefuse = 114;
inline constexpr int kMsgCalculEnCours = 177;
inline constexpr int kMsgAucuneCote = 178;

}  // namespace gelva::calvorin
