// Writes the results as standin_results does, then dates them a day ahead, as files coming
// from a machine whose clock runs fast.
#include <chrono>
#include <filesystem>

#include "standin_frame.h"

int main(int argc, char** argv) {
  auto input = gelva::standin::readInput(argc, argv);
  if (!input) return 2;
  std::vector<std::filesystem::path> written;
  if (!gelva::standin::writeEchoResults(*input, &written)) return 1;
  const auto ahead = std::filesystem::file_time_type::clock::now() + std::chrono::hours(24);
  for (const auto& path : written) std::filesystem::last_write_time(path, ahead);
  return 0;
}
