#include "calc/windaxel/bloc_windaxel.h"

#include <algorithm>
#include <string>

#include "base/number_forms.h"
#include "project/block_reading.h"

namespace gelva::windaxel {
namespace {

// Clamped first: a huge value in a damaged file must not overflow the conversion.
int entier(double v) { return toInt(v); }

// A number held as text in the case table: 0 for anything that is not a number.
double nombreOuZero(const std::string& s) { return isNumber(s) ? Val(s) : 0; }

}  // namespace

void Ecrit_Windaxel(const DonneesWindaxel& d, TextWriter& w) {
  w.line(d.Titre_Pieu);
  w.number(d.Forme_Pieu).zone().number(d.Type_Pieu).zone().number(d.Pieu_Refoulant).endLine();
  if (d.Forme_Pieu == 0) {
    w.number(d.Diametre_Pieu).endLine();
  } else if (d.Forme_Pieu == 1) {
    w.number(d.Perimetre_Pieu).text(" ").number(d.Section_Pieu).endLine();
  } else {
    // The reader always reads a size line: keep the block in step whatever the shape.
    w.endLine();
  }
  w.number(d.Cote_Tete).endLine();
  w.number(d.Nb_Couches_Pieu).zone().number(d.Nb_Pas).zone().number(d.Code_Calcul).zone()
      .number(d.Discretisation).endLine();
  const int n = std::clamp(d.Nb_Couches_Pieu, 0, kMaxCouchesPieu);
  for (int r = 0; r < n; ++r) {
    const CouchePieu& c = d.Couches[static_cast<size_t>(r)];
    for (const std::string* v : {&c.Z, &c.Pl, &c.Qs, &c.Kp}) w.text(valeurEcrite(*v)).text(" ");
    w.number(c.Ref_Sol).endLine();
  }
  w.line(kMarqueurVersion);
  for (int s = kNbCasPieu - 1; s >= 0; --s) {
    const CasPieu& c = d.Cas_Pieu[static_cast<size_t>(s)];
    w.text(c.Critere).zone().text(c.Combinaison).endLine();
    w.line(c.Valeur);
  }
  w.number(d.Correction_Profile).endLine();
  if (d.Correction_Profile == 0) {
    w.line("1 1 0 0");
  } else {
    w.number(d.Rho_p).text(" ").number(d.Rho_s).text(" ").number(d.Profile_Choisi).text(" ")
        .number(d.Sol_Profile).endLine();
  }
}

FileError Lit_Windaxel(TextReader& r, DonneesWindaxel& out, std::vector<std::string>* avertissements) {
  DonneesWindaxel d = out;
  BlockLines in(r, "WINDAXEL");

  in.line(d.Titre_Pieu);
  Champs f = in.fields();
  d.Forme_Pieu = entier(in.number(f(1)));
  d.Type_Pieu = entier(in.number(f(2)));
  d.Pieu_Refoulant = entier(in.number(f(3)));
  f = in.fields();
  if (d.Forme_Pieu == 0) {
    d.Diametre_Pieu = in.number(f(1));
  } else if (d.Forme_Pieu == 1) {
    d.Perimetre_Pieu = in.number(f(1));
    d.Section_Pieu = in.number(f(2));
  }
  d.Cote_Tete = in.number(Trim(in.line()));
  f = in.fields();
  const int n = in.count(f(1), kMaxCouchesPieu);
  d.Nb_Couches_Pieu = n;
  d.Nb_Pas = in.number(f(2));
  d.Code_Calcul = entier(in.number(f(3)));
  d.Discretisation = entier(in.number(f(4)));
  for (int k = 0; k < n && !in.failed(); ++k) {
    f = in.fields();
    CouchePieu& c = d.Couches[static_cast<size_t>(k)];
    c.Z = in.value(f(1));
    c.Pl = in.value(f(2));
    c.Qs = in.value(f(3));
    c.Kp = in.value(f(4));
    // A reference that reads as no layer is the independent layer.
    c.Ref_Sol = entier(f.num(5));
  }
  f = in.fields();
  if (f(1) == kMarqueurVersion) {
    for (int s = kNbCasPieu - 1; s >= 0 && !in.failed(); --s) {
      CasPieu& c = d.Cas_Pieu[static_cast<size_t>(s)];
      f = in.fields();
      c.Critere = f(1);
      c.Combinaison = f(2);
      // The value line is taken whole: a value holding a comma or blanks comes back as typed.
      in.line(c.Valeur);
    }
  } else {
    // Older single-case block: the line just split is case 1's criterion line.
    CasPieu& c = d.Cas_Pieu[kNbCasPieu - 1];
    c.Critere = f(1);
    c.Combinaison = f(2);
    in.line(c.Valeur);
  }
  d.Correction_Profile = entier(in.number(Trim(in.line())));
  f = in.fields();
  d.Rho_p = in.number(f(1));
  d.Rho_s = in.number(f(2));
  d.Profile_Choisi = entier(in.number(f(3)));
  d.Sol_Profile = entier(in.number(f(4)));
  if (in.failed()) return in.fault();
  if (avertissements) avertissements->insert(avertissements->end(), in.notes().begin(), in.notes().end());

  const CasPieu& premier = d.Cas_Pieu[kNbCasPieu - 1];
  d.Critere_Arret = entier(nombreOuZero(premier.Critere));
  d.Combinaison = entier(nombreOuZero(premier.Combinaison));
  d.Valeur_Critere = static_cast<float>(nombreOuZero(premier.Valeur));
  out = std::move(d);
  return {};
}

}  // namespace gelva::windaxel
