#pragma once
// One section of a calculation listing printed on framed portrait pages, each line in the font
// of its tag.
#include <optional>
#include <string_view>

#include "printing/canvas.h"
#include "printing/page_context.h"
#include "printing/page_frame.h"
#include "printing/listing.h"

namespace gelva::printing {

// The section the results window shows, from the text of its `Text1`: Val - 1, halves to
// even; nothing when the listing has no such section.
std::optional<size_t> listingSectionIndex(std::string_view Text1, size_t sectionCount);

// `imprim_resultat`: the section's lines and the empty line that ends it, as one document
// (ended here). A page ends after the line that passes 0.85 of the footer rule.
void imprim_resultat(Canvas& canvas, CadreRecord& cadre, const PageContext& context,
                     const printing::ListingSection& section);

}  // namespace gelva::printing
