#pragma once
// Soil settlements taken from earlier results for the imposed-settlement grid: the preview
// lines each source gives (CALVORIN point table, DORIMA settlement table, HALIKO increment
// table), the matching of their levels with the pile's levels, and the limit skin friction
// taken from the project's DORIMA profile table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_error.h"

namespace gelva::haliko {

// One preview line: its level (or depth) and its value, as the file holds them.
struct LigneApercu {
  std::string z;
  std::string valeur;
  bool operator==(const LigneApercu&) const = default;
};

// The CALVORIN settlement kinds, fields 4, 5 and 6 of the point table.
enum class GenreTassement : int { T1D = 0, T3D = 1, Toed = 2 };
inline constexpr const char* kEnteteGenre[] = {"T1D", "T3D", "Toed"};

// CALVORIN point table (.A01): after two heading lines, the lines of `point` in file order.
std::vector<LigneApercu> apercuCalvorin(const std::vector<std::string>& a01, double point, GenreTassement genre);

// DORIMA settlement table (.E02): line 1 the title; after line 2, the records of kind 2 with
// their level in the form "####0.0#" and their settlement.
struct ApercuDorima {
  std::string titre;
  std::vector<LigneApercu> lignes;
};
ApercuDorima apercuDorima(const std::vector<std::string>& e02);

// HALIKO increment table (.B02): the title is line 1's first comma item without its quotes;
// the steps run from 1 to the highest field 1 after line 2 (0 when there is none); the
// preview of a step is its lines' level (as DORIMA's stress import lists it) and pile
// displacement (field 3).
std::string titreHaliko(std::string_view ligne1);
int pasMaximum(const std::vector<std::string>& b02);
std::vector<LigneApercu> apercuHaliko(const std::vector<std::string>& b02, double pas);

// For each of the pile's levels (the head, then each layer base), the value of the first
// preview line whose level equals it in single precision; nothing where no line matches. A
// line without a level matches none.
std::vector<std::optional<std::string>> transfert(const std::vector<std::string>& niveaux,
                                                  const std::vector<LigneApercu>& lignes);

// The limit skin friction of each layer (its base level given) from the DORIMA profile
// table (.E01): a layer whose base level is that of a kind-2 record gets the qs (field 9) of
// the kind-2 record before it, with a leading blank when it is not negative; the last such
// record wins. Nothing for a layer no record matches, or that the first record matches.
std::vector<std::optional<std::string>> qsDorima(const std::vector<std::string>& e01,
                                                 const std::vector<std::string>& basesCouches);

}  // namespace gelva::haliko
