/*
 * Checks a store of floats addressed by curve, column and point: places outside its limits refuse
 * a write and read as the mark, which also ends a curve's scan for bounds.
 */
#include "charts/point_store.h"

#include <gtest/gtest.h>

namespace gelva::charts {
namespace {

TEST(PointStore, SlotsHoldTheMarkUntilSetAndNothingOutsideIsStored) {
  PointStore s;
  EXPECT_EQ(s.at(1, 1, 1), Marque_Sans_Valeur);
  EXPECT_TRUE(s.set(1000, 9, 500, 2.5f));
  EXPECT_EQ(s.at(1000, 9, 500), 2.5f);
  for (auto [curve, column, point] : {std::array{0, 1, 1}, {1001, 1, 1}, {1, 10, 1}, {1, 1, 501}, {-1, 2, 3}}) {
    EXPECT_FALSE(s.set(curve, column, point, 1.0f));
    EXPECT_EQ(s.at(curve, column, point), Marque_Sans_Valeur);
  }
  EXPECT_EQ(s.Trace_Nb_Courbes, 500);
}

TEST(PointStore, BoundsStopAtEachCurvesFirstMissingDepth) {
  PointStore s;
  s.set(1, 2, 1, 3);
  s.set(1, 2, 2, 12);
  s.set(1, 2, 4, 99);  // after the gap at point 3: not read
  s.set(2, 2, 1, -2);
  s.set(3, 2, 1, 50);  // past the last curve asked for
  // Curve 1 gives 3 and 12 and curve 2 gives -2, hence an extent of 12 - (-2) = 14.
  s.computeBounds(2);
  EXPECT_EQ(s.Trace_X_Min, -2);
  EXPECT_EQ(s.Trace_X_Max, 12);
  EXPECT_EQ(s.Trace_Etendue_X, 14);
  PointStore empty;
  empty.computeBounds(5);
  EXPECT_EQ(empty.Trace_X_Min, 0);
  EXPECT_EQ(empty.Trace_Etendue_X, 0);
}

}  // namespace
}  // namespace gelva::charts
