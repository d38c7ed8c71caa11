#pragma once
// Number texts of the WINDAXEL result files and listing.
#include <string>

namespace gelva::windaxel {

// Table format: two decimals, "-" when negative, no digit grouping ("-0.50", "1234.56").
std::string formeTable(double v);
// Listing format: two decimals, right-aligned in at least four characters.
std::string formeListing(double v);
// Shortest form with a zero before the point, as values are quoted in sentences ("0.6", "1").
std::string formeCourte(double v);
std::string formeCourteSingle(float v);

}  // namespace gelva::windaxel
