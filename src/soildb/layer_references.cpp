/*
 * Keeps module rows linked to the right database layer when layers are moved, renamed or removed.
 * Grid rows carry two hidden numbers: the link of a module row, and the layer shown by a row of
 * the database grid. After the database grid is edited, lignesDesCouches finds the row now holding
 * each old layer, correspondanceCouches turns this into a table from old to new numbers, and that
 * table is applied to Ref_Sols and to open grids. Layers removed on the way are returned as lists
 * of lost links.
 */
#include "soildb/layer_references.h"

#include <algorithm>
#include <charconv>

#include "base/number_forms.h"

namespace gelva::soildb {

namespace {
constexpr std::string_view kCleLien = "lien";

// Gives the default for an empty text, one without a leading number, or one too large for int.
// Parsing stops at the first character that is not a digit, so "12a" gives 12.
int entier(const std::string& v, int defaut) {
  int n = defaut;
  if (v.empty() || std::from_chars(v.data(), v.data() + v.size(), n).ec != std::errc()) return defaut;
  return n;
}
}  // namespace

bool referenceAbsente(const BaseSols& base, int ref) {
  if (ref <= 0) return false;
  // The bound is tested first and keeps the index within Noms_Sols.
  return ref > std::min(base.Nb_Sols, kMaxSols) || Trim(base.Noms_Sols[static_cast<size_t>(ref)]).empty();
}

std::string nomAffiche(const BaseSols& base, int ref) {
  const std::string nom = base.nomSol(ref);
  // A nameless place inside the table shows layer 0's name; a number outside it gives an empty
  // text.
  return ref >= 0 && ref <= kMaxSols && Trim(nom).empty() ? base.Noms_Sols[0] : nom;
}

// -1 means that the row carries no link, which differs from 0, a link to the independent layer.
int lienPorte(const modules::GridTexts& grid, int row) { return entier(modules::valeurLigne(grid, row, kCleLien), -1); }

int coucheDeLigne(const modules::GridTexts& grid, int row) {
  return entier(modules::valeurLigne(grid, row, kCleCoucheBase), 0);
}

// A negative reference erases the carried link.
void porteLien(modules::GridTexts& grid, int row, int ref) {
  modules::ecritValeurLigne(grid, row, kCleLien, ref < 0 ? std::string() : std::to_string(ref));
}

void porteLiens(modules::GridTexts& grid, const std::array<int16_t, kMaxSols + 1>& refs, int count) {
  // Rows past the count lose their link, so that a stale one cannot return when such a row is
  // filled.
  for (int r = 1; r < grid.Rows(); ++r)
    porteLien(grid, r, r <= std::min(count, kMaxSols) ? refs[static_cast<size_t>(r)] : -1);
}

// The shown name decides first. The link serves only a row that shows layer 0's name because its
// own layer is absent: with 5 layers stored, link 7 stays 7 on such a row, but becomes 0 if the
// row shows another unknown name.
int referenceLue(const BaseSols& base, int lien, std::string_view nom) {
  const int trouve = base.coucheNommee(nom);
  if (trouve != 0 || lien <= 0 || lien > kMaxSols) return trouve;
  return referenceAbsente(base, lien) && Trim(nom) == Trim(base.Noms_Sols[0]) ? lien : 0;
}

std::vector<int> correspondanceCouches(const BaseSols& avant, const modules::GridTexts& grid, int stockees,
                                       bool parNom) {
  std::vector<int> out(kMaxSols + 1);
  // Starts as the identity, which leaves 0, the independent layer, mapped to itself.
  for (int k = 0; k <= kMaxSols; ++k) out[static_cast<size_t>(k)] = k;
  const std::vector<int> lignes = lignesDesCouches(avant, grid, parNom);
  for (int k = 1; k <= kMaxSols; ++k) {
    // A link to a layer `avant` lacks shows the independent layer: it keeps its number while
    // the database still holds nothing there; a layer stored at that number is another soil.
    if (referenceAbsente(avant, k)) {
      // With link 7 absent before, storing 5 layers keeps 7, while storing 8 gives 0.
      out[static_cast<size_t>(k)] = k > stockees ? k : 0;
      continue;
    }
    const int ligne = lignes[static_cast<size_t>(k)];
    // Grid row and new layer number are the same thing; a layer with no row among the stored ones
    // goes to 0.
    out[static_cast<size_t>(k)] = ligne >= 1 && ligne <= stockees ? ligne : 0;
  }
  return out;
}

int suitCouche(const std::vector<int>& correspondance, int ref) {
  // Numbers outside the table pass unchanged, negative ones included.
  return ref >= 0 && ref < static_cast<int>(correspondance.size()) ? correspondance[static_cast<size_t>(ref)] : ref;
}

// Gives one link per grid row, -1 for the heading and for rows without a name, which
// suitCouchesGrille then skips.
std::vector<int> liensAffiches(const modules::GridTexts& grid, const BaseSols& base) {
  std::vector<int> liens(static_cast<size_t>(std::max(grid.Rows(), 0)), -1);
  for (int r = 1; r < grid.Rows(); ++r)
    if (!Trim(grid.TextMatrix(r, 1)).empty())
      liens[static_cast<size_t>(r)] = referenceLue(base, lienPorte(grid, r), grid.TextMatrix(r, 1));
  return liens;
}

namespace {
// Whether `ref`, a layer of `avant`, was removed by the correspondence.
bool retiree(const BaseSols& avant, const std::vector<int>& correspondance, int ref) {
  // A link that was already absent or independent is not counted as lost.
  return ref >= 1 && !referenceAbsente(avant, ref) && suitCouche(correspondance, ref) == 0;
}
}  // namespace

std::vector<LienRetire> suitCouchesModules(BaseSols& base, const BaseSols& avant, const std::vector<int>& correspondance,
                                           const std::array<int, kNbModulesRef + 1>& lignes) {
  std::vector<LienRetire> retires;
  for (int m = 1; m <= kNbModulesRef; ++m) {
    auto& refs = base.Ref_Sols[static_cast<size_t>(m)];
    for (int r = 1; r <= std::clamp(lignes[static_cast<size_t>(m)], 0, kMaxSols); ++r) {
      auto& ref = refs[static_cast<size_t>(r)];
      // Checked before the reference is replaced: both the test and the reported name need the old
      // number.
      if (retiree(avant, correspondance, ref)) retires.push_back({m, r, Trim(avant.Noms_Sols[static_cast<size_t>(ref)])});
      ref = static_cast<int16_t>(suitCouche(correspondance, ref));
    }
  }
  return retires;
}

// `liens` must hold the numbers of `avant`, since they are looked up in the correspondence. Only
// the carried link changes here; the name shown in column 1 stays.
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
  // A stable sort groups the modules yet keeps the order of entries within each, so the first
  // entry for a name is the one kept.
  std::stable_sort(retires.begin(), retires.end(),
                   [](const LienRetire& a, const LienRetire& b) { return a.module < b.module; });
  std::vector<LienRetire> out;
  for (LienRetire& r : retires)
    if (std::none_of(out.begin(), out.end(), [&](const LienRetire& o) { return o.module == r.module && o.nom == r.nom; }))
      out.push_back(std::move(r));
  return out;
}

