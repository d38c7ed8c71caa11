#pragma once
// Display lists compared with their golden files in tests/fixtures/printing/. With
// GELVA_WRITE_GOLDEN set in the environment the golden file is written instead (to review).
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "fixture_files.h"
#include "printing/recording_canvas.h"

namespace gelva::testing {

inline void expectDisplayList(const std::string& name, const std::string& actual) {
  const std::string relative = "printing/" + name;
  if (std::getenv("GELVA_WRITE_GOLDEN")) {
    const FileError error = writeFileBytes(std::filesystem::path(GELVA_FIXTURES) / relative, actual);
    EXPECT_FALSE(error) << relative << ": " << error.description;
    return;
  }
  EXPECT_EQ(fixtureBytes(relative), actual) << relative;
}

// The operations of a display list that start with `prefix`.
inline std::vector<std::string> operationsStarting(const printing::RecordingCanvas& c, const std::string& prefix) {
  std::vector<std::string> out;
  std::copy_if(c.operations().begin(), c.operations().end(), std::back_inserter(out),
               [&](const std::string& op) { return op.rfind(prefix, 0) == 0; });
  return out;
}

inline bool hasOperation(const printing::RecordingCanvas& c, const std::string& op) {
  return std::find(c.operations().begin(), c.operations().end(), op) != c.operations().end();
}

// The numbers that follow an operation's name ("line 1.5 2 3 4" gives 1.5, 2, 3, 4), read
// whatever the locale, up to the first word that is not one.
inline std::vector<double> operationNumbers(const std::string& op) {
  std::vector<double> out;
  size_t p = op.find(' ');
  while (p != std::string::npos) {
    const size_t start = p + 1, end = std::min(op.find(' ', start), op.size());
    double v = 0;
    const auto [ptr, ec] = std::from_chars(op.data() + start, op.data() + end, v);
    if (ec != std::errc() || ptr != op.data() + end) break;
    out.push_back(v);
    p = end < op.size() ? end : std::string::npos;
  }
  return out;
}

// A text of a display list: "text <x> <y> <font name> <size> <style> |<text>|".
struct RecordedText {
  double x = 0, y = 0;
  std::string font;
  double size = 0;
  std::string style;
  std::string text;
};

inline std::vector<RecordedText> recordedTexts(const printing::RecordingCanvas& c) {
  auto number = [](std::string_view s) {
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
  };
  std::vector<RecordedText> out;
  for (const std::string& op : operationsStarting(c, "text ")) {
    const size_t bar = op.find(" |");
    std::vector<std::string> words;
    for (size_t p = 5, e; p < bar; p = e + 1) {
      e = std::min(op.find(' ', p), bar);
      words.push_back(op.substr(p, e - p));
    }
    if (words.size() < 5) continue;
    RecordedText t;
    t.x = number(words[0]);
    t.y = number(words[1]);
    for (size_t k = 2; k + 2 < words.size(); ++k) t.font += (k > 2 ? " " : "") + words[k];
    t.size = number(words[words.size() - 2]);
    t.style = words.back();
    t.text = op.substr(bar + 2, op.size() - bar - 3);
    out.push_back(t);
  }
  return out;
}

}  // namespace gelva::testing
