/*
 * Checks the kp table's layout and samples of its texts, then which texts Kp_Transferable lets
 * into which grid column.
 */
#include <gtest/gtest.h>

#include "calc/windaxel/assistant_kp.h"
#include "calc/windaxel/table_kp.h"

using namespace gelva::windaxel;

TEST(TableKp, ClassesGroupedBetweenSeparators) {
  std::vector<int> separateurs;
  for (size_t i = 0; i < kTableKp.size(); ++i) {
    const LigneKp& l = kTableKp[i];
    if (l.texteClasse == 0) {
      separateurs.push_back(static_cast<int>(i));
      EXPECT_EQ(l.sansRefoulement, "***");
      EXPECT_EQ(l.avecRefoulement, "***");
      EXPECT_EQ(l.pieuParticulier, "***");
    }
  }
  // Every row with texteClasse 0 was collected above, so a class added or moved shifts these
  // indexes: rows 0 to 2 form the first group, 4 to 6 the second.
  EXPECT_EQ(separateurs, (std::vector<int>{3, 7, 11, 13}));
  EXPECT_EQ(kTableKp[0].texteClasse, 793);
  EXPECT_EQ(kTableKp[4].avecRefoulement, "4.2");
  EXPECT_EQ(kTableKp[kEntreeKpAvecNote].sansRefoulement, "1.1 à 1.8");
  EXPECT_EQ(kSeparateurClasses, std::string(71, '-'));
}

TEST(AssistantKp, OnlyAPlainKpGoesIntoTheKpColumn) {
  struct Cas {
    const char* texte;
    int colonne;
    bool accepte;
  };
  // "é.5" passes though é is no digit and takes two bytes in UTF-8.
  const Cas cases[] = {
      {"4.2", 5, true},   {"4.2", 4, false},  {"***", 5, false}, {"1.1 à 1.8", 5, false},
      {"4.", 5, false},   {"", 5, false},     {"é.5", 5, true},  {"1.25", 5, false},
  };
  for (const Cas& c : cases) EXPECT_EQ(Kp_Transferable(c.texte, c.colonne), c.accepte) << c.texte;
}
