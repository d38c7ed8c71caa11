#pragma once
// The program's name, version label and the paths of its own files, all under the program
// folder (the executable's folder). Files the program writes for the user (settings,
// history) are placed through UserFiles, which falls back to the configuration folder.
#include <filesystem>
#include <string>
#include <string_view>

#include "base/paths.h"

namespace gelva::app {

inline constexpr std::string_view Nom_Produit = "GELVA";
inline constexpr std::string_view Libelle_Version = "v2.0.2 du 07/11/2005";
inline constexpr std::string_view kHelpFileName = "aide_geLva.HLP";

struct ProgramFiles {
  explicit ProgramFiles(std::filesystem::path programFolder);

  // Repertoire_Application: root of the solvers, heading templates, pictures and help.
  std::filesystem::path Repertoire_Application;

  // Repertoire_Langues: the folder of the language files.
  std::filesystem::path Repertoire_Langues() const;
  // The help file handed to the help viewer.
  std::filesystem::path helpFile() const;
  // The picture of the start window.
  std::filesystem::path startPicture() const;
  UserFiles userFiles() const { return UserFiles(Repertoire_Application); }
};

// The help-file path: the folder, one separator, the file name, never a doubled separator.
std::string helpFilePath(std::string_view programFolder);

}  // namespace gelva::app
