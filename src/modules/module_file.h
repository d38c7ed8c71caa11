#pragma once
// A module data file: the module's data block alone in a file. CALVORIN's holds the solver
// form of its block; the others the same block as the project file.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_error.h"
#include "project/module_section.h"
#include "project/project_names.h"

namespace gelva {

class Projet;

// The form of the block a module's data file holds.
BlockForm moduleFileForm(ModuleId id);

// The data file a save dialog's choice names for module `id`, by the rule of savedFileName: the
// module's extension added unless the name ends with one its save filter lists.
NameWritten moduleFileName(ModuleId id, std::string_view chosenPath);

// Writes the section's block to `path` through a temporary file, so a failed save leaves the
// old file whole.
FileError writeModuleFile(const std::filesystem::path& path, const Projet& projet, ModuleId id);

// Why a module data file was not read: the file itself could not be read, or its lines do not
// have the form of the module's block.
struct ModuleFileFault {
  FileError error;
  std::optional<BlockReadError> refused;
  // A file read whole: what its reader read over, to be shown.
  std::vector<std::string> warnings = {};
  explicit operator bool() const { return error || refused; }
};

// Reads a module data file into the project's section of the module of `blank`. The file is
// first read into `blank` (a new, reset section of that module) with a copy of the database:
// when that fails, the project is left as it was and the fault returned; only a file that
// reads whole replaces the module's data. `beforeReplace` runs between the two (the caller
// closes the module's window there). The side file of a pile a switch left to the save
// (Projet::pendingPiles) reads as that pile's text, which the save will write there.
ModuleFileFault readModuleFile(const std::filesystem::path& path, Projet& projet, ModuleSection& blank,
                               const std::function<void()>& beforeReplace = {});

}  // namespace gelva
