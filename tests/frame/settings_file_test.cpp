/*
 * Checks the settings file langue.dat from its bytes to the values in memory and back. Its lines
 * hold, in order, the version, the language index, five language names and the working folder. The
 * tests write known bytes into a scratch program folder, read them into a Settings, change or
 * confirm values, then compare the bytes written. They also cover which copy is used, the one in
 * the program folder or the one in the configuration folder.
 */
#include <gtest/gtest.h>

#include "app/language_choice.h"
#include "app/scratch_program_folder.h"
#include "frame/settings_file.h"
#include "app/startup.h"
#include "base/text_writer.h"

using gelva::testing::ScratchProgramFolder;
using namespace gelva::app;

namespace {
// The literal is split after \xE7 because a hex escape takes every hex digit that follows, and the
// "a" of "ais" is one; \xF1 needs no split, as "o" is not.
const std::string kEightLines =
    "v1.0\r\n 2 \r\nFran\xE7" "ais\r\nEnglish\r\nDeutsch\r\nEspa\xF1ol\r\nItaliano\r\n/home/ing/affaires\r\n";

// Settings filled with recognisable old values, so that a value a short file does not reach shows
// up as untouched. The names are indexed from 1 to 5.
Settings kept() {
  Settings s;
  s.Libelle_Version = "old";
  s.Langue = std::string("old");
  for (size_t k = 1; k <= 5; ++k) s.Noms_Langues[k] = "old" + std::to_string(k);
  s.Repertoire_Travail = "/old";
  return s;
}

// Returns line n, counted from 1, without its line end, by stepping over n - 1 CRLF pairs. For
// "v\r\n 2 \r\n" and n = 2, the first pair is at 1, so the line starts at 3 and is " 2 ". The
// bytes must hold at least n line ends, since the search results are used unchecked.
std::string lineOf(const std::string& bytes, int n) {
  size_t b = 0;
  for (int k = 1; k < n; ++k) b = bytes.find("\r\n", b) + 2;
  return bytes.substr(b, bytes.find("\r\n", b) - b);
}
}  // namespace

TEST(SettingsFile, ReadingKeepsTheValuesOfMissingLines) {
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // nullopt: no file
    std::string langue, name1, name5, folder;
    // 0 means the file was read; a missing file reports 53 and leaves the old values in place.
    int error;
  };
  const Case cases[] = {
      {"eight lines", kEightLines, " 2 ", "Français", "Italiano", "/home/ing/affaires", 0},
      {"five lines", "v\r\n1\r\nA\r\nB\r\nC\r\n", "1", "A", "old5", "/old", 0},
      {"LF line ends, last line without end", "v\n3\na\nb\nc\nd\ne\n/x ", "3", "a", "e", "/x ", 0},
      {"empty line 2 is read as empty", "v\r\n\r\n", "", "old1", "old5", "/old", 0},
      {"no file", std::nullopt, "old", "old1", "old5", "/old", 53},
  };
  for (const auto& c : cases) {
    ScratchProgramFolder folder;
    const auto path = folder.program() / "langue.dat";
    if (c.bytes) folder.write("langue.dat", *c.bytes);
    Settings s = kept();
    EXPECT_EQ(readSettingsFile(path, s).number, c.error) << c.name;
    EXPECT_EQ(std::get<std::string>(s.Langue), c.langue) << c.name;
    EXPECT_EQ(s.Noms_Langues[1], c.name1) << c.name;
    EXPECT_EQ(s.Noms_Langues[5], c.name5) << c.name;
    EXPECT_EQ(s.Repertoire_Travail, c.folder) << c.name;
  }
}

