#pragma once
// The settings file langue.dat: eight lines, Windows-1252, CR LF.
//   1 version label   2 language index   3..7 names of languages 1..5   8 working folder
// The start window reads it and rewrites it on OK; the default working-folder dialog
// rewrites line 8.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "frame/program_files.h"
#include "base/file_error.h"

namespace gelva {
class TextWriter;
}

namespace gelva::app {

inline constexpr std::string_view kSettingsFileName = "langue.dat";

struct Settings {
  std::string Libelle_Version{app::Libelle_Version};
  // A language chosen by its option is a number (written with its sign position); a value
  // read from the file is kept as text and written back as it was read.
  std::variant<int, std::string> Langue = 1;
  std::array<std::string, 6> Noms_Langues;  // elements 1 to 5 used
  std::string Repertoire_Travail;

  bool operator==(const Settings&) const = default;
};

// Reads the file over `settings`: each line present replaces its value, taken whole; a line
// past the end of the file, or a missing file, leaves its value as it was.
FileError readSettingsFile(const std::filesystem::path& path, Settings& settings);
// The eight lines by the print rules.
TextWriter settingsLines(const Settings& settings);
FileError writeSettingsFile(const std::filesystem::path& path, const Settings& settings);

// The settings file as read at the start: the values (the defaults for what it lacks), where it
// was read and its bytes, so that OK writes it only when they would change.
struct SettingsOnDisk {
  Settings settings;
  std::filesystem::path path;
  std::optional<std::string> bytes;  // none when it could not be read (a missing file)
};
SettingsOnDisk readSettingsOnDisk(const ProgramFiles& files);

// Where the settings file is read and written.
std::filesystem::path settingsReadPath(const ProgramFiles& files);
std::filesystem::path settingsWritePath(const ProgramFiles& files);

// The default working-folder dialog's OK: reads the file again over `settings`, records
// `folder` as the working folder, makes it current, and rewrites all eight lines; only
// line 8 differs from what was read. Returns the error of the write.
FileError recordWorkingFolder(const ProgramFiles& files, Settings& settings, const std::string& folder);

}  // namespace gelva::app
