#pragma once
// Shows one section of a listing in a rich text box, each line in the font of its tag.
#include "results/listing.h"

class QTextEdit;

namespace gelva::results {

void afficheSectionListing(QTextEdit* box, const ListingSection& section);

}  // namespace gelva::results
