// A QUENDRA data file (.qnr): the module's block alone, read by its section.
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "calc/quendra/bloc_quendra.h"
#include "calc/quendra/section_quendra.h"
#include "fuzz_support.h"
#include "known_records.h"

using namespace gelva;

namespace {

// Stands in for comparing records: two count as equal here when they write the same text.
std::string bloc(const quendra::DonneesQuendra& d) {
  TextWriter w;
  quendra::Ecrit_Quendra(d, w);
  return w.content();
}

}  // namespace

// Runs the input through a section that holds known data. A failed read must leave the written
// block and the database as they were; a good one must keep its counts within the tables and give
// a block that reads back to the same text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("donnees.qnr", fuzz::asText(data, size));
  FileError error;
  auto reader = TextReader::open(path, &error);
  fuzz::require(reader.has_value(), "a written file could not be opened");

  soildb::BaseSols base = fuzz::knownBase();
  quendra::SectionQuendra section;
  section.donnees().Titre_Quendra = "avant";
  section.donnees().Nb_Cas_Charges_Quendra = 2;
  const std::string before = bloc(section.donnees());
  if (section.read(*reader, BlockReadContext{base, 1000, BlockSource::ModuleFile})) {
    fuzz::require(bloc(section.donnees()) == before, "a failed read changed the QUENDRA data");
    fuzz::require(fuzz::sameBase(base, fuzz::knownBase()), "a failed read changed the database");
    return 0;
  }
  const auto& d = section.donnees();
  // Checked after a success too: the read is handed the database, but this module must not alter
  // it.
  fuzz::require(fuzz::sameBase(base, fuzz::knownBase()), "a QUENDRA read changed the database");
  fuzz::require(d.Nb_Pieux_Quendra >= 0 && d.Nb_Pieux_Quendra <= quendra::kMaxPieux, "pile count out of the table");
  fuzz::require(d.Nb_Cas_Charges_Quendra >= 0 && d.Nb_Cas_Charges_Quendra <= quendra::kMaxCas, "case count out of the table");

  // Whatever was read writes a block that reads back to the same block.
  const std::string written = bloc(d);
  TextReader again(written);
  // Starts from a default record, not a copy of d, so a value that d holds can only get here
  // through the text.
  quendra::DonneesQuendra reread;
  fuzz::require(!quendra::Lit_Quendra(again, reread), "a saved block does not read back");
  fuzz::require(bloc(reread) == written, "a saved block reads back as another block");
  return 0;
}
