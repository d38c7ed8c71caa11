#pragma once
// Which files give the texts of a language. Files live in <program folder>/langues/, heading
// templates in <program folder>/modules/<folder>/. A language whose files are missing, and
// any unknown language number, take the French ones, so no caption or message comes up empty.
#include <filesystem>
#include <string>
#include <string_view>

#include "translation/language_tables.h"

namespace gelva::translation {

inline constexpr int kFrench = 1;
inline constexpr int kEnglish = 2;

struct LanguageFileNames {
  int language;                     // number of the language option, 1 to 4
  std::string_view interfaceTexts;  // empty: the language has no such file
  std::string_view messages;
  std::string_view folder;          // heading-template folder under modules/
  std::string_view qtLanguage;      // Qt's own translations: qtbase_<code>.qm
};

// The names of language 1 to 4; French for any other number.
const LanguageFileNames& languageFileNames(int language);

struct LanguageFiles {
  std::filesystem::path interfaceTexts;
  std::filesystem::path messages;
  std::string Dossier_Langue;
  // The language of Qt's own texts (standard buttons, file and print dialogs): the one whose
  // interface texts are loaded, so a program that fell back to French speaks French throughout.
  std::string qtLanguage;
  bool fellBackToFrench = false;  // at least one file or the folder is the French one
};

// The files to load for a language, each replaced by the French one when missing.
LanguageFiles chooseLanguageFiles(const std::filesystem::path& programFolder, int language);

struct LoadedLanguage {
  LanguageFiles files;
  LanguageLoad load;
};

// Chooses the files of a language and loads its tables.
LoadedLanguage loadLanguage(const std::filesystem::path& programFolder, int language);

}  // namespace gelva::translation
