/*
 * Puts fuzz inputs on disk for readers that take paths, and turns broken rules into aborts. Every
 * file goes into one folder that lasts from input to input, so a target must rewrite or remove
 * each file its reader may look for. One input can be cut into several parts, each then stored
 * under its own name. Failed checks end in finding, which prints the reason before aborting.
 */
#include "fuzz_support.h"

#include <unistd.h>

namespace gelva::fuzz {
namespace fs = std::filesystem;

namespace {
struct Folder {
  fs::path path;
  Folder() {
    // The process id keeps fuzzers running in parallel apart; anything left under a reused id is
    // cleared first.
    path = fs::temp_directory_path() / ("gelva-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() {
    // The error code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};
}  // namespace

const fs::path& scratchFolder() {
  // Created on the first call and shared by all later ones.
  static Folder folder;
  return folder.path;
}

fs::path putFile(const std::string& name, std::string_view bytes) {
  const fs::path path = scratchFolder() / name;
  if (FileError e = writeFileBytes(path, bytes)) {
    std::fputs(("cannot write " + path.string() + ": " + e.description + "\n").c_str(), stderr);
    std::abort();
  }
  return path;
}

std::vector<std::string_view> splitFiles(std::string_view input, size_t count) {
  std::vector<std::string_view> parts;
  // Stops one part short of count, so the last part keeps any further separators: with count 2,
  // "a", "b" and "c" joined by separators give "a" and the rest uncut.
  while (parts.size() + 1 < count) {
    const size_t at = input.find(kFileSeparator);
    if (at == std::string_view::npos) break;
    parts.push_back(input.substr(0, at));
    input.remove_prefix(at + kFileSeparator.size());
  }
  parts.push_back(input);
  return parts;
}

fs::path putPart(const std::vector<std::string_view>& parts, size_t i, const std::string& name) {
  if (i < parts.size()) return putFile(name, parts[i]);
  const fs::path path = scratchFolder() / name;
  std::error_code ec;
  // Without this, the file written for an earlier input would still be there and be read as part
  // of this one.
  fs::remove(path, ec);
  return path;
}

void requireSame(const std::string& expected, const std::string& actual, const char* what) {
  if (expected == actual) return;
  size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  // Searching from at - 1 keeps a line feed at the difference itself from being taken as the
  // line's start. For "ab\ncd" differing at 4, the line feed at 2 gives from = 3. The offset suits
  // both texts, as they agree up to the difference.
  const size_t start = expected.rfind('\n', at == 0 ? 0 : at - 1);
  const size_t from = start == std::string::npos ? 0 : start + 1;
  // The line holding the first difference, control bytes shown as \xNN.
  auto lineAt = [from](const std::string& s) {
    std::string shown;
    for (size_t i = from; i < s.size() && s[i] != '\n'; ++i) {
      // Unsigned, so that bytes from 0x80 up do not turn negative and pass for control bytes.
      const auto c = static_cast<unsigned char>(s[i]);
      if (c >= 0x20) {
        shown += static_cast<char>(c);
      } else {
        constexpr char kHex[] = "0123456789ABCDEF";
        // One hex digit per half byte: a carriage return, 0x0D, gives 0 and 13, shown as \x0D.
        shown += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
      }
    }
    return shown;
  };
  std::fputs(("expected: " + lineAt(expected) + "\nactual:   " + lineAt(actual) + "\n").c_str(), stderr);
  finding(what);
}

void finding(const char* what) {
  std::fputs(("FINDING: " + std::string(what) + "\n").c_str(), stderr);
  std::abort();
}

}  // namespace gelva::fuzz
