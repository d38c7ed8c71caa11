#pragma once
// Entries of the message table (FrancaisERR.txt) the QUENDRA window and run show; the run's
// refusals of a second run and of a project never saved are those every solver run shows.
#include "frame/ui/solver_calculation.h"

namespace gelva::quendra {

using gelva::kMsgCalculEnCours;
using gelva::kMsgProjetNonEnregistre;
inline constexpr int kMsgCalculRefuse = 164;
inline constexpr int kMsgAucunPieuSelectionne = 189;
// The automatic assistant: families no result file matches (followed by their letters), and
// piles without any family.
inline constexpr int kMsgFamillesSansResultat = 241;
inline constexpr int kMsgAucuneFamille = 242;

}  // namespace gelva::quendra
