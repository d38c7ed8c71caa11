/*
 * Rewrites unit names in one left-to-right pass over the text, copying everything else byte by
 * byte. Both spellings of a unit are matched and the wanted one written, so a text already in the
 * right unit comes out the same.
 */
#include "translation/unit_names.h"

#include <array>

namespace gelva::translation {

namespace {

bool lettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; }
bool chiffre(char c) { return c >= '0' && c <= '9'; }

struct Unite {
  std::string_view kilo, mega;
};
constexpr std::array<Unite, 2> kUnites = {{{"kPa", "MPa"}, {"kN", "MN"}}};

}  // namespace

std::string nomsUnites(std::string_view texte, int unites) {
  const bool mega = unites == 1;
  std::string out;
  out.reserve(texte.size());
  size_t i = 0;
  while (i < texte.size()) {
    // The preceding byte is read from the input, not from `out`; a letter or digit there, as in
    // "10kPa", blocks the match.
    const bool debut = i == 0 || !(lettre(texte[i - 1]) || chiffre(texte[i - 1]));
    bool remplace = false;
    for (const Unite& u : kUnites) {
      for (const std::string_view nom : {u.kilo, u.mega}) {
        if (!debut || texte.substr(i, nom.size()) != nom) continue;
        const size_t fin = i + nom.size();
        // Only a letter after the name blocks it: with unites 1, "kN/m3" becomes "MN/m3".
        if (fin < texte.size() && lettre(texte[fin])) continue;
        out += mega ? u.mega : u.kilo;
        i = fin;
        remplace = true;
        break;
      }
      if (remplace) break;
    }
    if (!remplace) out += texte[i++];
  }
  return out;
}

void nomsUnites(std::vector<std::string>& textes, int unites) {
  for (std::string& t : textes) t = nomsUnites(t, unites);
}

}  // namespace gelva::translation
