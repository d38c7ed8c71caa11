#include "results/result_sections.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/file_io.h"
#include "base/joined_texts.h"
#include "base/line_ends.h"
#include "base/number_forms.h"
#include "base/windows1252.h"

namespace gelva::results {
namespace {

// A table is read as if its text were joined into one with "#" before every line and one
// after the last, line ends dropped: a separator line's own "#" then closes the line before it
// and the next line's "#" opens the following section, and a section's lines are the texts
// between two "#". Lines end as TextReader ends them (CR LF, LF or CR). The joined text is
// never made: the cut walks the text once, taking every line end and every "#" as one of those
// "#" characters.

bool isMark(char c) { return c == '\n' || c == '\r' || c == '#'; }

// Calls f(i) for each CR, LF and "#" from `next` on, f returning where the text goes on (the
// "#" a line end stands for takes its bytes, two for CR LF).
template <class F>
size_t forEachMark(const char* p, size_t n, size_t next, F&& f) {
  return forEachByteAmong<'\n', '\r', '#'>(p, n, next, std::forward<F>(f));
}

// Where the rest of a separator (all of it after its first "#") ends when it starts at `i`,
// or 0 when none starts there. Its "#" characters may be line ends, and its last one the "#"
// after an unended last line (`closed`): it then ends past the text, at n + 1.
size_t separatorRestEnd(const char* p, size_t i, size_t n, bool closed) {
  for (const char c : Marqueur_Section.substr(1)) {
    if (i < n && (c == '#' ? isMark(p[i]) : p[i] == c)) {
      i += c == '#' ? lineEndLength(p, i, n) : 1;
    } else if (i == n && c == '#' && closed) {
      ++i;
    } else {
      return 0;
    }
  }
  return i;
}

// Field 1 read as a number; a field of digits alone, as most curve numbers are, read where it
// stands, without the general reading.
double valueOfFirstField(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  const size_t start = i;
  unsigned value = 0;
  while (i < line.size() && i - start < 9 && line[i] >= '0' && line[i] <= '9')
    value = value * 10 + static_cast<unsigned>(line[i++] - '0');
  if (i > start && (i == line.size() || line[i] == ' ' || line[i] == '\t')) return value;
  return Val(fieldOf(line, 1));
}

}  // namespace

std::string_view ResultSection::line(size_t n) const {
  if (n == 0 || n > lines.size()) return {};
  return lines[n - 1];
}

std::string ResultSection::caption() const {
  if (lines.size() < 2) return {};
  return joinedNonEmpty({lines[0], lines[1]});
}

const std::vector<ResultSection::Run>& ResultSection::firstFieldRuns() const {
  if (runsKnown_) return runs_;
  runsKnown_ = true;
  // A line continues the run when it starts as the run's first line does up to the end of
  // field 1 and a separator or its end follows: one comparison of a few bytes a line.
  std::string_view head;  // the run's first line up to the end of its field 1
  // A head is a few bytes long: up to eight are compared at once, as one word, with the first
  // bytes of a line long enough to hold them.
  uint64_t headWord = 0, headMask = 0;
  auto continuesHead = [&](std::string_view l) {
    const size_t h = head.size();
    if (l.size() < h) return false;
    if (h <= 8 && l.size() >= 8) {
      uint64_t word;
      std::memcpy(&word, l.data(), 8);
      if ((word & headMask) != headWord) return false;
    } else if (l.substr(0, h) != head) {
      return false;
    }
    return l.size() == h || l[h] == ' ' || l[h] == '\t';
  };
  for (size_t i = 0, n = lines.size(); i < n; ++i) {
    const std::string_view l = lines[i];
    if (!runs_.empty() && !runs_.back().field.empty() && continuesHead(l)) {
      runs_.back().end = i + 1;
      continue;
    }
    const std::string_view field = fieldOf(l, 1);
    head = field.empty() ? l : l.substr(0, static_cast<size_t>(field.data() + field.size() - l.data()));
    if (head.size() <= 8) {
      headWord = 0;
      std::memcpy(&headWord, head.data(), head.size());
      headMask = head.size() == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * head.size())) - 1;
    }
    if (!runs_.empty() && runs_.back().field == field) runs_.back().end = i + 1;
    else runs_.push_back({field, valueOfFirstField(l), i, i + 1});
  }
  return runs_;
}

double ResultSection::firstFieldValue(size_t i) const {
  for (const Run& run : firstFieldRuns())
    if (i < run.end) return run.value;
  return 0;
}

double separatorFirstField() {
  static const double value = Val(fieldOf(Marqueur_Section, 1));
  return value;
}

const ResultSection* ResultTable::section(size_t k) const {
  return k < sections.size() ? &sections[k] : nullptr;
}

ResultTable parseResultTable(FileText text) {
  ResultTable table;
  auto held = std::make_shared<const FileText>(std::move(text));
  const char* p = held->view().data();
  const size_t n = held->size();
  // An unended last line is closed all the same.
  const bool closed = n > 0 && p[n - 1] != '\n' && p[n - 1] != '\r';
  // Each section's lines are reserved for the rest of the text at the line length of its
  // first 64 KiB, and a section that uses less than half of them gives them back.
  const size_t sample = std::min<size_t>(n, 1 << 16);
  size_t sampleMarks = 0;
  forEachMark(p, sample, 0, [&](size_t at) {
    ++sampleMarks;
    return at + lineEndLength(p, at, sample);
  });
  auto open = [&](size_t from) {
    SectionLines& lines = table.sections.emplace_back().lines;
    lines = SectionLines(held->view());
    lines.reserve(sample ? (n - from) * sampleMarks / sample + 16 : 0);
  };
  auto close = [&table] { table.sections.back().lines.shrinkIfLoose(); };
  open(0);
  // Where the line after the last "#" starts; none after a separator, whose own "#"
  // characters close no line (what stands before the next "#" belongs to it).
  constexpr size_t kNone = static_cast<size_t>(-1);
  size_t lineStart = kNone;
  // Takes the "#" at `at`, `length` bytes long: the first of a separator when one starts
  // there, or the end of the line before it. Returns where the text goes on.
  auto mark = [&](size_t at, size_t length) {
    const size_t after = at + length;
    if (after < n && p[after] == Marqueur_Section[1])
      if (const size_t end = separatorRestEnd(p, after, n, closed)) {
        close();
        open(std::min(end, n));
        lineStart = kNone;
        return end;
      }
    if (lineStart != kNone) table.sections.back().lines.add(lineStart, at);
    lineStart = after;
    return after;
  };
  // After the "#" before the first line, every mark but those a separator took.
  const size_t next = forEachMark(p, n, mark(0, 0), [&](size_t at) { return mark(at, lineEndLength(p, at, n)); });
  if (closed && next <= n) mark(n, 0);
  close();
  table.text = std::move(held);
  return table;
}

ResultTable Lit_Sections_Resultats(const std::filesystem::path& path, FileError* error) {
  FileError err;
  std::optional<FileText> text = readText(path, &err);
  if (error) *error = err;
  if (!text) return {};
  return parseResultTable(std::move(*text));
}

int Compte_Lignes_Section(const ResultSection& section) { return static_cast<int>(section.lines.size()); }

int Compte_Lignes_Tableau(const ResultSection& section) { return static_cast<int>(section.lines.size()) - 1; }

Champs Decoupe_Champs(std::string_view line) { return Champs::split(line); }

}  // namespace gelva::results
