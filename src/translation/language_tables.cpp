/*
 * Builds the two text tables and serves their entries by number. The constructor gives each table
 * its full size, and the filling helpers write only inside it, so an entry without a line stays
 * empty. Content comes from consecutive lines, from numbered entries, or from two files read in
 * turn by Charge_Langue, which reaches the private vectors through LanguageLoader.
 */
#include "translation/language_tables.h"

#include "base/text_reader.h"

namespace gelva::translation {

namespace {
// entry() returns a reference, so the empty text must outlive the call.
const std::string kEmpty;

const std::string& entry(const std::vector<std::string>& table, int k) {
  // Of TabTXT's 1065 elements, k = 1064 is the last; 1065 and -1 both get the empty text.
  if (k < 0 || static_cast<size_t>(k) >= table.size()) return kEmpty;
  return table[static_cast<size_t>(k)];
}

void fill(std::vector<std::string>& table, const std::vector<std::string>& lines) {
  // Element 0 is never filled; lines past the end of the table have nowhere to go.
  for (size_t i = 0; i < lines.size() && i + 1 < table.size(); ++i) table[i + 1] = lines[i];
}

void place(std::vector<std::string>& table, const std::vector<std::pair<int, std::string>>& entries) {
  // Entries apply in order, so the last text given for a number wins; zero, negative or too large
  // numbers are dropped.
  for (const auto& [k, text] : entries)
    if (k > 0 && static_cast<size_t>(k) < table.size()) table[static_cast<size_t>(k)] = text;
}
}  // namespace

struct LanguageLoader {
  static std::vector<std::string>& texts(LanguageTables& t) { return t.texts_; }
  static std::vector<std::string>& messages(LanguageTables& t) { return t.messages_; }
};

LanguageTables::LanguageTables() : texts_(kLastText + 1), messages_(kLastMessage + 1) {}

const std::string& LanguageTables::TabTXT(int k) const { return entry(texts_, k); }
const std::string& LanguageTables::TabERR(int k) const { return entry(messages_, k); }

LanguageTables LanguageTables::fromLines(const std::vector<std::string>& texts,
                                         const std::vector<std::string>& messages) {
  LanguageTables t;
  fill(t.texts_, texts);
  fill(t.messages_, messages);
  return t;
}

LanguageTables LanguageTables::withEntries(const std::vector<std::pair<int, std::string>>& texts,
                                           const std::vector<std::pair<int, std::string>>& messages) {
  LanguageTables t;
  place(t.texts_, texts);
  place(t.messages_, messages);
  return t;
}

LanguageLoad Charge_Langue(const std::filesystem::path& interfaceTexts, const std::filesystem::path& messages) {
  LanguageLoad load;
  const std::pair<const std::filesystem::path*, std::vector<std::string>*> files[] = {
      {&interfaceTexts, &LanguageLoader::texts(load.tables)},
      {&messages, &LanguageLoader::messages(load.tables)},
  };
  for (const auto& [path, table] : files) {
    FileError error;
    auto reader = TextReader::open(*path, &error);
    if (!reader) {
      // A failed open that left no error number is reported as file not found.
      load.error = error.number ? error : FileError::fileNotFound(path->string());
      load.failedFile = *path;
      break;
    }
    fill(*table, reader->lines());
  }
  return load;
}

}  // namespace gelva::translation
