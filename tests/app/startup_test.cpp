/*
 * Checks the program's start: the language files chosen, the working folder entered, and
 * langue.dat read by prepareStart, then written by confirmStart. Smaller tests cover the decimal
 * separator, the curve styles and the help file's path. Tests that touch files work in a
 * ScratchProgramFolder, which puts the current folder and XDG_CONFIG_HOME back at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "frame/curve_styles.h"
#include "app/decimal_test.h"
#include "frame/program_files.h"
#include "app/scratch_program_folder.h"
#include "app/startup.h"

using gelva::testing::ScratchProgramFolder;
using namespace gelva::app;

namespace {
// Text n of a table is line n of its file: the two empty lines put "Erreur " at TabERR(3), its
// trailing blank kept. English gets neither a message file nor a modules folder, so the case
// recording language 2 also shows the French ones standing in.
void shipLanguages(const ScratchProgramFolder& folder) {
  folder.write("langues/Francais.txt", "GELVA\r\n");
  folder.write("langues/FrancaisERR.txt", "\r\n\r\nErreur \r\n");
  folder.write("langues/Anglais.txt", "GELVA (English)\r\n");
  std::filesystem::create_directories(folder.program() / "modules" / "Francais");
}
}  // namespace

TEST(StartUp, LoadsTheRecordedLanguage) {
  struct Case {
    const char* name;
    std::string line2;
    std::optional<int> option;
    std::string text1;
    std::string qt;  // language of Qt's own texts
  };
  // An empty index counts as 1 and preselects French. An unknown one loads French too but
  // preselects nothing, hence the nullopt.
  const Case cases[] = {
      {"index with blanks", " 2 ", 2, "GELVA (English)", "en"},
      {"empty index", "", 1, "GELVA", "fr"},
      {"unknown index loads French", "7", std::nullopt, "GELVA", "fr"},
  };
  for (const auto& c : cases) {
    ScratchProgramFolder folder;
    shipLanguages(folder);
    folder.write("langue.dat", "old label\r\n" + c.line2 + "\r\nFrançais\r\n");
    // Qt's texts are chosen before the start window reads the settings: both must agree.
    const auto early = recordedLanguageFiles(ProgramFiles(folder.program()));
    StartState state = prepareStart(ProgramFiles(folder.program()));
    EXPECT_EQ(early.interfaceTexts, state.language.files.interfaceTexts) << c.name;
    EXPECT_EQ(early.qtLanguage, c.qt) << c.name;
    EXPECT_EQ(state.language.files.qtLanguage, c.qt) << c.name;
    EXPECT_EQ(state.option, c.option) << c.name;
    EXPECT_EQ(state.language.load.tables.TabTXT(1), c.text1) << c.name;
    EXPECT_EQ(state.language.load.tables.TabERR(3), "Erreur ") << c.name << ": messages never empty";
    EXPECT_EQ(state.language.files.Dossier_Langue, "Francais") << c.name;
    // The file began with "old label": the settings must carry the program's own label instead.
    EXPECT_EQ(state.settings.Libelle_Version, Libelle_Version) << c.name;
  }
}

TEST(StartUp, WorkingFolderIsEnteredOrTakenFromTheCurrentFolder) {
  ScratchProgramFolder folder;
  std::filesystem::create_directories(folder.root() / "affaires");
  std::filesystem::current_path(folder.program());
  struct Case {
    const char* name;
    std::string recorded;
    bool entered;
    std::string after;
    std::filesystem::path current;
  };
  const Case cases[] = {
      {"empty: the current folder", "", true, folder.program().string(), folder.program()},
      {"recorded folder", (folder.root() / "affaires").string(), true, (folder.root() / "affaires").string(),
       folder.root() / "affaires"},
      {"folder gone: kept as recorded", "/no/such/folder", false, "/no/such/folder", folder.program()},
  };
  for (const auto& c : cases) {
    // A case that enters its folder moves the whole process there, so each one starts again from
    // the program folder. The last case relies on it: a failed entry must leave the current folder
    // where it was.
    std::filesystem::current_path(folder.program());
    Settings s;
    s.Repertoire_Travail = c.recorded;
    EXPECT_EQ(enterWorkingFolder(s), c.entered) << c.name;
    // An empty record is filled with the current folder, while a folder that cannot be entered
    // stays recorded as it was.
    EXPECT_EQ(s.Repertoire_Travail, c.after) << c.name;
    EXPECT_EQ(std::filesystem::current_path(), c.current) << c.name;
  }
}

TEST(StartUp, NoSettingsFileStartsInFrenchAndOkCreatesIt) {
  ScratchProgramFolder folder;
  shipLanguages(folder);
  ProgramFiles files(folder.program());
  StartState state = prepareStart(files);
  EXPECT_EQ(state.option, 1);
  EXPECT_EQ(state.settings.Noms_Langues[1], "");
  EXPECT_FALSE(state.settings.Repertoire_Travail.empty());
  EXPECT_FALSE(confirmStart(files, state.settings, state.option).settingsError);
  // The whole layout, byte for byte: the label, the index between blanks, five lines left empty
  // here, then the working folder, each ended by CR LF.
  EXPECT_EQ(ScratchProgramFolder::read(folder.program() / "langue.dat"),
            "v2.0.2 du 07/11/2005\r\n 1 \r\n\r\n\r\n\r\n\r\n\r\n" + state.settings.Repertoire_Travail + "\r\n");
}

TEST(DecimalSeparator, PassesWithoutTouchingTheProgramFolder) {
  ScratchProgramFolder folder;
  // Made current so that a file written under a relative name would land in the folder checked
  // below.
  std::filesystem::current_path(folder.program());
  EXPECT_FALSE(testDecimalSeparator().warn);
  EXPECT_TRUE(std::filesystem::is_empty(folder.program()));
}

// OK writes the settings file only when the bytes it would write differ from those it read
// there at the start.
TEST(StartUp, OkWritesTheSettingsFileOnlyWhenItChanges) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::optional<std::string> file;  // none: no settings file
    std::optional<int> choice;        // none: the option preselected
    bool written;
  };
  // \xE7 is the single byte of "ç" in Latin-1. The literal is split after it because "a" is a
  // hexadecimal digit and would be read as part of the escape.
  const std::string asWritten = "v2.0.2 du 07/11/2005\r\n 2 \r\nFran\xE7" "ais\r\nEnglish\r\n\r\n\r\n\r\n";
  const Case cases[] = {
      {"as the program writes it", asWritten, std::nullopt, false},
      {"another language chosen", asWritten, 1, true},
      {"an older version label", "v1.0\r\n 2 \r\nFran\xE7" "ais\r\nEnglish\r\n\r\n\r\n\r\n", std::nullopt, true},
      {"a short file", "v2.0.2 du 07/11/2005\r\n 2 \r\n", std::nullopt, true},
      {"no file", std::nullopt, std::nullopt, true},
  };
  for (const auto& c : cases) {
    ScratchProgramFolder folder;
    shipLanguages(folder);
    const fs::path path = folder.program() / "langue.dat";
    ProgramFiles files(folder.program());
    fs::current_path(folder.root());
    // The working folder the file records is the one the start enters.
    if (c.file) folder.write("langue.dat", *c.file + folder.root().string() + "\r\n");
    // The file is dated an hour back, so that a rewrite shows even on a file system with coarse
    // times. With no file, `before` is the clock's epoch, which a newly created file's time
    // differs from.
    const fs::file_time_type before = fs::exists(path) ? fs::last_write_time(path) - std::chrono::hours(1)
                                                       : fs::file_time_type{};
    if (c.file) fs::last_write_time(path, before);
    StartState state = prepareStart(files);
    // Passing state.onDisk gives confirmStart the state found at the start; the test without a
    // settings file leaves this argument out.
    ASSERT_FALSE(confirmStart(files, state.settings, c.choice ? c.choice : state.option, &state.onDisk).settingsError)
        << c.name;
    ASSERT_TRUE(fs::exists(path)) << c.name;
    EXPECT_EQ(fs::last_write_time(path) != before, c.written) << c.name;
    Settings back;
    ASSERT_FALSE(readSettingsFile(path, back));
    EXPECT_EQ(back.Libelle_Version, Libelle_Version) << c.name;
  }
}

TEST(CurveStyles, FiveStylesPerColourFrom15DownTo2) {
  const TableStylesCourbes t = Styles_Courbes();
  struct Case {
    size_t row;
    int style, colour;
  };
  // Rows 1 to 70 hold 14 colours of five styles: style (row - 1) % 5, colour 15 - (row - 1) / 5.
  // Row 33 gives 32 % 5 = 2 and 15 - 6 = 9. Row 0 and the rows tested past 70 stay at zero.
  const Case cases[] = {{0, 0, 0},   {1, 0, 15},  {5, 4, 15}, {6, 0, 14},  {33, 2, 9},
                        {66, 0, 2},  {70, 4, 2},  {71, 0, 0}, {100, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(t[c.row][1], c.style) << "row " << c.row;
    EXPECT_EQ(t[c.row][2], c.colour) << "row " << c.row;
  }
  for (const auto& row : t) EXPECT_EQ(row[0], 0);
}

TEST(ProgramFiles, HelpFileHasOneSeparator) {
  // The folder may come with or without its final slash, and "/" is nothing but one: joining the
  // name must neither double the separator nor drop it.
  const std::pair<std::string, std::string> cases[] = {
      {"/opt/gelva", "/opt/gelva/aide_geLva.HLP"},
      {"/opt/gelva/", "/opt/gelva/aide_geLva.HLP"},
      {"/", "/aide_geLva.HLP"},
  };
  for (const auto& [folder, help] : cases) EXPECT_EQ(helpFilePath(folder), help) << folder;
  ProgramFiles files("/opt/gelva");
  EXPECT_EQ(files.helpFile(), std::filesystem::path("/opt/gelva/aide_geLva.HLP"));
  EXPECT_EQ(files.Repertoire_Langues(), std::filesystem::path("/opt/gelva/langues"));
  EXPECT_EQ(Nom_Produit, "GELVA");
}
