/*
 * Decides when the pile a module holds must go to its side file, and does the writing, the setting
 * aside and the reading back. The central test renders both the pile and what its file gives back
 * through the same writer and compares the bytes; a file that cannot be read gives none and so
 * counts as different. For that reason a write first moves such a file to a spare name. The unread
 * lists tell which files would be moved, and are meant to be asked for before the writing
 * functions run.
 */
#include "project/current_pile.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "project/project_names.h"
#include "project/projet.h"

namespace gelva {

namespace {
bool keepsPiles(const Projet& projet, ModuleId id) { return projet.section(id).currentPile() > 0; }

bool standing(const std::string& file) {
  std::error_code ec;
  // The second test catches a link whose target is gone, for which exists answers false.
  return std::filesystem::exists(file, ec) || std::filesystem::is_symlink(file, ec);
}
}  // namespace

std::string currentPileFile(const Projet& projet, ModuleId id) {
  if (!keepsPiles(projet, id) || Trim(projet.Chemin_Projet).empty()) return {};
  return pileFileOf(baseName(projet.Chemin_Projet), projet.section(id).currentPile(), moduleInfo(id).extension);
}

namespace {
std::string bytesOf(const ModuleSection& section, const soildb::BaseSols& base, int unites) {
  TextWriter w;
  section.write(w, BlockWriteContext{base, unites, BlockForm::Project});
  return toWindows1252(w.content());
}

// The current pile as its side file gives it back, read as a switch reads it (the pile number
// it carries aside); nothing when it cannot be read.
std::optional<std::string> heldByFile(const Projet& projet, ModuleId id, const std::string& file, int numero = 0) {
  const ModuleSection& pile = projet.section(id);
  // The file is read into a fresh section and against a copy of the database, so a mere comparison
  // leaves the project as it is.
  std::unique_ptr<ModuleSection> lu = pile.fresh();
  const auto lines = lu ? TextReader::open(file, nullptr) : std::nullopt;
  if (!lines) return std::nullopt;
  lu->setCurrentPile(numero > 0 ? numero : pile.currentPile());
  TextReader r = *lines;
  soildb::BaseSols base = projet.Base;
  // The whole file is the block, so the exclusive end is one past its last line: 13 for a file of
  // 12 lines.
  if (lu->read(r, BlockReadContext{base, projet.Unites_Projet, BlockSource::ModuleFile, r.lineCount() + 1}))
    return std::nullopt;
  return bytesOf(*lu, base, projet.Unites_Projet);
}
}  // namespace

std::string currentPileBytes(const Projet& projet, ModuleId id) {
  return bytesOf(projet.section(id), projet.Base, projet.Unites_Projet);
}

bool pileToWrite(const Projet& projet, ModuleId id) {
  if (!keepsPiles(projet, id)) return false;
  const ModuleSection& pile = projet.section(id);
  const std::string file = currentPileFile(projet, id);
  if (file.empty()) return !pile.blankPile() && !pile.untouchedPile();
  // A file the module's removal left to the save is no longer the pile's.
  const bool there = standing(file) && !projet.removedPiles.holds(file);
  // A blank pile goes only over a file that stands, and only when it is no longer untouched:
  // emptying a saved pile must reach its file, but a blank the program started must not replace
  // it.
  if (pile.blankPile() && (!there || pile.untouchedPile())) return false;
  // An unreadable file gives nullopt, which differs from any bytes, so it calls for a write too.
  return !there || heldByFile(projet, id, file) != currentPileBytes(projet, id);
}

bool pileFileUnread(const Projet& projet, ModuleId id, const std::string& file) {
  return pileFileUnread(projet, id, projet.section(id).currentPile(), file);
}

bool pileFileUnread(const Projet& projet, ModuleId id, int pile, const std::string& file) {
  return keepsPiles(projet, id) && !file.empty() && standing(file) && !heldByFile(projet, id, file, pile);
}

std::string spareName(const std::string& file) {
  const std::filesystem::path path(file);
  for (int n = 1;; ++n) {
    // Each round starts again from `path`: going on from quai_3.bak.hlo would replace only its
    // last extension and give quai_3.bak.bak2.hlo instead of quai_3.bak2.hlo.
    std::filesystem::path libre = path;
    libre.replace_extension((n == 1 ? std::string(".bak") : ".bak" + std::to_string(n)) + path.extension().string());
    if (!standing(libre.string())) return libre.string();
  }
}

FileError setUnreadPileAside(const Projet& projet, ModuleId id, const std::string& file) {
  return setUnreadPileAside(projet, id, projet.section(id).currentPile(), file);
}

FileError setUnreadPileAside(const Projet& projet, ModuleId id, int pile, const std::string& file) {
  if (!pileFileUnread(projet, id, pile, file)) return {};
  std::error_code ec;
  std::filesystem::rename(file, spareName(file), ec);
  return ec ? fileErrorFor(file, ec.value()) : FileError{};
}

FileError writeCurrentPile(const Projet& projet, ModuleId id) {
  const std::string file = currentPileFile(projet, id);
  // Must come before the write: if the unread file cannot be moved, nothing is written over it.
  if (FileError e = setUnreadPileAside(projet, id, file)) return e;
  return writeFileAtomic(file, currentPileBytes(projet, id));
}

bool blockInProjectFile(const ModuleSection& section) {
  return section.presence() > 0 || (section.currentPile() > 1 && !section.blankPile());
}

bool pileOutsideProject(const Projet& projet, ModuleId id) { return !projet.isPresent(id) && pileToWrite(projet, id); }

std::vector<ModuleId> pilesOutsideProject(const Projet& projet) {
  std::vector<ModuleId> left;
  for (const auto& m : kModules)
    if (pileOutsideProject(projet, m.id)) left.push_back(m.id);
  return left;
}

FileError writePilesOutsideProject(const Projet& projet) {
  // pileToWrite can answer true for a project without a path, where currentPileFile gives an empty
  // name that must not reach the write.
  if (Trim(projet.Chemin_Projet).empty()) return {};
  for (ModuleId id : pilesOutsideProject(projet))
    if (FileError e = writeCurrentPile(projet, id)) return e;
  return {};
}

std::vector<std::string> unreadPilesOutsideProject(const Projet& projet) {
  std::vector<std::string> unread;
  if (Trim(projet.Chemin_Projet).empty()) return unread;
  for (ModuleId id : pilesOutsideProject(projet))
    if (const std::string file = currentPileFile(projet, id); pileFileUnread(projet, id, file)) unread.push_back(file);
  return unread;
}

std::vector<std::string> unreadPendingPiles(const Projet& projet) {
  std::vector<std::string> unread;
  if (Trim(projet.Chemin_Projet).empty()) return unread;
  const std::string base = baseName(projet.Chemin_Projet);
  // An entry is keyed by module and pile number, not by file name, so the name follows the
  // project's present path.
  for (const auto& [key, text] : projet.pendingPiles.all()) {
    const auto [id, pile] = key;
    const std::string file = pileFileOf(base, pile, moduleInfo(id).extension);
    if (pileFileUnread(projet, id, pile, file)) unread.push_back(file);
  }
  return unread;
}

const std::string* pendingPileText(const Projet& projet, const std::string& file) {
  if (Trim(projet.Chemin_Projet).empty()) return nullptr;
  const std::string base = baseName(projet.Chemin_Projet);
  for (const auto& [key, text] : projet.pendingPiles.all())
    if (samePlaceAnyCase(file, pileFileOf(base, key.second, moduleInfo(key.first).extension))) return &text;
  return nullptr;
}

std::optional<std::string> readPileLeftOut(Projet& projet, ModuleId id) {
  const std::string file = currentPileFile(projet, id);
  if (file.empty() || projet.isPresent(id) || !standing(file)) return std::nullopt;
  FileError error;
  const auto lines = TextReader::open(file, &error);
  if (!lines) return file + " : " + error.description;
  TextReader r = *lines;
  // A block refused changes nothing: the pile stays blank, the file as it stands.
  const BlockReadContext context{projet.Base, projet.Unites_Projet, BlockSource::ModuleFile, r.lineCount() + 1};
  // Unlike heldByFile, this reads into the project's own section. Nothing is returned after a good
  // read as well as when no file stood, so the result tells only of failures.
  if (auto refused = projet.section(id).read(r, context)) return file + " : " + refused->message;
  return std::nullopt;
}

}  // namespace gelva
