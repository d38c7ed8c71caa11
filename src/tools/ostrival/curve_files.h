#pragma once
// Reading the two chosen JORAVEN result files and their combination into the point store:
// consecutive lines with the same first field make one curve, numbered on from file to file,
// each curve given the label the chart window lists.
#include <string>
#include <vector>

#include "base/file_error.h"
#include "charts/point_store.h"

namespace gelva::ostrival {

using charts::Marque_Sans_Valeur;
using charts::PointStore;

// The combined file written beside the first one: its name less the last seven characters
// ("_xx.D01"), trimmed, followed by ".xy.D01".
std::string combinedFileName(const std::string& first);

// The label heads of the three files (interface texts 894, 895 and 896).
struct CurveLabelTexts {
  std::string first, second, combined;
};

struct StoreReading {
  std::vector<std::string> labels;  // one a stored curve, each ending in " - " and its number
  int lastCurve = 0;                // store number of the last curve read
  // Point lines left out: a curve number outside the store, or a point past the 500th.
  int skippedLines = 0;
  FileError error;                  // the file that stopped the reading
};

// Fills the store from the first and second files (each skipped when blank) and the combined
// file (always read). Lines whose curve number falls outside the store are skipped. With the
// combination charts current, the reference level and the depth bounds are set too.
StoreReading readCombination(PointStore& store, const std::string& first, const std::string& second,
                             const CurveLabelTexts& texts, bool combinationCharts, double referenceLevel);

// The same reading into a fresh store, which replaces `shown` only when the reading succeeds
// and finds at least one curve: otherwise the store shown stays as it was.
StoreReading reloadCombination(PointStore& shown, const std::string& first, const std::string& second,
                               const CurveLabelTexts& texts, bool combinationCharts, double referenceLevel);

}  // namespace gelva::ostrival
