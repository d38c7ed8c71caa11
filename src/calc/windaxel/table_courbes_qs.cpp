/*
 * Loads the pile types and their curve numbers from two text files. The types must be read first,
 * because their number sizes the curve table and sets how many lines are taken from the second
 * file. Lookups through courbe use indices from 1.
 */
#include "calc/windaxel/table_courbes_qs.h"

#include <algorithm>

#include "base/number_forms.h"

namespace gelva::windaxel {
namespace {

// The list items of one line: cut at commas outside quotes, blanks around them dropped,
// quotes removed.
std::vector<std::string> itemsDeLigne(const std::string& ligne) {
  // An empty line still yields one empty item, and a comma at the end of a line yields an empty
  // item after it.
  std::vector<std::string> items;
  size_t i = 0;
  while (true) {
    while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
    std::string item;
    if (i < ligne.size() && ligne[i] == '"') {
      // A quote left open takes the rest of the line; text between a closing quote and the next
      // comma is dropped.
      const size_t fin = ligne.find('"', i + 1);
      item = ligne.substr(i + 1, fin == std::string::npos ? std::string::npos : fin - i - 1);
      i = fin == std::string::npos ? ligne.size() : fin + 1;
      while (i < ligne.size() && ligne[i] != ',') ++i;
    } else {
      const size_t fin = std::min(ligne.find(',', i), ligne.size());
      item = Trim(ligne.substr(i, fin - i));
      i = fin;
    }
    items.push_back(std::move(item));
    if (i >= ligne.size()) break;
    ++i;  // the comma
  }
  return items;
}

}  // namespace

double TableCourbesQs::courbe(int t, int c, int k) const {
  if (t < 1 || t > static_cast<int>(courbes.size()) || c < 1 || c > kNbClassesSol || k < 1 || k > 3) return 0;
  return courbes[static_cast<size_t>(t - 1)][static_cast<size_t>(c - 1)][static_cast<size_t>(k - 1)];
}

void litTypesPieux(TextReader& r, TableCourbesQs& table) {
  table.typesPieux.clear();
  table.typesIgnores = 0;
  std::string ligne;
  while (r.readLine(ligne)) {
    for (auto& item : itemsDeLigne(ligne)) {
      if (static_cast<int>(table.typesPieux.size()) < kMaxTypesPieux)
        table.typesPieux.push_back(std::move(item));
      else
        ++table.typesIgnores;
    }
  }
}

void litCourbesQs(TextReader& r, TableCourbesQs& table) {
  // Starts every curve at 0 and drops those of an earlier load.
  table.courbes.assign(table.typesPieux.size(), {});
  for (auto& type : table.courbes) {
    for (auto& classe : type) {
      const Champs f = r.Lit_Ligne_Champs();
      for (size_t k = 0; k < 3; ++k) classe[k] = f.num(k + 1);
    }
  }
}

TableCourbesQs chargeTableCourbesQs(const std::filesystem::path& dossierLangue) {
  TableCourbesQs table;
  FileError e;
  if (auto r = TextReader::open(dossierLangue / "TypPieu.txt", &e)) litTypesPieux(*r, table);
  // Stands in for a curve file that cannot be opened, so that each type still gets its entries,
  // all 0.
  TextReader vide;
  if (auto r = TextReader::open(dossierLangue / "qs.txt", &e))
    litCourbesQs(*r, table);
  else
    litCourbesQs(vide, table);
  return table;
}

}  // namespace gelva::windaxel
