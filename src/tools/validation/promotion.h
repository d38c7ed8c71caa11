#pragma once
// Moving the new results into the reference folder: the plan of moves for the last run's
// listings, and the move itself, which never loses a file.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "tools/validation/module_table.h"
#include "tools/validation/tool_files.h"

namespace gelva::validation {

struct FileMove {
  std::filesystem::path from;  // the file as it lies in the calculation folder
  std::filesystem::path to;    // reference folder / the same name, letter case and all
  // A reference of the same name in another case (ABC.A01 for abc.a01), replaced by the move.
  std::filesystem::path replaces;
};

struct PromotionPlan {
  std::vector<FileMove> moves;
  // The marked copies the comparisons left in both folders: they go with the results and
  // references they marked.
  std::vector<std::filesystem::path> markedCopies;
  std::vector<std::string> missing;     // result files not found in the calculation folder
  std::vector<std::string> notWritten;  // result files there that the last run did not write
  // Listings that have a reference but were not compared with it: never promoted.
  std::vector<std::string> notCompared;
  bool sameFolder = false;  // the two folders are one: nothing is moved
};

// For each calculated listing, every result file of the module that the last run wrote
// (`files`), listing first, in the row's order, unless the listing has a reference
// (`referenceListings`, pair by pair, "" for none) it was not compared with
// (`comparedListings`); and, for the same listings, the marked copies of each pair that the
// tool wrote, beside the calculated listing and beside its reference. A listing without a
// reference becomes one.
PromotionPlan planPromotion(const ValidationModule& module, const std::filesystem::path& calculationFolder,
                            const std::filesystem::path& referenceFolder,
                            const std::vector<std::string>& calculatedListings,
                            const std::vector<std::string>& referenceListings,
                            const std::set<std::string>& comparedListings, const ToolFiles& files);

// The two folders are the same folder (links and "." resolved).
bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// Copies to a temporary file beside the target, renames it over the target, removes the
// replaced reference and then the source: a failure leaves the source where it was.
FileError Deplace_Fichier(const FileMove& move);

}  // namespace gelva::validation
