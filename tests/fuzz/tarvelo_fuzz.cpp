// A TARVELO data file (.tvq): the module's block alone, read by its section.
#include "base/text_reader.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "fuzz_support.h"
#include "known_records.h"

using namespace gelva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("donnees.tvq", fuzz::asText(data, size));
  FileError error;
  auto reader = TextReader::open(path, &error);
  fuzz::require(reader.has_value(), "a written file could not be opened");

  soildb::BaseSols base = fuzz::knownBase();
  tarvelo::SectionTarvelo section;
  section.donnees() = fuzz::knownTarvelo();
  const std::string before = fuzz::tarveloSnapshot(section.donnees());
  if (section.read(*reader, BlockReadContext{base, 1000, BlockSource::ModuleFile})) {
    fuzz::require(fuzz::tarveloSnapshot(section.donnees()) == before, "a failed read changed the TARVELO data");
    fuzz::require(fuzz::sameBase(base, fuzz::knownBase()), "a failed read changed the database");
    return 0;
  }
  const int rows = section.donnees().Nb_Profil_Tarvelo;
  fuzz::require(rows >= 0 && rows <= tarvelo::kMaxLignesProfil, "profile row count out of the table");
  return 0;
}
