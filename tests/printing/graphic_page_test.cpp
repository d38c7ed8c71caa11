#include "printing/graphic_page.h"

#include <gtest/gtest.h>

#include "printing/display_list.h"
#include "printing/page_context_fixture.h"
#include "printing/recording_canvas.h"

namespace gelva::printing {
namespace {

using testing::expectDisplayList;
using testing::NamedPicture;
using testing::operationsStarting;
using testing::samplePageContext;

const NamedPicture kVue("vue 3D");

RecordingCanvas page(int module, double width, double height) {
  RecordingCanvas c;
  c.setFontSize(12);  // whatever the canvas held before
  printGraphicPage(c, samplePageContext(module), kVue, width, height);
  return c;
}

TEST(GraphicPage, CalvorinPageWithItsFrameTitleAndPicture) {
  const RecordingCanvas c = page(1, 500, 450);
  expectDisplayList("graphic_page_calvorin.txt", c.text());
  EXPECT_TRUE(testing::hasOperation(c, "orientation landscape"));
  EXPECT_NE(c.text().find("|Représentation graphique Calvorin|"), std::string::npos);
  // The frame's texts over the picture, never under it: the date line lies within its height.
  EXPECT_LT(c.text().find("picture vue 3D"), c.text().find("Date : "));
  EXPECT_EQ(c.documents(), 1);
}

TEST(GraphicPage, WindaxelPageHasItsStudyTitleAndNoGraphicTitle) {
  const RecordingCanvas c = page(8, 500, 450);
  EXPECT_NE(c.text().find("|Étude 8|"), std::string::npos);
  EXPECT_EQ(c.text().find("Représentation graphique"), std::string::npos);
  EXPECT_EQ(operationsStarting(c, "picture vue 3D").size(), 1u);
  EXPECT_EQ(c.documents(), 1);
}

// The landscape page is 29.7 x 21.001 cm, its frame from 1.485 to 28.215 cm: the picture
// stands 2.1 cm down, 0.8 of the height high, in the middle of the frame's width; a wider one
// takes the frame's width and stands in the middle of that height.
TEST(GraphicPage, PictureKeepsItsProportionsAndStaysInsideTheFrame) {
  struct Case {
    double width, height;
    const char* op;
  } cases[] = {
      {500, 450, "picture vue 3D 5.516 2.1 18.667 16.801"},
      {100, 100, "picture vue 3D 6.45 2.1 16.801 16.801"},
      {1000, 300, "picture vue 3D 1.485 6.491 26.73 8.019"},     // wide: the frame's width
      {1591, 1000, "picture vue 3D 1.485 2.1 26.73 16.801"},     // just fits
      {1592, 1000, "picture vue 3D 1.485 2.105 26.73 16.79"},    // just too wide
  };
  for (const auto& k : cases) {
    const RecordingCanvas c = page(1, k.width, k.height);
    const auto ops = operationsStarting(c, "picture vue 3D");
    ASSERT_EQ(ops.size(), 1u) << k.width;
    EXPECT_EQ(ops[0], k.op) << k.width << " x " << k.height;
  }
}

TEST(GraphicPage, APictureWithoutSizeLeavesTheFrameAlone) {
  for (const auto& [w, h] : {std::pair{0.0, 300.0}, {400.0, 0.0}}) {
    const RecordingCanvas c = page(1, w, h);
    EXPECT_TRUE(operationsStarting(c, "picture vue 3D").empty());
    EXPECT_EQ(c.documents(), 1);
  }
}

}  // namespace
}  // namespace gelva::printing
