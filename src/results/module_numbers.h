#pragma once
// Module numbers as `Module_Courant` holds them; they choose the result letter, the grid's
// field offset and the curves' sign.
namespace gelva::results {

enum ModuleNumber : int {
  kCalvorin = 1,
  kDorima = 2,
  kHaliko = 3,
  kJoraven = 4,
  kQuendra = 5,
  kSartovine = 6,
  kTarvelo = 7,
  kWindaxel = 8,
  kOstrival = 9,  // the combination tool's charts
};

}  // namespace gelva::results
