#include "calc/haliko/bloc_haliko.h"

#include <algorithm>
#include <string>

#include "base/champs.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "project/block_reading.h"
#include "project/module_section.h"

namespace gelva::haliko {
namespace {

// The fields of a point-law layer line: level, sub-layers, "1 0 0", modulus. Older files hold
// level, sub-layers, "/", modulus. A pressuremeter line holds seven fields, its reference in
// the sixth, so an EM of "1" (or an empty one, "/") does not pass for the point law.
constexpr size_t kChampsLignePressiometrique = 7;

bool lignePointParPoint(const Champs& f) {
  return (f(3) == "1" || f(3) == kValeurVide) && f.count() < kChampsLignePressiometrique;
}

// Two values of a point: the first marked when empty, the second last on its line.
void lignePoint(TextWriter& w, const std::string& y, const std::string& q) {
  w.text(valeurEcrite(y)).text(" ").text(q).endLine();
}

void ecritCouche(const DonneesHaliko& d, TextWriter& w, int r) {
  const CoucheHaliko& c = d.Couches[static_cast<size_t>(r)];
  w.text(valeurEcrite(c.Cote_Base_Haliko)).text(" ").text(valeurEcrite(c.Subdivision_Haliko)).text(" ");
  if (d.Loi_Frottement_Haliko == kPointParPoint) {
    w.text("1 0 0 ").text(c.Module_Young_Couche_Haliko).endLine();
    if (c.Nb_Points_Courbe_Haliko) w.number(*c.Nb_Points_Courbe_Haliko);
    w.endLine();
    const int n = std::clamp(c.Nb_Points_Courbe_Haliko.value_or(0), 0, kMaxPointsCourbe);
    for (size_t k = 1; k <= static_cast<size_t>(n); ++k) lignePoint(w, c.Courbe_Y_Haliko[k], c.Courbe_Qs_Haliko[k]);
  } else {
    w.text(valeurEcrite(c.EM_Haliko)).text(" ").text(valeurEcrite(c.Qs_Limite_Haliko)).text(" ");
    w.text(valeurEcrite(c.KFR_Haliko)).text(" ").text(Str(c.Ref_Sol_Haliko)).text(" ");
    w.text(c.Module_Young_Couche_Haliko).endLine();
  }
}

// Lines 1 to 3 read into `d`, but what line 3 (`ligne3`) holds after the layer count; the
// layer count is returned.
int litEntete(BlockLines& in, DonneesHaliko& d, Champs& ligne3) {
  d.Titre_Haliko = in.line();
  Champs f = in.fields();
  d.Cote_Tete_Haliko = valeurLue(f(1));
  d.Refoulement_Haliko = toInt(in.number(f(2), false));
  in.number(f(3));  // the modulus is written as a number
  d.Module_Young_Haliko = f(3);
  if (f(5) == kValeurVide) {
    d.Type_Section_Haliko = 0;
    d.Diametre_Haliko = valeurLue(f(4));
  } else {
    d.Type_Section_Haliko = 1;
    d.Section_Haliko = valeurLue(f(4));
    d.Perimetre_Haliko = valeurLue(f(5));
  }

  ligne3 = in.fields();
  return in.count(ligne3(1), kMaxCouches);
}

// Line 3 after its layer count: the inclination, the pile number and the family.
void litLigne3(BlockLines& in, const Champs& f, DonneesHaliko& d, SourceBloc source) {
  d.Inclinaison_Haliko = valeurLue(f(2));
  // A side file's or a data file's own pile number is not the pile it is read as.
  if (source == SourceBloc::Projet) {
    if (const int pieu = in.count(f(3), kNbPieux); pieu != 0) d.Pieu_Courant_Haliko = pieu;
  } else {
    in.number(f(3));
  }
  d.Famille_Haliko = toInt(in.number(f(4)));
}

// The block after line 3, for `n` layers.
void litSuite(BlockLines& in, DonneesHaliko& d, int n) {
  d.Nb_Couches_Haliko = n;
  Champs f;
  bool pointParPoint = true;
  for (int r = 1; r <= n && !in.failed(); ++r) {
    f = in.fields();
    if (r == 1) pointParPoint = lignePointParPoint(f);
    CoucheHaliko& c = d.Couches[static_cast<size_t>(r)];
    c.Cote_Base_Haliko = valeurLue(f(1));
    c.Subdivision_Haliko = valeurLue(f(2));
    if (pointParPoint) {
      c.Module_Young_Couche_Haliko = valeurLue(f(3) == "1" ? f(6) : f(4));
      const std::string compte = Trim(in.line());
      c.Nb_Points_Courbe_Haliko.reset();
      if (!compte.empty()) c.Nb_Points_Courbe_Haliko = in.count(compte, kMaxPointsCourbe);
      for (size_t k = 1; k <= static_cast<size_t>(c.Nb_Points_Courbe_Haliko.value_or(0)) && !in.failed(); ++k) {
        f = in.fields();
        c.Courbe_Y_Haliko[k] = valeurLue(f(1));
        c.Courbe_Qs_Haliko[k] = valeurLue(f(2));
      }
    } else {
      c.EM_Haliko = valeurLue(f(3));
      c.Qs_Limite_Haliko = valeurLue(f(4));
      c.KFR_Haliko = valeurLue(f(5));
      c.Ref_Sol_Haliko = layerReference(in.number(f(6)));
      c.Module_Young_Couche_Haliko = valeurLue(f(7));
    }
  }
  d.Loi_Frottement_Haliko = pointParPoint ? kPointParPoint : kPressiometrique;

  // The tip law: a curve of up to ten points, or a code at or below 0.
  f = in.fields();
  const double loi = in.number(f(1));
  d.Loi_Pointe_Haliko = loi > 0 ? in.count(f(1), kMaxPointsPointe) : toInt(std::max(loi, -1e9));
  if (d.Loi_Pointe_Haliko <= 0) {
    d.Contrainte_Pointe_Haliko = in.line();
  } else {
    for (size_t k = 1; k <= static_cast<size_t>(d.Loi_Pointe_Haliko) && !in.failed(); ++k) {
      f = in.fields();
      d.Y_Pointe_Haliko[k] = valeurLue(f(1));
      d.Q_Pointe_Haliko[k] = valeurLue(f(2));
    }
  }

  f = in.fields();
  d.Avec_Tassement_Impose_Haliko = toInt(in.number(f(1), false));
  d.Ponderation_Haliko = valeurLue(f(2));
  if (d.Avec_Tassement_Impose_Haliko != 0)
    for (size_t i = 1; i <= static_cast<size_t>(n) + 1 && !in.failed(); ++i) d.Tassement_Impose_Haliko[i] = in.line();

  f = in.fields();
  d.Critere_Convergence_Haliko = valeurLue(f(1));
  d.Type_Impression_Haliko = toInt(in.number(f(2), false));
  // A typed value, which the window's checks judge: kept as written when it is one number or
  // none (the next save writes the same line), else its leading number.
  const std::string charge = Trim(f(3));
  d.Charge_Service_Haliko = charge.empty() || isNumber(charge) ? charge : CStr(Val(charge));

  f = in.fields();
  d.NPAS_Haliko = valeurLue(f(1));
  d.YPMIN_Haliko = f(2) == kValeurVide ? "1e-8" : f(2);
  const std::string ypmax = Trim(f(3));
  if (!ypmax.empty() && ypmax != kValeurVide)
    d.YPMAX_Haliko = f(3);
  else
    d.YPMAX_Haliko = d.Loi_Pointe_Haliko > 0 ? d.Y_Pointe_Haliko[static_cast<size_t>(d.Loi_Pointe_Haliko)] : "";
}

}  // namespace

void Ecrit_Haliko(const DonneesHaliko& d, TextWriter& w) {
  const int n = std::clamp(d.Nb_Couches_Haliko, 0, kMaxCouches);
  w.line(d.Titre_Haliko);

  w.text(valeurEcrite(d.Cote_Tete_Haliko)).text(" ").number(d.Refoulement_Haliko).text(" ");
  w.number(Val(d.Module_Young_Haliko)).text(" ");
  if (d.Type_Section_Haliko == 0)
    w.text(valeurEcrite(d.Diametre_Haliko)).text(" /");
  else
    w.text(valeurEcrite(d.Section_Haliko)).text(" ").text(d.Perimetre_Haliko);
  w.endLine();

  w.number(n).text(" ").text(valeurEcrite(d.Inclinaison_Haliko)).text(" ").number(d.Pieu_Courant_Haliko).text(" ");
  w.number(d.Famille_Haliko).endLine();

  for (int r = 1; r <= n; ++r) ecritCouche(d, w, r);

  w.number(d.Loi_Pointe_Haliko).endLine();
  if (d.Loi_Pointe_Haliko <= 0) {
    w.line(d.Contrainte_Pointe_Haliko);
  } else {
    const int points = std::min(d.Loi_Pointe_Haliko, kMaxPointsPointe);
    for (size_t k = 1; k <= static_cast<size_t>(points); ++k) lignePoint(w, d.Y_Pointe_Haliko[k], d.Q_Pointe_Haliko[k]);
  }

  w.number(d.Avec_Tassement_Impose_Haliko).text(" ").text(d.Ponderation_Haliko).endLine();
  if (d.Avec_Tassement_Impose_Haliko != 0)
    for (size_t i = 1; i <= static_cast<size_t>(n) + 1; ++i) w.line(d.Tassement_Impose_Haliko[i]);

  w.text(valeurEcrite(d.Critere_Convergence_Haliko)).text(" ").number(d.Type_Impression_Haliko).text(" ");
  w.text(d.Charge_Service_Haliko).endLine();

  w.text(valeurEcrite(d.NPAS_Haliko)).text(" ");
  w.text(Trim(d.YPMIN_Haliko).empty() ? std::string("/ ") : d.YPMIN_Haliko + " ");
  w.text(Trim(d.YPMAX_Haliko).empty() ? std::string(kValeurVide) : d.YPMAX_Haliko).endLine();
}

FileError Lit_Haliko(TextReader& r, DonneesHaliko& cible, SourceBloc source) {
  DonneesHaliko d = cible;
  BlockLines in(r, "HALIKO");
  Champs ligne3;
  const int n = litEntete(in, d, ligne3);
  if (in.failed()) return in.fault();
  if (n > 0) {
    litLigne3(in, ligne3, d, source);
    litSuite(in, d, n);
    if (in.failed()) return in.fault();
  } else {
    // A pile without layers (one given its load, its tip or its settings before its layers)
    // keeps all its block holds; a rest that cannot be read is passed over, the head kept.
    const size_t apres = r.lineNumber();
    DonneesHaliko reste = d;
    BlockLines suite(r, "HALIKO");
    litLigne3(suite, ligne3, reste, source);
    litSuite(suite, reste, 0);
    if (suite.failed())
      seekLine(r, apres);
    else
      d = std::move(reste);
  }
  cible = std::move(d);
  return {};
}

}  // namespace gelva::haliko
