#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/listing.h"
#include "results/scrolled_section.h"

using namespace gelva;
using namespace gelva::results;

namespace {

std::vector<std::string> textsOf(const printing::ListingSection& s) {
  std::vector<std::string> out;
  for (const auto& l : s.lines()) out.emplace_back(l.text);
  return out;
}

}  // namespace

// A section too long for the box is walked a line at a time from any place in it, both ways:
// it meets the lines its reader cuts, whatever its line ends and wherever the place falls (in a
// line, on its line end), the separator's empty line first.
TEST(ScrolledSection, WalksTheLinesItsReaderCutsFromAnyPlace) {
  const struct Case {
    const char* what;
    std::string text;
    size_t section;
  } cases[] = {
      {"CR LF", "Titre @Arial@12@1@0@1@\r\nligne 1\r\n\r\nligne 3\r\n", 0},
      {"LF, unended", "a\nbb\n\nccc", 0},
      {"CR alone", "a\rbb\r\rccc\r", 0},
      {"after a separator", "avant\r\n#zembo###\r\nIncr\xC3\xA9ment 1 @Arial@12@1@0@1@\r\n1 2\r\n3 4\r\n", 1},
      {"a separator's empty line alone", "avant\r\n#zembo###\r\n", 1},
      {"empty lines only", "\n\n\n", 0},
  };
  for (const Case& c : cases) {
    const printing::Listing listing = printing::parseListing(c.text);
    const printing::ListingSection& section = listing.sections.at(c.section);
    const ScrolledSection s(section);
    const std::vector<std::string> want = textsOf(section);

    // Forwards from the first line, then backwards from the last.
    std::vector<std::string> forwards, backwards;
    std::vector<size_t> starts;
    for (std::optional<size_t> l = size_t{0}; l; l = s.next(*l)) {
      forwards.emplace_back(s.line(*l).text);
      starts.push_back(*l);
    }
    EXPECT_EQ(forwards, want) << c.what;
    for (std::optional<size_t> l = s.lastLine(); l; l = s.previous(*l)) backwards.insert(backwards.begin(), std::string(s.line(*l).text));
    EXPECT_EQ(backwards, want) << c.what;
    // Every place lies in the line that starts at or before it.
    for (size_t p = 0; p < s.end(); ++p) {
      size_t expected = starts.front();
      for (const size_t start : starts)
        if (start <= p) expected = start;
      EXPECT_EQ(s.lineAt(p), expected) << c.what << ", place " << p;
    }
  }
  // Tags are cut from the lines as the box cuts them.
  const printing::Listing tagged = printing::parseListing("Titre @Arial@12@1@0@1@\r\nx\r\n");
  const ScrolledSection s(tagged.sections[0]);
  EXPECT_EQ(s.line(0).text, "Titre");
  EXPECT_EQ(s.line(0).tag, "@Arial@12@1@0@1@");
  EXPECT_EQ(s.line(*s.next(0)).tag, kDefaultTag);
  // A section of no line has no place.
  EXPECT_TRUE(ScrolledSection(printing::parseListing("").sections[0]).empty());
}
