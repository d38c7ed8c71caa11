#include "results/result_sections.h"

#include <cstring>

#include "base/file_io.h"
#include "base/line_ends.h"
#include "base/number_forms.h"
#include "base/windows1252.h"

namespace gelva::results {
namespace {

// The text with "#" before every line and one at the end, line ends dropped: a separator
// line's own "#" then closes the line before it and the next line's "#" opens the following
// section. Lines end as TextReader ends them (CR LF, LF or CR). Made in the text's own buffer:
// each line end gives one "#", so the lines only move towards its start.
std::string joinedWithHashes(std::string text) {
  char* p = text.data();
  const size_t n = text.size();
  // A last line without its line end is closed all the same.
  const bool closeLast = n > 0 && p[n - 1] != '\n' && p[n - 1] != '\r';
  size_t written = 0;
  for (size_t from = 0; from < n;) {
    const size_t end = nextLineEnd(p, from, n);
    if (written != from) std::memmove(p + written, p + from, end - from);
    written += end - from;
    if (end == n) break;
    const size_t ending = p[end] == '\r' && end + 1 < n && p[end + 1] == '\n' ? 2 : 1;
    p[written++] = '#';
    from = end + ending;
  }
  const size_t joined = written + 1 + (closeLast ? 1 : 0);
  if (text.capacity() < joined) {
    // No room left for the two marks (a text without CR LF): copied once, at its size.
    std::string out;
    out.reserve(joined);
    out += '#';
    out.append(p, written);
    if (closeLast) out += '#';
    return out;
  }
  text.resize(written);
  if (closeLast) text += '#';
  text.insert(text.begin(), '#');
  return text;
}

// The lines of a piece of the joined text between two separators: the texts between its "#"
// characters; what precedes the first "#" belongs to the separator line before it, and what
// follows the last one to the separator line after it.
ResultSection sectionOfPiece(std::string_view piece) {
  ResultSection s;
  const char* p = piece.data();
  const void* hash = std::memchr(p, '#', piece.size());
  while (hash) {
    const size_t start = static_cast<size_t>(static_cast<const char*>(hash) - p) + 1;
    hash = std::memchr(p + start, '#', piece.size() - start);
    if (hash) s.lines.emplace_back(p + start, static_cast<size_t>(static_cast<const char*>(hash) - p) - start);
  }
  return s;
}

// Field 1 read as a number; a field of digits alone, as most curve numbers are, without the
// general reading.
double firstFieldValue(std::string_view line) {
  const std::string_view field = fieldOf(line, 1);
  if (!field.empty() && field.size() <= 9) {
    unsigned value = 0;
    bool digits = true;
    for (char c : field) {
      if (c < '0' || c > '9') {
        digits = false;
        break;
      }
      value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (digits) return value;
  }
  return Val(field);
}

}  // namespace

std::string_view ResultSection::line(size_t n) const {
  if (n == 0 || n > lines.size()) return {};
  return lines[n - 1];
}

std::string ResultSection::caption() const {
  if (lines.size() < 2) return {};
  return std::string(lines[0]) + " - " + std::string(lines[1]);
}

const std::vector<double>& ResultSection::firstFieldValues() const {
  if (!firstFieldsKnown_) {
    firstFields_.reserve(lines.size());
    for (std::string_view l : lines) firstFields_.push_back(firstFieldValue(l));
    firstFieldsKnown_ = true;
  }
  return firstFields_;
}

double separatorFirstField() {
  static const double value = Val(fieldOf(Marqueur_Section, 1));
  return value;
}

const ResultSection* ResultTable::section(size_t k) const {
  return k < sections.size() ? &sections[k] : nullptr;
}

ResultTable parseResultTable(std::string text) {
  ResultTable table;
  auto joined = std::make_shared<const std::string>(joinedWithHashes(std::move(text)));
  const std::string_view all = *joined;
  size_t from = 0;
  for (;;) {
    const void* cut = memmem(all.data() + from, all.size() - from, Marqueur_Section.data(), Marqueur_Section.size());
    const size_t end = cut ? static_cast<size_t>(static_cast<const char*>(cut) - all.data()) : all.size();
    table.sections.push_back(sectionOfPiece(all.substr(from, end - from)));
    if (!cut) break;
    from = end + Marqueur_Section.size();
  }
  table.text = std::move(joined);
  return table;
}

ResultTable Lit_Sections_Resultats(const std::filesystem::path& path, FileError* error) {
  FileError err;
  std::optional<std::string> bytes = readFileBytes(path, &err);
  if (error) *error = err;
  if (!bytes) return {};
  return parseResultTable(decodeFileText(std::move(*bytes)));
}

int Compte_Lignes_Section(const ResultSection& section) { return static_cast<int>(section.lines.size()); }

int Compte_Lignes_Tableau(const ResultSection& section) { return static_cast<int>(section.lines.size()) - 1; }

Champs Decoupe_Champs(std::string_view line) { return Champs::split(line); }

}  // namespace gelva::results
