// A JORAVEN data file (.jrv) or a pile's side file: the module's block alone, read by its
// section as a data file.
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "calc/joraven/bloc_joraven.h"
#include "calc/joraven/section_joraven.h"
#include "fuzz_support.h"
#include "known_records.h"

using namespace gelva;

namespace {

// Gives the block as text, so records can be compared by what a save holds of them.
std::string bloc(const joraven::DonneesJoraven& d) {
  TextWriter w;
  joraven::Ecrit_Joraven(d, w);
  return w.content();
}

}  // namespace

// Reads the input into a section that already holds data, then takes one of two ways. After a
// failure the data and the database must be as they were; after a success the counts must fit
// their tables and the block must survive two rounds of writing, clearing and reading.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("pieu_4.jrv", fuzz::asText(data, size));
  FileError error;
  auto reader = TextReader::open(path, &error);
  fuzz::require(reader.has_value(), "a written file could not be opened");

  soildb::BaseSols base = fuzz::knownBase();
  joraven::SectionJoraven section;
  auto& d = section.donnees();
  d.Titre_Joraven = "avant";
  d.Pieu_Courant_Joraven = 4;
  // A different count in each slot makes a partial overwrite or a shifted index show up against
  // the copy in before.
  d.Nb_Couples_Joraven = {0, 1, 2, 3, 4};
  const joraven::DonneesJoraven before = d;
  if (section.read(*reader, BlockReadContext{base, 1000, BlockSource::ModuleFile})) {
    fuzz::require(section.donnees() == before, "a failed read changed the JORAVEN data");
    fuzz::require(fuzz::sameBase(base, fuzz::knownBase()), "a failed read changed the database");
    return 0;
  }
  fuzz::require(d.Nb_Couches_Joraven >= 0 && d.Nb_Couches_Joraven <= joraven::kMaxCouches, "layer count out of the table");
  fuzz::require(d.Fichiers_Charges_Joraven.size() <= joraven::kMaxFichiers, "more load files than the table holds");
  fuzz::require(d.Pieu_Courant_Joraven == 4, "a data file changed the current pile");
  // Loadings count from 1; slot 0 is not checked.
  for (size_t k = 1; k <= joraven::kNbChargements; ++k)
    fuzz::require(d.Nb_Couples_Joraven[k] >= 0 && d.Nb_Couples_Joraven[k] <= joraven::kMaxCouples,
                  "couple count out of the table");

  // Whatever was read writes a block that reads back to the same data; written once more it
  // stays the same.
  auto relit = [](const std::string& written, joraven::DonneesJoraven& reread) {
    TextReader again(written);
    fuzz::require(!joraven::Lit_Joraven(again, reread, joraven::SourceBloc::FichierModule),
                  "a saved block does not read back");
    // Lines left over would mean that the reader takes less than the writer puts out.
    fuzz::require(again.atEnd(), "a saved block reads back shorter than written");
  };
  // Copied and then cleared, so whatever Efface_Joraven leaves alone keeps the value it has in d.
  joraven::DonneesJoraven reread = d;
  joraven::Efface_Joraven(reread);
  relit(bloc(d), reread);
  // Compares two counts and the mode only; the whole text is compared one generation later, where
  // the data has already passed through a block.
  fuzz::require(reread.Nb_Couches_Joraven == d.Nb_Couches_Joraven && reread.Mode_K_Joraven == d.Mode_K_Joraven &&
                    reread.Fichiers_Charges_Joraven.size() == d.Fichiers_Charges_Joraven.size(),
                "a saved block reads back with other counts");
  const std::string written = bloc(reread);
  joraven::DonneesJoraven third = reread;
  joraven::Efface_Joraven(third);
  relit(written, third);
  fuzz::require(bloc(third) == written, "a saved block does not write back the same");
  return 0;
}
