/*
 * Answers from a fixed table, with the index checked before the read.
 */
#include "base/qb_color.h"

#include <array>

namespace gelva {

namespace {
// Blue is the high byte: entry 1, 0x800000, is a dark blue.
constexpr std::array<Couleur, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
}  // namespace

Couleur QBColor(int index) {
  if (index < 0 || index >= static_cast<int>(kPalette.size())) return 0;
  return kPalette[static_cast<std::size_t>(index)];
}

}  // namespace gelva
