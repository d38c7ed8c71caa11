/*
 * Reads, writes, converts and randomises the table of curve colours, held as numbers from entry 1
 * on, one per line in its file.
 */
#include "charts/curve_colours.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

namespace gelva {

CouleursCourbes readCurveColours(const std::filesystem::path& path) {
  CouleursCourbes colours{};
  FileError error;
  auto reader = TextReader::open(path, &error);
  if (!reader) return colours;
  double last = 0;
  for (int k = 1; k <= kCurveColourCount; ++k) {
    std::string line;
    if (reader->readLine(line)) last = Val(line);
    colours[k] = last;
  }
  return colours;
}

FileError writeCurveColours(const std::filesystem::path& path, const CouleursCourbes& colours) {
  TextWriter w;
  for (int k = 1; k <= kCurveColourCount; ++k) w.number(colours[k]).endLine();
  return saveText(path, w);
}

uint32_t colourOfEntry(double entry) {
  // Tested first because clamp lets NaN through to lround, whose result would then be unspecified.
  if (!std::isfinite(entry)) return 0;
  return static_cast<uint32_t>(std::lround(std::clamp(entry, 0.0, 16777215.0)));
}

void randomCurveColours(CurveColourBoxes& boxes, CouleursCourbes& colours, uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  // Entries 1 to 50 go to the boxes alone, leaving colours[1] to colours[50] untouched; both loops
  // share one generator, so their order matters for a given seed.
  for (int i = 1; i <= 50; ++i) boxes[static_cast<size_t>(i)] = colourOfEntry(uniform(generator) * 16777215.0);
  for (int n = 51; n <= kCurveColourCount; ++n) colours[static_cast<size_t>(n)] = uniform(generator) * 16777215.0;
}

}  // namespace gelva
