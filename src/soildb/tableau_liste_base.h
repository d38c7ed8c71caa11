#pragma once
// The text table of the printed database listing: fixed-width fields, each closed by "|",
// every line led by six spaces and 218 characters long (the fields can only push a line
// longer when a value outgrows its field).
#include <string>
#include <vector>

#include "soildb/base_sols.h"

namespace gelva::soildb {

inline constexpr int kLargeurLigneListe = 218;

// Separator, heading line 1, heading line 2, separator, one line per layer, separator.
std::vector<std::string> lignesTableauBase(const BaseSols& base);

// The line of layer i: its number, the first 35 characters of its name, its twelve values
// right-aligned (a blank value leaves its field empty; a longer one prints whole).
std::string ligneCouche(const BaseSols& base, int i);

}  // namespace gelva::soildb
