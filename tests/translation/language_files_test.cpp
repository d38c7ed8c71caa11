/*
 * Checks which interface texts, messages and module folder a language number leads to, given the
 * files present under the program folder. The cases start from a scratch folder holding the French
 * set, add files of language 2 where needed and compare the choice made. The last test goes on to
 * load the chosen files and reads the tables back.
 */
#include <gtest/gtest.h>

#include "app/scratch_program_folder.h"
#include "translation/language_files.h"

using gelva::testing::ScratchProgramFolder;
using namespace gelva::translation;

namespace {
void shipFrench(const ScratchProgramFolder& folder) {
  folder.write("langues/Francais.txt", "GELVA\r\n");
  // The blank at the end of the third line matters: the loading test expects message 3 back with
  // it.
  folder.write("langues/FrancaisERR.txt", "m1\r\nm2\r\nErreur \r\n");
  std::filesystem::create_directories(folder.program() / "modules" / "Francais");
}
}  // namespace

TEST(LanguageFiles, MissingFilesFallBackToFrench) {
  struct Case {
    const char* name;
    std::vector<std::string> english;  // files of language 2 present besides the French ones
    int language;
    std::string texts, messages, folder;
    bool fellBack;
    std::string qt;  // language of Qt's own texts
  };
  // Each item falls back by itself: with Anglais.txt alone, the texts stay English while messages
  // and folder turn French, and fellBack is true. Qt's language follows the interface texts, hence
  // "en" in that row. Numbers 0 and 7 also give French, but with fellBack false, unlike 3 and 4,
  // which are known languages without files.
  const Case cases[] = {
      {"French", {}, 1, "Francais.txt", "FrancaisERR.txt", "Francais", false, "fr"},
      {"English without its files", {}, 2, "Francais.txt", "FrancaisERR.txt", "Francais", true, "fr"},
      {"English texts only", {"langues/Anglais.txt"}, 2, "Anglais.txt", "FrancaisERR.txt", "Francais", true, "en"},
      {"English complete", {"langues/Anglais.txt", "langues/AnglaisERR.txt", "modules/Anglais/base.txt"}, 2,
       "Anglais.txt", "AnglaisERR.txt", "Anglais", false, "en"},
      {"language 3 has no files", {}, 3, "Francais.txt", "FrancaisERR.txt", "Francais", true, "fr"},
      {"language 4 has no files", {}, 4, "Francais.txt", "FrancaisERR.txt", "Francais", true, "fr"},
      {"unknown index 7", {}, 7, "Francais.txt", "FrancaisERR.txt", "Francais", false, "fr"},
      {"unknown index 0", {}, 0, "Francais.txt", "FrancaisERR.txt", "Francais", false, "fr"},
  };
  for (const auto& c : cases) {
    ScratchProgramFolder folder;
    shipFrench(folder);
    for (const auto& f : c.english) folder.write(f, "x\r\n");
    LanguageFiles files = chooseLanguageFiles(folder.program(), c.language);
    EXPECT_EQ(files.interfaceTexts, folder.program() / "langues" / c.texts) << c.name;
    EXPECT_EQ(files.messages, folder.program() / "langues" / c.messages) << c.name;
    EXPECT_EQ(files.Dossier_Langue, c.folder) << c.name;
    EXPECT_EQ(files.fellBackToFrench, c.fellBack) << c.name;
    EXPECT_EQ(files.qtLanguage, c.qt) << c.name;
  }
}

TEST(LanguageFiles, LoadingAnUnknownLanguageGivesTheFrenchTables) {
  ScratchProgramFolder folder;
  shipFrench(folder);
  LoadedLanguage loaded = loadLanguage(folder.program(), 7);
  EXPECT_FALSE(loaded.load.error);
  EXPECT_EQ(loaded.load.tables.TabTXT(1), "GELVA");
  EXPECT_EQ(loaded.load.tables.TabERR(3), "Erreur ");
  EXPECT_EQ(loaded.files.Dossier_Langue, "Francais");
}
