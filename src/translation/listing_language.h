#pragma once
// The language of the listings GELVA writes itself (TARVELO and WINDAXEL): that of the result
// tables' heading templates, so that a listing and its table speak one language. Their texts
// are held here in both languages, side by side, blanks and widths included: a listing's
// columns line up under its heads whatever the language.
#include <string_view>

namespace gelva::translation {

enum class ListingLanguage { French, English };

// The language of the heading-template folder in use ("Anglais": English; any other: French).
ListingLanguage listingLanguage(std::string_view Dossier_Langue);

struct ListingText {
  const char* french;
  const char* english;
  const char* in(ListingLanguage l) const { return l == ListingLanguage::English ? english : french; }
};

}  // namespace gelva::translation
