/*
 * Reads result files already split into lines and turns them into level and value pairs for
 * previews, which transfert then matches to the levels of the calculation. Lines are selected by
 * their first field, a point, record type or step number depending on the source. qsDorima works
 * apart: it goes straight from the records to one value per layer base.
 */
#include "calc/haliko/import_tassements.h"

#include <algorithm>

#include "base/champs.h"
#include "base/number_forms.h"
#include "calc/haliko/resultats_haliko.h"

namespace gelva::haliko {
namespace {

constexpr size_t kLignesTitre = 2;
constexpr double kEnregistrement = 2;  // field 1 of a DORIMA record the imports read
constexpr size_t kChampGenre = 4;      // T1D; T3D and Toed follow
constexpr size_t kChampQs = 9;

// The lines after the two heading lines whose field 1 is `numero`: (field 2, field `champ`).
std::vector<LigneApercu> lignesDe(const std::vector<std::string>& lignes, double numero, size_t champ) {
  std::vector<LigneApercu> r;
  for (size_t i = kLignesTitre; i < lignes.size(); ++i) {
    const Champs f = Champs::split(lignes[i]);
    if (f.num(1) == numero) r.push_back({Trim(f(2)), Trim(f(champ))});
  }
  return r;
}

}  // namespace

std::vector<LigneApercu> apercuCalvorin(const std::vector<std::string>& a01, double point, GenreTassement genre) {
  // The genre's value is an offset from field 4, so the enumeration must keep the order of the
  // file's columns.
  return lignesDe(a01, point, kChampGenre + static_cast<size_t>(genre));
}

ApercuDorima apercuDorima(const std::vector<std::string>& e02) {
  ApercuDorima a;
  if (!e02.empty()) a.titre = e02.front();
  for (LigneApercu& l : lignesDe(e02, kEnregistrement, 3)) a.lignes.push_back({Format(Val(l.z), "####0.0#"), l.valeur});
  return a;
}

std::string titreHaliko(std::string_view ligne1) {
  // Without a comma, find gives npos and min brings it back to the whole line. The cut comes
  // before the quotes are examined, so a quoted title containing a comma keeps only its opening
  // quote, removed below.
  std::string t = Trim(ligne1.substr(0, std::min(ligne1.find(','), ligne1.size())));
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return t.substr(1, t.size() - 2);
  if (!t.empty() && t.front() == '"') return t.substr(1);
  return t;
}

int pasMaximum(const std::vector<std::string>& b02) {
  // Starting from 0 makes 0 the answer when no line follows the headings.
  double maxi = 0;
  for (size_t i = kLignesTitre; i < b02.size(); ++i) maxi = std::max(maxi, Champs::split(b02[i]).num(1));
  // The steps of a calculation are few; a stray huge number does not make a list of millions.
  return static_cast<int>(std::min(maxi, 9999.0));
}

std::vector<LigneApercu> apercuHaliko(const std::vector<std::string>& b02, double pas) {
  std::vector<LigneApercu> r;
  for (size_t i = kLignesTitre; i < b02.size(); ++i) {
    const Champs f = Champs::split(b02[i]);
    if (f.num(1) == pas) r.push_back({niveauIncrement(f), Trim(f(3))});
  }
  return r;
}

std::vector<std::optional<std::string>> transfert(const std::vector<std::string>& niveaux,
                                                  const std::vector<LigneApercu>& lignes) {
  std::vector<std::optional<std::string>> r(niveaux.size());
  for (size_t k = 0; k < niveaux.size(); ++k) {
    // Both sides are rounded to single precision so that tiny decimal differences still match:
    // 12.3 equals 12.30000001. The first matching line wins, and a level with no match stays
    // without a value.
    const float niveau = static_cast<float>(Val(niveaux[k]));
    for (const LigneApercu& l : lignes)
      if (!Trim(l.z).empty() && static_cast<float>(Val(l.z)) == niveau) {
        r[k] = l.valeur;
        break;
      }
  }
  return r;
}

std::vector<std::optional<std::string>> qsDorima(const std::vector<std::string>& e01,
                                                 const std::vector<std::string>& basesCouches) {
  std::vector<std::optional<std::string>> r(basesCouches.size());
  std::optional<double> precedent;
  for (const std::string& ligne : e01) {
    const Champs f = Champs::split(ligne);
    if (f.num(1) != kEnregistrement) continue;
    const double z = f.num(2);
    // A layer takes the qs of the record before the one at its base: after records (2, 40) and (5,
    // 60), base 5 gets 40. A second record at 5 would replace it with 60.
    for (size_t c = 0; c < basesCouches.size(); ++c)
      if (precedent && Val(basesCouches[c]) == z) r[c] = Str(*precedent);
    // Updated only after the comparison, otherwise a base would receive the qs of its own record.
    precedent = f.num(kChampQs);
  }
  return r;
}

}  // namespace gelva::haliko
