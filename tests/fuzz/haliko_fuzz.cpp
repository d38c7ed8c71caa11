// A HALIKO data file (.hlo, .hlk) or a pile's side file: the module's block alone, read by its
// section as a data file.
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "calc/haliko/bloc_haliko.h"
#include "calc/haliko/section_haliko.h"
#include "fuzz_support.h"
#include "known_records.h"

using namespace gelva;

namespace {

std::string bloc(const haliko::DonneesHaliko& d) {
  TextWriter w;
  haliko::Ecrit_Haliko(d, w);
  return w.content();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("pieu_4.hlo", fuzz::asText(data, size));
  FileError error;
  auto reader = TextReader::open(path, &error);
  fuzz::require(reader.has_value(), "a written file could not be opened");

  soildb::BaseSols base = fuzz::knownBase();
  haliko::SectionHaliko section;
  auto& d = section.donnees();
  d.Titre_Haliko = "avant";
  d.Pieu_Courant_Haliko = 4;
  d.Couches[3].Courbe_Y_Haliko[2] = "0.5";
  const haliko::DonneesHaliko before = d;
  if (section.read(*reader, BlockReadContext{base, 1000, BlockSource::ModuleFile})) {
    fuzz::require(section.donnees() == before, "a failed read changed the HALIKO data");
    fuzz::require(fuzz::sameBase(base, fuzz::knownBase()), "a failed read changed the database");
    return 0;
  }
  fuzz::require(d.Nb_Couches_Haliko >= 0 && d.Nb_Couches_Haliko <= haliko::kMaxCouches, "layer count out of the table");
  fuzz::require(d.Loi_Pointe_Haliko <= haliko::kMaxPointsPointe, "tip curve beyond the table");
  fuzz::require(d.Pieu_Courant_Haliko == 4, "a data file changed the current pile");
  for (const auto& c : d.Couches)
    fuzz::require(c.Nb_Points_Courbe_Haliko.value_or(0) >= 0 && c.Nb_Points_Courbe_Haliko.value_or(0) <= haliko::kMaxPointsCourbe,
                  "curve count out of the table");

  // Whatever was read writes a block that reads back with the same counts and laws; written
  // once more it stays the same (an empty yPMIN is written "/" and reads back as 1e-8).
  auto relit = [](const std::string& written, haliko::DonneesHaliko& reread) {
    TextReader again(written);
    fuzz::require(!haliko::Lit_Haliko(again, reread, haliko::SourceBloc::FichierModule), "a saved block does not read back");
    fuzz::require(again.atEnd(), "a saved block reads back shorter than written");
  };
  haliko::DonneesHaliko reread = d;
  relit(bloc(d), reread);
  fuzz::require(reread.Nb_Couches_Haliko == d.Nb_Couches_Haliko && reread.Loi_Pointe_Haliko == d.Loi_Pointe_Haliko &&
                    reread.Loi_Frottement_Haliko == d.Loi_Frottement_Haliko,
                "a saved block reads back with other counts or laws");
  const std::string written = bloc(reread);
  haliko::DonneesHaliko third = reread;
  relit(written, third);
  fuzz::require(bloc(third) == written, "a saved block does not write back the same");
  return 0;
}
