#pragma once
// Running a module's block reader on the lines of its own block. In a project file the reader
// sees only the lines before the title block, so a short block never takes the title for its
// own lines, and a block read whole must end where the next later section begins: a block whose
// counts do not match its lines would otherwise be misread and carry the next sections with it.
// A module data file holds its block alone: lines after it refuse the file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/champs.h"
#include "base/file_error.h"
#include "project/module_section.h"

namespace gelva {

// `reader` reads one block from the reader it is given and reports its failure. On success `r`
// stands after the block; on failure anywhere after the block's first line.
[[nodiscard]] std::optional<BlockReadError> readBlock(TextReader& r, const BlockReadContext& context, ModuleId module,
                                        const std::function<FileError(TextReader&)>& reader);

// Stands for an empty value among the blank-separated values of a block line, so the values
// after it keep their place when the line is read back.
inline constexpr std::string_view kValeurVide = "/";
inline std::string valeurEcrite(const std::string& v) { return v.empty() ? std::string(kValeurVide) : v; }
inline std::string valeurLue(const std::string& v) { return v == kValeurVide ? std::string() : v; }

// A database layer reference as a block holds it: the nearest whole number, or 0 (the
// independent layer) when that is no layer of the database's table 0..50.
int16_t layerReference(double value);

// Why a block is refused, as entries of the message table (the detail follows the entry).
inline constexpr int kBlocFinDeFichier = 183;   // the lines end before the block does
inline constexpr int kBlocCapacite = 184;       // a count beyond the module's capacity
inline constexpr int kBlocPasUnNombre = 185;    // a text where the block holds a number
inline constexpr int kBlocLignesEnTrop = 186;   // lines after a module file's block
inline constexpr int kBlocNonLu = 187;          // the module reads no data file yet
inline constexpr int kFichierModuleRefuse = 188;  // heads the refusal of a module file

// The lines of a block as every module's reader takes them: running out of lines, a count
// beyond the capacity and a text where the block holds a number are the block's faults. The
// first one is kept; the reader goes on harmlessly and returns `fault()` at its end.
class BlockLines {
 public:
  BlockLines(TextReader& r, std::string module) : r_(r), module_(std::move(module)) {}

  // The next line whole; empty at the end, which is a fault.
  std::string line();
  bool line(std::string& out);
  Champs fields() { return Champs::split(line()); }
  // A field that the block writes as a number; a flag (`finite` false) may read beyond the
  // doubles and still be taken for what it says.
  double number(const std::string& field, bool finite = true);
  // A count of rows: a whole number from 0 to `max`.
  int count(const std::string& field, int max);
  // A value the block keeps as the text typed in a number cell ("/" for none): a text that is
  // not a number is kept as it stands, which the window will refuse, and noted.
  std::string value(const std::string& field);
  // What was noted of the lines read, to be said with the block.
  const std::vector<std::string>& notes() const { return notes_; }

  bool failed() const { return static_cast<bool>(fault_); }
  const FileError& fault() const { return fault_; }

 private:
  void fail(int message, std::string detail, std::string description);

  TextReader& r_;
  std::string module_;
  FileError fault_;
  std::vector<std::string> notes_;
};

}  // namespace gelva
