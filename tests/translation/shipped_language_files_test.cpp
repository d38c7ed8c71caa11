#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/text_reader.h"

// The French language files shipped in data/langues: their form (line count, CR LF, code
// page) and the entries other code relies on by number.

namespace {

const std::string kLanguageFolder = std::string(GELVA_DATA_DIR) + "/langues/";

std::string fileBytes(const std::string& name) {
  gelva::FileError error;
  auto bytes = gelva::readFileBytes(kLanguageFolder + name, &error);
  EXPECT_TRUE(bytes.has_value()) << name << ": " << error.description;
  return bytes.value_or(std::string());
}

std::vector<std::string> fileLines(const std::string& name) {
  gelva::FileError error;
  auto reader = gelva::TextReader::open(kLanguageFolder + name, &error);
  EXPECT_TRUE(reader.has_value()) << name << ": " << error.description;
  return reader ? reader->lines() : std::vector<std::string>();
}

// Entry k of a table is line k of its file.
std::string entry(const std::vector<std::string>& lines, size_t k) {
  return k >= 1 && k <= lines.size() ? lines[k - 1] : std::string();
}

struct FileForm {
  const char* name;
  size_t lines;
};

// Every line ends with CR LF, the file ends with one, and no lone CR or LF hides a line break
// that would shift the numbering of the following entries.
TEST(ShippedLanguageFiles, HaveOneEntryPerCrLfLine) {
  // The message file holds message 164 as well: the pile-group calculation refuses bad data
  // with it. Text 1048 and messages 165 and 166 serve the printing.
  const FileForm files[] = {{"Francais.txt", 1048}, {"FrancaisERR.txt", 166}};
  for (const auto& f : files) {
    const std::string bytes = fileBytes(f.name);
    ASSERT_GE(bytes.size(), 2u) << f.name;
    size_t crlf = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << f.name << ": bare LF at byte " << i;
        ++crlf;
      } else if (bytes[i] == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << f.name << ": bare CR at byte " << i;
      }
    }
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << f.name;
    EXPECT_EQ(crlf, f.lines) << f.name;
    EXPECT_EQ(fileLines(f.name).size(), f.lines) << f.name;
  }
}

// Accented letters are single Windows-1252 bytes, never UTF-8 sequences.
TEST(ShippedLanguageFiles, AreWindows1252) {
  for (const char* name : {"Francais.txt", "FrancaisERR.txt"}) {
    const std::string bytes = fileBytes(name);
    EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << name << " holds UTF-8 text";
    EXPECT_NE(bytes.find('\xE9'), std::string::npos) << name << " holds no Windows-1252 \"é\"";
  }
  const std::string interfaceBytes = fileBytes("Francais.txt");
  EXPECT_NE(interfaceBytes.find("\r\nCouche ind\xE9pendante\r\n"), std::string::npos);
}

TEST(ShippedLanguageFiles, InterfaceTextsCitedByNumber) {
  const auto lines = fileLines("Francais.txt");
  const struct {
    size_t entry;
    const char* text;  // UTF-8
  } cases[] = {
      {1, "GeLva"},
      {6, "Quitter"},
      {34, "Annuler"},
      {108, "Valider"},
      {246, "OK"},
      {182, "Calvorin"},
      {183, "Quendra"},
      {502, "-"},
      {503, "&Fichier"},
      {901, "GELVA"},
      {904, "Couche indépendante"},
  };
  for (const auto& c : cases) EXPECT_EQ(entry(lines, c.entry), c.text) << "entry " << c.entry;
  // Unused entries stay empty lines, so the numbering holds.
  EXPECT_EQ(entry(lines, 536), "");
}

TEST(ShippedLanguageFiles, MessagesUsedByTheFrameAreNotEmpty) {
  const auto lines = fileLines("FrancaisERR.txt");
  // 3 the title prefix of message boxes, 37 the title of warnings, 139 the decimal-separator
  // warning, 157 the closing question, 164 the refused pile-group calculation.
  for (size_t k : {1u, 2u, 3u, 37u, 139u, 157u, 164u}) {
    EXPECT_FALSE(entry(lines, k).empty()) << "message " << k;
  }
}

}  // namespace
