// A WINDAXEL data file (.wdx): the module's block alone, read by its section.
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "calc/windaxel/bloc_windaxel.h"
#include "calc/windaxel/section_windaxel.h"
#include "fuzz_support.h"
#include "known_records.h"

using namespace gelva;

// Takes the input through a section preset with known data. On failure the record and the database
// must be unchanged; on success the layer count and soil references are checked, the block must
// write back the same, and a copy without its last line must fail to read.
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
  // Layers count from 1 but are stored from 0: with layers at 2, Couches[0] and Couches[1] are
  // looked at. Rows past the count are not checked.
  for (int r = 1; r <= layers; ++r) {
    const int ref = section.donnees().Couches[static_cast<size_t>(r - 1)].Ref_Sol;
    // A reference of 0 is accepted beside the soil numbers 1 to kMaxSols.
    fuzz::require(ref >= 0 && ref <= soildb::kMaxSols, "layer reference out of the database");
  }

  // What was read is saved and opened again unchanged.
  TextWriter first;
  windaxel::Ecrit_Windaxel(section.donnees(), first);
  TextReader again(first.content());
  windaxel::DonneesWindaxel reread = section.donnees();
  fuzz::require(!windaxel::Lit_Windaxel(again, reread), "a saved block does not read back");
  // A reader that stopped early could leave copied values in reread, and the two texts would still
  // agree.
  fuzz::require(again.atEnd(), "a saved block reads back shorter than written");
  TextWriter second;
  windaxel::Ecrit_Windaxel(reread, second);
  fuzz::requireSame(first.content(), second.content(), "a saved block reads back changed");

  // A saved block cut short is an error, never a shorter block.
  const std::string& text = first.content();
  // For "x\ny\nz\n", 6 characters long, the search goes back from index 4 and finds the newline at
  // 3, so the cut keeps "x\ny\n".
  const size_t lastLine = text.rfind('\n', text.size() - 2);
  TextReader cut(text.substr(0, lastLine == std::string::npos ? 0 : lastLine + 1));
  windaxel::DonneesWindaxel partial = section.donnees();
  fuzz::require(static_cast<bool>(windaxel::Lit_Windaxel(cut, partial)), "a block cut short reads without error");
  return 0;
}
