#pragma once
// The history of the last four projects, historiq.dat: eight lines, four entries of a
// folder line and a project-path line, the most recent first. A recording replaces it whole.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "frame/program_files.h"
#include "base/file_error.h"
#include "base/file_stamp.h"

namespace gelva::app {

inline constexpr std::string_view kHistoryFileName = "historiq.dat";

struct HistoryEntry {
  std::string folder;  // line 2k - 1, as written
  std::string path;    // line 2k with blanks trimmed: the caption of menu entry k
};

struct History {
  // The eight lines; a line the file does not have is empty.
  std::array<std::string, 8> lines;

  // Entry k, 1 to 4.
  HistoryEntry entry(int k) const;
  // Captions of the menu entries hist1 to hist4 (empty for an entry without a project).
  std::array<std::string, 4> captions() const;

  bool operator==(const History&) const = default;
};

// A missing file reads as four empty entries; a short one has its missing lines empty.
// `error` tells a missing file (53) from one that exists but cannot be read.
History readHistory(const std::filesystem::path& path, FileError* error = nullptr);

// The history after recording (folder, path) in front: the new pair, then the old entries in
// their order without the one of the same project path (trimmed, letter case counts), the
// fourth dropped when none was. False when the pair equals entry 1: nothing changes. A name
// that is not UTF-8 is recorded as the text its bytes make in the code page.
bool recordInHistory(History& history, const std::string& Repertoire_Courant, const std::string& Chemin_Projet);

struct HistoryUpdate {
  bool written = false;  // false: the project already is entry 1, or the write failed
  FileError error;       // the callers ignore it; the history stays as it was
  History history;       // the history as it now stands, for the menu captions
};

// Records the project as the most recent entry of the history file.
HistoryUpdate Mise_A_Jour_Historique(const ProgramFiles& files, const std::string& Repertoire_Courant,
                                     const std::string& Chemin_Projet);

// Where the history is read from.
std::filesystem::path historyReadPath(const ProgramFiles& files);

// The history as the program holds it for its menu: read once, and read again only when the
// file has changed since (another GELVA recorded a project); a recording writes it only when
// the project is not entry 1 already.
class HistoryKeeper {
 public:
  explicit HistoryKeeper(ProgramFiles files) : files_(std::move(files)) {}

  const History& history();
  // Mise_A_Jour_Historique from the history held.
  HistoryUpdate record(const std::string& Repertoire_Courant, const std::string& Chemin_Projet);

 private:
  ProgramFiles files_;
  History history_;
  FileError error_;                // of the last read
  std::optional<FileStamp> stamp_;  // of the file the history was read from or written to
  bool known_ = false;
};

}  // namespace gelva::app
