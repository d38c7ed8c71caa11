/*
 * Checks the 500-entry curve colour table in two ways: read from and written to a text file, and
 * filled at random from a seed. The file cases share one scratch file, so each write replaces what
 * the previous read used. The random case also checks how an entry becomes a drawable colour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "base/file_io.h"
#include "charts/curve_colours.h"
#include "scratch_folder.h"

using namespace gelva;
namespace fs = std::filesystem;

TEST(CurveColours, ReadsLeadingNumbersAndRepeatsTheLastLine) {
  const gelva::testing::ScratchFolder scratch;
  const fs::path& dir = scratch.path();
  struct Case {
    const char* name;
    std::string bytes;
    double first, tenth, last;
  } cases[] = {
      {"short file", " 255 \r\n12abc\r\nxyz\r\n\r\n\r\n\r\n\r\n\r\n\r\n 65280 \r\n", 255, 65280, 65280},
      {"letters give 0", "abc\r\n", 0, 0, 0},
  };
  for (const auto& c : cases) {
    // A true result means the write failed.
    ASSERT_FALSE(writeFileBytes(dir / "couleurs.dat", c.bytes));
    const CouleursCourbes colours = readCurveColours(dir / "couleurs.dat");
    EXPECT_EQ(colours[1], c.first) << c.name;
    EXPECT_EQ(colours[10], c.tenth) << c.name;
    EXPECT_EQ(colours[500], c.last) << c.name;
  }
  EXPECT_EQ(readCurveColours(dir / "couleurs.dat")[0], 0);
  EXPECT_EQ(readCurveColours(dir / "absent.dat")[250], 0);

  CouleursCourbes written{};
  // Whole values, so exact equality after the trip through text hangs on no fraction's digits; k =
  // 51 gives 1707860.
  for (int k = 1; k <= kCurveColourCount; ++k) written[k] = k <= 50 ? k * 1000 : std::floor(16777215.0 * k / 501);
  ASSERT_FALSE(writeCurveColours(dir / "couleurs.dat", written));
  EXPECT_EQ(readCurveColours(dir / "couleurs.dat"), written);
  EXPECT_EQ(readFileBytes(dir / "couleurs.dat", nullptr)->substr(0, 7), " 1000 \r");
}

TEST(CurveColours, RandomColoursDrawnFromOneSeed) {
  CurveColourBoxes boxes{};
  CouleursCourbes colours{};
  randomCurveColours(boxes, colours, 12345);
  // Fresh zeroed arrays, so equality can only come from the seed.
  CurveColourBoxes again{};
  CouleursCourbes againColours{};
  randomCurveColours(again, againColours, 12345);
  EXPECT_EQ(boxes, again);
  EXPECT_EQ(colours, againColours);
  // One generator for the whole press: no two neighbours repeat, every entry is a colour,
  // and entries 51 to 500 keep their fraction.
  int fractions = 0;
  for (int i = 2; i <= 50; ++i) EXPECT_NE(boxes[i], boxes[i - 1]) << i;
  for (int n = 51; n <= kCurveColourCount; ++n) {
    EXPECT_GE(colours[n], 0);
    EXPECT_LT(colours[n], 16777215.0);
    if (colours[n] != std::floor(colours[n])) ++fractions;
    // Entry 51 has no drawn neighbour before it here.
    if (n > 51) {
      EXPECT_NE(colours[n], colours[n - 1]) << n;
    }
  }
  EXPECT_GT(fractions, 400);
  EXPECT_EQ(colours[1], 0);

  // Fractions round, out-of-range entries clamp, and NaN, which passes through plain comparisons,
  // must give 0.
  struct Case {
    double entry;
    uint32_t colour;
  } cases[] = {{0, 0}, {255.5, 256}, {16777215, 16777215}, {-3, 0}, {1e12, 16777215}, {std::nan(""), 0}};
  for (const auto& c : cases) EXPECT_EQ(colourOfEntry(c.entry), c.colour) << c.entry;
}
