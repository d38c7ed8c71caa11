/*
 * Walks a table of blocks written as text lines and checks where calvorinBlockExtent says each one
 * ends and how many layers it counts. The counts inside a block decide its length, so the cases
 * vary them, down to zero. A block that cannot be followed to its end gives no extent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_reader.h"
#include "project/calvorin_block_extent.h"

using namespace gelva;

namespace {
std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}
}  // namespace

TEST(CalvorinBlockExtent, FollowsTheCountsOfTheBlock) {
  // An oedometric block of two layers, one load, one time, one point; then a next line.
  const std::vector<std::string> oedometric = {
      "Remblai", " 1 ", "0 -1 10", " 2   20 ", "-2 5000 0.3 0.02 1.5 0.2 18  1", "-5 8000 0.35 0.01 1 0.15 19  0",
      " 1 ", "0 0 0 10 20 0 50", " 1 ", "100", "50 80", " 1   0 ", "5 10 0", "NEXT"};
  // No time: neither the times line nor degree lines; no load, no point.
  const std::vector<std::string> noTime = {"t", " 0 ", "0 /", " 1   .0001 ", "-3 100 .3 / 0", " 0 ", " 0 ", " 0   0 ",
                                           "NEXT"};
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    size_t blocksEnd;
    // Counted from 1; empty where no extent is expected, and layers is then not compared.
    std::optional<size_t> nextLine;
    int layers;
  };
  const Case cases[] = {
      {"oedometric block", oedometric, 100, 14, 2},
      {"block without times", noTime, 100, 9, 1},
      {"block that would run into the title block", oedometric, 13, std::nullopt, 0},
      {"layer count above the capacity",
       {"t", " 0 ", "0 /", " 60   .0001 ", " 0 ", " 0 ", " 0   0 "}, 100, std::nullopt, 0},
      {"load count that is no number",
       {"t", " 0 ", "0 /", " 1   .0001 ", "-3 100 .3 / 0", "deux", " 0 ", " 0   0 "}, 100, std::nullopt, 0},
      {"file ending inside the block", {"t", " 0 ", "0 /", " 1   .0001 "}, 100, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    TextReader r(crlf(c.lines));
    const auto extent = calvorinBlockExtent(r, 1, c.blocksEnd);
    // Stops the test on a mismatch, so that both optionals are known to be filled where they are
    // dereferenced below.
    ASSERT_EQ(extent.has_value(), c.nextLine.has_value()) << c.what;
    if (!extent) continue;
    EXPECT_EQ(extent->nextLine, *c.nextLine) << c.what;
    EXPECT_EQ(extent->layers, c.layers) << c.what;
    // nextLine counts from 1 and lines() from 0: 14 gives index 13, the "NEXT" line.
    EXPECT_EQ(r.lines()[extent->nextLine - 1], "NEXT") << c.what;
  }
}
