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
  // The picture clear of the graphic's title above it and of the date line below it.
  const auto ops = operationsStarting(c, "picture vue 3D");
  ASSERT_EQ(ops.size(), 1u);
  const auto place = testing::operationNumbers(ops[0].substr(std::string("picture vue 3D").size()));
  double titleBottom = 0, dateTop = 0;
  for (const auto& t : testing::recordedTexts(c)) {
    if (t.text == "Représentation graphique Calvorin") {
      RecordingCanvas measure;
      measure.setScaleMode(ScaleMode::Centimetres);
      measure.setFontSize(t.size);
      titleBottom = t.y + measure.TextHeight(t.text);
    }
    if (t.text.rfind("Date : ", 0) == 0) dateTop = t.y;
  }
  EXPECT_GT(place[1], titleBottom);
  EXPECT_LT(place[1] + place[3], dateTop);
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
// stands 2.205 cm down, 0.77 of the height high, in the middle of the frame's width; a wider
// one takes the frame's width and stands in the middle of that height.
TEST(GraphicPage, PictureKeepsItsProportionsAndStaysInsideTheFrame) {
  struct Case {
    double width, height;
    const char* op;
  } cases[] = {
      {500, 450, "picture vue 3D 5.866 2.205 17.967 16.171"},
      {100, 100, "picture vue 3D 6.765 2.205 16.171 16.171"},
      {1000, 300, "picture vue 3D 1.485 6.281 26.73 8.019"},     // wide: the frame's width
      {1652, 1000, "picture vue 3D 1.493 2.205 26.714 16.171"},  // just fits
      {1654, 1000, "picture vue 3D 1.485 2.21 26.73 16.161"},   // just too wide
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
