// A SARTOVINE data file (.szo, .szp): the module's block alone, read by its section.
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "calc/sartovine/bloc_sartovine.h"
#include "calc/sartovine/section_sartovine.h"
#include "fuzz_support.h"
#include "known_records.h"

using namespace gelva;

namespace {

// Text of the block as a save writes it. Records are compared through it alone, so a field that is
// not written is not compared.
std::string bloc(const sartovine::DonneesSartovine& d) {
  TextWriter w;
  sartovine::Ecrit_Sartovine(d, w);
  return w.content();
}

}  // namespace

// Fills in a title, a count and a grid row before the read, so that a failed one has something to
// damage. The failure path compares and stops; otherwise six counts are checked against their
// tables, then the block is written, read into a fresh record and written again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("donnees.szo", fuzz::asText(data, size));
  FileError error;
  auto reader = TextReader::open(path, &error);
  fuzz::require(reader.has_value(), "a written file could not be opened");

  soildb::BaseSols base = fuzz::knownBase();
  sartovine::SectionSartovine section;
  section.donnees().Titre_Sartovine = "avant";
  section.donnees().Nb_Lignes_Grille2_Sartovine = 1;
  section.donnees().Grille_A_Sartovine[1] = {"", "1", "2", "3"};
  // Must be taken before the read, since donnees() hands out the section's own record and not a
  // copy.
  const std::string before = bloc(section.donnees());
  if (section.read(*reader, BlockReadContext{base, 1000, BlockSource::ModuleFile})) {
    fuzz::require(bloc(section.donnees()) == before, "a failed read changed the SARTOVINE data");
    fuzz::require(fuzz::sameBase(base, fuzz::knownBase()), "a failed read changed the database");
    return 0;
  }
  const auto& d = section.donnees();
  // Both ends are allowed, 0 for an empty table and max for a full one; a negative count fails.
  auto dans = [](int n, int max) { return n >= 0 && n <= max; };
  fuzz::require(dans(d.Nb_Couches_Sartovine, sartovine::kMaxCouches), "layer count out of the table");
  fuzz::require(dans(d.Nb_Lignes_Grille2_Sartovine, sartovine::kMaxSegments), "segment count out of the table");
  fuzz::require(dans(d.Nb_Lignes_Grille3_Sartovine, sartovine::kMaxSurfaces), "surface count out of the table");
  fuzz::require(dans(d.Nb_Noeuds_Decolles_Sartovine, sartovine::kMaxNoeudsDecolles), "node count out of the table");
  fuzz::require(dans(d.Nb_Lignes_Grille4_Sartovine, sartovine::kMaxChargesNoeuds), "nodal load count out of the table");
  fuzz::require(dans(d.Nb_Charges_Trapezoidales_Sartovine, sartovine::kMaxChargesTrapezoidales),
                "trapezoidal load count out of the table");

  // Whatever was read is written again as it was read, and reads back the same.
  const std::string ecrit = bloc(d);
  TextReader again(ecrit);
  sartovine::DonneesSartovine reread;
  fuzz::require(!sartovine::Lit_Sartovine(again, reread), "a saved block does not read back");
  // Compares the second writing with the first, not with the input, which may spell the same data
  // differently.
  fuzz::require(bloc(reread) == ecrit, "a saved block reads back otherwise");
  return 0;
}
