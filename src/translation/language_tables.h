#pragma once
// The interface-text table TabTXT and the message table TabERR of the running language:
// line k of the language's files is entry k. Loaded once at start-up, read-only afterwards.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/file_error.h"

namespace gelva::translation {

class LanguageTables {
 public:

  static constexpr int kLastText = 1064;    // TabTXT 0..1064
  static constexpr int kLastMessage = 281;  // TabERR 0..281

  LanguageTables();

  // Entry k; the empty text for an entry no line filled and for any index out of range.
  const std::string& TabTXT(int k) const;
  const std::string& TabERR(int k) const;
  // The whole tables, element k holding entry k (kLastText + 1 and kLastMessage + 1 elements).
  const std::vector<std::string>& texts() const { return texts_; }
  const std::vector<std::string>& messages() const { return messages_; }

  // Tables built from lines: element i of a vector is entry i + 1; lines past the table
  // size are ignored.
  static LanguageTables fromLines(const std::vector<std::string>& texts,
                                  const std::vector<std::string>& messages);
  // Tables holding only the given entries (for windows tested with a few texts).
  static LanguageTables withEntries(const std::vector<std::pair<int, std::string>>& texts,
                                    const std::vector<std::pair<int, std::string>>& messages = {});

 private:
  friend struct LanguageLoader;
  std::vector<std::string> texts_;
  std::vector<std::string> messages_;
};

struct [[nodiscard]] LanguageLoad {
  LanguageTables tables;
  // The first file that could not be read, and its error; the tables keep what was read
  // before it (a missing interface-text file leaves both tables empty).
  FileError error;
  std::filesystem::path failedFile;
};

// Fills TabTXT from the interface-text file and TabERR from the message file, line k into
// entry k. Each line is taken whole (blanks, commas and quotes included); an empty line is
// an empty entry; a last line without line end is an entry.
LanguageLoad Charge_Langue(const std::filesystem::path& interfaceTexts, const std::filesystem::path& messages);

}  // namespace gelva::translation
