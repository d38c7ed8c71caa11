// The three JORAVEN result files the combination tool reads into its point store: the input
// holds the first, second and combined files, one after the other.
#include "fuzz_support.h"
#include "tools/ostrival/curve_files.h"

using namespace gelva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::splitFiles(fuzz::asText(data, size), 3);
  const auto first = fuzz::putPart(parts, 0, "pieu_01.D01");
  const auto second = fuzz::putPart(parts, 1, "pieu_02.D01");
  fuzz::putPart(parts, 2, ostrival::combinedFileName(first.string()).substr(fuzz::scratchFolder().string().size() + 1));

  static charts::PointStore store;
  const ostrival::CurveLabelTexts texts{"Fichier 1 : ", "Fichier 2 : ", "Combinaison : "};
  const ostrival::StoreReading r = ostrival::readCombination(store, first.string(), second.string(), texts, true, 1.5);
  fuzz::require(r.lastCurve >= 0 && r.lastCurve <= charts::PointStore::kCurves, "last curve out of the store");
  if (!r.error) {
    fuzz::require(static_cast<int>(r.labels.size()) <= r.lastCurve, "more labels than curves");
    fuzz::require(store.Trace_X_Min <= store.Trace_X_Max, "depth bounds the wrong way round");
  }
  return 0;
}
