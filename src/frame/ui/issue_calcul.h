#pragma once
// How a calculation ended, for the windows that start one and for their store: one refused
// before it wrote anything leaves the data as they were.

namespace gelva {

enum class IssueCalcul {
  Refuse,  // input error, no soil layer, project never saved, a run already under way, or the
           // save declined: nothing written
  Echec,   // a file could not be written or the run failed or was stopped (already reported)
  Reussi,  // the run wrote its result files
};

}  // namespace gelva
