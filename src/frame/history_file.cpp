#include "frame/history_file.h"

#include "frame/user_file_text.h"
#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"

namespace gelva::app {
namespace fs = std::filesystem;

HistoryEntry History::entry(int k) const {
  if (k < 1 || k > 4) return {};
  const size_t i = static_cast<size_t>(2 * (k - 1));
  return {lines[i], Trim(lines[i + 1])};
}

std::array<std::string, 4> History::captions() const {
  std::array<std::string, 4> c;
  for (int k = 1; k <= 4; ++k) c[static_cast<size_t>(k - 1)] = entry(k).path;
  return c;
}

History readHistory(const fs::path& path, FileError* error) {
  History h;
  FileError e;
  auto reader = TextReader::open(path, &e);
  if (error) *error = e;
  if (!reader) return h;
  for (auto& line : h.lines) reader->readLine(line);
  return h;
}

bool recordInHistory(History& history, const std::string& folderName, const std::string& projectName) {
  // A name that is not UTF-8 is recorded as the text it reads as in the code page, the text
  // the file gives back: the opening finds the file under its bytes again.
  const std::string Repertoire_Courant = nameText(folderName), Chemin_Projet = nameText(projectName);
  if (Trim(Repertoire_Courant) == Trim(history.lines[0]) && Trim(Chemin_Projet) == Trim(history.lines[1]))
    return false;
  History updated;
  updated.lines[0] = Repertoire_Courant;
  updated.lines[1] = Chemin_Projet;
  // The project's older entry goes: the menu names each project once, and the entries after
  // it move up.
  size_t next = 2;
  for (size_t i = 0; i < 8 && next < 8; i += 2) {
    if (Trim(history.lines[i + 1]) == Trim(Chemin_Projet)) continue;
    updated.lines[next] = history.lines[i];
    updated.lines[next + 1] = history.lines[i + 1];
    next += 2;
  }
  history = std::move(updated);
  return true;
}

fs::path historyReadPath(const ProgramFiles& files) {
  return files.userFiles().readPath(std::string(kHistoryFileName));
}

namespace {

// Records the pair in front of `current` and writes the file when that changes it.
HistoryUpdate recordOver(const ProgramFiles& files, History current, const std::string& Repertoire_Courant,
                         const std::string& Chemin_Projet) {
  HistoryUpdate update;
  update.history = std::move(current);
  History recorded = update.history;
  if (!recordInHistory(recorded, Repertoire_Courant, Chemin_Projet)) return update;

  TextWriter w;
  for (const auto& line : recorded.lines) w.line(line);
  // Written whole to a fresh temporary and renamed over historiq.dat: a failed write loses
  // nothing, and two programs recording at once never share a half-written file.
  update.error = saveUserFile(files.userFiles().writePath(std::string(kHistoryFileName)), w);
  if (update.error) return update;
  update.written = true;
  update.history = std::move(recorded);
  return update;
}

// A read that failed on a file that is there: the history is left as it is.
bool unreadable(const FileError& error, const fs::path& source) {
  std::error_code ec;
  return error && fs::exists(source, ec);
}

}  // namespace

HistoryUpdate Mise_A_Jour_Historique(const ProgramFiles& files, const std::string& Repertoire_Courant,
                                     const std::string& Chemin_Projet) {
  const fs::path source = historyReadPath(files);
  FileError error;
  History current = readHistory(source, &error);
  if (unreadable(error, source)) return {false, error, std::move(current)};
  return recordOver(files, std::move(current), Repertoire_Courant, Chemin_Projet);
}

const History& HistoryKeeper::history() {
  const fs::path source = historyReadPath(files_);
  const std::optional<FileStamp> stamp = FileStamp::of(source);
  if (!known_ || stamp != stamp_) {
    history_ = readHistory(source, &error_);
    stamp_ = stamp;
    known_ = true;
  }
  return history_;
}

HistoryUpdate HistoryKeeper::record(const std::string& Repertoire_Courant, const std::string& Chemin_Projet) {
  History current = history();
  const fs::path source = historyReadPath(files_);
  if (unreadable(error_, source)) return {false, error_, std::move(current)};
  HistoryUpdate update = recordOver(files_, std::move(current), Repertoire_Courant, Chemin_Projet);
  if (update.written) {
    history_ = update.history;
    error_ = {};
    stamp_ = FileStamp::of(historyReadPath(files_));
  }
  return update;
}

}  // namespace gelva::app
