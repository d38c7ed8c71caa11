#pragma once
// What every stand-in solver shares: reading its input file, naming and writing its result
// files. Every listing starts with a line saying it is stand-in output.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/text_reader.h"

namespace gelva::standin {

inline constexpr const char* kMarker = "*** Sortie de programme de substitution (tests) : aucun calcul réel ***";
inline constexpr const char* kSeparator = "#zembo###";

struct Input {
  std::filesystem::path path;  // as given, relative to the working folder
  TextReader reader;
  std::string programName;     // the name the stand-in was started under
};

// The input file named by the one argument; reports on stderr and returns nothing on error.
std::optional<Input> readInput(int argc, char** argv);

// The result letter of a solver name (calvorin A, haliko B, quendra C, rumbex D, dorima E,
// sartovine F); 'X' for any other name.
char resultLetter(const std::string& programName);

// <input less its extension>.<letter><suffix>, e.g. "projet.Ali", "projet.A01".
std::filesystem::path resultPath(const Input& input, char letter, const std::string& suffix);

// Numbers joined by single blanks, each without its sign position.
std::string rangee(std::initializer_list<double> valeurs);

using Section = std::vector<std::string>;
// A listing: the marker line, then the sections separated by the separator line.
bool writeListing(const std::filesystem::path& path, const std::vector<Section>& sections);
// A table: sections separated by the separator line.
bool writeTable(const std::filesystem::path& path, const std::vector<Section>& sections);

// The listing (echoing the input) and a two-row table, named after the input and the solver's
// letter; their paths in `written` when given.
bool writeEchoResults(const Input& input, std::vector<std::filesystem::path>* written = nullptr);

}  // namespace gelva::standin
