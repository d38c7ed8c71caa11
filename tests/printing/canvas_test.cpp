/*
 * Checks text, lines and page measures on a RecordingCanvas, which writes what is drawn as rows of
 * text. Calls share a current position, so the expected rows depend on their order.
 */
#include "printing/canvas.h"

#include <gtest/gtest.h>

#include "printing/recording_canvas.h"

namespace gelva::printing {
namespace {

TEST(Canvas, PrintMovesTheCurrentPositionAsAPrinterDoes) {
  RecordingCanvas c;
  c.setFontSize(10);  // 100 twips a character, 240 a line
  // The final false keeps the position on the line: 1000 + 3 x 100 = 1300.
  c.PrintAt(1000, 2000, "abc", false);
  EXPECT_DOUBLE_EQ(c.CurrentX, 1300);
  EXPECT_DOUBLE_EQ(c.CurrentY, 2000);
  c.Print("dé");
  EXPECT_DOUBLE_EQ(c.CurrentX, 0);
  EXPECT_DOUBLE_EQ(c.CurrentY, 2240);
  c.Print("");  // an empty line draws nothing and moves one line down
  EXPECT_DOUBLE_EQ(c.CurrentY, 2480);
  // Four characters take 400 twips, so the text starts at 5000 - 200 = 4800.
  c.PrintCentred(5000, 0, "abcd");
  c.Line(1, 2, 3, 4);
  // Starts where the previous line ended, at (3, 4).
  c.LineTo(5, 6);
  EXPECT_EQ(c.text(),
            "text 1000 2000 Arial 10 - |abc|\n"
            "text 1300 2000 Arial 10 - |dé|\n"
            "text 4800 0 Arial 10 - |abcd|\n"
            "line 1 2 3 4 w1 s0 c000000\n"
            "line 3 4 5 6 w1 s0 c000000\n");
}

TEST(Canvas, ScaleFollowsOrientationAndUnit) {
  RecordingCanvas c;
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 11906);
  c.setOrientation(Orientation::Landscape);
  c.setScaleMode(ScaleMode::Centimetres);
  EXPECT_NEAR(c.ScaleWidth(), 29.7, 0.01);
  EXPECT_NEAR(c.ScaleHeight(), 21.0, 0.01);
}

TEST(Canvas, RecordedNumbersIgnoreTheLocale) {
  // At most three decimals, without trailing zeros; -0.0001 rounds to 0 and loses its sign.
  const std::pair<double, const char*> cases[] = {
      {0, "0"}, {100, "100"}, {12.5, "12.5"}, {-0.25, "-0.25"}, {1.23456, "1.235"}, {-0.0001, "0"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(recordedNumber(v), text) << v;
}

}  // namespace
}  // namespace gelva::printing
