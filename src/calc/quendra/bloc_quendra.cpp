#include "calc/quendra/bloc_quendra.h"

#include <algorithm>
#include <cmath>

#include "base/champs.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "project/block_reading.h"

namespace gelva::quendra {
namespace {

// Texts joined by single blanks.
void textes(TextWriter& w, std::initializer_list<const std::string*> valeurs) {
  bool premier = true;
  for (const std::string* v : valeurs) {
    if (!premier) w.text(" ");
    premier = false;
    w.text(valeurEcrite(*v));
  }
}

void ligneSix(TextWriter& w, const Six& v) {
  textes(w, {&v[1], &v[2], &v[3], &v[4], &v[5], &v[6]});
  w.endLine();
}

// A line of values at a pile's origin: an empty value (a short line read) is the 0 the window
// shows for it, since "/" first would stand for the whole line.
void ligneOrigine(TextWriter& w, const Six& v) {
  Six z = v;
  for (size_t k = 1; k <= 6; ++k)
    if (Trim(z[k]).empty()) z[k].assign(1, '0');
  ligneSix(w, z);
}

// A line of six values at the pile's origin: "/" first stands for six zeros.
void litSix(const Champs& f, Six& v) {
  for (size_t k = 1; k <= 6; ++k) v[k] = Trim(f(1)) == kValeurVide ? std::string(1, '0') : f(k);
}

int entier(double v) { return toInt(std::clamp(Int(v), -1e9, 1e9)); }

// A number field the line does not have (an empty cell shortened it) reads 0.
double nombre(BlockLines& in, const std::string& champ) { return Trim(champ).empty() ? 0 : in.number(champ); }
int compte(BlockLines& in, const std::string& champ, int max) { return Trim(champ).empty() ? 0 : in.count(champ, max); }

}  // namespace

void Ecrit_Quendra(const DonneesQuendra& d, TextWriter& w) {
  const int n = std::clamp(d.Nb_Pieux_Quendra, 0, kMaxPieux);
  const int m = std::clamp(d.Nb_Cas_Charges_Quendra, 0, kMaxCas);
  w.line(d.Titre_Quendra);
  w.number(d.Reserve_Quendra).text(" ").number(m).endLine();
  // A blank level goes as "0", the level a read gives it: the solver finds its field.
  const std::string& cote = d.Cote_Reference_Quendra;
  w.number(n).text(" ").text(Trim(cote).empty() ? std::string(1, '0') : cote).endLine();
  for (int i = 1; i <= n; ++i) {
    const Pieu& p = d.Pieux[static_cast<size_t>(i)];
    textes(w, {&p.X, &p.Y, &p.Colonne3, &p.Colonne4, &p.Colonne5});
    w.text(" ").number(p.Liaison).endLine();
    if (p.Mu_Nombre)
      w.number(Val(p.Mu)).text(" ");
    else
      w.text(valeurEcrite(p.Mu)).text(" ");
    textes(w, {&p.R[1], &p.R[2], &p.R[3], &p.R[4], &p.R[5], &p.R[6], &p.Colonne8});
    w.text(" ").number(p.Famille).endLine();
    ligneOrigine(w, p.Efforts_Origine);
    ligneOrigine(w, p.Deplacements_Origine);
  }
  for (int j = 1; j <= m; ++j) ligneSix(w, d.Efforts_Tete_Quendra[static_cast<size_t>(j)]);
}

FileError Lit_Quendra(TextReader& r, DonneesQuendra& cible) {
  DonneesQuendra d = cible;
  BlockLines in(r, "QUENDRA");

  d.Titre_Quendra = in.line();
  Champs f = in.fields();
  d.Reserve_Quendra = nombre(in, f(1));
  d.Nb_Cas_Charges_Quendra = compte(in, f(2), kMaxCas);
  f = in.fields();
  d.Nb_Pieux_Quendra = compte(in, f(1), kMaxPieux);
  d.Cote_Reference_Quendra = Trim(f(2)).empty() ? std::string(1, '0') : f(2);

  for (int i = 1; i <= d.Nb_Pieux_Quendra && !in.failed(); ++i) {
    Pieu& p = d.Pieux[static_cast<size_t>(i)];
    f = in.fields();
    p.X = valeurLue(f(1));
    p.Y = valeurLue(f(2));
    p.Colonne3 = valeurLue(f(3));
    p.Colonne4 = valeurLue(f(4));
    p.Colonne5 = valeurLue(f(5));
    p.Liaison = entier(nombre(in, f(6)));
    const std::string ligneMu = in.line();
    f = Champs::split(ligneMu);
    // Mu keeps the form it was written in: a number (sign position and a blank after it, as
    // written once read) or the text typed. A value left empty (the assistant's "/") stays
    // empty, and a text that is no number is kept as it stands for the window's check to refuse.
    p.Mu = valeurLue(f(1));
    p.Mu_Nombre = isNumber(p.Mu) && std::isfinite(Val(p.Mu)) && ligneMu.starts_with(numberItem(Val(p.Mu)) + ' ');
    if (p.Mu_Nombre) p.Mu = CStr(Val(p.Mu));
    for (size_t k = 1; k <= kNbColonnesR; ++k) p.R[k] = valeurLue(f(k + 1));
    p.Colonne8 = valeurLue(f(8));
    p.Famille = entier(nombre(in, f(9)));
    litSix(in.fields(), p.Efforts_Origine);
    litSix(in.fields(), p.Deplacements_Origine);
  }
  for (int j = 1; j <= d.Nb_Cas_Charges_Quendra && !in.failed(); ++j) {
    f = in.fields();
    Six& v = d.Efforts_Tete_Quendra[static_cast<size_t>(j)];
    for (size_t k = 1; k <= 6; ++k) v[k] = valeurLue(f(k));
  }
  if (in.failed()) return in.fault();
  cible = std::move(d);
  return {};
}

}  // namespace gelva::quendra
