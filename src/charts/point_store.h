#pragma once
// The point store of the combination charts (Trace_Points): values by curve (1 to 1000), column
// (1 to 9) and point (1 to 500), with the bounds kept beside it for the drawings that scale the
// whole store. Column 1 holds the curve number, column 2 the depth. Values are kept as the files
// give them, in double precision: a chart or a page then shows no digit the file does not hold.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace gelva::charts {

// The mark of a slot no line filled.
inline constexpr double Marque_Sans_Valeur = -9999999.0;

class PointStore {
 public:
  static constexpr int kCurves = 1000;
  static constexpr int kColumns = 9;
  static constexpr int kPoints = 500;

  // Every slot holds the mark.
  PointStore() = default;
  void clear();

  static bool inRange(int curve, int column, int point) {
    return curve >= 1 && curve <= kCurves && column >= 1 && column <= kColumns && point >= 1 && point <= kPoints;
  }
  // The mark outside the store.
  double at(int curve, int column, int point) const;
  // False, and nothing stored, outside the store.
  bool set(int curve, int column, int point, double value);

  std::int16_t Trace_Nb_Courbes = kPoints;  // points per curve
  double Trace_Origine = 0;                 // reference level subtracted from depth labels
  double Trace_X_Min = 0, Trace_X_Max = 0, Trace_Etendue_X = 0;

  // The depth range of curves 1 to lastCurve, each read up to its first missing depth; both
  // bounds 0 when no depth is found.
  void computeBounds(int lastCurve);

  // The smallest and largest value of `column` over the listed curves (those outside the store
  // left out), seeded with the first value found, so that no fixed seed can show as an
  // extreme; nothing when no curve holds a value. `stopAtMissing`: each curve is read up to its
  // first missing value, else missing values are stepped over.
  struct ValueRange {
    double smallest = 0, largest = 0;
  };
  std::optional<ValueRange> valueRange(const std::vector<int>& curves, int column, bool stopAtMissing) const;

 private:
  using Point = std::array<double, kColumns>;
  // Each curve's points up to the last one written, those between holding the mark: a reading
  // mostly fills a few curves of the thousand with a few points of the 500, and a clear then
  // only lets go of those.
  std::vector<std::vector<Point>> curves_;
};

}  // namespace gelva::charts
