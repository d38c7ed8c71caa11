#include "tools/ostrival/curve_files.h"

#include <cmath>
#include <limits>
#include <optional>

#include "base/leading_number.h"
#include "base/number_forms.h"
#include "base/text_excerpt.h"
#include "base/text_reader.h"

namespace gelva::ostrival {
namespace {

enum class Kind { First, Second, Combined };

std::string label(Kind kind, const CurveLabelTexts& t, int k, int i) {
  const std::string n = std::to_string(k), tail = " - " + std::to_string(i);
  switch (kind) {
    case Kind::First:
      return t.first + n + tail;
    case Kind::Second:
      return t.second + n + tail;
    case Kind::Combined:
      return t.combined + n + "B" + n + tail;
  }
  return {};
}

// Reads one file with offset o; `c` is the current curve, carried from file to file.
bool readFile(PointStore& store, const std::string& path, Kind kind, int o, int& c, StoreReading& out,
              const CurveLabelTexts& texts) {
  auto reader = TextReader::open(path, &out.error);
  if (!reader) return false;
  if (reader->lineCount() < 2) {
    out.error = FileError::readPastEnd(path);
    return false;
  }
  reader->readLine();
  reader->readLine();
  int p = 0;
  const int firstColumn = kind == Kind::First ? 1 : 2;
  while (!reader->atEnd()) {
    const Champs f = Champs::split(reader->readLine());
    const double v = f.num(1);
    if (v == 0) continue;
    // Checked before the offset is added: a huge number in the file must not overflow the sum.
    // A file numbers its curves from 1: a lower number would land on the curves of the file
    // read before it.
    const long long n = CLng(v);
    if (n < 1 || n > PointStore::kCurves - o) {
      ++out.skippedLines;
      continue;
    }
    const int curve = o + static_cast<int>(n);
    p = curve == c ? p + 1 : 1;
    c = curve;
    if (p > PointStore::kPoints) {
      ++out.skippedLines;
      continue;
    }
    for (int j = firstColumn; j <= PointStore::kColumns; ++j) {
      // A field without a number ("nan", "-inf") is no value, as an empty one.
      const std::optional<double> read = leadingNumber(f(static_cast<size_t>(j)));
      if (!read) continue;
      const double value = *read;
      if (std::fabs(value) > std::numeric_limits<float>::max()) {
        out.error = FileError::badFormat(path + " : " + excerpt(f(static_cast<size_t>(j))));
        return false;
      }
      store.set(c, j, p, value);
    }
    if (kind != Kind::First) store.set(c, 1, p, c);
  }
  for (int i = o + 1; i <= c; ++i) out.labels.push_back(label(kind, texts, i - o, i));
  return true;
}

}  // namespace

std::string combinedFileName(const std::string& first) {
  const std::string base = first.size() > 7 ? first.substr(0, first.size() - 7) : std::string();
  return Trim(base) + ".xy.D01";
}

StoreReading readCombination(PointStore& store, const std::string& first, const std::string& second,
                             const CurveLabelTexts& texts, bool combinationCharts, double referenceLevel) {
  StoreReading out;
  if (combinationCharts) store.Trace_Origine = referenceLevel;
  store.Trace_Nb_Courbes = PointStore::kPoints;
  store.clear();
  int c = 0;
  if (!Trim(first).empty() && !readFile(store, first, Kind::First, 0, c, out, texts)) return out;
  const int secondOffset = c;
  if (!Trim(second).empty() && !readFile(store, second, Kind::Second, secondOffset, c, out, texts)) return out;
  const int thirdOffset = c;
  if (!readFile(store, combinedFileName(first), Kind::Combined, thirdOffset, c, out, texts)) return out;
  out.lastCurve = c;
  if (combinationCharts) {
    store.computeBounds(c);
  } else {
    store.Trace_Etendue_X = store.Trace_X_Max - store.Trace_X_Min;
  }
  return out;
}

StoreReading reloadCombination(PointStore& shown, const std::string& first, const std::string& second,
                               const CurveLabelTexts& texts, bool combinationCharts, double referenceLevel) {
  PointStore fresh;
  // What the reading does not set keeps the value shown.
  fresh.Trace_Origine = shown.Trace_Origine;
  fresh.Trace_X_Min = shown.Trace_X_Min;
  fresh.Trace_X_Max = shown.Trace_X_Max;
  StoreReading r = readCombination(fresh, first, second, texts, combinationCharts, referenceLevel);
  if (!r.error && !r.labels.empty()) shown = std::move(fresh);
  return r;
}

}  // namespace gelva::ostrival
