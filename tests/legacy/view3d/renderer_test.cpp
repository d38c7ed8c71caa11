#include "legacy/view3d/renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "printing/display_list.h"
#include "printing/recording_canvas.h"

namespace gelva::legacy {
namespace {

using printing::RecordingCanvas;
using testing::operationNumbers;
using testing::operationsStarting;

// A pyramid of half-apertures 1 (planes X = ±Z, Y = ±Z), factor 100, centre (500, 400).
PerspectiveRenderer unitPyramid() {
  PerspectiveRenderer r;
  r.Ouverture_X = 1;
  r.Ouverture_Y = 1;
  r.Focale_X = 100;
  r.Focale_Y = 100;
  r.Centre_X = 500;
  r.Centre_Y = 400;
  r.Couleur_Trait = 0x0000FF;
  return r;
}

struct P3 {
  double x, y;
  float z;
};

void setSegment(PerspectiveRenderer& r, P3 a, P3 b) {
  r.Segment_X[1] = a.x;
  r.Segment_Y[1] = a.y;
  r.Segment_Z[1] = a.z;
  r.Segment_X[2] = b.x;
  r.Segment_Y[2] = b.y;
  r.Segment_Z[2] = b.z;
}

TEST(PerspectiveRenderer, ClipsEachSegmentAgainstThePyramid) {
  struct Case {
    const char* what;
    P3 start, end;
    std::vector<std::string> lines;  // what is drawn
    int etatExtremite;
  };
  const Case cases[] = {
      {"inside", {0, 0, 10}, {5, 5, 10}, {"line 500 400 550 350 w1 s0 c0000FF"}, 1},
      {"both ends right of the right plane", {11, 0, 10}, {12, 5, 10}, {}, 2},
      {"both ends below the bottom plane", {0, -11, 10}, {3, -12, 10}, {}, 2},
      {"one end right, one end left: clipped at both planes", {20, 0, 10}, {-20, 0, 10},
       {"line 600 400 400 400 w1 s0 c0000FF"}, 2},
      {"end beyond the top plane: drawn up to it", {0, 0, 10}, {0, 20, 10}, {"line 500 400 500 300 w1 s0 c0000FF"}, 2},
      {"ends exactly on the planes count as inside", {10, 0, 10}, {0, -10, 10},
       {"line 600 400 500 500 w1 s0 c0000FF"}, 1},
      {"passes beside the corner: still outside after clipping", {3, 1.5, 2}, {1.5, 3, 2}, {}, 2},
  };
  for (const Case& c : cases) {
    PerspectiveRenderer r = unitPyramid();
    RecordingCanvas canvas;
    setSegment(r, c.start, c.end);
    r.traceSegment(canvas, false);
    EXPECT_EQ(operationsStarting(canvas, "line"), c.lines) << c.what;
    EXPECT_EQ(r.Etat_Extremite, c.etatExtremite) << c.what;
    EXPECT_EQ(r.Etat_Origine, c.etatExtremite) << c.what;
    // The next start is the end as it was before clipping.
    EXPECT_EQ(r.Segment_X[1], c.end.x) << c.what;
    EXPECT_EQ(r.Segment_Y[1], c.end.y) << c.what;
    EXPECT_EQ(r.Segment_Z[1], c.end.z) << c.what;
  }
}

TEST(PerspectiveRenderer, AVisibleEndIsReusedAndAClippedOneTestedAgain) {
  PerspectiveRenderer r = unitPyramid();
  RecordingCanvas canvas;
  setSegment(r, {0, 0, 10}, {5, 0, 10});
  r.traceSegment(canvas, false);
  ASSERT_EQ(r.Etat_Origine, 1);
  // The start is trusted: its slot is not projected again, the previous end's projection is.
  r.Segment_X[1] = 1e6;
  r.Segment_X[2] = 5;
  r.Segment_Y[2] = 5;
  r.traceSegment(canvas, false);
  // The end leaves at the top; the following segment starts from the unclipped end.
  r.Segment_X[2] = 0;
  r.Segment_Y[2] = 30;
  r.traceSegment(canvas, false);
  EXPECT_EQ(r.Etat_Origine, 2);
  r.Segment_X[2] = 0;
  r.Segment_Y[2] = 0;
  r.traceSegment(canvas, false);
  EXPECT_EQ(operationsStarting(canvas, "line"),
            (std::vector<std::string>{"line 500 400 550 400 w1 s0 c0000FF", "line 550 400 550 350 w1 s0 c0000FF",
                                      "line 550 350 540 300 w1 s0 c0000FF", "line 500 300 500 400 w1 s0 c0000FF"}));
}

TEST(PerspectiveRenderer, AParallelSegmentOutsideIsDroppedAloneAndTheNextOneDrawn) {
  PerspectiveRenderer r = unitPyramid();
  RecordingCanvas canvas;
  // A start taken as visible, an end right of the plane and a segment parallel to it: the
  // intersection has no denominator.
  setSegment(r, {2, 0, 1}, {3, 0, 2});
  r.Etat_Origine = 1;
  r.traceSegment(canvas, false);
  EXPECT_EQ(r.Etat_Extremite, 2);
  EXPECT_TRUE(operationsStarting(canvas, "line").empty());
  r.Segment_X[2] = 0;
  r.Segment_Y[2] = 0;
  r.Segment_Z[2] = 10;
  r.traceSegment(canvas, false);
  EXPECT_EQ(operationsStarting(canvas, "line").size(), 1u);
}

TEST(PerspectiveRenderer, WhatLiesBehindTheCameraIsClippedOff) {
  PerspectiveRenderer r = unitPyramid();
  r.Distance_Proche = 1;
  RecordingCanvas canvas;
  // Both behind: nothing; one behind: drawn from the near plane on, never mirrored.
  setSegment(r, {0, 0, -5}, {1, 1, -2});
  r.traceSegment(canvas, false);
  EXPECT_TRUE(operationsStarting(canvas, "line").empty());
  setSegment(r, {0, -10, -9}, {0, 5, 11});
  r.traceSegment(canvas, false);
  // At Z = 1 the line is at Y = -2.5, below the bottom plane, so it is clipped there too, at
  // Y = -Z (screen y 500), and drawn to the end (Y = 5, Z = 11).
  const auto lines = operationsStarting(canvas, "line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "line 500 500 500 354.545 w1 s0 c0000FF");
}

TEST(PerspectiveRenderer, PrinterPassesSplitLabelsAndLines) {
  struct Case {
    bool printer;
    int pass;
    size_t lines, texts;
  };
  const Case cases[] = {{true, 1, 0, 1}, {true, 2, 1, 0}, {false, 1, 1, 1}, {false, 2, 1, 1}};
  for (const Case& c : cases) {
    PerspectiveRenderer r = unitPyramid();
    r.Passe_Impression = c.pass;
    r.Libelle_Point = "  P1  ";
    RecordingCanvas canvas;
    setSegment(r, {0, 0, 10}, {5, 0, 10});
    r.traceSegment(canvas, c.printer);
    EXPECT_EQ(operationsStarting(canvas, "line").size(), c.lines) << c.printer << c.pass;
    EXPECT_EQ(operationsStarting(canvas, "text").size(), c.texts) << c.printer << c.pass;
  }
}

TEST(PerspectiveRenderer, LabelsAreCentredInArialNineMeasuredInTheFontBefore) {
  PerspectiveRenderer r = unitPyramid();
  RecordingCanvas canvas;  // twips: a character is size × 10 wide, a line size × 24 high
  canvas.setFontSize(12);
  r.Libelle_Point = "   ";
  setSegment(r, {0, 0, 10}, {5, 0, 10});
  r.traceSegment(canvas, false);
  EXPECT_TRUE(operationsStarting(canvas, "text").empty());
  r.Libelle_Point = " Pieu 1 ";
  setSegment(r, {0, 0, 10}, {5, 0, 10});
  r.Etat_Origine = 2;
  r.traceSegment(canvas, false);
  // Middle (525, 400); "Pieu 1" is 6 × 120 wide and 288 high in the former 12-point font.
  EXPECT_EQ(operationsStarting(canvas, "text"),
            std::vector<std::string>{"text 165 472 Arial 9 - |Pieu 1|"});
  EXPECT_EQ(canvas.ForeColor, 0x0000FF);
}

TEST(PerspectiveRenderer, ZeroDepthEndsLandOnTheCentre) {
  // Nothing set: every end is at the centre and each segment a point there.
  PerspectiveRenderer r;
  r.Centre_X = 40;
  r.Centre_Y = 30;
  RecordingCanvas canvas;
  r.traceSegment(canvas, false);
  EXPECT_EQ(operationsStarting(canvas, "line"), std::vector<std::string>{"line 40 30 40 30 w1 s0 c000000"});
}

scene3d::Scene3D sampleScene() {
  scene3d::Scene3D s;
  using scene3d::pointScene;
  s.ajoutePolyligne({pointScene(0, 0, 0, 0), pointScene(10, 0, 0, 0), pointScene(10, 4, 0, 0),
                     pointScene(0, 4, 0, 0), pointScene(0, 0, 0, 0)});
  s.ajoutePolyligne({pointScene(5, 2, 0, 0xFF)});  // a lone point: no segment
  s.ajoutePolyligne({pointScene(5, 2, 0, 0xFF, "Pieu"), pointScene(5, 2, 20, 0xFF, "Pieu")});
  s.Scene_Etendue_X = 10;
  s.Scene_Etendue_Y = 4;
  s.Scene_Etendue_Z = 20;
  return s;
}

TEST(PerspectiveRenderer, TheWholeSceneFitsTheTargetSeenFromTheCamera) {
  const scene3d::Scene3D scene = sampleScene();
  EXPECT_EQ(distance_camera(scene), 15.0f);
  const CameraPosition position = positionCamera(distance_camera(scene));
  EXPECT_EQ(position.Camera_X, -15);
  EXPECT_EQ(position.Camera_Y, -15);
  EXPECT_EQ(position.Camera_Z, -15);

  PerspectiveRenderer r;
  RecordingCanvas canvas;
  const double halfW = canvas.ScaleWidth() / 2, halfH = canvas.ScaleHeight() / 2;
  const Camera camera = aimCamera(position, scene);
  r.setOptics(fitOptics(camera, scene, halfW, halfH));
  r.Centre_X = halfW + 1;
  r.Centre_Y = halfH + 1;
  r.trace_perspective(scene, camera, canvas, false);
  const auto lines = operationsStarting(canvas, "line");
  ASSERT_EQ(lines.size(), 5u);
  for (const std::string& line : lines) {
    const std::vector<double> n = operationNumbers(line);
    ASSERT_EQ(n.size(), 4u) << line;
    const double x1 = n[0], y1 = n[1], x2 = n[2], y2 = n[3];
    for (double x : {x1, x2}) EXPECT_TRUE(x >= 0 && x <= 2 * halfW + 2) << line;
    for (double y : {y1, y2}) EXPECT_TRUE(y >= 0 && y <= 2 * halfH + 2) << line;
  }
  // The ground surface is drawn above the pile's foot (depth grows downwards, up on the page).
  const std::vector<double> foot = operationNumbers(lines[4]);
  ASSERT_EQ(foot.size(), 4u);
  EXPECT_LT(foot[1], foot[3]);
  EXPECT_EQ(operationsStarting(canvas, "text").size(), 1u);
  // A second drawing gives the same picture: the state carried over does not leak.
  RecordingCanvas again;
  r.trace_perspective(scene, camera, again, false);
  EXPECT_EQ(again.text(), canvas.text());
}

TEST(PerspectiveRenderer, CameraDistanceTakesTheLargestExtentStrictly) {
  struct Case {
    double x, y, z;
    float recul;
    double camera;
  };
  const Case cases[] = {{10, 4, 20, 15, -15}, {0, 0, 0, 0, -50}, {-3, -1, -8, 0, -50},
                        {4, 4, 16.0 / 3, 4, -4}, {2, 7, 4, 7, -7}};
  for (const Case& c : cases) {
    scene3d::Scene3D s;
    s.Scene_Etendue_X = c.x;
    s.Scene_Etendue_Y = c.y;
    s.Scene_Etendue_Z = c.z;
    EXPECT_FLOAT_EQ(distance_camera(s), c.recul) << c.x << " " << c.y << " " << c.z;
    EXPECT_EQ(positionCamera(distance_camera(s)).Camera_Z, c.camera);
  }
  // An empty scene draws nothing.
  PerspectiveRenderer r;
  RecordingCanvas canvas;
  r.trace_perspective(scene3d::Scene3D{}, Camera{}, canvas, false);
  EXPECT_TRUE(canvas.operations().empty());
}

}  // namespace
}  // namespace gelva::legacy
