#include "soildb/layer_references.h"

#include <algorithm>
#include <charconv>

#include "base/number_forms.h"

namespace gelva::soildb {

namespace {
constexpr std::string_view kCleLien = "lien";

int entier(const std::string& v, int defaut) {
  int n = defaut;
  if (v.empty() || std::from_chars(v.data(), v.data() + v.size(), n).ec != std::errc()) return defaut;
  return n;
}
}  // namespace

bool referenceAbsente(const BaseSols& base, int ref) {
  if (ref <= 0) return false;
  return ref > std::min(base.Nb_Sols, kMaxSols) || Trim(base.Noms_Sols[static_cast<size_t>(ref)]).empty();
}

std::string nomAffiche(const BaseSols& base, int ref) {
  const std::string nom = base.nomSol(ref);
  return ref >= 0 && ref <= kMaxSols && Trim(nom).empty() ? base.Noms_Sols[0] : nom;
}

int lienPorte(const modules::GridTexts& grid, int row) { return entier(modules::valeurLigne(grid, row, kCleLien), -1); }

int coucheDeLigne(const modules::GridTexts& grid, int row) {
  return entier(modules::valeurLigne(grid, row, kCleCoucheBase), 0);
}

void porteLien(modules::GridTexts& grid, int row, int ref) {
  modules::ecritValeurLigne(grid, row, kCleLien, ref < 0 ? std::string() : std::to_string(ref));
}

void porteLiens(modules::GridTexts& grid, const std::array<int16_t, kMaxSols + 1>& refs, int count) {
  for (int r = 1; r < grid.Rows(); ++r)
    porteLien(grid, r, r <= std::min(count, kMaxSols) ? refs[static_cast<size_t>(r)] : -1);
}

int referenceLue(BaseSols& base, int lien, std::string_view nom) {
  const int trouve = base.Cherche_Sol(nom);
  if (trouve != 0 || lien <= 0 || lien > kMaxSols) return trouve;
  return referenceAbsente(base, lien) && Trim(nom) == Trim(base.Noms_Sols[0]) ? lien : 0;
}

std::vector<int> correspondanceCouches(const BaseSols& avant, const BaseSols& apres,
                                       const std::vector<int>& ligneDeCouche) {
  std::vector<int> out(kMaxSols + 1);
  for (int k = 0; k <= kMaxSols; ++k) out[static_cast<size_t>(k)] = k;
  const int nAvant = std::min(avant.Nb_Sols, kMaxSols), nApres = std::min(apres.Nb_Sols, kMaxSols);
  auto nomAvant = [&](std::string_view nom) {
    for (int j = 1; j <= nAvant; ++j)
      if (Trim(avant.Noms_Sols[static_cast<size_t>(j)]) == Trim(nom)) return true;
    return false;
  };
  for (int k = 1; k <= nAvant; ++k) {
    const std::string nom = Trim(avant.Noms_Sols[static_cast<size_t>(k)]);
    int nouveau = 0;
    for (int j = 1; j <= nApres && nom.size(); ++j)
      if (Trim(apres.Noms_Sols[static_cast<size_t>(j)]) == nom) nouveau = j;
    const int ligne = k < static_cast<int>(ligneDeCouche.size()) ? ligneDeCouche[static_cast<size_t>(k)] : 0;
    if (nouveau == 0 && ligne >= 1 && ligne <= nApres && !nomAvant(apres.Noms_Sols[static_cast<size_t>(ligne)]))
      nouveau = ligne;
    out[static_cast<size_t>(k)] = nouveau;
  }
  return out;
}

int suitCouche(const std::vector<int>& correspondance, int ref) {
  return ref >= 0 && ref < static_cast<int>(correspondance.size()) ? correspondance[static_cast<size_t>(ref)] : ref;
}

std::vector<int> liensAffiches(const modules::GridTexts& grid, const BaseSols& base) {
  BaseSols lue = base;
  std::vector<int> liens(static_cast<size_t>(std::max(grid.Rows(), 0)), -1);
  for (int r = 1; r < grid.Rows(); ++r)
    if (!Trim(grid.TextMatrix(r, 1)).empty())
      liens[static_cast<size_t>(r)] = referenceLue(lue, lienPorte(grid, r), grid.TextMatrix(r, 1));
  return liens;
}

namespace {
// Whether `ref`, a layer of `avant`, was removed by the correspondence.
bool retiree(const BaseSols& avant, const std::vector<int>& correspondance, int ref) {
  return ref >= 1 && ref <= std::min(avant.Nb_Sols, kMaxSols) && suitCouche(correspondance, ref) == 0;
}
}  // namespace

std::vector<LienRetire> suitCouchesModules(BaseSols& base, const BaseSols& avant, const std::vector<int>& correspondance,
                                           const std::array<int, kNbModulesRef + 1>& lignes) {
  std::vector<LienRetire> retires;
  for (int m = 1; m <= kNbModulesRef; ++m) {
    auto& refs = base.Ref_Sols[static_cast<size_t>(m)];
    for (int r = 1; r <= std::clamp(lignes[static_cast<size_t>(m)], 0, kMaxSols); ++r) {
      auto& ref = refs[static_cast<size_t>(r)];
      if (retiree(avant, correspondance, ref)) retires.push_back({m, r, Trim(avant.Noms_Sols[static_cast<size_t>(ref)])});
      ref = static_cast<int16_t>(suitCouche(correspondance, ref));
    }
  }
  return retires;
}

void suitCouchesGrille(modules::GridTexts& grid, int module, const std::vector<int>& liens, const BaseSols& avant,
                       const std::vector<int>& correspondance, std::vector<LienRetire>& retires) {
  for (int r = 1; r < grid.Rows() && r < static_cast<int>(liens.size()); ++r) {
    const int lien = liens[static_cast<size_t>(r)];
    if (lien < 0) continue;
    if (retiree(avant, correspondance, lien))
      retires.push_back({module, r, Trim(avant.Noms_Sols[static_cast<size_t>(lien)])});
    porteLien(grid, r, suitCouche(correspondance, lien));
  }
}

std::vector<LienRetire> sansDoublons(std::vector<LienRetire> retires) {
  std::stable_sort(retires.begin(), retires.end(),
                   [](const LienRetire& a, const LienRetire& b) { return a.module < b.module; });
  std::vector<LienRetire> out;
  for (LienRetire& r : retires)
    if (std::none_of(out.begin(), out.end(), [&](const LienRetire& o) { return o.module == r.module && o.nom == r.nom; }))
      out.push_back(std::move(r));
  return out;
}

}  // namespace gelva::soildb
