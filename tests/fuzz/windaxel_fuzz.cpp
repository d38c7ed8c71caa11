// A WINDAXEL data file (.wdx): the module's block alone, read by its section.
#include "base/text_reader.h"
#include "calc/windaxel/section_windaxel.h"
#include "fuzz_support.h"
#include "known_records.h"

using namespace gelva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("donnees.wdx", fuzz::asText(data, size));
  FileError error;
  auto reader = TextReader::open(path, &error);
  fuzz::require(reader.has_value(), "a written file could not be opened");

  soildb::BaseSols base = fuzz::knownBase();
  windaxel::SectionWindaxel section;
  section.donnees() = fuzz::knownWindaxel();
  if (section.read(*reader, BlockReadContext{base, 1000, BlockSource::ModuleFile})) {
    fuzz::require(section.donnees() == fuzz::knownWindaxel(), "a failed read changed the WINDAXEL data");
    fuzz::require(fuzz::sameBase(base, fuzz::knownBase()), "a failed read changed the database");
    return 0;
  }
  const int layers = section.donnees().Nb_Couches_Pieu;
  fuzz::require(layers >= 0 && layers <= windaxel::kMaxCouchesPieu, "layer count out of the table");
  for (int r = 1; r <= layers; ++r) {
    const int ref = section.donnees().Couches[static_cast<size_t>(r - 1)].Ref_Sol;
    fuzz::require(ref >= 0 && ref <= soildb::kMaxSols, "layer reference out of the database");
  }
  return 0;
}
