/*
 * Prepares the stored data for the calculation: values are first brought to what their text form
 * keeps, then a load case is copied into `courant`, and the checks and the reduced footing read
 * that current case. verif_multicalcul must therefore select a case before distanceCalcul, EvalBL
 * or Controles_generaux can speak for it. The checks collect messages and places in the context,
 * leave their last failure code there and rebuild the discretised profile. The category proposal
 * comes from the ple* already held in the results, so it needs that value worked out first.
 */
#include "calc/tarvelo/saisie_tarvelo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/number_forms.h"
#include "calc/tarvelo/formes_tarvelo.h"
#include "calc/tarvelo/grille_tarvelo.h"
#include "calc/tarvelo/saisie_charges.h"
#include "calc/tarvelo/textes_listing.h"

namespace gelva::tarvelo {
namespace {

constexpr double kPiFenetre = 3.1415926;
constexpr std::array<int, 5> kNbCategories = {3, 3, 3, 2, 2};
// Text number of each class's first category; the category index is added to it, so a class's
// texts must be consecutive, as 850 to 852 for the first.
constexpr std::array<int, 5> kPremiereCategorie = {850, 853, 856, 859, 861};
constexpr std::array<int, 4> kTextesTypes = {865, 866, 867, 350};

// A list index as the list takes it, when within the list.
int indexListe(int i, int taille) { return (i >= 0 && i < taille) ? i : -1; }

// Drops whatever the text form does not keep, so that the calculation works on the number the
// field shows.
void parTexte(double& v) { v = Val(texteNombre(v)); }

std::string entier(double v) {
  const double r = v == 0 ? 0 : v;  // no "-0"
  return std::to_string(static_cast<long long>(r));
}

}  // namespace

int classeSelectionnee(const DonneesTarvelo& d) {
  const int v = d.Classe_Sol_Tarvelo;
  return v >= kArgiles && v <= kRoches ? v : 0;
}

int typeFondation(const DonneesTarvelo& d) { return indexListe(d.Type_Fondation_Tarvelo, 4); }

int indexCategorie(const DonneesTarvelo& d) {
  const int classe = classeSelectionnee(d);
  if (classe == 0) return -1;
  return indexListe(d.Categorie_Sol_Tarvelo, kNbCategories[classe - 1]);
}

bool talusOui(const DonneesTarvelo& d) { return d.Talus_Tarvelo; }
bool calculDTU(const DonneesTarvelo& d) { return d.Calcul_DTU_Tarvelo; }

std::string texteTypeFondation(const DonneesTarvelo& d, translation::ListingLanguage langue) {
  const int k = typeFondation(d);
  return k < 0 ? std::string() : texteListing(kTextesTypes[k], langue);
}

std::string texteCategorie(const DonneesTarvelo& d, translation::ListingLanguage langue) {
  const int i = indexCategorie(d);
  // An index of 0 or more implies a selected class, so the subtraction cannot index below the
  // table.
  return i < 0 ? std::string() : texteListing(kPremiereCategorie[classeSelectionnee(d) - 1] + i, langue);
}

std::string texteClasse(int classe, translation::ListingLanguage langue) {
  // The captions of the class options, in class order.
  static constexpr std::array<int, 5> kTextes = {471, 473, 474, 472, 475};
  return (classe >= 1 && classe <= 5) ? texteListing(kTextes[static_cast<size_t>(classe - 1)], langue) : "";
}

// Works in place, and the order counts: B goes through its text before L is derived from it, and
// the slope distance before distanceCalcul reads it at the end.
void relectureFenetre(DonneesTarvelo& d) {
  d.Titre_Tarvelo = Trim(d.Titre_Tarvelo);
  for (double* v : {&d.Largeur_B_Tarvelo, &d.Longueur_L_Tarvelo, &d.Cote_Zd_Tarvelo,
                    &d.Cote_TN_Tarvelo, &d.Cote_TN_Final_Tarvelo, &d.Poids_Volumique_Tarvelo,
                    &d.Alpha_Tarvelo, &d.Nb_Increments_Tarvelo})
    parTexte(*v);
  const int type = typeFondation(d);
  d.Type_Fondation_Tarvelo = type;
  if (type == 1 || type == kTypeCirculaire) {
    d.Longueur_L_Tarvelo = d.Largeur_B_Tarvelo;
  } else if (type == kTypeFilante && 10 * d.Largeur_B_Tarvelo > d.Longueur_L_Tarvelo) {
    d.Longueur_L_Tarvelo = 10 * d.Largeur_B_Tarvelo;
    // The product is a new number, so it takes the same text round trip as a typed L.
    parTexte(d.Longueur_L_Tarvelo);
  }
  if (d.Nb_Increments_Tarvelo < 10) d.Nb_Increments_Tarvelo = 10;
  if (talusOui(d)) {
    parTexte(d.Distance_Talus_Tarvelo);
    parTexte(d.Pente_Talus_Tarvelo);
  } else {
    d.Talus_Tarvelo = false;
  }
  d.Discretisation_Tarvelo = d.Discretisation_Tarvelo != 0 ? 1 : 0;
  d.Categorie_Sol_Tarvelo = indexCategorie(d);
  for (int r = 1; r <= d.Nb_Profil_Tarvelo && r <= kMaxLignesProfil; ++r) {
    LigneProfil& l = d.Profil[r];
    l.cote = Trim(l.cote);
    l.pressionLimite = Trim(l.pressionLimite);
    l.module = Trim(l.module);
  }
  distanceCalcul(d);
}

// With e = 0.2 and a slope distance of 3, a positive MB gives 3.2, and a zero or negative one
// gives 3. Without a slope the previous value stays, and the result belongs to whichever case is
// in `courant`.
void distanceCalcul(DonneesTarvelo& d) {
  if (!talusOui(d)) return;
  const double dist = d.Distance_Talus_Tarvelo;
  d.Distance_Calcul_Tarvelo = (d.courant.Moment_MB_Tarvelo > 0 && dist > 0)
                                  ? d.courant.Excentrement_e_Tarvelo + dist
                                  : dist;
}

namespace {
// The inclination from the vertical of a load whose horizontal part is positive. The window's pi
// is a little short of pi: a load all but vertical (Qv/Qh above some 3.7e7) would come out just
// below 0 and be floored to -1 degree; it is vertical.
double inclinaison(double qv, double qh) { return std::max(0.0, 90 - (180 / kPiFenetre) * std::atan(qv / qh)); }
}  // namespace

// Qv = 100 and Qh = 50 give 26.57 degrees, floored to 26. For Qh = -50 the positive angle is
// floored first and the sign put on afterwards, giving -26 where flooring -26.57 would give -27.
std::string deltaDepuisQvQh(const std::string& qvTexte, const std::string& qhTexte) {
  const double qv = Val(qvTexte);
  const double qh = Val(qhTexte);
  if (qh == 0) return "0";
  if (qh > 0) {
    // Equal loads are 45 degrees however they are typed ("100" and "100.0").
    if (qv == qh) return "45";
    return entier(Int(inclinaison(qv, qh)));
  }
  if (-qh == qv) return "-45";
  return entier(-Int(inclinaison(qv, -qh)));
}

// Q = 10 at 20 degrees floors to Qv = 9 and Qh = 3, from which deltaDepuisQvQh would give 18;
// finding the same pair again shows that the stored 20 is the one to keep. The comparison is on
// numbers, so "9" and "9.0" agree.
std::string deltaDuCas(const CasCharges& c) {
  if (Trim(c[kModeSaisie]) == "1") return c[kDelta];
  // The case does not say which unit its loads are in, so both floorings are tried.
  for (const double unites : {1000.0, 1.0}) {
    ChampsCharges k;
    k.q = c[kQ];
    k.delta = c[kDelta];
    saisieQDelta(k, unites);
    if (Val(k.qv) == Val(c[kQv]) && Val(k.qh) == Val(c[kQh])) return c[kDelta];
  }
  return deltaDepuisQvQh(c[kQv], c[kQh]);
}

// The values follow the member order of ChampsCharges; all are strings, so a swapped pair would
// still compile.
ChampsCharges champsDuCas(const CasCharges& c) {
  // A case entered as Q and delta keeps its delta; Qv and Qh were floored from it.
  return {c[kQv], c[kQh], c[kQ], c[kE], c[kE2], deltaDuCas(c), c[kMB], c[kML]};
}

// Leaves `courant` untouched and takes the delta from deltaDuCas, whereas verif_multicalcul copies
// the stored delta column into `courant`.
CasCourant CasAffiche(const DonneesTarvelo& d, int slot) {
  const ChampsCharges c = champsDuCas(d.Cas_Charges[slot]);
  CasCourant k;
  k.Charge_Qv_Tarvelo = Val(c.qv);
  k.Charge_Qh_Tarvelo = Val(c.qh);
  k.Charge_Q_Tarvelo = Val(c.q);
  k.Excentrement_e_Tarvelo = Val(c.e);
  k.Excentrement_e2_Tarvelo = Val(c.e2);
  k.Delta_Tarvelo = Val(c.delta);
  k.Moment_MB_Tarvelo = Val(c.mb);
  k.Moment_ML_Tarvelo = Val(c.ml);
  return k;
}

std::optional<ValeurCasRefusee> valeurCasRefusee(const CasCharges& cas) {
  static constexpr std::array<int, 8> kOrdreQvQh = {kQv, kQh, kMB, kE, kML, kE2, kQ, kDelta};
  static constexpr std::array<int, 8> kOrdreQDelta = {kQ, kDelta, kMB, kE, kML, kE2, kQv, kQh};
  for (int k : Trim(cas[kModeSaisie]) == "1" ? kOrdreQDelta : kOrdreQvQh) {
    const DefautValeur defaut = defautValeur(cas[static_cast<size_t>(k)]);
    // An empty text is let through because Val reads it as 0.
    if (defaut != DefautValeur::Aucun && defaut != DefautValeur::Vide) return ValeurCasRefusee{k, defaut};
  }
  return std::nullopt;
}

std::optional<CasRefuse> premierCasRefuse(const std::array<CasCharges, kNbCas + 1>& cas) {
  // Case 1 sits in the highest slot visited, so counting down follows the case numbers; the
  // array's last element, slot kNbCas, is not looked at.
  for (int slot = kNbCas - 1; slot >= 0; --slot)
    if (const auto v = valeurCasRefusee(cas[static_cast<size_t>(slot)])) return CasRefuse{slot, *v};
  return std::nullopt;
}

std::string nomValeurCas(int colonne) {
  static constexpr std::array<const char*, kNbValeursCas> kNoms = {"", "Qv", "Qh", "Q", "e", "e'", "delta", "MB", "ML"};
  return colonne > 0 && colonne < kNbValeursCas ? kNoms[static_cast<size_t>(colonne)] : "";
}

// On false, `courant` still holds the previous case, so the caller must test the result before
// calculating. A case whose texts are all empty or "0" counts as undefined.
bool verif_multicalcul(DonneesTarvelo& d, int slot) {
  const CasCharges& c = d.Cas_Charges[slot];
  bool defini = false;
  for (int k = kQv; k <= kML; ++k)
    if (Val(c[k]) != 0) defini = true;
  if (!defini) return false;
  CasCourant& k = d.courant;
  k.Delta_Tarvelo = Val(c[kDelta]);
  k.Excentrement_e_Tarvelo = Val(c[kE]);
  k.Excentrement_e2_Tarvelo = Val(c[kE2]);
  k.Moment_MB_Tarvelo = Val(c[kMB]);
  k.Moment_ML_Tarvelo = Val(c[kML]);
  k.Charge_Qv_Tarvelo = Val(c[kQv]);
  k.Charge_Qh_Tarvelo = Val(c[kQh]);
  k.Charge_Q_Tarvelo = Val(c[kQ]);
  return true;
}

void EvalBL(ContexteTarvelo& c) {
  const DonneesTarvelo& d = c.donnees;
  double b = d.Largeur_B_Tarvelo - 2 * d.courant.Excentrement_e_Tarvelo;
  double l = d.Longueur_L_Tarvelo - 2 * d.courant.Excentrement_e2_Tarvelo;
  // B = 2 with e = 0.3 and L = 3 with e' = 1 leave 1.4 and 1, swapped to B' = 1 and L' = 1.4. The
  // circle's line comes after the swap so that it takes the smaller side.
  if (b > l) std::swap(b, l);
  if (typeFondation(d) == kTypeCirculaire) l = b;
  c.res.Largeur_Reduite_Tarvelo = b;
  c.res.Longueur_Reduite_Tarvelo = l;
}

bool Controles_Repart(const DonneesTarvelo& d, std::vector<PointDiscretise>& pts) {
  return Controles_Repart(lireProfil(d), d.Cote_Zd_Tarvelo, d.Discretisation_Tarvelo, pts);
}

// Expects rows numbered from 1 with levels going down. An empty profile gives no points and counts
// as complete.
bool Controles_Repart(const ProfilNumerique& p, double zd, int discretisation, std::vector<PointDiscretise>& pts) {
  pts.clear();
  const int n = p.n;
  if (n <= 0) return true;
  auto L = [&](int r) { return p.lignes[r].cote; };
  // Set only when a point is turned away, so a profile that exactly fills the capacity is still
  // complete.
  bool plein = false;
  auto ajoute = [&](double z, int r) {
    if (pts.size() >= static_cast<size_t>(kMaxPointsDiscretises)) {
      plein = true;
      return;
    }
    const LigneNumerique& l = p.lignes[r];
    pts.push_back({z, l.pl, l.em, l.refSol});
  };
  // Needs at least one point: both starts of the metre-by-metre branch add one before the first
  // comparison.
  auto derniere = [&] { return pts.back().cote; };
  if (discretisation == 0) {
    // The rows as they stand: they always fit.
    static_assert(kMaxLignesProfil <= kMaxPointsDiscretises);
    pts.resize(static_cast<size_t>(n));
    for (int r = 1; r <= n; ++r) {
      const LigneNumerique& l = p.lignes[r];
      pts[static_cast<size_t>(r - 1)] = {l.cote, l.pl, l.em, l.refSol};
    }
  } else {
    // A first row more than 1 m below the foundation is extended upwards: zd = 100 and a first
    // level of 97 give 100, 99, 98 and 97, all with the values of row 1.
    if (L(1) < zd - 1) {
      for (int k = 0; !plein && zd - k >= L(1); ++k) ajoute(zd - k, 1);
    } else {
      ajoute(L(1), 1);
    }
    for (int r = 1; r < n && !plein; ++r) {
      // The margin over 1 keeps rounding in a spacing of exactly 1 m from splitting it. Between 97
      // and 94.5 the points 96 and 95 are added, then 94.5, all with the lower row's values; 97 is
      // skipped when it is already the last point.
      if (L(r) - 1.0001 > L(r + 1)) {
        for (int k = 0; !plein && L(r) - k >= L(r + 1); ++k)
          if (L(r) - k != derniere()) ajoute(L(r) - k, r + 1);
        if (!plein && L(r + 1) != derniere()) ajoute(L(r + 1), r + 1);
      } else {
        ajoute(L(r + 1), r + 1);
      }
    }
  }
  // Needed for a single row reached by metre steps: from zd = 100 to a level of 97.5 the steps
  // stop at 98.
  if (!plein && L(n) != derniere()) ajoute(L(n), n);
  return !plein;
}

// Stops at the first incomplete row and looks only for empty texts, not for their content. Success
// leaves `Erreur_Saisie` as it was.
int Verifier(ContexteTarvelo& c) {
  const DonneesTarvelo& d = c.donnees;
  for (int r = 1; r <= d.Nb_Profil_Tarvelo && r <= kMaxLignesProfil; ++r) {
    const LigneProfil& l = d.Profil[r];
    if (Trim(l.cote).empty() || Trim(l.pressionLimite).empty() || Trim(l.module).empty()) {
      c.signale(Icone::Critique, TitreMessage::Erreur, {morceauErr(142)});
      return c.Erreur_Saisie = kLigneIncomplete;
    }
  }
  return kSaisieOk;
}

int Controles_generaux(ContexteTarvelo& c) {
  const DonneesTarvelo& d = c.donnees;
  const CasCourant& k = d.courant;
  const double b = d.Largeur_B_Tarvelo, l = d.Longueur_L_Tarvelo;
  const double e = k.Excentrement_e_Tarvelo, e2 = k.Excentrement_e2_Tarvelo;
  const int type = typeFondation(d);
  // The checks do not stop at a failure, so the user gets all the messages at once; each failure
  // overwrites this code, which makes the order of the checks decide the one returned.
  int code = 0;
  // `champs`: the window's field where the value is mended, or the first of those shown.
  auto echec = [&](int message, Icone icone, int codeEchec, const char* champs) {
    c.signale(icone, TitreMessage::Erreur, {morceauErr(message)});
    c.situe(LieuSaisie{champs});
    code = codeEchec;
  };
  if (d.Cote_Zd_Tarvelo > d.Cote_TN_Final_Tarvelo || d.Cote_Zd_Tarvelo > d.Cote_TN_Tarvelo)
    echec(143, Icone::Critique, 1, "Text2");
  // Levels out of order would change De and q ELU without a word: the profile is refused, its
  // message said once per command.
  {
    const ProfilNumerique& p = c.profil();
    for (int r = 2; r <= p.n; ++r) {
      // Written as a negated comparison so that equal levels are refused too.
      if (!(p.lignes[r - 1].cote > p.lignes[r].cote)) {
        // The flag silences only the message: the code below is set on each pass with a bad order.
        if (c.alertes.Alerte_Ordre_Cotes) {
          c.signale(Icone::Critique, TitreMessage::Erreur,
                    {morceauErr(16), morceauTexte(std::to_string(r) + " "), morceauErr(17)});
          c.situe(LieuSaisie{"Grid1", r, kColonneCote});
        }
        code = kOrdreCotes;
        break;
      }
    }
    c.alertes.Alerte_Ordre_Cotes = false;
  }
  // A footing without width has no eccentricity to judge.
  const bool largeur = b > 0;
  if (!largeur) echec(kMessageLargeur, Icone::Critique, kLargeurNulle, "Text1");
  if (b > l) echec(144, Icone::Information, 3, "Text3");
  if (e < 0 || e2 < 0) echec(145, Icone::Information, 4, e < 0 ? "Text19" : "Text20");
  // With B = 3 the limit on e is 0.5, or 0.75 for the circle, and reaching the limit already
  // fails.
  const double part = type == kTypeCirculaire ? 4 : 6;
  if (largeur && (e >= b / part || e2 >= l / part)) echec(161, Icone::Information, 5, e >= b / part ? "Text19" : "Text20");
  // Delta is typed in the "Q,delta" entry, else derived from Qh.
  if (k.Delta_Tarvelo > 45) echec(146, Icone::Information, 6, "Text7 Text24");
  if (type == kTypeFilante && l < 10 * b) echec(147, Icone::Information, 7, "Text3");
  const double dist = d.Distance_Talus_Tarvelo;
  if (dist > 0 && dist < 2) echec(148, Icone::Information, 8, "Text4");
  // The settlement's increment table holds 100 increments per layer.
  if (d.Nb_Increments_Tarvelo > kMaxIncrements) {
    c.signale(Icone::Information, TitreMessage::Erreur,
              {morceauTexte("Le nombre d'incr\xC3\xA9ments du calcul des tassements ne doit pas "
                            "d\xC3\xA9passer 100.")});
    c.situe(LieuSaisie{"Text11"});
    code = kTropIncrements;
  }
  // Runs even after earlier failures, so the results hold the points of the present profile rather
  // than those of a previous one.
  c.res.Profil_Discretise_Complet =
      Controles_Repart(c.profil(), d.Cote_Zd_Tarvelo, d.Discretisation_Tarvelo, c.res.Profil_Discretise_Tarvelo);
  if (!c.res.Profil_Discretise_Complet) {
    c.signale(Icone::Critique, TitreMessage::Erreur, {morceauTexte(kTexteTropDePoints)});
    c.situe(LieuSaisie{"Check3"});
    code = kSaisieTropDePoints;
  }
  if (code != 0) c.Erreur_Saisie = code;
  return code;
}

// Both bounds belong to the middle category: for kArgiles, 0.95 and 2.25 give 1, and 2.3 gives 2.
// The last two classes have only two categories, and 4.25 still gives 0.
int categorieProposee(int classe, double q) {
  struct Seuils {
    double bas, haut;  // index 0 below `bas`, 1 up to `haut`, 2 above
  };
  switch (classe) {
    case kArgiles: case kSables: case kCraies: {
      static constexpr std::array<Seuils, 3> kSeuils = {{{0.95, 2.25}, {0.75, 2.25}, {0.85, 2.75}}};
      const Seuils s = kSeuils[classe - 1];
      return q < s.bas ? 0 : (q <= s.haut ? 1 : 2);
    }
    case kMarnes: case kRoches:
      return q <= 4.25 ? 0 : 1;
    default:
      return -1;
  }
}

void Command3_Click(ContexteTarvelo& c) {
  DonneesTarvelo& d = c.donnees;
  if (d.Choix_Manuel_Tarvelo) return;
  const double ple = c.res.Ple_Etoile_Tarvelo;
  if (ple == 0) {
    if (c.alertes.Ple_Nulle == 0) {
      c.signale(Icone::Information, TitreMessage::Erreur,
                {morceauTexte("La valeur de Ple ne doit pas \xC3\xAAtre \xC3\xA9gale \xC3\xA0 0. "
                              "Compl\xC3\xA9tez d'abord les donn\xC3\xA9"
                              "es pressiom\xC3\xA9triques et \xC3\xA9valuez la valeur de Ple.")});
      // Remembered in the context so that later calls with a zero ple* return silently.
      c.alertes.Ple_Nulle = 1;
    }
    return;
  }
  // A project read without its database has no unit: take kPa, the default.
  const double unites = c.options.Unites_Projet != 0 ? c.options.Unites_Projet : 1000;
  // In kPa, a ple* of 1200 becomes 1.2 MPa, which is category 1 for kArgiles. Without a selected
  // class the result is -1 and the stored category stays.
  const int i = categorieProposee(classeSelectionnee(d), ple / unites);
  if (i >= 0) d.Categorie_Sol_Tarvelo = i;
}

}  // namespace gelva::tarvelo
