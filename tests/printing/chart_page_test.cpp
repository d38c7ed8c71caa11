/*
 * Checks the printed chart page and sketch page by recording them on a canvas and comparing the
 * record with a stored display list. Separate checks cover the title block's wording and position,
 * the file name cut from a project path, and a page without a sketch.
 */
#include "printing/chart_page.h"

#include <gtest/gtest.h>

#include "printing/display_list.h"
#include "printing/page_context_fixture.h"
#include "printing/recording_canvas.h"

namespace gelva::printing {
namespace {

using testing::expectDisplayList;
using testing::NamedPicture;
using testing::recordedTexts;
using testing::samplePageContext;

TEST(ChartPage, ChartAboveTheTitleBlockOnALandscapePage) {
  auto ctx = samplePageContext(8);
  ctx.Chemin_Projet = "C:\\Etudes\\pont.gvx";
  RecordingCanvas c;
  impression_graphique(c, ctx, NamedPicture("MSChart9"));
  expectDisplayList("chart_page.txt", c.text());
  const std::string t = c.text();
  EXPECT_NE(t.find("|Etude : Étude 8|"), std::string::npos);  // the module printed, not CALVORIN
  EXPECT_NE(t.find("|Fichier : pont.gvx|"), std::string::npos);
  EXPECT_NE(t.find("|Date : 12/12/2026 Heure : 17:45:00|"), std::string::npos);
  EXPECT_EQ(c.documents(), 1);
  // Every text of the title block whole on the page, below the chart, at its size in points.
  for (const auto& text : recordedTexts(c)) {
    // Text is measured at the canvas's current font size, so each text's own size is set again
    // first.
    c.setFontSize(text.size);
    // The title block keeps to the lowest 15% of the page: with a height of 11906 twips, from
    // about 10120 down.
    EXPECT_GE(text.y, 0.85 * c.ScaleHeight()) << text.text;
    EXPECT_LE(text.y + c.TextHeight(text.text), c.ScaleHeight()) << text.text;
    EXPECT_LE(text.x + c.TextWidth(text.text), c.ScaleWidth()) << text.text;
    EXPECT_LE(text.size, 14) << text.text;
  }
}

TEST(ChartPage, FileNameAfterTheLastSeparatorOfEitherKind) {
  // In the mixed path the backslash comes last, so the name is c.gvx; a path without a separator
  // is returned whole.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"pont.gvx", "pont.gvx"}, {"/home/a/pont.gvx", "pont.gvx"}, {"C:\\a/b\\c.gvx", "c.gvx"}};
  for (const auto& [path, name] : cases) EXPECT_EQ(fileNameOf(path), name) << path;
}

TEST(ChartPage, SketchStretchedAndBlankWhenNone) {
  auto ctx = samplePageContext(7);
  RecordingCanvas c;
  NamedPicture sketch("Picture3");
  imprim_fondation(c, ctx, &sketch);
  expectDisplayList("sketch_page.txt", c.text());
  // A second canvas, so that the first page's picture cannot appear in this record.
  RecordingCanvas none;
  imprim_fondation(none, ctx, nullptr);
  EXPECT_EQ(none.text().find("picture Picture3"), std::string::npos);
  // A null sketch drops only the picture: the title block and the landscape orientation remain.
  EXPECT_NE(none.text().find("|Etude : Étude 7|"), std::string::npos);
  EXPECT_EQ(none.orientation(), Orientation::Landscape);
}

}  // namespace
}  // namespace gelva::printing
