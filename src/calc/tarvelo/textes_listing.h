#pragma once
// The interface texts the TARVELO listing carries (the case heading, the footing kinds, the soil
// classes and categories, how ple* was taken, the kind of foundation), held here in both
// languages as the language files give them: the listing speaks the language of its result
// table, whatever texts were loaded.
#include <string>

#include "translation/listing_language.h"

namespace gelva::tarvelo {

// The text of interface entry `numero` among those the listing writes; "" for another.
const std::string& texteListing(int numero,
                                translation::ListingLanguage langue = translation::ListingLanguage::French);

}  // namespace gelva::tarvelo
