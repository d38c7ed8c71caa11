#pragma once
// Entries of the message table (FrancaisERR.txt) the CALVORIN run and displays show; the run's
// refusals of a second run and of a project never saved are those every solver run shows.
#include "frame/ui/solver_calculation.h"

namespace gelva::calvorin {

using gelva::kMsgCalculEnCours;
using gelva::kMsgProjetNonEnregistre;
inline constexpr int kMsgCalculRefuse = 114;
inline constexpr int kMsgAucuneCote = 178;

}  // namespace gelva::calvorin
