// A database file imported into the database window (Importe_Base).
#include "fuzz_support.h"
#include "soildb/importe_base.h"

using namespace gelva;

// Imports the input once under each of two unit factors, 1 and 1000, so a file that names either
// one is tried both with and against it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("importe.gvb", fuzz::asText(data, size));
  for (int unites : {1, 1000}) {
    const soildb::DatabaseImport import = soildb::Importe_Base(path, unites);
    if (import.read.error) fuzz::require(import.read.layers.empty(), "a failed import brought layers");
    fuzz::require(import.read.layers.size() <= soildb::kMaxSols, "more layers than the grid holds");
    // The warning must rest on a factor really read: a file giving 1000 warns under 1 but not
    // under 1000, and one without a factor warns under neither.
    fuzz::require(import.unitsDiffer == (import.read.unitsRead && import.read.unites != unites),
                  "unit warning does not match the file's factor");
  }
  return 0;
}
