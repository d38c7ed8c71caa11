#pragma once
// The modules the validation tool recalculates: one row per option of its module choice, built
// from the module descriptors, with the file patterns, the solver and the listing's extension.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "project/module_descriptors.h"

namespace gelva::validation {

struct ValidationModule {
  int option;                  // 0..7, the option of the module choice
  std::string_view caption;    // the option's caption
  ModuleId module;
  std::string dataPattern;     // "*.cvr": the calculation folder's files
  std::string listingPattern;  // "*.ali": the reference folder's files
  std::string listingExtension;  // "ali"
  std::string_view solver;     // solver program; empty when calculated in the program
  // Result files moved to the references, in order ("ali", "a01", "a02").
  std::vector<std::string> resultExtensions;

  int moduleNumber() const { return gelva::moduleNumber(module); }
  bool runsSolver() const { return !solver.empty(); }
};

const std::array<ValidationModule, kModuleCount>& Table_Modules_Validation();

// The listing extension of a module number (1 "ali" ... 8 "hli"); empty for any other number.
std::string Extension_Listing(int moduleNumber);

}  // namespace gelva::validation
