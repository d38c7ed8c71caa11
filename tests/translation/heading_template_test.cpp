#include <gtest/gtest.h>

#include <algorithm>

#include "app/scratch_program_folder.h"
#include "translation/heading_template.h"

using gelva::testing::ScratchProgramFolder;
using namespace gelva::translation;

TEST(HeadingTemplate, PathFollowsTheLanguageFolder) {
  struct Case {
    std::string folder, file, expected;
  };
  const Case cases[] = {
      {"Francais", gridTemplateName("cvr", 1), "/opt/gelva/modules/Francais/cvrgrid1.txt"},
      {"Francais", resultTemplateName("tvqp", 1), "/opt/gelva/modules/Francais/tvqpres1.txt"},
      {"Francais", std::string(kBaseTemplate), "/opt/gelva/modules/Francais/base.txt"},
      {"", gridTemplateName("hlk", 5), "/opt/gelva/modules/hlkgrid5.txt"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(headingTemplatePath("/opt/gelva", c.folder, c.file), std::filesystem::path(c.expected)) << c.file;
}

// An English session reads its own template where there is one, else the French one, whether
// its folder or only the file is missing; the path names its own file when neither is there.
TEST(HeadingTemplate, EnglishSessionFallsBackToTheFrenchTemplate) {
  struct Case {
    const char* name;
    std::vector<std::string> shipped;  // files under modules/
    std::string file, expected;        // expected under modules/
  };
  const Case cases[] = {
      {"no English folder", {"Francais/cvrgrid1.txt"}, "cvrgrid1.txt", "Francais/cvrgrid1.txt"},
      {"English folder without the file", {"Francais/cvrgrid1.txt", "Anglais/base.txt"}, "cvrgrid1.txt",
       "Francais/cvrgrid1.txt"},
      {"English file", {"Francais/base.txt", "Anglais/base.txt"}, "base.txt", "Anglais/base.txt"},
      {"neither", {"Anglais/base.txt"}, "wdxres4.txt", "Anglais/wdxres4.txt"},
      {"the folder itself", {"Francais/base.txt"}, "", "Francais/"},
  };
  for (const auto& c : cases) {
    ScratchProgramFolder folder;
    for (const std::string& f : c.shipped) folder.write("modules/" + f, "x\r\n");
    EXPECT_EQ(headingTemplatePath(folder.program(), "Anglais", c.file), folder.program() / "modules" / c.expected)
        << c.name;
  }
  // A French session never reads another language's file.
  ScratchProgramFolder folder;
  folder.write("modules/Anglais/base.txt", "x\r\n");
  EXPECT_EQ(headingTemplatePath(folder.program(), "Francais", "base.txt"),
            folder.program() / "modules" / "Francais" / "base.txt");
}

// A help figure with words in it is drawn once per language: an English session shows the
// English drawing where there is one, else the French; a French session never another's.
TEST(LanguagePicture, TheLanguagesOwnDrawingWhereThereIsOne) {
  ScratchProgramFolder folder;
  for (const char* f : {"aide/tvq1.svg", "aide/Anglais/tvq1.svg", "prive/vyk1.svg"}) folder.write(f, "<svg/>");
  const struct {
    const char* langue;
    const char* figure;
    const char* attendu;
  } cases[] = {
      {"Anglais", "aide/tvq1.svg", "aide/Anglais/tvq1.svg"},
      {"Anglais", "prive/vyk1.svg", "prive/vyk1.svg"},
      {"Francais", "aide/tvq1.svg", "aide/tvq1.svg"},
      {"", "aide/tvq1.svg", "aide/tvq1.svg"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(languagePicturePath(folder.program(), c.langue, c.figure), folder.program() / c.attendu)
        << c.langue << " " << c.figure;
}

TEST(HeadingTemplate, ReaderFillsHeadingsFromTheFirstLines) {
  ScratchProgramFolder folder;
  std::string base;
  for (int k = 1; k <= 16; ++k) base += "col" + std::to_string(k) + "\r\n";
  const auto path = folder.write("modules/Francais/base.txt", base);

  struct Case {
    const char* name;
    std::optional<size_t> columns;
    size_t count;
    std::string last;
    int error;
  };
  const Case cases[] = {
      {"more lines than the grid needs", 14, 14, "col14", 0},
      {"whole file for the printing", std::nullopt, 16, "col16", 0},
      {"shorter than the grid: headings read so far", 20, 16, "col16", 62},
  };
  for (const auto& c : cases) {
    Headings h = readHeadingTemplate(path, c.columns);
    ASSERT_EQ(h.headings.size(), c.count) << c.name;
    EXPECT_EQ(h.headings.front(), "col1") << c.name;
    EXPECT_EQ(h.headings.back(), c.last) << c.name;
    EXPECT_EQ(h.error.number, c.error) << c.name;
  }
}

TEST(HeadingTemplate, LinesAreTakenWholeAndMissingFileIsReported) {
  ScratchProgramFolder folder;
  const auto path = folder.write("modules/Francais/cvrgrid1.txt", "  Coh\xE9sion (kPa) \r\n\r\nz\r\n");
  Headings h = readHeadingTemplate(path, 3);
  EXPECT_EQ(h.headings, (std::vector<std::string>{"  Cohésion (kPa) ", "", "z"}));
  EXPECT_FALSE(h.error);

  Headings none = readHeadingTemplate(folder.program() / "modules" / "Francais" / "drmgrid9.txt", 3);
  EXPECT_TRUE(none.headings.empty());
  EXPECT_EQ(none.error.number, 53);
}

// Every template the program ships in French comes in English too, line for line in the same
// form (Windows-1252, CR LF), with the same headings where they are names or symbols and English
// words where the French has words; the tables that are no headings (qs.txt) are the same.
TEST(HeadingTemplate, EnglishFolderMatchesTheFrenchOneLineForLine) {
  namespace fs = std::filesystem;
  const fs::path modules = fs::path(GELVA_DATA_DIR) / "modules";
  for (const auto& entry : fs::directory_iterator(modules / "Francais")) {
    const std::string name = entry.path().filename().string();
    const std::string french = ScratchProgramFolder::read(entry.path());
    const std::string english = ScratchProgramFolder::read(modules / "Anglais" / name);
    ASSERT_NE(english, "<missing>") << name;
    auto lines = [](const std::string& bytes) { return std::count(bytes.begin(), bytes.end(), '\n'); };
    EXPECT_EQ(lines(english), lines(french)) << name;
    EXPECT_EQ(std::count(english.begin(), english.end(), '\r'), lines(english)) << name << ": CR LF";
    EXPECT_EQ(english.substr(english.size() - 2), "\r\n") << name;
    EXPECT_EQ(english.find('\xC3'), std::string::npos) << name << " holds UTF-8 text";
    if (name == "qs.txt") EXPECT_EQ(english, french);
    else EXPECT_NE(english, french) << name << " is not translated";
  }
  const auto headings = readHeadingTemplate(headingTemplatePath(modules.parent_path(), "Anglais", "cvrres2.txt"));
  EXPECT_EQ(headings.headings, (std::vector<std::string>{"Point", "Time (d)", "Settlement (m)"}));
}
