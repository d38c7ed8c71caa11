/*
 * Chooses the listings' language by an exact, case-sensitive comparison with the English folder
 * name, French being the fallback.
 */
#include "translation/listing_language.h"

#include "translation/language_files.h"

namespace gelva::translation {

ListingLanguage listingLanguage(std::string_view Dossier_Langue) {
  return Dossier_Langue == languageFileNames(kEnglish).folder ? ListingLanguage::English : ListingLanguage::French;
}

}  // namespace gelva::translation
