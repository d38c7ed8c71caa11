/*
 * Turns a program's command line into an opened input and writes result files beside that input.
 * The name the program was started under travels with the input, and writeEchoResults derives the
 * result letter from it, then both file paths. Listings and tables go through one writer and
 * differ only by the marker line. Failures come back as an empty optional or false, leaving the
 * exit code to the caller.
 */
#include "standin_frame.h"

#include <cstdio>

#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/text_writer.h"
#include "printing/font_tag.h"

namespace gelva::standin {

namespace fs = std::filesystem;

std::optional<Input> readInput(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s input-file\n", argv[0]);
    return std::nullopt;
  }
  FileError error;
  auto reader = TextReader::open(argv[1], &error);
  if (!reader) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.description.c_str());
    return std::nullopt;
  }
  return Input{argv[1], std::move(*reader), fs::path(argv[0]).filename().string()};
}

char resultLetter(const std::string& programName) {
  struct Entry {
    const char* name;
    char letter;
  } static const kLetters[] = {{"calvorin", 'A'}, {"haliko", 'B'}, {"quendra", 'C'},
                               {"rumbex", 'D'},   {"dorima", 'E'}, {"sartovine", 'F'}};
  // The match is exact and case-sensitive, so a binary named "calvorin.exe" gets 'X'.
  for (const auto& e : kLetters)
    if (programName == e.name) return e.letter;
  return 'X';
}

fs::path resultPath(const Input& input, char letter, const std::string& suffix) {
  fs::path p = input.path;
  // Only the last extension is replaced: "a.b.dat" with 'A' and "01" gives "a.b.A01".
  p.replace_extension(std::string(".") + letter + suffix);
  return p;
}

namespace {
bool writeSections(const fs::path& path, const std::vector<Section>& sections, bool marker) {
  TextWriter w;
  if (marker) w.line(kMarker);
  for (size_t i = 0; i < sections.size(); ++i) {
    if (i > 0) w.line(kSeparator);
    for (const auto& line : sections[i]) w.line(line);
  }
  // saveText returns an error that tests true on failure, hence the negation.
  return !saveText(path, w, false);
}
}  // namespace

bool writeListing(const fs::path& path, const std::vector<Section>& sections) {
  return writeSections(path, sections, true);
}

bool writeTable(const fs::path& path, const std::vector<Section>& sections) {
  return writeSections(path, sections, false);
}

bool writeEchoResults(const Input& input, std::vector<fs::path>* written) {
  const char letter = resultLetter(input.programName);
  const fs::path listing = resultPath(input, letter, "li"), table = resultPath(input, letter, "01");
  // Filled before anything is written, so the paths are set even when writing fails.
  if (written) *written = {listing, table};
  return writeListing(listing, {{"Donnees lues" + Fabrique_Balise("Arial", 10, 1, 0, 1)}, input.reader.lines()}) &&
         writeTable(table, {{"1 0 0", "2 1.5 -2.5E-03"}});
}

std::string rangee(std::initializer_list<double> valeurs) {
  std::string l;
  // The blank goes in only once l holds text, so 1 and -2.5 give "1 -2.5" with none leading.
  for (const double v : valeurs) l += (l.empty() ? "" : " ") + Trim(Str(v));
  return l;
}

}  // namespace gelva::standin