// Blank or non-numeric text preselects option 1, whereas a number that matches no option, such as
// 0, 7 or 2.5, preselects none. The index may be held as a number or as text with blanks around
// it.
TEST(SettingsFile, LanguageIndexSelectsTheOption) {
  struct Case {
    std::variant<int, std::string> langue;
    std::optional<int> option;
  };
  const Case cases[] = {
      {std::string(" 2 "), 2}, {std::string(""), 1},   {std::string("7"), std::nullopt},
      {std::string("4"), 4},   {std::string("abc"), 1}, {std::string("2.5"), std::nullopt},
      {std::string("0"), std::nullopt}, {std::string("   "), 1}, {3, 3},
  };
  for (const auto& c : cases) {
    Settings s;
    s.Langue = c.langue;
    EXPECT_EQ(preselectedOption(s), c.option)
        << (std::holds_alternative<int>(c.langue) ? "number" : "\"" + std::get<std::string>(c.langue) + "\"");
    // With nothing preselected, a language must still be loaded, and it is the first.
    EXPECT_EQ(languageToLoad(c.option), c.option.value_or(1));
  }
}

TEST(SettingsFile, ShippedDefaultsReadAndWriteBackByteForByte) {
  const auto shipped = ScratchProgramFolder::read(std::filesystem::path(GELVA_DATA_DIR) / "langue.dat");
  Settings s;
  s.Langue = 7;  // replaced by the file
  s.Repertoire_Travail = "/kept";
  ScratchProgramFolder folder;
  ASSERT_FALSE(readSettingsFile(folder.write("langue.dat", shipped), s));
  EXPECT_EQ(preselectedOption(s), 1);
  EXPECT_EQ(s.Libelle_Version, Libelle_Version);
  EXPECT_EQ(s.Noms_Langues[1], "Français");
  EXPECT_EQ(s.Repertoire_Travail, "") << "an empty working folder";
  // Applying option 1 must give the index the same blanks as in the shipped file, or the byte
  // comparison below would fail.
  applyChosenOption(s, 1);
  EXPECT_EQ(settingsLines(s).bytes(), shipped);
  // 27 is the length of the first two lines with their ends: 20 + 2 + 3 + 2.
  EXPECT_EQ(settingsLines(s).bytes().substr(0, 27), "v2.0.2 du 07/11/2005\r\n 1 \r\n");
}

// A selected option is written as its digit between blanks, even over an empty line; without a
// selection the text read goes back unchanged, so an unknown index such as 7 survives.
TEST(SettingsFile, OkWritesTheChosenLanguageOrTheValueRead) {
  struct Case {
    const char* name;
    std::string line2;
    std::optional<int> selected;
    std::string written;
  };
  const Case cases[] = {
      {"option 2 preselected and kept", " 2 ", 2, " 2 "},
      {"unknown index, no choice", "7", std::nullopt, "7"},
      {"another language chosen", " 1 ", 3, " 3 "},
      {"empty line 2, option 1", "", 1, " 1 "},
  };
  for (const auto& c : cases) {
    ScratchProgramFolder folder;
    ProgramFiles files(folder.program());
    folder.write("langue.dat", "v\r\n" + c.line2 + "\r\nA\r\nB\r\n");  // a five-line file
    Settings s;
    ASSERT_FALSE(readSettingsFile(settingsReadPath(files), s));
    s.Repertoire_Travail = "/work";
    StartConfirmation done = confirmStart(files, s, c.selected);
    EXPECT_FALSE(done.settingsError) << c.name;
    const std::string bytes = ScratchProgramFolder::read(folder.program() / "langue.dat");
    EXPECT_EQ(bytes, "v\r\n" + c.written + "\r\nA\r\nB\r\n\r\n\r\n\r\n/work\r\n") << c.name;
    EXPECT_FALSE(done.decimal.warn) << c.name;
    // No test.txt may remain in the program folder once the start is confirmed.
    EXPECT_FALSE(std::filesystem::exists(folder.program() / "test.txt")) << c.name;
  }
}

