#pragma once
// What every file-reader fuzz target shares: a scratch folder of its own for the files it
// hands to the readers, the cutting of one input into several files, and the abort that
// turns a broken rule into a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"

namespace gelva::fuzz {

// One folder per process under the temporary folder, removed when the process ends.
const std::filesystem::path& scratchFolder();

// Writes `bytes` as the file `name` of the scratch folder and returns its path.
std::filesystem::path putFile(const std::string& name, std::string_view bytes);

// Inputs of targets that read several files hold them one after the other, each ended by
// this line; the last part runs to the end of the input. At most `count` parts; fewer when
// the input holds fewer separators (the files after them are then missing).
inline constexpr std::string_view kFileSeparator = "\n=====\n";
std::vector<std::string_view> splitFiles(std::string_view input, size_t count);
// Writes part `i` as file `name`, or removes that file when the input has no such part.
std::filesystem::path putPart(const std::vector<std::string_view>& parts, size_t i, const std::string& name);

// A rule the reader broke: prints it and aborts, so libFuzzer keeps the input.
[[noreturn]] void finding(const char* what);
inline void require(bool holds, const char* what) {
  if (!holds) finding(what);
}

// Two texts that must be equal; on a difference prints the first differing line of each.
void requireSame(const std::string& expected, const std::string& actual, const char* what);

inline std::string_view asText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace gelva::fuzz
