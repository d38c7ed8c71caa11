// A TARVELO data file (.tvq): the module's block alone, read by its section.
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "calc/tarvelo/bloc_tarvelo.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "fuzz_support.h"
#include "known_records.h"

using namespace gelva;

// Asks three things of one input: a failed read leaves the known record and the database alone, a
// good one gives data that survive a save and a reading back, and that save without its last line
// is refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("donnees.tvq", fuzz::asText(data, size));
  FileError error;
  auto reader = TextReader::open(path, &error);
  fuzz::require(reader.has_value(), "a written file could not be opened");

  soildb::BaseSols base = fuzz::knownBase();
  tarvelo::SectionTarvelo section;
  section.donnees() = fuzz::knownTarvelo();
  // The snapshot also holds fields and rows that the block leaves out, so damage there shows as
  // well.
  const std::string before = fuzz::tarveloSnapshot(section.donnees());
  if (section.read(*reader, BlockReadContext{base, 1000, BlockSource::ModuleFile})) {
    fuzz::require(fuzz::tarveloSnapshot(section.donnees()) == before, "a failed read changed the TARVELO data");
    fuzz::require(fuzz::sameBase(base, fuzz::knownBase()), "a failed read changed the database");
    return 0;
  }
  const int rows = section.donnees().Nb_Profil_Tarvelo;
  fuzz::require(rows >= 0 && rows <= tarvelo::kMaxLignesProfil, "profile row count out of the table");

  // What was read is saved and opened again unchanged.
  TextWriter first;
  tarvelo::Ecrit_Tarvelo(section.donnees(), first);
  TextReader again(first.content());
  tarvelo::DonneesTarvelo reread = section.donnees();
  fuzz::require(!tarvelo::Lit_Tarvelo(again, reread), "a saved block does not read back");
  // Needed besides the text comparison: reread starts as a copy of the data, so values from lines
  // left unread would still compare equal.
  fuzz::require(again.atEnd(), "a saved block reads back shorter than written");
  TextWriter second;
  tarvelo::Ecrit_Tarvelo(reread, second);
  fuzz::requireSame(first.content(), second.content(), "a saved block reads back changed");

  // A saved block cut short is an error, never a shorter block.
  const std::string& text = first.content();
  // Starts two characters from the end to step over the final newline: in "a\nb\n" it finds index
  // 1, and the cut keeps "a\n".
  const size_t lastLine = text.rfind('\n', text.size() - 2);
  // A block of one line has no earlier newline and is cut to nothing.
  TextReader cut(text.substr(0, lastLine == std::string::npos ? 0 : lastLine + 1));
  tarvelo::DonneesTarvelo partial = section.donnees();
  fuzz::require(static_cast<bool>(tarvelo::Lit_Tarvelo(cut, partial)), "a block cut short reads without error");
  return 0;
}
