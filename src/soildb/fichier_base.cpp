/*
 * Reads and writes the soil database as text, and moves it between the file and the project's
 * tables. Reading goes through an intermediate list of layers, which grows until the first fault,
 * and the project's tables are filled only once reading has ended. Writing counts the named layers
 * first, because the count stands ahead of them in the file. Both directions use "#" for an empty
 * value.
 */
#include "soildb/fichier_base.h"

#include <cmath>

#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

namespace gelva::soildb {

namespace {
// The factor in the file: 1 means MN and MPa; anything else is shown and kept as kN and kPa.
int unitsOf(double factor) { return CLng(factor) == 1 ? 1 : 1000; }

// Accepts "0" and "12"; refuses "-1", "2.5" and text that is not a number.
bool isWholeCount(const std::string& field) {
  if (!isNumber(field)) return false;
  const double v = Val(field);
  return v >= 0 && v == std::floor(v);
}
}  // namespace

DatabaseRead readDatabaseText(TextReader& r) {
  DatabaseRead out;
  r.readLine();  // the header is not tested: a file with another first line still reads
  if (r.atEnd()) {
    out.problem = "ligne des unités absente";
    return out;
  }
  const Champs units = r.Lit_Ligne_Champs();
  if (!isNumber(units(1)) || !isWholeCount(units(2))) {
    out.problem = "ligne des unités illisible";
    return out;
  }
  // Set before the layers are read, so a later fault still leaves the factor and the layers
  // already read usable by Lit_Base.
  out.unitsRead = true;
  out.unites = unitsOf(units.num(1));
  // Capped while still a double: converting a value beyond the range of int would be undefined.
  out.statedCount = static_cast<int>(std::min(units.num(2), 1e9));

  // A file stating 60 layers has its first 50 read, then is reported as incomplete below.
  const int toRead = std::min(out.statedCount, kMaxSols);
  for (int i = 1; i <= toRead; ++i) {
    SoilLayer layer;
    if (!r.readLine(layer.nom)) {
      out.problem = "fichier terminé avant la couche " + std::to_string(i);
      return out;
    }
    if (Trim(layer.nom).empty()) {
      out.problem = "nom vide pour la couche " + std::to_string(i);
      return out;
    }
    if (r.atEnd()) {
      out.problem = "valeurs absentes pour la couche " + std::to_string(i);
      return out;
    }
    const Champs values = r.Lit_Ligne_Champs();
    for (int k = 1; k <= kNbCaract; ++k) {
      std::string v = Trim(values(k));
      layer.caract[k - 1] = v == "#" ? std::string() : std::move(v);
    }
    out.layers.push_back(std::move(layer));
  }
  if (out.statedCount > kMaxSols) {
    out.problem = "plus de " + std::to_string(kMaxSols) + " couches : les suivantes sont ignorées";
    return out;
  }
  out.complete = true;
  return out;
}

DatabaseRead readDatabaseFile(const std::filesystem::path& path) {
  FileError error;
  auto reader = TextReader::open(path, &error);
  if (!reader) {
    DatabaseRead out;
    out.error = error;
    out.problem = error.description;
    return out;
  }
  return readDatabaseText(*reader);
}

int writeDatabaseText(TextWriter& w, const BaseSols& base, int Unites_Projet) {
  const int last = std::min(base.Nb_Sols, kMaxSols);
  // Must leave out the same layers as the writing loop below, or the stated count would not match
  // the lines that follow.
  int count = 0;
  for (int i = 1; i <= last; ++i)
    if (!Trim(base.Noms_Sols[i]).empty()) ++count;

  w.line(kEnteteFichierBase);
  w.number(Unites_Projet).text(" ").number(count).endLine();
  for (int i = 1; i <= last; ++i) {
    if (Trim(base.Noms_Sols[i]).empty()) continue;
    w.line(base.Noms_Sols[i]);
    for (int k = 1; k <= kNbCaract; ++k) {
      const std::string v = Trim(base.Caract_Sols[k][i]);
      // The mark holds the place of an empty value, so the values after it keep their
      // characteristic numbers.
      w.text(v.empty() ? "#" : v).text(" ");
    }
    w.endLine();
  }
  return count;
}

FileError Ecrit_Base(const std::filesystem::path& Fichier_Base, const BaseSols& base, int Unites_Projet) {
  TextWriter w;
  writeDatabaseText(w, base, Unites_Projet);
  return saveText(Fichier_Base, w);
}

DatabaseRead Lit_Base(const std::filesystem::path& Fichier_Base, BaseSols& base, int& Unites_Projet) {
  DatabaseRead read = readDatabaseFile(Fichier_Base);
  // Leaves before anything is written to the project. A fault further on does not stop here: if
  // layer 4 of 10 is damaged, the table receives the first 3.
  if (read.error || !read.unitsRead) return read;

  Unites_Projet = read.unites;
  const int n = static_cast<int>(read.layers.size());
  // Runs over all 50 places so that old layers above the new count are emptied. Layer 0 keeps its
  // name.
  for (int i = 1; i <= kMaxSols; ++i) {
    const SoilLayer* layer = i <= n ? &read.layers[i - 1] : nullptr;
    base.Noms_Sols[i] = layer ? layer->nom : std::string();
    for (int k = 1; k <= kNbCaract; ++k) base.Caract_Sols[k][i] = layer ? layer->caract[k - 1] : std::string();
  }
  base.Nb_Sols = n;
  return read;
}

}  // namespace gelva::soildb
