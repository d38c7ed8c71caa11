/*
 * Splits the whole text into lines at construction, then serves them through one cursor, next_.
 * List input takes one item off a line and parks the rest in pending_, which the next item or
 * whole-line read takes before a new line is begun.
 */
#include "base/text_reader.h"

#include <fstream>
#include <sstream>

#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/windows1252.h"

namespace gelva {

std::vector<std::string> TextReader::splitLines(std::string_view text) {
  std::vector<std::string> lines;
  forEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TextReader::TextReader(std::string_view text) : lines_(splitLines(text)) {}

std::optional<TextReader> TextReader::open(const std::filesystem::path& path, FileError* error) {
  auto text = readFileText(path, error);
  if (!text) return std::nullopt;
  return TextReader(*text);
}

bool TextReader::readLine(std::string& line) {
  // The pending rest comes before the end test, since next_ already stands past its line.
  if (pending_) {
    line = std::move(*pending_);
    pending_.reset();
    return true;
  }
  if (atEnd()) {
    line.clear();
    return false;
  }
  line = lines_[next_++];
  return true;
}

std::string TextReader::readLine() {
  std::string line;
  readLine(line);
  return line;
}

Champs TextReader::Lit_Ligne_Champs() { return Champs::split(readLine()); }

std::string TextReader::readItem(bool number) {
  std::string line;
  if (pending_) {
    line = std::move(*pending_);
    pending_.reset();
  } else if (!readLine(line)) {
    return {};
  }
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  std::string item;
  if (i < line.size() && line[i] == '"') {
    size_t close = line.find('"', i + 1);
    // Without a closing quote the item runs to the end of the line.
    item = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
    i = close == std::string::npos ? line.size() : close + 1;
    while (i < line.size() && line[i] == ' ') ++i;
  } else {
    size_t end = i;
    // For a number a blank ends the item too: "12 7,5" gives 12, then 7, then 5.
    while (end < line.size() && line[end] != ',' && !(number && (line[end] == ' ' || line[end] == '\t')))
      ++end;
    item = Trim(line.substr(i, end - i));
    i = end;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  }
  if (i < line.size() && line[i] == ',') ++i;
  // When nothing is left nothing is pending: after "a," the next item comes from the following
  // line.
  if (i < line.size()) pending_ = line.substr(i);
  return item;
}

std::string TextReader::readItemText() { return readItem(false); }
double TextReader::readItemNumber() { return Val(readItem(true)); }

}  // namespace gelva
