#pragma once
// Entries of the message table (FrancaisERR.txt) the QUENDRA window and run show; the run's
// refusals of a second run and of a project never saved are those every solver run shows.
#include "frame/ui/solver_calculation.h"

namespace gelva::quendra {

using gelva::kMsgCalculEnCours;
using gelva::kMsgProjetNonEnregistre;
inline constexpr int kMsgCalculRefuse = 164;
inline constexpr int kMsgAucunPieuSelectionne = 189;

}  // namespace gelva::quendra
