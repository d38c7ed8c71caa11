/*
 * Remembers settlement moduli by level, width, step and increment count, so that a caller can look
 * them up with trouve and store them with garde.
 */
#include "calc/tarvelo/modules_tassement.h"

#include <bit>
#include <cstddef>

namespace gelva::tarvelo {
namespace {
// A profile run down its levels for many widths stays far below this.
constexpr std::size_t kMaxGardes = 20000;
}  // namespace

// Keys compare bits, not values: 0.0 and -0.0 are two keys, and a width off by the last bit is not
// found.
ModulesParNiveau::Cle ModulesParNiveau::cle(double zd, double bp, float pas, double nb) {
  return {std::bit_cast<uint64_t>(zd), std::bit_cast<uint64_t>(bp), std::bit_cast<uint64_t>(nb),
          std::bit_cast<uint32_t>(pas)};
}

std::size_t ModulesParNiveau::Hachage::operator()(const Cle& c) const {
  uint64_t h = c.zd * 0x9E3779B97F4A7C15ULL;
  h ^= (c.bp + 0x632BE59BD9B4E019ULL + (h << 6) + (h >> 2));
  h ^= (c.nb + 0x85EBCA77C2B2AE63ULL + (h << 6) + (h >> 2));
  h ^= (c.pas + 0x27D4EB2F165667C5ULL + (h << 6) + (h >> 2));
  return static_cast<std::size_t>(h);
}

// The pointer leads into the table, so it must not be used after a garde that clears it.
const ModulesTassement* ModulesParNiveau::trouve(double zd, double bp, float pas, double nb) const {
  const auto it = table_.find(cle(zd, bp, pas, nb));
  return it == table_.end() ? nullptr : &it->second;
}

void ModulesParNiveau::garde(double zd, double bp, float pas, double nb, const ModulesTassement& m) {
  // A full table is emptied whole before the new entry goes in.
  if (table_.size() >= kMaxGardes) table_.clear();
  table_.emplace(cle(zd, bp, pas, nb), m);
}

}  // namespace gelva::tarvelo
