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
    ASSERT_FALSE(writeFileBytes(dir / "couleurs.dat", c.bytes));
    const CouleursCourbes colours = readCurveColours(dir / "couleurs.dat");
    EXPECT_EQ(colours[1], c.first) << c.name;
    EXPECT_EQ(colours[10], c.tenth) << c.name;
    EXPECT_EQ(colours[500], c.last) << c.name;
  }
  EXPECT_EQ(readCurveColours(dir / "couleurs.dat")[0], 0);
  EXPECT_EQ(readCurveColours(dir / "absent.dat")[250], 0);

  CouleursCourbes written{};
  for (int k = 1; k <= kCurveColourCount; ++k) written[k] = k <= 50 ? k * 1000 : std::floor(16777215.0 * k / 501);
  ASSERT_FALSE(writeCurveColours(dir / "couleurs.dat", written));
  EXPECT_EQ(readCurveColours(dir / "couleurs.dat"), written);
  EXPECT_EQ(readFileBytes(dir / "couleurs.dat", nullptr)->substr(0, 7), " 1000 \r");
}
