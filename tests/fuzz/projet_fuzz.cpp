// The project file as an opening reads it: the input is the .gvx file, then optionally its
// companion database after the file separator.
#include <algorithm>
#include <utility>

#include "base/file_io.h"
#include "base/windows1252.h"
#include "fuzz_support.h"
#include "known_records.h"
#include "project/projet_fichier.h"

using namespace gelva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::splitFiles(fuzz::asText(data, size), 2);
  const auto path = fuzz::putPart(parts, 0, "projet.gvx");
  fuzz::putPart(parts, 1, "projet.gvb");

  Projet p = fuzz::knownProject();
  const std::string before = fuzz::projectSnapshot(p);
  const OpeningReport report = iniGenerale(p, path.string());
  if (report.error) {
    fuzz::require(fuzz::projectSnapshot(p) == before, "a failed opening changed the project");
    return 0;  // a file refused whole opened nothing: there is nothing to save
  }

  fuzz::require(p.Base.Nb_Sols >= 0 && p.Base.Nb_Sols <= soildb::kMaxSols, "layer count out of the table");
  fuzz::require(report.partial == p.partlyRead, "partial opening not recorded");
  for (const auto& note : report.notes)
    if (note.kind == ReadNote::Kind::BlockNotRead && note.module)
      fuzz::require(!p.isPresent(*note.module), "a module whose block failed is present");

  // What was opened is saved, and opened and saved again to the same files.
  auto saved = [&](Projet& project) {
    if (const FileError e = Sauvegarde(project)) {
      std::fputs((e.description + "\n").c_str(), stderr);
      fuzz::finding("the opened project could not be saved");
    }
    FileError e;
    return std::pair{readFileBytes(project.Chemin_Projet, &e).value_or(""),
                     readFileBytes(project.Fichier_Base, &e).value_or("")};
  };
  auto reopen = [&] {
    Projet reopened = fuzz::knownProject();
    const OpeningReport again = iniGenerale(reopened, path.string());
    fuzz::require(!again.error && !again.partial, "a saved project does not open whole");
    return reopened;
  };
  // Windows-1252 bytes that happen to be valid UTF-8 are read back as UTF-8 (the reading
  // rule): each such sequence of two to four bytes is saved again as one byte, which may once
  // more be part of a valid sequence ("Ã‹â€ " saved, read as "Ë†", saved, read as "ˆ"). A save
  // is compared from the first generation that no longer reads that way; each generation
  // before it is shorter than the one before, so there are never more of them than bytes.
  auto ambiguous = [](const std::pair<std::string, std::string>& files) {
    auto reads = [](const std::string& bytes) {
      return isValidUtf8(bytes) && std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
    };
    return reads(files.first) || reads(files.second);
  };
  auto bytes = [](const std::pair<std::string, std::string>& files) { return files.first.size() + files.second.size(); };
  auto first = saved(p);
  Projet current = reopen();
  auto next = saved(current);
  while (ambiguous(first) && bytes(next) < bytes(first)) {
    first = std::move(next);
    current = reopen();
    next = saved(current);
  }
  fuzz::requireSame(first.first, next.first, "a saved project file opens changed");
  fuzz::requireSame(first.second, next.second, "a saved database opens changed");
  return 0;
}
