// The soil-layer database file as an opening reads it (Lit_Base).
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "fuzz_support.h"
#include "known_records.h"
#include "soildb/fichier_base.h"

using namespace gelva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("base.gvb", fuzz::asText(data, size));
  const soildb::BaseSols known = fuzz::knownBase();
  soildb::BaseSols base = known;
  // 7 is neither of the two units a successful read may give, so a failed read that touched the
  // variable is noticed.
  int unites = 7;
  const soildb::DatabaseRead read = soildb::Lit_Base(path, base, unites);

  // A read that stops before the unit counts as a failure even without an error, and must leave
  // both the database and the unit as they were.
  if (read.error || !read.unitsRead) {
    fuzz::require(fuzz::sameBase(base, known) && unites == 7, "a failed database read changed the database");
    return 0;
  }
  fuzz::require(unites == 1 || unites == 1000, "working unit neither 1 nor 1000");
  fuzz::require(read.layers.size() <= soildb::kMaxSols, "more layers than the table holds");
  fuzz::require(base.Nb_Sols == static_cast<int>(read.layers.size()), "layer count differs from the layers read");
  fuzz::require(base.Ref_Sols == known.Ref_Sols, "reading the database changed the references");
  // A partial read is acceptable as long as it says why; the layers it did obtain go through the
  // checks below like those of a complete one.
  fuzz::require(read.complete || !read.problem.empty(), "a partial read without a reason");

  // What was read is saved and opened again unchanged, and a saved file cut short is reported.
  TextWriter first;
  const int written = soildb::writeDatabaseText(first, base, unites);
  TextReader again(first.content());
  const soildb::DatabaseRead reread = soildb::readDatabaseText(again);
  fuzz::require(reread.complete && static_cast<int>(reread.layers.size()) == written,
                "a saved database does not read back whole");
  for (size_t i = 0; i < reread.layers.size(); ++i) {
    // The database tables count from 1 and the reread vectors from 0: layers[0].caract[0] is
    // compared with Caract_Sols[1][1].
    const size_t layer = i + 1;
    fuzz::require(reread.layers[i].nom == base.Noms_Sols[layer], "a saved layer name reads back changed");
    // The stored value is trimmed before the comparison, so blanks around it do not count as a
    // change.
    for (size_t k = 1; k <= soildb::kNbCaract; ++k)
      fuzz::require(reread.layers[i].caract[k - 1] == Trim(base.Caract_Sols[k][layer]),
                    "a saved layer value reads back changed");
  }
  if (written > 0) {
    const std::string& text = first.content();
    // Drops the last line. Searching from size - 2 steps over the final line feed: "a\nb\n" has
    // size 4, the search from 2 finds index 1, and "a\n" remains. With no earlier line feed, npos
    // + 1 wraps to 0 and the text is empty.
    TextReader cut(text.substr(0, text.rfind('\n', text.size() - 2) + 1));
    fuzz::require(!soildb::readDatabaseText(cut).complete, "a database cut short reads whole");
  }
  return 0;
}
