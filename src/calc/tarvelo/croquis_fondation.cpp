#include "calc/tarvelo/croquis_fondation.h"

#include <cstddef>

namespace gelva::tarvelo {

namespace {

constexpr std::size_t kTypeEntier = 10;  // longer kinds are cut
constexpr std::size_t kTypeCoupe = 5;

constexpr std::array<TraitCroquis, kNbTraitsCroquis> kTraits = {{
    {1680, 1200, 1680, 1920},  // column, left face
    {1680, 1920, 1200, 1920},  // slab top, left
    {1200, 1920, 1200, 2280},  // slab, left edge
    {1200, 2280, 2520, 2280},  // slab base
    {2520, 1920, 2520, 2280},  // slab, right edge
    {2520, 1920, 2040, 1920},  // slab top, right
    {2040, 1920, 2040, 1200},  // column, right face
    {1200, 1500, 1680, 1500},  // ground, left of the column
    {2040, 1500, 2520, 1500},  // ground, right of the column
    {960, 1500, 1080, 1620},   // embedment arrow: heads
    {960, 2280, 1080, 2160},
    {960, 1500, 840, 1620},
    {960, 2280, 840, 2160},
    {960, 1500, 960, 2280},  // and shaft, ground to base
}};

// Characters of a UTF-8 text, and its first n of them.
std::size_t nbCaracteres(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
std::string premiersCaracteres(const std::string& s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t vus = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && vus++ == n) break;
  }
  return s.substr(0, i);
}

}  // namespace

Croquis construction(const EntreeCroquis& e) {
  Croquis c;
  c.traits = kTraits;
  const std::string type = nbCaracteres(e.typeFondation) <= kTypeEntier
                               ? e.typeFondation
                               : premiersCaracteres(e.typeFondation, kTypeCoupe) + ".";
  c.textes.push_back({1200, 2360, e.texteType + " " + type});
  if (e.largeurVisible) c.textes.push_back({120, 2560, e.libelleLargeur + " " + e.largeur + " m"});
  if (e.longueurVisible) c.textes.push_back({120, 2760, e.libelleLongueur + " " + e.longueur + " m"});
  c.textes.push_back({100, 2360, e.libelleEncastrement});
  c.textes.push_back({120, 600, e.texteTnInitial + e.tnInitial});
  c.textes.push_back({120, 840, e.texteTnFinal + e.tnFinal});
  return c;
}

}  // namespace gelva::tarvelo