// The file is read again before it is written, so the stale name held in memory gives way to the
// one on disk instead of overwriting it.
TEST(SettingsFile, RecordingTheWorkingFolderRewritesOnlyLine8) {
  ScratchProgramFolder folder;
  ProgramFiles files(folder.program());
  const auto path = folder.write("langue.dat", kEightLines);
  const auto chosen = folder.root();
  Settings memory;  // values read from the file replace these
  memory.Noms_Langues[1] = "stale";
  ASSERT_FALSE(recordWorkingFolder(files, memory, chosen.string()));
  std::string expected = kEightLines;
  // 18 is the length of the folder text being replaced.
  expected.replace(expected.find("/home/ing/affaires"), 18, chosen.string());
  EXPECT_EQ(ScratchProgramFolder::read(path), expected);
  EXPECT_EQ(memory.Noms_Langues[1], "Français");
  EXPECT_EQ(memory.Repertoire_Travail, chosen.string());
  // The call also changes the current directory, which belongs to the whole process and not just
  // to this test.
  EXPECT_EQ(std::filesystem::current_path(), chosen);
}

TEST(SettingsFile, RecordingWithoutAFileWritesTheValuesHeld) {
  ScratchProgramFolder folder;
  ProgramFiles files(folder.program());
  Settings memory;
  memory.Langue = std::string(" 2 ");
  memory.Noms_Langues[2] = "English";
  ASSERT_FALSE(recordWorkingFolder(files, memory, folder.root().string()));
  const auto bytes = ScratchProgramFolder::read(folder.program() / "langue.dat");
  EXPECT_EQ(lineOf(bytes, 2), " 2 ");
  EXPECT_EQ(lineOf(bytes, 4), "English");
  EXPECT_EQ(lineOf(bytes, 8), folder.root().string());
}

TEST(SettingsFile, PathsOutsideWindows1252AreKeptWhole) {
  struct Case {
    std::string folder;
    std::string line8;  // bytes on line 8
  };
  const Case cases[] = {
      {"/home/é", "/home/\xE9"},
      {"/home/用户/affaires", "/home/用户/affaires"},
  };
  for (const auto& c : cases) {
    ScratchProgramFolder folder;
    const auto path = folder.program() / "langue.dat";
    Settings s;
    s.Noms_Langues[1] = "Français";
    s.Repertoire_Travail = c.folder;
    ASSERT_FALSE(writeSettingsFile(path, s));
    EXPECT_EQ(lineOf(ScratchProgramFolder::read(path), 8), c.line8);
    Settings back;
    ASSERT_FALSE(readSettingsFile(path, back));
    EXPECT_EQ(back.Repertoire_Travail, c.folder);
    EXPECT_EQ(back.Noms_Langues[1], "Français");
  }
}

TEST(SettingsFile, ReadOnlyProgramFolderKeepsSettingsInTheConfigurationFolder) {
  ScratchProgramFolder folder;
  // A program folder that cannot be written to (here: one that does not exist).
  ProgramFiles files(folder.root() / "read-only");
  Settings s;
  ASSERT_FALSE(confirmStart(files, s, 2).settingsError);
  EXPECT_TRUE(std::filesystem::exists(folder.config() / "langue.dat"));
  // Once the settings have been written there, reading must turn to the same copy, or the choice
  // would be lost at the next start.
  EXPECT_EQ(settingsReadPath(files), folder.config() / "langue.dat");
}

// The two copies differ only in their index, so getting option 2 shows that the configuration copy
// was read although the program folder has one too.
TEST(SettingsFile, ConfigurationCopyIsReadFirst) {
  ScratchProgramFolder folder;
  folder.write("langue.dat", "v\r\n 1 \r\n");
  ScratchProgramFolder::writeAt(folder.config() / "langue.dat", "v\r\n 2 \r\n");
  ProgramFiles files(folder.program());
  Settings s;
  ASSERT_FALSE(readSettingsFile(settingsReadPath(files), s));
  EXPECT_EQ(preselectedOption(s), 2);
  EXPECT_EQ(settingsWritePath(files), folder.config() / "langue.dat") << "the copy that is read stays in step";
}
