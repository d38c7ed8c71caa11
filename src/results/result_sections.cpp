#include "results/result_sections.h"

#include "base/number_forms.h"
#include "base/text_reader.h"

namespace gelva::results {
namespace {

// A piece of the "#"-joined text between two separators. Its lines are the texts between
// its "#" characters: what precedes the first "#" belongs to the separator line before it,
// and what follows the last one to the separator line after it.
ResultSection sectionOfPiece(std::string_view piece) {
  ResultSection s;
  size_t start = piece.find('#');
  while (start != std::string_view::npos) {
    size_t next = piece.find('#', start + 1);
    if (next == std::string_view::npos) break;
    s.lines.emplace_back(piece.substr(start + 1, next - start - 1));
    start = next;
  }
  return s;
}

ResultTable parseResultLines(const std::vector<std::string>& lines) {
  // "#" before every line and one at the end: the separator's own "#" then closes the line
  // before it and the next line's "#" opens the following section.
  std::string joined;
  for (const std::string& line : lines) {
    joined += '#';
    joined += line;
  }
  joined += '#';

  ResultTable table;
  std::string_view rest = joined;
  for (;;) {
    size_t cut = rest.find(Marqueur_Section);
    table.sections.push_back(sectionOfPiece(rest.substr(0, cut)));
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + Marqueur_Section.size());
  }
  return table;
}

}  // namespace

const std::string& ResultSection::line(size_t n) const {
  static const std::string kEmpty;
  if (n == 0 || n > lines.size()) return kEmpty;
  return lines[n - 1];
}

std::string ResultSection::caption() const {
  if (lines.size() < 2) return {};
  return lines[0] + " - " + lines[1];
}

const std::vector<double>& ResultSection::firstFieldValues() const {
  if (!firstFieldsKnown_) {
    firstFields_.reserve(lines.size());
    for (const std::string& l : lines) firstFields_.push_back(Val(fieldOf(l, 1)));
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

ResultTable parseResultTable(std::string_view text) { return parseResultLines(TextReader::splitLines(text)); }

ResultTable Lit_Sections_Resultats(const std::filesystem::path& path, FileError* error) {
  FileError err;
  auto reader = TextReader::open(path, &err);
  if (error) *error = err;
  if (!reader) return {};
  return parseResultLines(reader->lines());
}

int Compte_Lignes_Section(const ResultSection& section) { return static_cast<int>(section.lines.size()); }

int Compte_Lignes_Tableau(const ResultSection& section) { return static_cast<int>(section.lines.size()) - 1; }

Champs Decoupe_Champs(std::string_view line) { return Champs::split(line); }

}  // namespace gelva::results
