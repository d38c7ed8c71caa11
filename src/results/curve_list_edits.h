#pragma once
// Edits of the list of curves drawn by the quantity charts. Each returns true when the list
// changed, the caller then selects the first item and reloads the curves.
#include <optional>
#include <string>
#include <vector>

namespace gelva::results {

using CurveList = std::vector<std::string>;

// ">": appends `text` unless it is blank or already an item (exact, case included).
bool addCurve(CurveList& drawn, const std::string& text);
// "X": removes the selected item while at least two remain.
bool removeCurve(CurveList& drawn, std::optional<size_t> selected);
// ">>": the drawn list becomes every non-blank available item, each once.
bool addAllCurves(CurveList& drawn, const CurveList& available);

}  // namespace gelva::results
