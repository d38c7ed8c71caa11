// The soil-layer database file as an opening reads it (Lit_Base).
#include "fuzz_support.h"
#include "known_records.h"
#include "soildb/fichier_base.h"

using namespace gelva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("base.gvb", fuzz::asText(data, size));
  const soildb::BaseSols known = fuzz::knownBase();
  soildb::BaseSols base = known;
  int unites = 7;
  const soildb::DatabaseRead read = soildb::Lit_Base(path, base, unites);

  if (read.error || !read.unitsRead) {
    fuzz::require(fuzz::sameBase(base, known) && unites == 7, "a failed database read changed the database");
    return 0;
  }
  fuzz::require(unites == 1 || unites == 1000, "working unit neither 1 nor 1000");
  fuzz::require(read.layers.size() <= soildb::kMaxSols, "more layers than the table holds");
  fuzz::require(base.Nb_Sols == static_cast<int>(read.layers.size()), "layer count differs from the layers read");
  fuzz::require(base.Ref_Sols == known.Ref_Sols, "reading the database changed the references");
  fuzz::require(read.complete || !read.problem.empty(), "a partial read without a reason");
  return 0;
}
