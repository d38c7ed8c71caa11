#include "calc/tarvelo/bloc_tarvelo.h"

#include <cmath>
#include <initializer_list>

#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "calc/tarvelo/formes_tarvelo.h"
#include "project/block_reading.h"

namespace gelva::tarvelo {
namespace {

// A line of number items, one blank between two items.
void ligneNombres(TextWriter& w, std::initializer_list<double> values) {
  bool first = true;
  for (double v : values) {
    if (!first) w.text(" ");
    w.number(v);
    first = false;
  }
  w.endLine();
}

// Lines of the block; running out of lines is an error, not an empty line.
class LecteurBloc {
 public:
  explicit LecteurBloc(TextReader& r) : r_(r) {}
  bool ligne(std::string& out) {
    if (!r_.readLine(out)) {
      failed_ = true;
      return false;
    }
    return true;
  }
  Champs champs() {
    std::string l;
    ligne(l);
    return Champs::split(l);
  }
  bool failed() const { return failed_; }

 private:
  TextReader& r_;
  bool failed_ = false;
};

}  // namespace

void Ecrit_Tarvelo(const DonneesTarvelo& d, TextWriter& w) {
  w.line(d.Titre_Tarvelo);
  ligneNombres(w, {d.Largeur_B_Tarvelo, d.Cote_TN_Tarvelo, d.Cote_TN_Final_Tarvelo,
                   d.Cote_Zd_Tarvelo, d.Longueur_L_Tarvelo});
  ligneNombres(w, {static_cast<double>(d.Type_Fondation_Tarvelo), d.Poids_Volumique_Tarvelo});
  ligneNombres(w, {d.Talus_Tarvelo ? 1.0 : 0.0});
  if (d.Talus_Tarvelo) ligneNombres(w, {d.Distance_Talus_Tarvelo, d.Pente_Talus_Tarvelo});
  const int n = d.Nb_Profil_Tarvelo;
  ligneNombres(w, {static_cast<double>(n), d.Nb_Increments_Tarvelo,
                   static_cast<double>(d.Discretisation_Tarvelo)});
  for (int r = 1; r <= n && r <= kMaxLignesProfil; ++r) {
    const LigneProfil& l = d.Profil[r];
    // An empty cell is written as a mark: the reader splits at blanks.
    w.text(valeurEcrite(l.cote)).text(" ").text(valeurEcrite(l.pressionLimite)).text(" ");
    w.text(valeurEcrite(l.module)).text(" ");
    w.text(Str(l.refSol)).endLine();
  }
  ligneNombres(w, {static_cast<double>(d.Classe_Sol_Tarvelo), static_cast<double>(d.Categorie_Sol_Tarvelo),
                   d.Choix_Manuel_Tarvelo ? 1.0 : 0.0});
  w.line(kMarqueVersion);
  for (int s = kNbCas - 1; s >= 0; --s) {
    const CasCharges& c = d.Cas_Charges[s];
    ligneNombres(w, {Val(c[kDelta])});
    ligneNombres(w, {(Val(c[kE]) != 0 || Val(c[kE2]) != 0) ? 1.0 : 0.0});
    ligneNombres(w, {Val(c[kE]), Val(c[kE2]), Val(c[kMB]), Val(c[kML])});
    ligneNombres(w, {Val(c[kQv]), Val(c[kQh]), Val(c[kQ])});
  }
  ligneNombres(w, {d.Alpha_Tarvelo, d.Calcul_DTU_Tarvelo ? 1.0 : 0.0, static_cast<double>(d.Type_Impression_Tarvelo)});
}

FileError Lit_Tarvelo(TextReader& r, DonneesTarvelo& cible) {
  DonneesTarvelo d = cible;
  LecteurBloc in(r);
  const FileError fin = FileError::readPastEnd("TARVELO");

  if (!in.ligne(d.Titre_Tarvelo)) return fin;
  Champs f = in.champs();
  d.Largeur_B_Tarvelo = f.num(1);
  d.Cote_TN_Tarvelo = f.num(2);
  d.Cote_TN_Final_Tarvelo = f.num(3);
  d.Cote_Zd_Tarvelo = f.num(4);
  d.Longueur_L_Tarvelo = f.num(5);
  f = in.champs();
  d.Type_Fondation_Tarvelo = toInt(f.num(1));
  d.Poids_Volumique_Tarvelo = f.num(2);
  std::string l;
  in.ligne(l);
  // Any value but 0 is followed by a slope line; only 1 is the option "Oui".
  const double talus = Val(l);
  d.Talus_Tarvelo = talus == 1;
  if (talus != 0) {
    f = in.champs();
    d.Distance_Talus_Tarvelo = f.num(1);
    d.Pente_Talus_Tarvelo = f.num(2);
  }
  f = in.champs();
  if (in.failed()) return fin;
  const int64_t n = CLng(f.num(1));
  if (n < 0 || n > kMaxLignesProfil)
    return FileError::badFormat("TARVELO : " + std::to_string(n) + " lignes de profil (50 au plus)");
  d.Nb_Profil_Tarvelo = static_cast<int>(n);
  d.Nb_Increments_Tarvelo = f.num(2);
  d.Discretisation_Tarvelo = toInt(f.num(3));
  for (int i = 1; i <= n; ++i) {
    f = in.champs();
    d.Profil[i] = {valeurLue(f(1)), valeurLue(f(2)), valeurLue(f(3)), toInt(f.num(4))};
  }
  f = in.champs();
  // The class is one of the five options only when it is one of their numbers exactly.
  const double classe = f.num(1);
  const bool option = classe >= static_cast<int>(kArgiles) && classe <= static_cast<int>(kRoches) && classe == Int(classe);
  d.Classe_Sol_Tarvelo = option ? toInt(classe) : 0;
  d.Categorie_Sol_Tarvelo = toInt(f.num(2));
  d.Choix_Manuel_Tarvelo = f.num(3) == 1;

  // Read one case; the delta keeps the whole text of its line.
  auto litCas = [&](int s, const std::string& ligneDelta) {
    CasCharges& c = d.Cas_Charges[s];
    c[kDelta] = ligneDelta;
    std::string drapeau;
    in.ligne(drapeau);  // eccentricity flag, derived from e and e'
    Champs g = in.champs();
    c[kE] = texteNombre(g.num(1));
    c[kE2] = texteNombre(g.num(2));
    c[kMB] = texteNombre(g.num(3));
    c[kML] = texteNombre(g.num(4));
    g = in.champs();
    c[kQv] = texteNombre(g.num(1));
    c[kQh] = texteNombre(g.num(2));
    c[kQ] = texteNombre(g.num(3));
  };
  in.ligne(l);
  if (l == kMarqueVersion) {
    for (int s = kNbCas - 1; s >= 0; --s) {
      std::string delta;
      in.ligne(delta);
      litCas(s, delta);
    }
  } else {
    // A block from before the ten cases: its one case is case 1.
    litCas(kNbCas - 1, l);
  }
  f = in.champs();
  if (in.failed()) return fin;
  d.Alpha_Tarvelo = f.num(1);
  d.Calcul_DTU_Tarvelo = f.num(2) == 1;
  d.Type_Impression_Tarvelo = toInt(f.num(3));
  cible = std::move(d);
  return {};
}

}  // namespace gelva::tarvelo
