/*
 * Reads HALIKO and JORAVEN result files into text values, copies these into rows of the QUENDRA
 * grids, and matches result files to piles by family number. planAutomatique lists the transfers,
 * sansPilesRetirees prunes the list and assistantAutomatique carries it out through transfere,
 * while famillesSansResultat uses the same kind of list to find the families left without values.
 * Values remain text from file to cell, and a blank text means there is nothing to write.
 */
#include "calc/quendra/assistant_quendra.h"

#include <algorithm>
#include <set>

#include "base/champs.h"
#include "base/number_forms.h"
#include "base/paths.h"
#include "base/text_reader.h"
#include "base/windows1252.h"
#include "project/pile_count.h"
#include "project/project_names.h"

namespace gelva::quendra {
namespace {

// Gives at most the first n lines, fewer for a short file and none for one that does not open, so
// callers must test the size before they index.
std::vector<std::string> lignes(const std::filesystem::path& path, size_t n) {
  FileError e;
  auto r = TextReader::open(findFileNoCase(path), &e);
  std::vector<std::string> l;
  std::string s;
  while (r && l.size() < n && r->readLine(s)) l.push_back(s);
  return l;
}

// The general number form of a field: its number printed in full; nothing for an empty field.
std::string nombreGeneral(const std::string& champ) {
  if (Trim(champ).empty()) return {};
  // Str puts a blank before a number that is not negative, hence the Trim.
  return Trim(Str(Val(champ)));
}

// The value of the other sign, as text: "-5" for "5" and "5" for "-5".
std::string oppose(const std::string& t) {
  const std::string v = Trim(t);
  if (v.empty()) return {};
  return v[0] == '-' ? v.substr(1) : "-" + v;
}

void ecrit(modules::GridTexts& g, int ligne, int colonne, const std::string& v) {
  if (!Trim(v).empty()) g.setTextMatrix(ligne, colonne, v);
}

int familleDes(const std::vector<std::string>& l, size_t ligne, size_t champ) {
  if (l.size() < ligne) return 0;
  const double v = Val(Champs::split(l[ligne - 1])(champ));
  return v >= 1 && v <= 26 ? toInt(v) : 0;
}

int famille(const std::filesystem::path& path, size_t ligne, size_t champ) {
  return familleDes(lignes(path, ligne), ligne, champ);
}

// The family a pile's side-file text gives, as its file would.
int familleDuTexte(const std::string& octets, size_t ligne, size_t champ) {
  const TextReader texte(decodeFileText(std::string_view(octets)));
  TextReader r = texte;
  std::vector<std::string> l;
  std::string s;
  while (l.size() < ligne && r.readLine(s)) l.push_back(s);
  return familleDes(l, ligne, champ);
}

}  // namespace

ValeursHaliko litResultatHaliko(const std::filesystem::path& path) {
  ValeursHaliko h;
  // Two title lines, one line with Mu and Tz0, then four lines of Q and y.
  const auto l = lignes(path, 7);
  if (l.size() >= 1) h.titreBas = Trim(l[0]);
  if (l.size() >= 2) h.titreHaut = Trim(l[1]);
  if (l.size() >= 3) {
    const Champs f = Champs::split(l[2]);
    h.Mu = f(1);
    h.Tz0 = f(2);
  }
  for (size_t k = 1; k <= 4 && k + 3 <= l.size(); ++k) {
    const Champs f = Champs::split(l[k + 2]);
    h.Q[k] = f(1);
    h.y[k] = f(2);
  }
  return h;
}

ValeursJoraven litResultatJoraven(const std::filesystem::path& path) {
  ValeursJoraven j;
  const auto l = lignes(path, 4);
  if (l.size() >= 1) j.titreBas = Trim(l[0]);
  if (l.size() >= 2) j.titreHaut = Trim(l[1]);
  if (l.size() >= 3) {
    const Champs f = Champs::split(l[2]);
    // The stiffnesses keep the file's own text; only the values at the origin are reprinted by
    // nombreGeneral.
    for (size_t k = 1; k <= 3; ++k) j.R[k] = Trim(f(k));
    j.Tx0 = nombreGeneral(f(4));
    j.My0 = nombreGeneral(f(5));
  }
  if (l.size() >= 4) {
    const Champs f = Champs::split(l[3]);
    for (size_t k = 1; k <= 3; ++k) j.R[k + 3] = Trim(f(k));
    j.Ty0 = nombreGeneral(f(4));
    j.Mx0 = nombreGeneral(f(5));
  }
  return j;
}

// XZ alone marks {true, false}, and {false, true} with the swap, because the values then come from
// the other column. With both planes the swap changes nothing here, since both columns are used.
Marquage marquage(Axes axes, bool permute) {
  switch (axes) {
    case Axes::XZ:
      return {!permute, permute};
    case Axes::YZ:
      return {permute, !permute};
    case Axes::Deux:
      break;
  }
  return {true, true};
}

bool transfere(const ValeursHaliko& h, const ValeursJoraven& j, Axes axes, bool permute, modules::GridTexts& grid2,
               modules::GridTexts& grid3, int ligne) {
  if (ligne < 1) return false;
  ecrit(grid2, ligne, 1, h.Mu);
  grid2.setTextMatrix(ligne, 8, "1");
  ecrit(grid3, ligne, 5, nombreGeneral(h.Tz0));
  grid3.setTextMatrix(ligne, 6, "0");
  // The swap takes the other plane's values, with the other sign for the values at the origin.
  const int xz = permute ? 3 : 0, yz = permute ? 0 : 3;
  // With the swap, a Ty0 of "12.5" goes to the Tx0 cell as "-12.5", while R4 to R6 go to the
  // columns of R1 to R3 with their sign unchanged.
  const std::string tx = permute ? oppose(j.Ty0) : j.Tx0, my = permute ? oppose(j.Mx0) : j.My0;
  const std::string ty = permute ? oppose(j.Tx0) : j.Ty0, mx = permute ? oppose(j.My0) : j.Mx0;
  // The axes choose the grid columns to fill, not the plane that is read: XZ with the swap still
  // fills columns 2 to 4 of Grid2.
  if (axes != Axes::YZ) {
    for (int k = 1; k <= 3; ++k) ecrit(grid2, ligne, k + 1, j.R[static_cast<size_t>(k + xz)]);
    ecrit(grid3, ligne, 1, tx);
    ecrit(grid3, ligne, 2, my);
  }
  if (axes != Axes::XZ) {
    for (int k = 1; k <= 3; ++k) ecrit(grid2, ligne, k + 4, j.R[static_cast<size_t>(k + yz)]);
    ecrit(grid3, ligne, 3, ty);
    ecrit(grid3, ligne, 4, mx);
  }
  return true;
}

std::filesystem::path fichierPieu(const std::string& base, int n, const std::string& extension) {
  return pileFileOf(base, n, extension);
}

int familleHaliko(const std::filesystem::path& hlo) { return famille(hlo, 3, 4); }
int familleJoraven(const std::filesystem::path& jrv) { return famille(jrv, 9, 3); }

std::vector<TransfertAuto> planAutomatique(const DonneesQuendra& d, const std::string& base,
                                           const PileAffichee& haliko, const PileAffichee& joraven,
                                           const PilesEnAttente& enAttente) {
  std::vector<TransfertAuto> plan;
  if (Trim(base).empty()) return plan;
  // A pile a switch left is as its text, which the save will write, says; the others as their files.
  const auto texte = [&enAttente](bool h, int n) { return enAttente ? enAttente(h, n) : nullptr; };
  // Indexed by pile number, with index 0 unused. The families are looked up once here, so the
  // files are not read again for each pile of the cap.
  std::array<int, kNbPieux + 1> halikos{}, joravens{};
  for (int n = 1; n <= kNbPieux; ++n) {
    const std::string* h = texte(true, n);
    const std::string* j = texte(false, n);
    // The pile shown comes first, then a waiting text, then the file. A default PileAffichee has
    // pieu 0, which no n equals, so the other two sources decide.
    halikos[static_cast<size_t>(n)] = n == haliko.pieu ? haliko.famille
                                      : h             ? familleDuTexte(*h, 3, 4)
                                                      : familleHaliko(fichierPieu(base, n, "hlo"));
    joravens[static_cast<size_t>(n)] = n == joraven.pieu ? joraven.famille
                                       : j              ? familleDuTexte(*j, 9, 3)
                                                        : familleJoraven(fichierPieu(base, n, "jrv"));
  }
  const int piles = std::clamp(d.Nb_Pieux_Quendra, 0, kMaxPieux);
  for (int i = 1; i <= piles; ++i) {
    const int f = d.Pieux[static_cast<size_t>(i)].Famille;
    // Without this test, a pile with no family would match every module pile whose family is also
    // 0.
    if (f == 0) continue;
    for (int n = 1; n <= kNbPieux; ++n) {
      // If pile 3 and HALIKO piles 1 and 4 have family 2, row 3 gets base_1.B03 and then
      // base_4.B03, and the values found in the second replace those of the first.
      if (halikos[static_cast<size_t>(n)] == f) plan.push_back({i, true, fichierPieu(base, n, "B03")});
      if (joravens[static_cast<size_t>(n)] == f) plan.push_back({i, false, fichierPieu(base, n, "D02")});
    }
  }
  return plan;
}

void sansPilesRetirees(std::vector<TransfertAuto>& plan, const std::function<bool(const std::string&)>& retiree) {
  std::erase_if(plan, [&retiree](const TransfertAuto& t) {
    // A transfer holds the result file, but the question is about the side file: base_2.B03 is
    // asked about as base_2.hlo.
    return retiree(std::filesystem::path(t.resultat).replace_extension(t.haliko ? "hlo" : "jrv").string());
  });
}

void assistantAutomatique(const std::vector<TransfertAuto>& plan, modules::GridTexts& grid2, modules::GridTexts& grid3) {
  for (const TransfertAuto& t : plan) {
    const ValeursHaliko h = t.haliko ? litResultatHaliko(t.resultat) : ValeursHaliko{};
    const ValeursJoraven j = t.haliko ? ValeursJoraven{} : litResultatJoraven(t.resultat);
    // The other module's values are empty and so are not written, which lets a HALIKO and a
    // JORAVEN transfer fill the same row without erasing each other.
    transfere(h, j, Axes::Deux, false, grid2, grid3, t.ligne);
  }
}

bool apporteValeurs(const TransfertAuto& t) {
  const auto rempli = [](const std::string& v) { return !Trim(v).empty(); };
  if (t.haliko) {
    const ValeursHaliko h = litResultatHaliko(t.resultat);
    // The titles, Q and y do not count, because transfere writes none of them.
    return rempli(h.Mu) || rempli(h.Tz0);
  }
  const ValeursJoraven j = litResultatJoraven(t.resultat);
  // Index 0 of R is unused, so the search starts at 1.
  return std::any_of(j.R.begin() + 1, j.R.end(), rempli) || rempli(j.Tx0) || rempli(j.My0) || rempli(j.Ty0) ||
         rempli(j.Mx0);
}

std::vector<int> famillesDesPieux(const DonneesQuendra& d) {
  std::set<int> familles;
  const int piles = std::clamp(d.Nb_Pieux_Quendra, 0, kMaxPieux);
  for (int i = 1; i <= piles; ++i)
    if (const int f = d.Pieux[static_cast<size_t>(i)].Famille; f != 0) familles.insert(f);
  return {familles.begin(), familles.end()};
}

std::vector<int> famillesSansResultat(const DonneesQuendra& d, const std::vector<TransfertAuto>& plan) {
  // One transfer with a value is enough to serve a whole family. Each ligne indexes d.Pieux, so
  // the plan must have been built from the same piles.
  std::set<int> servies;
  for (const TransfertAuto& t : plan)
    if (apporteValeurs(t)) servies.insert(d.Pieux[static_cast<size_t>(t.ligne)].Famille);
  std::vector<int> sans;
  for (const int f : famillesDesPieux(d))
    if (!servies.count(f)) sans.push_back(f);
  return sans;
}

}  // namespace gelva::quendra
