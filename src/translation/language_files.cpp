/*
 * Turns a language number into the files to load, then loads them. Interface texts, messages and
 * heading folder are each chosen on their own, so a session can mix a language's own files with
 * French ones. The French paths are returned without a check that they exist.
 */
#include "translation/language_files.h"

#include <array>

namespace gelva::translation {
namespace fs = std::filesystem;

namespace {
// Languages 3 and 4 have no names, so each of their choices ends on French.
constexpr std::array<LanguageFileNames, 4> kLanguages = {{
    {1, "Francais.txt", "FrancaisERR.txt", "Francais", "fr"},
    {2, "Anglais.txt", "AnglaisERR.txt", "Anglais", "en"},
    {3, "", "", "", ""},
    {4, "", "", "", ""},
}};

bool isFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}
}  // namespace

const LanguageFileNames& languageFileNames(int language) {
  for (const auto& l : kLanguages)
    if (l.language == language) return l;
  return kLanguages[0];
}

LanguageFiles chooseLanguageFiles(const fs::path& programFolder, int language) {
  const LanguageFileNames& wanted = languageFileNames(language);
  const LanguageFileNames& french = languageFileNames(kFrench);
  const fs::path languages = programFolder / "langues";
  LanguageFiles files;
  auto pick = [&](std::string_view name, std::string_view frenchName) {
    if (!name.empty() && isFile(languages / std::string(name))) return languages / std::string(name);
    // French missing its own file doesn't count as a fallback, the name being the same.
    if (name != frenchName) files.fellBackToFrench = true;
    return languages / std::string(frenchName);
  };
  files.interfaceTexts = pick(wanted.interfaceTexts, french.interfaceTexts);
  // For language 2 without "Anglais.txt", the name picked is "Francais.txt"; the two differ and Qt
  // gets "fr".
  const bool ownTexts = files.interfaceTexts.filename() == fs::path(std::string(wanted.interfaceTexts));
  files.qtLanguage = ownTexts ? wanted.qtLanguage : french.qtLanguage;
  files.messages = pick(wanted.messages, french.messages);
  // An empty folder name would test "modules" itself and could pass, leaving Dossier_Langue empty.
  if (!wanted.folder.empty() && isFolder(programFolder / "modules" / std::string(wanted.folder))) {
    files.Dossier_Langue = wanted.folder;
  } else {
    if (wanted.folder != french.folder) files.fellBackToFrench = true;
    files.Dossier_Langue = french.folder;
  }
  return files;
}

LoadedLanguage loadLanguage(const fs::path& programFolder, int language) {
  LoadedLanguage loaded;
  loaded.files = chooseLanguageFiles(programFolder, language);
  loaded.load = Charge_Langue(loaded.files.interfaceTexts, loaded.files.messages);
  return loaded;
}

}  // namespace gelva::translation
