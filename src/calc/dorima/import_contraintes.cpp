#include "calc/dorima/import_contraintes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/number_forms.h"
#include "base/paths.h"
#include "base/text_reader.h"
#include "calc/calvorin/bloc_calvorin.h"
#include "calc/haliko/resultats_haliko.h"

namespace gelva::dorima {
namespace {

constexpr double kTolerance = 0.01;
constexpr size_t kLignesTitre = 2;

// The rows of a result table whose first field is `numero`, after its title lines.
template <typename Ligne>
FileError lignesNumero(const std::filesystem::path& table, double numero, std::vector<LigneContrainte>& lignes,
                       Ligne ligne) {
  FileError e;
  const auto r = TextReader::open(findFileNoCase(table), &e);
  if (!r) return e;
  std::vector<LigneContrainte> lu;
  const auto& l = r->lines();
  for (size_t k = kLignesTitre; k < l.size(); ++k) {
    const Champs f = Champs::split(l[k]);
    if (Val(f(1)) == numero) lu.push_back(ligne(f));
  }
  lignes = std::move(lu);
  return {};
}

// The layer rows with their base levels, supplements still empty.
Transfert lignesCouches(const NiveauxDorima& n) {
  Transfert t;
  for (const std::string& b : n.bases) t.lignes.push_back({Trim(b), {}});
  return t;
}

// The first layer whose base the level meets, counted from 0.
std::optional<size_t> coucheAtteinte(double z, const NiveauxDorima& n) {
  for (size_t j = 0; j < n.bases.size(); ++j)
    if (niveauAtteint(z, Val(n.bases[j]))) return j;
  return std::nullopt;
}

// The supplement of layer j, in the form Q1 takes: every digit the results give, as the window
// keeps what is typed.
void supplement(Transfert& t, size_t j, std::string s, const NiveauxDorima& n) {
  if (t.lignes.size() <= j) t.lignes.resize(j + 1);
  if (j < n.bases.size()) t.lignes[j].z = Trim(n.bases[j]);
  t.lignes[j].sigma = std::move(s);
}

// A CALVORIN stress, held in single precision: its 7 digits.
std::string contrainteSimple(double s) { return CStrSingle(static_cast<float>(std::clamp(s, -3.4e38, 3.4e38))); }

}  // namespace

bool niveauAtteint(double z, double t) { return z - kTolerance < t && t < z + kTolerance; }

FileError litDonneesCalvorin(const std::filesystem::path& cvr, calvorin::DonneesCalvorin& d) {
  FileError e;
  auto r = TextReader::open(cvr, &e);
  if (!r) return e;
  calvorin::DonneesCalvorin lu;
  calvorin::Efface_Calvorin(lu);
  if (FileError erreur = calvorin::Lit_Calvorin(*r, lu)) return erreur;
  d = std::move(lu);
  return {};
}

std::filesystem::path tableCalvorin(const std::filesystem::path& cvr) {
  std::string s = cvr.string();
  s = s.substr(0, s.size() >= 4 ? s.size() - 4 : 0) + ".A01";
  return findFileNoCase(s);
}

FileError lignesPoint(const std::filesystem::path& a01, double point, std::vector<LigneContrainte>& lignes) {
  return lignesNumero(a01, point, lignes, [](const Champs& f) { return LigneContrainte{Trim(f(2)), Trim(f(3))}; });
}

std::optional<Transfert> transfertCalvorin(const std::vector<LigneContrainte>& lignes, const NiveauxDorima& n) {
  if (lignes.empty()) return std::nullopt;
  Transfert t = lignesCouches(n);
  double zp = Val(lignes[0].z), sp = Val(lignes[0].sigma);
  if (niveauAtteint(zp, n.reference)) t.q1 = CStr(sp);
  for (size_t i = 1; i < lignes.size(); i += 2) {
    const double zc = Val(lignes[i].z);
    const float sc = static_cast<float>(std::clamp(Val(lignes[i].sigma), -3.4e38, 3.4e38));
    if (niveauAtteint(zc, n.reference)) t.q1 = CStrSingle(sc);
    if (const auto j = coucheAtteinte(zp, n)) supplement(t, *j, contrainteSimple((static_cast<double>(sc) + sp) / 2), n);
    zp = zc;
    sp = sc;
  }
  // The last row read closes the profile, but gives its stress only to a base it stands at:
  // a profile that stops short of the deepest base leaves that base empty.
  if (const auto j = coucheAtteinte(zp, n)) supplement(t, *j, contrainteSimple(sp), n);
  return t;
}

FileError litTableHaliko(const std::filesystem::path& b02, TableHaliko& t) {
  FileError e;
  auto r = TextReader::open(findFileNoCase(b02), &e);
  if (!r) return e;
  TableHaliko lu;
  lu.titre = r->readItemText();
  const auto& l = r->lines();
  for (size_t k = kLignesTitre; k < l.size(); ++k) {
    const double cas = Val(Champs::split(l[k])(1));
    // A case number no table holds is no case.
    if (cas > lu.nbCas && cas <= kMaxCasHaliko) lu.nbCas = toInt(Int(cas));
  }
  t = std::move(lu);
  return {};
}

FileError lignesCas(const std::filesystem::path& b02, double cas, std::vector<LigneContrainte>& lignes) {
  return lignesNumero(b02, cas, lignes, [](const Champs& f) { return LigneContrainte{haliko::niveauIncrement(f), Trim(f(7))}; });
}

std::vector<std::string> basesSansContrainte(const Transfert& t) {
  std::vector<std::string> r;
  for (const LigneContrainte& l : t.lignes)
    if (l.sigma.empty()) r.push_back(l.z);
  return r;
}

std::optional<Transfert> transfertHaliko(const std::vector<LigneContrainte>& lignes, const NiveauxDorima& n) {
  if (lignes.empty()) return std::nullopt;
  Transfert t = lignesCouches(n);
  for (size_t k = 0; k < lignes.size(); ++k) {
    if (Trim(lignes[k].z).empty()) continue;  // a row without its level stands nowhere
    const double z = Val(lignes[k].z), s = Val(lignes[k].sigma);
    if (niveauAtteint(z, n.reference)) t.q1 = CStr(s);
    if (const auto j = coucheAtteinte(z, n)) {
      supplement(t, *j, CStr(s), n);
      // The solver may write a base on two rows (the layer above, the layer below): the
      // second is passed over, but a row at another level is the next base's own.
      if (k + 1 < lignes.size() && Val(lignes[k + 1].z) == z) ++k;
    }
  }
  return t;
}

}  // namespace gelva::dorima
