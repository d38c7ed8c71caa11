// A DORIMA data file (.drm): the module's block alone, read by its section.
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "calc/dorima/bloc_dorima.h"
#include "calc/dorima/section_dorima.h"
#include "fuzz_support.h"
#include "known_records.h"

using namespace gelva;

namespace {

std::string bloc(const dorima::DonneesDorima& d) {
  TextWriter w;
  dorima::Ecrit_Dorima(d, w);
  return w.content();
}

// What a block holds as texts, and its counts: they come back exactly.
bool memesTextes(const dorima::DonneesDorima& a, const dorima::DonneesDorima& b) {
  return a.Titre_Dorima == b.Titre_Dorima && a.Nb_Couches_Dorima == b.Nb_Couches_Dorima &&
         a.Option_Hc_Dorima == b.Option_Hc_Dorima && a.Modele_Dorima == b.Modele_Dorima && a.Couches == b.Couches &&
         a.Supplements_Dorima == b.Supplements_Dorima;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("donnees.drm", fuzz::asText(data, size));
  FileError error;
  auto reader = TextReader::open(path, &error);
  fuzz::require(reader.has_value(), "a written file could not be opened");

  soildb::BaseSols base = fuzz::knownBase();
  dorima::SectionDorima section;
  section.donnees().Titre_Dorima = "avant";
  const std::string before = bloc(section.donnees());
  if (section.read(*reader, BlockReadContext{base, 1000, BlockSource::ModuleFile})) {
    fuzz::require(bloc(section.donnees()) == before, "a failed read changed the DORIMA data");
    fuzz::require(fuzz::sameBase(base, fuzz::knownBase()), "a failed read changed the database");
    return 0;
  }
  const auto& d = section.donnees();
  fuzz::require(d.Nb_Couches_Dorima >= 0 && d.Nb_Couches_Dorima <= dorima::kMaxCouches, "layer count out of the table");
  fuzz::require(d.Xq_Dorima != 0, "a zero Xq was read");

  // Whatever was read is written in the block's form and reads back with the same texts.
  TextReader again(bloc(d));
  dorima::DonneesDorima reread;
  dorima::Efface_Dorima(reread);
  fuzz::require(!dorima::Lit_Dorima(again, reread), "a saved block does not read back");
  fuzz::require(again.atEnd(), "a saved block reads back shorter than it was written");
  fuzz::require(memesTextes(reread, d), "a saved block reads back with other values");
  return 0;
}
