#pragma once
// Result tables cut into sections: every line holding "#zembo###" ends a section. Lines 1 and 2
// of a section are its titles, the rest its data rows. A table holds its text once; its lines
// are places in it (section_lines.h), and every copy of the table shares it.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/champs.h"
#include "base/file_text.h"
#include "base/file_error.h"
#include "base/section_marker.h"
#include "results/section_lines.h"

namespace gelva::results {

using gelva::Marqueur_Section;

struct ResultSection {
  SectionLines lines;  // titles first; in the table's text

  // Line n counted from 1 (data row r is line r + 2); the empty text out of range.
  std::string_view line(size_t n) const;
  size_t dataRowCount() const { return lines.size() > 2 ? lines.size() - 2 : 0; }
  // "title1 - title2", a blank title left out with its dash; empty when the section lacks its
  // two title lines.
  std::string caption() const;
  // Lines in a row whose field 1 is the same text, and the number it reads: the rows of one
  // curve or increment, which a table writes one after the other.
  struct Run {
    std::string_view field;  // field 1 of its lines
    double value = 0;
    size_t first = 0, end = 0;  // its lines, from first to end excluded
  };
  // The runs of the section's lines, in order, found on first use and kept: the rows of a
  // curve are then found without reading every line's field 1 as a number again, field 1 read
  // once a run (a table of 1.6 million rows has a few thousand runs).
  const std::vector<Run>& firstFieldRuns() const;
  // Field 1 of line i (from 0) read as a number.
  double firstFieldValue(size_t i) const;

 private:
  mutable std::vector<Run> runs_;
  mutable bool runsKnown_ = false;
};

// `Sections_Resultat`: the sections of one result table, from 0 in file order.
struct ResultTable {
  std::vector<ResultSection> sections;

  // Section k, or nullptr when the file has no such section.
  const ResultSection* section(size_t k) const;
  bool empty() const { return sections.empty(); }

  // Calls f(line, field 1 as a number) for every line of the file after its first two, in
  // file order, as a reader of the whole file meets them: the separator between two
  // sections is a line of its own again.
  template <class F>
  void forEachLineAfterTitles(F&& f) const;
  // The same for the lines whose field 1 reads `key` only, the others passed over by their runs.
  template <class F>
  void forEachLineAfterTitlesOf(double key, F&& f) const;

  // The text the lines view (kept alive by every copy of the table).
  std::shared_ptr<const FileText> text;
};

// Cuts decoded text into sections. The cut is made on the text, not on whole lines, so a
// separator line with leading characters ("1#zembo###") cuts too; its leading characters are
// not a line of any section.
// The text becomes the table's.
ResultTable parseResultTable(FileText text);
inline ResultTable parseResultTable(std::string_view text) { return parseResultTable(FileText(text)); }

// Reads a result-table file. A file that cannot be read gives an empty table and the error,
// so the caller never keeps showing the previous file's data.
ResultTable Lit_Sections_Resultats(const std::filesystem::path& path, FileError* error);

// Field 1 of the separator line read as a number.
double separatorFirstField();

// Line counts of a section as the grid and the curves use them: its lines, titles included,
// and the grid rows it needs (one heading row plus one per data row).
int Compte_Lignes_Section(const ResultSection& section);
int Compte_Lignes_Tableau(const ResultSection& section);

template <class F>
void ResultTable::forEachLineAfterTitles(F&& f) const {
  for (size_t s = 0; s < sections.size(); ++s) {
    if (s > 0) f(std::string_view(Marqueur_Section), separatorFirstField());
    const ResultSection& section = sections[s];
    const size_t from = s == 0 ? 2 : 0;
    for (const ResultSection::Run& run : section.firstFieldRuns())
      for (size_t n = std::max(run.first, from); n < run.end; ++n) f(section.lines[n], run.value);
  }
}

template <class F>
void ResultTable::forEachLineAfterTitlesOf(double key, F&& f) const {
  for (size_t s = 0; s < sections.size(); ++s) {
    if (s > 0 && separatorFirstField() == key) f(std::string_view(Marqueur_Section));
    const ResultSection& section = sections[s];
    const size_t from = s == 0 ? 2 : 0;
    for (const ResultSection::Run& run : section.firstFieldRuns())
      if (run.value == key)
        for (size_t n = std::max(run.first, from); n < run.end; ++n) f(section.lines[n]);
  }
}

// Splits a data row at runs of blanks and tabs; a line ending in a separator gets one more,
// empty, field and an empty line one empty field.
Champs Decoupe_Champs(std::string_view line);

}  // namespace gelva::results
