#pragma once
// The settlement moduli under a footing, and the memory of those already worked out for a
// profile: the load cases of one footing meet the same levels with the same reduced width.
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace gelva::tarvelo {

// Moduli of the 16 layers under the base (index 1..16) and the spherical and deviatoric
// moduli; `calcule` is false when E1, E2 or E3 is missing.
struct ModulesTassement {
  std::array<double, 17> E{};
  double Ec = 0;
  double Ed = 0;
  bool calcule = false;
  bool e3Manquant = false;
};

// What the moduli of one profile depend on besides it: the base level, the reduced width,
// the increment step and the number of increments, compared bit for bit.
class ModulesParNiveau {
 public:
  const ModulesTassement* trouve(double zd, double bp, float pas, double nb) const;
  void garde(double zd, double bp, float pas, double nb, const ModulesTassement& m);
  void vide() { table_.clear(); }

 private:
  struct Cle {
    uint64_t zd, bp, nb;
    uint32_t pas;
    bool operator==(const Cle&) const = default;
  };
  struct Hachage {
    std::size_t operator()(const Cle& c) const;
  };
  static Cle cle(double zd, double bp, float pas, double nb);
  std::unordered_map<Cle, ModulesTassement, Hachage> table_;
};

}  // namespace gelva::tarvelo
