#pragma once
// What a calculation worked out once for a key of numbers, kept for the later load cases of a
// footing that meet the same key. The numbers are compared bit for bit; the memory is emptied
// whole when it grows past what one profile run down its levels for many widths needs.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace gelva::tarvelo {

// The bits of a number of a key.
inline uint64_t bitsCle(double v) { return std::bit_cast<uint64_t>(v); }
inline uint64_t bitsCle(float v) { return std::bit_cast<uint32_t>(v); }
inline uint64_t bitsCle(int v) { return static_cast<uint64_t>(static_cast<uint32_t>(v)); }
inline uint64_t bitsCle(bool v) { return v ? 1 : 0; }

template <std::size_t N, typename Valeur>
class ConnusParCle {
 public:
  using Cle = std::array<uint64_t, N>;

  template <typename... Nombres>
  static Cle cle(Nombres... nombres) {
    static_assert(sizeof...(Nombres) == N);
    return {bitsCle(nombres)...};
  }
  const Valeur* trouve(const Cle& c) const {
    const auto it = table_.find(c);
    return it == table_.end() ? nullptr : &it->second;
  }
  void garde(const Cle& c, Valeur v) {
    if (table_.size() >= kMaxGardes) table_.clear();
    table_.insert_or_assign(c, std::move(v));
  }
  void vide() { table_.clear(); }

 private:
  static constexpr std::size_t kMaxGardes = 20000;
  struct Hachage {
    std::size_t operator()(const Cle& c) const {
      uint64_t h = 0;
      for (const uint64_t k : c) h ^= k + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
      return static_cast<std::size_t>(h);
    }
  };
  std::unordered_map<Cle, Valeur, Hachage> table_;
};

}  // namespace gelva::tarvelo
