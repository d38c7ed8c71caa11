/*
 * Remembers finished ple* and De results, so that a level met again with the same inputs is looked
 * up instead of integrated again. cle packs the inputs, trouve asks and garde stores.
 */
#include "calc/tarvelo/ple_de_par_niveau.h"

#include <bit>

#include "calc/tarvelo/contexte_tarvelo.h"

namespace gelva::tarvelo {
namespace {
// A profile run down its levels for many widths stays far below this.
constexpr std::size_t kMaxGardes = 20000;
}  // namespace

PleDeParNiveau::Cle PleDeParNiveau::cle(double zd, double bp, double tnf, bool dtu, int discretisation) {
  // Doubles are keyed by their bits, so a hit needs exactly equal inputs; 0.0 and -0.0 make two
  // entries.
  return {std::bit_cast<uint64_t>(zd), std::bit_cast<uint64_t>(bp), std::bit_cast<uint64_t>(tnf), dtu,
          discretisation};
}

std::size_t PleDeParNiveau::Hachage::operator()(const Cle& c) const {
  uint64_t h = c.zd * 0x9E3779B97F4A7C15ULL;
  h ^= (c.bp + 0x632BE59BD9B4E019ULL + (h << 6) + (h >> 2));
  h ^= (c.tnf + 0x85EBCA77C2B2AE63ULL + (h << 6) + (h >> 2));
  h ^= (static_cast<uint64_t>(c.discretisation) * 2 + c.dtu + 0x27D4EB2F165667C5ULL + (h << 6) + (h >> 2));
  return static_cast<std::size_t>(h);
}

const PleDeConnus* PleDeParNiveau::trouve(const Cle& c) const {
  const auto it = table_.find(c);
  return it == table_.end() ? nullptr : &it->second;
}

void PleDeParNiveau::garde(const Cle& c, PleDeConnus connus) {
  // A full table is emptied whole, which ends any pointer trouve gave out before.
  if (table_.size() >= kMaxGardes) table_.clear();
  table_.insert_or_assign(c, std::move(connus));
}

}  // namespace gelva::tarvelo
