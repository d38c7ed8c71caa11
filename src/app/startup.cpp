#include "app/startup.h"

#include "app/language_choice.h"

namespace gelva::app {
namespace fs = std::filesystem;

bool enterWorkingFolder(Settings& settings) {
  std::error_code ec;
  if (settings.Repertoire_Travail.empty()) {
    settings.Repertoire_Travail = fs::current_path(ec).string();
    return !ec;
  }
  fs::current_path(settings.Repertoire_Travail, ec);
  return !ec;
}

StartState prepareStart(const ProgramFiles& files) {
  StartState state;
  (void)readSettingsFile(settingsReadPath(files), state.settings);  // a missing file keeps the defaults
  state.workingFolderEntered = enterWorkingFolder(state.settings);
  state.option = preselectedOption(state.settings);
  // The file's first line never overrides the program's own label.
  state.settings.Libelle_Version = std::string(Libelle_Version);
  state.language = translation::loadLanguage(files.Repertoire_Application, languageToLoad(state.option));
  return state;
}

translation::LanguageFiles recordedLanguageFiles(const ProgramFiles& files) {
  Settings settings;
  (void)readSettingsFile(settingsReadPath(files), settings);  // a missing file keeps the defaults
  return translation::chooseLanguageFiles(files.Repertoire_Application, languageToLoad(preselectedOption(settings)));
}

StartConfirmation confirmStart(const ProgramFiles& files, Settings& settings, std::optional<int> selected) {
  StartConfirmation done;
  applyChosenOption(settings, selected);
  done.settingsError = writeSettingsFile(settingsWritePath(files), settings);
  done.decimal = testDecimalSeparator(files.userFiles().writePath(kDecimalTestFileName));
  return done;
}

}  // namespace gelva::app
