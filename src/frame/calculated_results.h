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
#include "frame/file_states.h"

namespace gelva {

class CalculatedResults {
 public:
  // A run of `module` on `donnees` (the module's data as the project file holds them) of the
  // project `projet` in the working unit `unites` wrote the result files `fichiers`: they are
  // recorded as they stand now, in place of an earlier run that wrote under the same names.
  void note(int module, std::string projet, int unites, std::string donnees,
            std::vector<std::filesystem::path> fichiers);
  // Whether the files a run of `module` on exactly these data of this project, in this unit,
  // wrote stand as it left them (letter case of the names aside): none gone, none replaced,
  // none added. No unit is converted: a run's numbers are in the unit it was calculated in.
  bool current(int module, std::string_view projet, int unites, std::string_view donnees) const;
  // Whether files of a run of `module` of this project that stand as it left them were
  // calculated in another unit than `unites`; with `lus`, files of such a run among them.
  bool inAnotherUnit(int module, std::string_view projet, int unites,
                     const std::vector<std::filesystem::path>& lus = {}) const;

  // The project took the name of another: the result files standing under that name are the
  // replaced project's, never this one's, as long as they stand as they are now (a run that
  // writes one again makes it this project's).
  void disown(const std::vector<std::filesystem::path>& fichiers);
  // Whether the file is one of those, as it stands now.
  bool disowned(const std::filesystem::path& fichier) const;

  // The result files of every module standing under the project base name `base` (the path
  // without its extension): the listings and tables of the project and of its piles and load
  // files (isResultFileOf), letter case aside.
  static std::vector<std::filesystem::path> resultFilesUnder(const std::filesystem::path& base);

 private:
  struct Run {
    int module = 0;
    std::string projet;
    int unites = 0;
    std::string donnees;
    std::vector<std::filesystem::path> fichiers;
    FileStates etats;
    bool stands() const;
  };
  std::vector<Run> runs_;
  std::vector<FileIdentity> disowned_;
};

}  // namespace gelva
