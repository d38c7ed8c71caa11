/*
 * Checks that line k of a language file becomes entry k of its table, counted from 1, for
 * interface texts and messages alike. The loading tests write both files to a scratch folder, pass
 * them to Charge_Langue and read entries back through TabTXT and TabERR. The last test fills the
 * tables directly, without files, to check the limits of the index.
 */
#include <gtest/gtest.h>

#include <climits>

#include "app/scratch_program_folder.h"
#include "translation/language_tables.h"

using gelva::testing::ScratchProgramFolder;
using gelva::translation::Charge_Langue;
using gelva::translation::LanguageTables;

namespace {
// Each line carries its own number, so count 2 with prefix T gives T1 and T2, and an entry shifted
// by one shows at once.
std::string numberedLines(const char* prefix, int count) {
  std::string s;
  for (int k = 1; k <= count; ++k) s += prefix + std::to_string(k) + "\r\n";
  return s;
}
}  // namespace

TEST(Charge_Langue, FillsEntryKFromLineK) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::pair<int, std::string>> entries;
  };
  // CR LF must count as one line end although CR and LF each end a line alone; otherwise "Annuler"
  // would land in entry 3 instead of 2. An index past the last line reads as empty text, just like
  // an empty line.
  const Case cases[] = {
      {"last line without line end is an entry", "Quitter\r\nAnnuler", {{1, "Quitter"}, {2, "Annuler"}, {3, ""}}},
      {"line end at the very end adds nothing", "Quitter\r\nAnnuler\r\n", {{2, "Annuler"}, {3, ""}}},
      {"empty middle line keeps the numbering", "a\r\n\r\nc\r\n", {{1, "a"}, {2, ""}, {3, "c"}}},
      {"blanks, commas and quotes belong to the entry", "  x, \"y\"  \r\n,\r\n", {{1, "  x, \"y\"  "}, {2, ","}}},
      {"Windows-1252 accents", "R\xE9sultats\r\nCouche ind\xE9pendante\r\n",
       {{1, "Résultats"}, {2, "Couche indépendante"}}},
      {"LF and CR line ends", "a\nb\rc", {{1, "a"}, {2, "b"}, {3, "c"}}},
      {"empty file", "", {{1, ""}}},
  };
  for (const auto& c : cases) {
    ScratchProgramFolder folder;
    // The same bytes go into both files, so one list of expected entries serves for both tables.
    auto texts = folder.write("langues/t.txt", c.bytes);
    auto messages = folder.write("langues/m.txt", c.bytes);
    auto load = Charge_Langue(texts, messages);
    EXPECT_FALSE(load.error) << c.name;
    EXPECT_EQ(load.tables.TabTXT(0), "") << c.name;
    for (const auto& [k, text] : c.entries) {
      EXPECT_EQ(load.tables.TabTXT(k), text) << c.name << ", entry " << k;
      EXPECT_EQ(load.tables.TabERR(k), text) << c.name << ", message " << k;
    }
  }
}

TEST(Charge_Langue, IgnoresLinesPastTheTables) {
  ScratchProgramFolder folder;
  // More lines than either table holds.
  auto load = Charge_Langue(folder.write("t.txt", numberedLines("T", LanguageTables::kLastText + 50)),
                            folder.write("m.txt", numberedLines("M", LanguageTables::kLastMessage + 15)));
  // Entry 1047 is asked for by number: a kLastText lowered below it fails here, while the checks
  // relative to the constant would still pass.
  constexpr int lastText = LanguageTables::kLastText;
  EXPECT_EQ(load.tables.TabTXT(1047), "T1047");
  EXPECT_EQ(load.tables.TabTXT(lastText), "T" + std::to_string(lastText));
  EXPECT_EQ(load.tables.TabTXT(lastText + 1), "");
  constexpr int last = LanguageTables::kLastMessage;
  EXPECT_EQ(load.tables.TabERR(last), "M" + std::to_string(last));
  EXPECT_EQ(load.tables.TabERR(last + 1), "");
}

TEST(Charge_Langue, StopsAtTheFirstFileItCannotRead) {
  ScratchProgramFolder folder;
  const auto texts = folder.write("langues/Francais.txt", "Quitter\r\n");
  const auto messages = folder.write("langues/FrancaisERR.txt", "Erreur\r\n");
  const auto missing = folder.program() / "langues" / "Anglais.txt";
  const auto languagesFolder = folder.program() / "langues";

  auto noTexts = Charge_Langue(missing, messages);
  // The texts are read first, so their failure leaves the message table empty too, although that
  // file is readable.
  EXPECT_EQ(noTexts.error.number, 53);
  EXPECT_EQ(noTexts.failedFile, missing);
  EXPECT_EQ(noTexts.tables.TabTXT(1), "");
  EXPECT_EQ(noTexts.tables.TabERR(1), "") << "the message file is not tried";

  // A message file that is not given names the language folder itself.
  auto noMessages = Charge_Langue(texts, languagesFolder);
  // What was read before the failure is kept: the texts stay loaded and only the messages are
  // empty.
  EXPECT_TRUE(noMessages.error);
  EXPECT_EQ(noMessages.failedFile, languagesFolder);
  EXPECT_EQ(noMessages.tables.TabTXT(1), "Quitter");
  EXPECT_EQ(noMessages.tables.TabERR(1), "");
}

TEST(LanguageTables, ReadsEmptyTextOutsideTheTables) {
  constexpr int lastText = LanguageTables::kLastText;
  // Entries given outside the table, here -3 and lastText + 1, are dropped without disturbing the
  // others.
  auto t = LanguageTables::withEntries({{1, "GELVA"}, {lastText, "last"}, {lastText + 1, "lost"}, {-3, "lost"}},
                                       {{3, "Erreur "}, {LanguageTables::kLastMessage, "end"}});
  // Index 2 is inside the table but was never filled. The extreme values catch a range check done
  // after arithmetic on the index, since k - 1 overflows at INT_MIN.
  for (int k : {-1, 0, 2, lastText + 1, INT_MAX, INT_MIN}) EXPECT_EQ(t.TabTXT(k), "") << k;
  for (int k : {-1, 0, LanguageTables::kLastMessage + 1, INT_MAX}) EXPECT_EQ(t.TabERR(k), "") << k;
  EXPECT_EQ(t.TabTXT(1), "GELVA");
  EXPECT_EQ(t.TabTXT(lastText), "last");
  EXPECT_EQ(t.TabERR(3), "Erreur ");
  EXPECT_EQ(t.TabERR(LanguageTables::kLastMessage), "end");
}