// Finds the grid row of each layer, 0 if none, in three passes from the surest sign to the
// weakest. Each layer gets at most one row, and a row taken by one layer is not given to another.
std::vector<int> lignesDesCouches(const BaseSols& base, const modules::GridTexts& grid, bool parNom) {
  const int couches = std::min(base.Nb_Sols, kMaxSols);
  const int lignesGrille = std::min(grid.Rows() - 1, kMaxSols);
  std::vector<int> lignes(kMaxSols + 1, 0), porteuse(kMaxSols + 1, 0);
  std::vector<bool> prise(static_cast<size_t>(std::max(lignesGrille, 0)) + 1, false);
  const auto nom = [&grid](int r) { return Trim(grid.TextMatrix(r, 1)); };
  const auto nomCouche = [&base](int k) { return Trim(base.Noms_Sols[static_cast<size_t>(k)]); };
  const auto prend = [&](int k, int r) {
    lignes[static_cast<size_t>(k)] = r;
    prise[static_cast<size_t>(r)] = true;
  };
  // The rows that carry a layer and still show its name.
  for (int r = 1; r <= lignesGrille; ++r) {
    const int k = coucheDeLigne(grid, r);
    if (k < 1 || k > couches || nom(r).empty()) continue;
    // The first row carrying the layer is remembered even if its name differs, for the last pass.
    if (porteuse[static_cast<size_t>(k)] == 0) porteuse[static_cast<size_t>(k)] = r;
    if (lignes[static_cast<size_t>(k)] == 0 && nom(r) == nomCouche(k)) prend(k, r);
  }
  // A layer moved by a paste: a row that carries none shows its name.
  for (int k = 1; k <= couches && parNom; ++k) {
    // Comes before the renaming pass: if layer 2's row now shows another name and a row carrying
    // no layer shows the old one, layer 2 follows its name.
    if (lignes[static_cast<size_t>(k)] != 0) continue;
    for (int r = 1; r <= lignesGrille; ++r)
      if (!prise[static_cast<size_t>(r)] && coucheDeLigne(grid, r) == 0 && !nom(r).empty() && nom(r) == nomCouche(k)) {
        prend(k, r);
        break;
      }
  }
  // Renamed in place.
  for (int k = 1; k <= couches; ++k) {
    const int r = porteuse[static_cast<size_t>(k)];
    // Layer 2 carried by row 4 under a new name goes to row 4, so its links survive the renaming.
    if (lignes[static_cast<size_t>(k)] == 0 && r != 0 && !prise[static_cast<size_t>(r)]) prend(k, r);
  }
  return lignes;
}

}  // namespace gelva::soildb
