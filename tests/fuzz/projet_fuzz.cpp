// The project file as an opening reads it: the input is the .gvx file, then optionally its
// companion database after the file separator.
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
  if (report.error) fuzz::require(fuzz::projectSnapshot(p) == before, "a failed opening changed the project");

  fuzz::require(p.Base.Nb_Sols >= 0 && p.Base.Nb_Sols <= soildb::kMaxSols, "layer count out of the table");
  fuzz::require(report.partial == p.partlyRead, "partial opening not recorded");
  for (const auto& note : report.notes)
    if (note.kind == ReadNote::Kind::BlockNotRead && note.module)
      fuzz::require(!p.isPresent(*note.module), "a module whose block failed is present");
  return 0;
}
