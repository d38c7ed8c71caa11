/*
 * Carries a start from the settings to a loaded language, then records the user's choice.
 * prepareStart enters the working folder, preselects an option and loads its tables; confirmStart
 * later takes the settings with the option selected by then, and writes them if needed.
 */
#include "app/startup.h"

#include "app/language_choice.h"
#include "frame/user_file_text.h"
#include "base/text_writer.h"

namespace gelva::app {
namespace fs = std::filesystem;

bool enterWorkingFolder(Settings& settings) {
  std::error_code ec;
  if (settings.Repertoire_Travail.empty()) {
    // When the current folder cannot be read, current_path returns an empty path, so the setting
    // stays empty and the result is false.
    settings.Repertoire_Travail = fs::current_path(ec).string();
    return !ec;
  }
  fs::current_path(settings.Repertoire_Travail, ec);
  return !ec;
}

StartState prepareStart(const ProgramFiles& files, SettingsOnDisk onDisk) {
  StartState state;
  // Copied before the move below: later lines change state.settings, while onDisk keeps what the
  // file held.
  state.settings = onDisk.settings;
  state.onDisk = std::move(onDisk);
  state.workingFolderEntered = enterWorkingFolder(state.settings);
  state.option = preselectedOption(state.settings);
  // The file's first line never overrides the program's own label.
  state.settings.Libelle_Version = std::string(Libelle_Version);
  state.language = translation::loadLanguage(files.Repertoire_Application, languageToLoad(state.option));
  return state;
}

StartState prepareStart(const ProgramFiles& files) { return prepareStart(files, readSettingsOnDisk(files)); }

translation::LanguageFiles recordedLanguageFiles(const ProgramFiles& files, const Settings& settings) {
  return translation::chooseLanguageFiles(files.Repertoire_Application, languageToLoad(preselectedOption(settings)));
}

translation::LanguageFiles recordedLanguageFiles(const ProgramFiles& files) {
  return recordedLanguageFiles(files, readSettingsOnDisk(files).settings);
}

StartConfirmation confirmStart(const ProgramFiles& files, Settings& settings, std::optional<int> selected,
                               const SettingsOnDisk* onDisk) {
  StartConfirmation done;
  // Must come before the comparison, or a newly chosen language would look unchanged and not be
  // written.
  applyChosenOption(settings, selected);
  const std::filesystem::path target = settingsWritePath(files);
  // A start that changes nothing leaves the file alone.
  const bool unchanged = onDisk && onDisk->bytes && onDisk->path == target &&
                         *onDisk->bytes == userFileBytes(settingsLines(settings));
  if (!unchanged) done.settingsError = writeSettingsFile(target, settings);
  done.decimal = testDecimalSeparator();
  return done;
}

}  // namespace gelva::app
