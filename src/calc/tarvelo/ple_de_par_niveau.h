#pragma once
// The memory of ple* and De already worked out on a profile: the load cases of one footing
// meet the same levels with the same reduced width, and the zone under the base is the same.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gelva::tarvelo {

struct PointProfil;

// What a successful ple* and De leave in the results, but the texts of the method.
struct PleDeConnus {
  std::vector<PointProfil> profil;  // the points De was integrated over
  double mini = 0;
  float maxi = 0;
  int methode = 0;
  std::optional<std::pair<double, double>> droite;  // slope and intercept of the least-squares line, when drawn
  double ple = 0;
  double de = 0;
};

// Besides the profile, ple* and De depend on the base level, the reduced width, the final
// ground level, the DTU rule and the discretisation, compared bit for bit.
class PleDeParNiveau {
 public:
  struct Cle {
    uint64_t zd, bp, tnf;
    bool dtu;
    int discretisation;
    bool operator==(const Cle&) const = default;
  };
  static Cle cle(double zd, double bp, double tnf, bool dtu, int discretisation);
  const PleDeConnus* trouve(const Cle& c) const;
  void garde(const Cle& c, PleDeConnus connus);
  void vide() { table_.clear(); }

 private:
  struct Hachage {
    std::size_t operator()(const Cle& c) const;
  };
  std::unordered_map<Cle, PleDeConnus, Hachage> table_;
};

}  // namespace gelva::tarvelo
