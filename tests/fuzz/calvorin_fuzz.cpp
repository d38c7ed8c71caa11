// A CALVORIN data file (.cvr): the module's block alone, read by its section.
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "calc/calvorin/bloc_calvorin.h"
#include "calc/calvorin/section_calvorin.h"
#include "fuzz_support.h"
#include "known_records.h"

using namespace gelva;

namespace {

// Serves as a snapshot of the data: two states are taken as equal when their project forms are
// equal, which avoids comparing field by field.
std::string projectForm(const calvorin::DonneesCalvorin& d) {
  TextWriter w;
  calvorin::Ecrit_Calvorin(d, w, calvorin::FormeBloc::Projet);
  return w.content();
}

}  // namespace

// Arbitrary bytes either fail to read and leave the section and the database as they were, or give
// data whose counts fit their tables and survive a write and a second read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("donnees.cvr", fuzz::asText(data, size));
  FileError error;
  auto reader = TextReader::open(path, &error);
  fuzz::require(reader.has_value(), "a written file could not be opened");

  soildb::BaseSols base = fuzz::knownBase();
  calvorin::SectionCalvorin section;
  calvorin::Efface_Calvorin(section.donnees());
  // The cleared data gets a recognisable title, so a failed read that erased or replaced it would
  // show in the snapshot.
  section.donnees().Titre_Calvorin = "avant";
  const std::string before = projectForm(section.donnees());
  // The result tests true on failure, so this branch handles the refused input and ends the run.
  if (section.read(*reader, BlockReadContext{base, 1000, BlockSource::ModuleFile})) {
    fuzz::require(projectForm(section.donnees()) == before, "a failed read changed the CALVORIN data");
    fuzz::require(fuzz::sameBase(base, fuzz::knownBase()), "a failed read changed the database");
    return 0;
  }
  const auto& d = section.donnees();
  // Zero is allowed for each count and the maximum is included. These checks come before the block
  // is written, so a count out of range is reported under its own message.
  fuzz::require(d.Nb_Couches_Calvorin >= 0 && d.Nb_Couches_Calvorin <= calvorin::kMaxCouches, "layer count out of the table");
  fuzz::require(d.Nb_Charges_Calvorin >= 0 && d.Nb_Charges_Calvorin <= calvorin::kMaxCharges, "load count out of the table");
  fuzz::require(d.Nb_Points_Calvorin >= 0 && d.Nb_Points_Calvorin <= calvorin::kMaxPoints, "point count out of the table");
  fuzz::require(d.Nb_Temps_Calvorin >= 0 && d.Nb_Temps_Calvorin <= calvorin::kMaxTemps, "time count out of the table");

  // Whatever was read can be written in both forms, and the project form reads back with
  // the same counts.
  TextWriter solveur;
  // The solver text is not compared with anything; this call only requires that writing it
  // finishes for whatever data was accepted.
  calvorin::Ecrit_Calvorin(d, solveur, calvorin::FormeBloc::Solveur);
  TextReader again(projectForm(d));
  calvorin::DonneesCalvorin reread = d;
  // Lit_Calvorin also reports failure as true, hence the negation.
  fuzz::require(!calvorin::Lit_Calvorin(again, reread), "a saved block does not read back");
  fuzz::require(reread.Nb_Couches_Calvorin == d.Nb_Couches_Calvorin && reread.Nb_Charges_Calvorin == d.Nb_Charges_Calvorin &&
                    reread.Nb_Temps_Calvorin == d.Nb_Temps_Calvorin && reread.Nb_Points_Calvorin == d.Nb_Points_Calvorin,
                "a saved block reads back with other counts");
  return 0;
}
