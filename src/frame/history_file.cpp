#include "frame/history_file.h"

#include "frame/user_file_text.h"
#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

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

bool recordInHistory(History& history, const std::string& Repertoire_Courant, const std::string& Chemin_Projet) {
  if (Trim(Repertoire_Courant) == Trim(history.lines[0]) && Trim(Chemin_Projet) == Trim(history.lines[1]))
    return false;
  History updated;
  updated.lines[0] = Repertoire_Courant;
  updated.lines[1] = Chemin_Projet;
  for (size_t i = 0; i < 6; ++i) updated.lines[i + 2] = history.lines[i];
  history = std::move(updated);
  return true;
}

fs::path historyReadPath(const ProgramFiles& files) {
  return files.userFiles().readPath(std::string(kHistoryFileName));
}

HistoryUpdate Mise_A_Jour_Historique(const ProgramFiles& files, const std::string& Repertoire_Courant,
                                     const std::string& Chemin_Projet) {
  HistoryUpdate update;
  const fs::path source = historyReadPath(files);
  update.history = readHistory(source, &update.error);
  std::error_code exists;
  if (update.error && fs::exists(source, exists)) return update;  // unreadable: keep it as it is
  update.error = {};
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

}  // namespace gelva::app
