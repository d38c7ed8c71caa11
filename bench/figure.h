#pragma once
// One figure of the benchmark: a measure as a ratio to a baseline taken in the same run (the
// machine is shared, so absolute times drift), with the target it must not pass.
#include <filesystem>
#include <string>
#include <vector>

namespace gelva::bench {

struct Figure {
  std::string what;
  double ratio = 0;
  double target = 0;
  std::string detail;  // the times or sizes behind the ratio
};

using Figures = std::vector<Figure>;

// TARVELO and WINDAXEL calculations against writing their files with a plain stream.
Figures calculationFigures(const std::filesystem::path& folder);
// The results window: a long listing section, and a WINDAXEL result of ten cases.
Figures resultsFigures(const std::filesystem::path& folder, const std::filesystem::path& programFolder);
// The results window on the results of the solver modules, at 1x and 4x their size.
Figures moduleResultsFigures(const std::filesystem::path& folder, const std::filesystem::path& programFolder);
// A result file above the heap's reuse threshold read into text against reading its bytes.
Figures largeFileFigures(const std::filesystem::path& folder);
// A chart of ten curves of 5,000 points against the same polylines drawn with a plain painter.
Figures chartFigures();
// The combination charts' ">>" against the same polylines drawn with a plain painter.
Figures ostrivalFigures(const std::filesystem::path& folder, const std::filesystem::path& programFolder);

// Milliseconds with three decimals, and a ratio with two.
std::string ms(double seconds);
std::string ratioText(double ratio);

}  // namespace gelva::bench
