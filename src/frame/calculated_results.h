#pragma once
// The result files each solver run wrote, with the project and the module data they were
// calculated from. While those files stand as the run left them, they are the results of
// those data, whenever the module's data are those again: an edit cancelled, the window
// closed and opened again, the same data validated or read again.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_identity.h"

namespace gelva {

class CalculatedResults {
 public:
  // A run of `module` on `donnees` (the module's data as the project file holds them) of the
  // project `projet` wrote the result files `fichiers`: they are recorded as they stand now,
  // in place of an earlier run that wrote under the same names.
  void note(int module, std::string projet, std::string donnees, std::vector<std::filesystem::path> fichiers);
  // Whether the files a run of `module` on exactly these data of this project wrote stand as
  // it left them (letter case of the names aside): none gone, none replaced, none added.
  bool current(int module, std::string_view projet, std::string_view donnees) const;
  void clear() { runs_.clear(); }

 private:
  struct Run {
    int module = 0;
    std::string projet, donnees;
    std::vector<std::filesystem::path> fichiers;
    std::vector<std::vector<FileIdentity>> etats;
  };
  std::vector<Run> runs_;
};

}  // namespace gelva
