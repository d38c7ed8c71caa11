#pragma once
// Entries of the message table (FrancaisERR.txt) the HALIKO calculation and imports show; the
// run's refusals of a second run and of a project never saved are those every solver run shows.
#include "frame/ui/solver_calculation.h"

namespace gelva::haliko {

using gelva::kMsgCalculEnCours;
using gelva::kMsgProjetNonEnregistre;
inline constexpr int kMsgCalculRefuse = 32;
inline constexpr int kMsgImportImpossible = 36;  // titled with message 37
inline constexpr int kMsgTitreImport = 37;
// Pile levels the imported settlements do not reach: their cells emptied.
inline constexpr int kMsgTassementsVides = 237;

}  // namespace gelva::haliko
