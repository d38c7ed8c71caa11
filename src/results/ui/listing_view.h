#pragma once
// A listing section in a rich text box (the results window's, the validation tool's), each line in
// the font its tag asks for.
#include <QFont>
#include <string_view>

#include "printing/listing.h"

class QTextEdit;

namespace gelva::results {

// The font a line of this tag is shown in (listingDisplayFont).
QFont listingFont(std::string_view tag);
// Readies the box for listings: read-only, with no undo history, its vertical scroll bar always
// shown and drawn from pictures of itself.
void prepareListingBox(QTextEdit* box);
// Replaces the box's text by the section, every line followed by a line break.
void showListingSection(QTextEdit* box, const printing::ListingSection& section);

}  // namespace gelva::results
