#include "calc/tarvelo/textes_listing.h"

#include <gtest/gtest.h>

#include <string>

#include "translation/language_tables.h"

using namespace gelva;

// The listing's texts are the French file's entries of the same numbers, whatever language
// the program runs in.
TEST(TextesListingTarvelo, AreTheFrenchEntries) {
  const std::string dossier = std::string(GELVA_DATA_DIR) + "/langues/";
  const translation::LanguageLoad francais =
      translation::Charge_Langue(dossier + "Francais.txt", dossier + "FrancaisERR.txt");
  ASSERT_FALSE(francais.error) << francais.error.description;
  for (int n = 0; n <= translation::LanguageTables::kLastText; ++n) {
    const std::string& t = tarvelo::texteListing(n);
    if (t.empty()) continue;
    EXPECT_EQ(t, francais.tables.TabTXT(n)) << n;
  }
  // The soil category the listing names, not the interface's.
  EXPECT_EQ(tarvelo::texteListing(850), "A - Argiles et limons mous");
  EXPECT_EQ(tarvelo::texteListing(851 + 100), "");
}
