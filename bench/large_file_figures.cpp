// Reading a result file larger than the heap keeps for reuse (32 MB, base/heap_policy.h): its
// text is taken from fresh memory on each read. The file is in Windows-1252, as the solvers
// write them, so it is decoded to UTF-8 where it is read (readText, as every result and listing
// reader).
// The baseline is reading the same bytes into one buffer of the file's size, fresh memory given
// as the text's is (never filled with zeros first):
// the figure weighs the decoding, not the pages both sides are given.
#include <memory>
#include <string>

#include "base/file_io.h"
#include "cpu_time.h"
#include "figure.h"
#include "fresh_read.h"

namespace gelva::bench {
namespace fs = std::filesystem;

namespace {

constexpr int kRepetitions = 21;
constexpr double kTarget = 1.3;

// About `megabytes` MB of a listing as a solver writes it: a heading with accents every 50
// lines, rows of numbers between them.
std::string listingBytes(int megabytes) {
  std::string bytes;
  const size_t size = static_cast<size_t>(megabytes) << 20;
  bytes.reserve(size + 200);
  for (int r = 0; bytes.size() < size; ++r) {
    if (r % 50 == 0) {
      bytes += "   Point         Cote        Contrainte    Tassement     Degr\xE9 de consolidation \xB5\r\n";
      continue;
    }
    const std::string n = std::to_string(r);
    bytes += "   " + n + std::string(14 - n.size(), ' ') + "-0.05         12.500        0.0010        0." + n.substr(n.size() - 1) + "\r\n";
  }
  return bytes;
}

}  // namespace

Figures largeFileFigures(const fs::path& folder) {
  const fs::path file = folder / "grand.Bli";
  const std::string written = listingBytes(48);
  (void)writeFileBytes(file, written);
  const Paired p = pairedCpuSeconds(
      kRepetitions,
      [&] {
        (void)readText(file, nullptr);
      },
      [&] { (void)freshRead(file); });
  fs::remove(file);
  return {{"Reading a 48 MB Windows-1252 listing into text, against reading its bytes", p.ratio, kTarget,
           ms(p.a) + " against " + ms(p.b)}};
}

}  // namespace gelva::bench
