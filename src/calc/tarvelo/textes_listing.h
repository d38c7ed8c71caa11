#pragma once
// The TARVELO listing is written in French whatever the interface language, like every listing
// the solvers write: the interface texts it carries (the case heading, the footing kinds, the
// soil categories, how ple* was taken, the kind of foundation) are taken in their French form.
#include <string>

namespace gelva::tarvelo {

// The French text of interface entry `numero` among those the listing writes; "" for another.
const std::string& texteListing(int numero);

}  // namespace gelva::tarvelo
