#pragma once
// What the start window does without its window: reading the settings, entering the working
// folder, choosing and loading the language; and its OK: recording the choice and checking
// the decimal separator.
#include <optional>

#include "app/decimal_test.h"
#include "frame/program_files.h"
#include "frame/settings_file.h"
#include "translation/language_files.h"

namespace gelva::app {

struct StartState {
  Settings settings;
  SettingsOnDisk onDisk;  // the file as read, which OK compares with what it would write
  std::optional<int> option;  // the language option preselected (none for an unknown index)
  translation::LoadedLanguage language;
  bool workingFolderEntered = false;  // false: the recorded folder could not be made current
};

// From the settings file as read (a missing file or line keeps the defaults): makes the working
// folder current (an empty one becomes the current folder), then loads the tables of the
// preselected language, French when there is none.
StartState prepareStart(const ProgramFiles& files, SettingsOnDisk onDisk);
// The same, reading the settings file.
StartState prepareStart(const ProgramFiles& files);

// The files of the language the settings record, as prepareStart chooses them.
translation::LanguageFiles recordedLanguageFiles(const ProgramFiles& files, const Settings& settings);
// The same, reading the settings file and changing nothing.
translation::LanguageFiles recordedLanguageFiles(const ProgramFiles& files);

// Makes the recorded working folder current; an empty one takes the current folder. A folder
// that cannot be entered is kept as recorded.
bool enterWorkingFolder(Settings& settings);

struct [[nodiscard]] StartConfirmation {
  FileError settingsError;  // the settings file could not be written
  DecimalTest decimal;
};

// OK: records the selected option (none keeps the value read), writes the settings file
// unless `onDisk` holds at the place it goes the very bytes it would get, then runs the
// decimal-separator test.
StartConfirmation confirmStart(const ProgramFiles& files, Settings& settings, std::optional<int> selected,
                               const SettingsOnDisk* onDisk = nullptr);

}  // namespace gelva::app
