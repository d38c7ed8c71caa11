/*
 * Builds the printed listing as UTF-8 lines, padding each value to the widths of one field table
 * that the headings share. Widths are counted in characters, not bytes, so accented text stays
 * aligned. In that table the number and the name come first, so characteristic k sits at index k +
 * 1.
 */
#include "soildb/tableau_liste_base.h"

#include <algorithm>
#include <array>

#include "base/number_forms.h"

namespace gelva::soildb {

namespace {

const std::string kDebut = "      |";

// `largeur` leaves out the closing "|", which the heading texts include. The widths add up to 197;
// with 14 bars and the 7 characters of kDebut, a line has 218, so changing a width means changing
// kLargeurLigneListe too.
struct Champ {
  int largeur;
  const char* entete1;
  const char* entete2;
};

// Number, name, then characteristics 1 to 12; each heading piece ends with the field's "|".
const std::array<Champ, kNbCaract + 2> kChamps = {{
    {3, "n° |", "   |"},
    {35, "         Nom de la couche          |", "                                   |"},
    {7, "Module |", "d'Young|"},
    {11, "Coefficient|", "de Poisson |"},
    {15, "    Module     |", "Pressiométrique|"},
    {11, "Coefficient|", "rhéologique|"},
    {8, "Pression|", "limite *|"},
    {19, "Coefficient Cs/1+e0|", "de compressibilité |"},
    {19, "Coefficient Cc/1+e0|", "  de comp. vierge  |"},
    {13, " Rapport tc  |", "de surconsol.|"},
    {10, "Poids vol.|", "  humide  |"},
    {15, "Frottement lat.|", "  unitaire qs  |"},
    {18, "Paramètre K tan(d)|", "  de frottement   |"},
    {13, "Coefficient K|", " de réaction |"},
}};

// Characters of a UTF-8 text (continuation bytes are not characters).
size_t characters(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& s, size_t count) {
  // The cut falls where the next character begins, so no character is split: with count 2, "né1"
  // is cut at byte 3 and gives "né".
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == count) return s.substr(0, i);
      ++n;
    }
  }
  return s;
}

std::string rightAligned(const std::string& text, int width) {
  const size_t n = characters(text);
  // Testing the length first keeps the unsigned subtraction from wrapping when the text is wider
  // than its field.
  return n >= static_cast<size_t>(width) ? text : std::string(static_cast<size_t>(width) - n, ' ') + text;
}

std::string leftAligned(const std::string& text, int width) {
  const size_t n = characters(text);
  return n >= static_cast<size_t>(width) ? text : text + std::string(static_cast<size_t>(width) - n, ' ');
}

}  // namespace

std::string ligneCouche(const BaseSols& base, int i) {
  std::string line = kDebut + rightAligned(std::to_string(i), kChamps[0].largeur) + "|";
  // Only the name is cut to its field; a cut number would read as another value.
  line += leftAligned(firstCharacters(base.Noms_Sols[static_cast<size_t>(i)], 35), kChamps[1].largeur) + "|";
  for (int k = 1; k <= kNbCaract; ++k) {
    const std::string v = Trim(base.Caract_Sols[static_cast<size_t>(k)][static_cast<size_t>(i)]);
    line += rightAligned(v, kChamps[static_cast<size_t>(k + 1)].largeur) + "|";
  }
  return line;
}

std::vector<std::string> lignesTableauBase(const BaseSols& base) {
  const std::string separator = "      " + std::string(kLargeurLigneListe - 6, '-');
  std::string heading1 = kDebut, heading2 = kDebut;
  for (const Champ& c : kChamps) {
    heading1 += c.entete1;
    heading2 += c.entete2;
  }
  std::vector<std::string> lines = {separator, heading1, heading2, separator};
  for (int i = 1; i <= std::min(base.Nb_Sols, kMaxSols); ++i) lines.push_back(ligneCouche(base, i));
  lines.push_back(separator);
  return lines;
}

}  // namespace gelva::soildb
