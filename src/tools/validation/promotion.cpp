/*
 * Plans and carries out the move of a run's results into the reference folder. Planning only looks
 * at the disk: it sorts result files into moves, missing ones and ones the run did not write,
 * holds back listings not yet compared, and gathers the marked copies of the rest. Each planned
 * move is then executed separately and reports its own error.
 */
#include "tools/validation/promotion.h"

#include "base/file_io.h"
#include "base/paths.h"
#include "tools/validation/file_names.h"

namespace gelva::validation {

namespace fs = std::filesystem;

// Compares the resolved paths first, which works even when the end of a path does not exist. The
// file system is asked next, as it can recognise one folder under two spellings; an error there
// counts as different folders.
bool sameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ea, eb;
  const fs::path ca = fs::weakly_canonical(a, ea);
  const fs::path cb = fs::weakly_canonical(b, eb);
  if (!ea && !eb && ca == cb) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

PromotionPlan planPromotion(const ValidationModule& module, const fs::path& calculationFolder,
                            const fs::path& referenceFolder, const std::vector<std::string>& calculatedListings,
                            const std::vector<std::string>& referenceListings,
                            const std::set<std::string>& comparedListings, const ToolFiles& files) {
  PromotionPlan plan;
  // Within one folder a source would be its own target, and removing the source after the write
  // would delete the result itself.
  if (sameFolder(calculationFolder, referenceFolder)) {
    plan.sameFolder = true;
    return plan;
  }
  // Pairs go by index; past the end of a shorter reference list a listing counts as having no
  // reference.
  const auto reference = [&](size_t i) { return i < referenceListings.size() ? referenceListings[i] : std::string(); };
  std::vector<size_t> promoted;
  for (size_t i = 0; i < calculatedListings.size(); ++i) {
    const std::string& listing = calculatedListings[i];
    // A reference is replaced only by a listing seen against it.
    if (!reference(i).empty() && !comparedListings.count(listing)) {
      plan.notCompared.push_back(listing);
      continue;
    }
    promoted.push_back(i);
    // The extensions carry no dot, so the base must keep it: abc.ali gives abc. and then abc.a01.
    const std::string base = nameLess(listing, 3);
    for (const auto& ext : module.resultExtensions) {
      const std::string name = base + ext;
      std::error_code ec;
      const fs::path from = findFileNoCase(calculationFolder / name);
      if (!fs::is_regular_file(from, ec)) {
        plan.missing.push_back(name);
        continue;
      }
      // A file the run did not write is not a result of this version.
      if (!files.isRunResult(from)) {
        plan.notWritten.push_back(from.filename().string());
        continue;
      }
      // The name as the calculation wrote it: under another letter case it would be another
      // file here, beside the reference it is to replace.
      FileMove move{from, referenceFolder / from.filename(), {}};
      const fs::path existing = findFileNoCase(move.to);
      if (existing != move.to && fs::exists(existing, ec)) move.replaces = existing;
      plan.moves.push_back(std::move(move));
    }
  }
  // Only listings that passed the comparison check are looked at here. A copy is taken only if it
  // is unchanged since the tool wrote it and is not a run result, so a user's file of the same
  // name stays out.
  for (size_t i : promoted) {
    if (reference(i).empty()) continue;
    for (const fs::path& listing : {calculationFolder / calculatedListings[i], referenceFolder / reference(i)})
      for (const fs::path& copy : filesNamedNoCase(Nom_Fichier_Tmp(listing.string())))
        if (files.isOwn(copy) && !files.isRunResult(copy)) plan.markedCopies.push_back(copy);
  }
  return plan;
}

FileError Deplace_Fichier(const FileMove& move) {
  FileError err;
  auto bytes = readFileBytes(move.from, &err);
  if (!bytes) return err;
  if (auto e = writeFileAtomic(move.to, *bytes)) return e;
  std::error_code ec;
  if (!move.replaces.empty() && move.replaces != move.to) fs::remove(move.replaces, ec);
  // A source that has already vanished also ends as an error, because remove then returns false
  // without setting the code.
  if (!fs::remove(move.from, ec) || ec) return FileError::accessError(move.from.string());
  return {};
}

}  // namespace gelva::validation
