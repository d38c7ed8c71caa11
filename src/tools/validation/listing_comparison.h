#pragma once
// Comparing a calculated listing with its reference, line by line from the ninth line to the
// last: a report of the differences and a marked copy of each listing, its differing lines in
// italics.
#include <filesystem>
#include <string>
#include <string_view>

#include "base/file_error.h"
#include "tools/validation/tool_files.h"

namespace gelva::validation {

struct ComparisonPaths {
  std::filesystem::path calculated;  // the calculated listing
  std::filesystem::path reference;   // the reference listing
  std::filesystem::path report;      // where the report goes (<reference base>vld)
};

struct ComparisonResult {
  bool agree = false;
  FileError error;  // a file that could not be written
  // A file that the report or a marked copy of the pair would have replaced, though the tool
  // did not write it (another case's listing, a file kept in either folder): the pair is not
  // compared and nothing is written.
  std::string clash;
};

// `stamp`: the date and time of the header ("13/12/2026 05:55:01"). A missing listing is a
// difference named in the report. The report is removed when the listings agree. The report
// and the marked copies go only where no file stands but one of the tool's (`files`, which
// records them): another file refuses the pair (`clash`).
ComparisonResult Compare_Listings(const ComparisonPaths& paths, std::string_view stamp, ToolFiles& files);

// The report's header stamp for the current time, day/month/year hours:minutes:seconds.
std::string currentStamp();

// The texts the report writes, apart from the Part's fixed lines.
inline constexpr std::string_view kMissingListing = "Fichier absent : ";
inline constexpr std::string_view kLineCountDiffers = "problème dans les fichiers Nbre de lignes différents";

}  // namespace gelva::validation
