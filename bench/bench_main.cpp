// GELVA's benchmark: every figure where the engineer waits, each a ratio to a baseline measured
// in the same run, printed with its target. Exits with 1 when a figure is above its target.
// Runs offscreen unless told otherwise: build/bench/gelva_bench [calculations|results|files|charts]
// (one group only, for a profiler).
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "base/heap_policy.h"
#include "base/number_forms.h"
#include "figure.h"

namespace fs = std::filesystem;
using namespace gelva;
using namespace gelva::bench;

namespace gelva::bench {

std::string ms(double seconds) { return Format(seconds * 1e3, "0.000") + " ms"; }
std::string ratioText(double ratio) { return Format(ratio, "0.00"); }

}  // namespace gelva::bench

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The platform's notes (no window manager offscreen) are not figures.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << std::endl;
  });
  keepFreedMemory();  // as the program does
  QApplication app(argc, argv);
  const std::string only = argc > 1 ? argv[1] : "";
  std::random_device rd;
  const fs::path folder = fs::temp_directory_path() / ("gelva-bench-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(folder);
  const fs::path programFolder = fs::canonical("/proc/self/exe").parent_path().parent_path() / "bin";

  bool within = true;
  auto print = [&](const Figures& figures) {
    for (const Figure& f : figures) {
      const bool ok = f.ratio <= f.target;
      within = within && ok;
      std::cout << f.what << ": " << ratioText(f.ratio) << " (target " << Format(f.target, "0.0##") << ")"
                << (ok ? "" : "  ABOVE TARGET") << (f.detail.empty() ? "" : "\n    " + f.detail) << std::endl;
    }
  };
  if (only.empty() || only == "calculations") print(calculationFigures(folder));
  if (only.empty() || only == "results") {
    print(resultsFigures(folder, programFolder));
    print(moduleResultsFigures(folder, programFolder));
  }
  if (only.empty() || only == "files") print(largeFileFigures(folder));
  if (only.empty() || only == "charts") {
    print(chartFigures());
    print(ostrivalFigures(folder, programFolder));
  }
  fs::remove_all(folder);
  return within ? 0 : 1;
}
