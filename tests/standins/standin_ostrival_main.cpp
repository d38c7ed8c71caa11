// Stand-in of the combination solver: given two result tables, writes beside the first the
// table of their quadratic combination. Each point line of the first file goes with the point
// line of the same rank in the second; the combined line keeps the first's loading and depth
// and holds, for each quantity 3 to 9, the root of the sum of the two squares. A missing file,
// a table without its two title lines or tables of different lengths: exit code 1, nothing written.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/champs.h"
#include "base/number_forms.h"
#include "standin_frame.h"
#include "tools/ostrival/curve_files.h"

namespace {

using gelva::Champs;

std::optional<std::vector<Champs>> pointLines(const std::string& path) {
  auto reader = gelva::TextReader::open(path, nullptr);
  if (!reader || reader->lineCount() < 2) return std::nullopt;
  reader->readLine();
  reader->readLine();
  std::vector<Champs> points;
  while (!reader->atEnd()) {
    Champs f = Champs::split(reader->readLine());
    if (f.num(1) != 0) points.push_back(std::move(f));
  }
  return points;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: ostrival <first table> <second table>\n");
    return 1;
  }
  const auto a = pointLines(argv[1]), b = pointLines(argv[2]);
  if (!a || !b || a->size() != b->size()) {
    std::fprintf(stderr, "ostrival: missing or malformed table\n");
    return 1;
  }
  gelva::standin::Section rows{"Combinaison quadratique"};
  for (size_t i = 0; i < a->size(); ++i) {
    const Champs& x = (*a)[i];
    const Champs& y = (*b)[i];
    std::string line = gelva::Trim(gelva::Str(x.num(1))) + " " + gelva::Trim(gelva::Str(x.num(2)));
    for (size_t j = 3; j <= 9; ++j) line += " " + gelva::Trim(gelva::Str(std::hypot(x.num(j), y.num(j))));
    rows.push_back(line);
  }
  return gelva::standin::writeListing(gelva::ostrival::combinedFileName(argv[1]), {rows}) ? 0 : 1;
}
