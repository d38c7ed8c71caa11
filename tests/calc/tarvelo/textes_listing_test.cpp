#include "calc/tarvelo/textes_listing.h"

#include <gtest/gtest.h>

#include <string>

#include "translation/language_tables.h"

using namespace gelva;
using translation::ListingLanguage;

// The listing's interface texts are the language files' entries of the same numbers, in each
// language, whatever language the program's texts were loaded in.
TEST(TextesListingTarvelo, AreTheEntriesOfEachLanguage) {
  const std::string dossier = std::string(GELVA_DATA_DIR) + "/langues/";
  const struct {
    ListingLanguage langue;
    const char *textes, *messages;
  } langues[] = {{ListingLanguage::French, "Francais.txt", "FrancaisERR.txt"},
                 {ListingLanguage::English, "Anglais.txt", "AnglaisERR.txt"}};
  for (const auto& l : langues) {
    const translation::LanguageLoad fichiers = translation::Charge_Langue(dossier + l.textes, dossier + l.messages);
    ASSERT_FALSE(fichiers.error) << fichiers.error.description;
    int trouves = 0;
    for (int n = 0; n <= translation::LanguageTables::kLastText; ++n) {
      const std::string& t = tarvelo::texteListing(n, l.langue);
      if (t.empty()) continue;
      ++trouves;
      EXPECT_EQ(t, fichiers.tables.TabTXT(n)) << l.textes << " " << n;
    }
    EXPECT_GT(trouves, 0);
  }
  // The soil category the listing names, not the interface's.
  EXPECT_EQ(tarvelo::texteListing(850), "A - Argiles et limons mous");
  EXPECT_EQ(tarvelo::texteListing(850, ListingLanguage::English), "A - Soft clays and silts");
  EXPECT_EQ(tarvelo::texteListing(851 + 100), "");
}
