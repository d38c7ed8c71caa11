// Writes the arguments it was given, one a line, into "arguments.txt" in its working folder, and
// checks that each names a file there: the solver of several input files.
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
  std::ofstream out("arguments.txt", std::ios::binary);
  int missing = 0;
  for (int i = 1; i < argc; ++i) {
    out << argv[i] << '\n';
    if (!std::filesystem::is_regular_file(argv[i])) ++missing;
  }
  return out && missing == 0 ? 0 : 1;
}
