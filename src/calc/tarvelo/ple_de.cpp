#include "calc/tarvelo/ple_de.h"

#include <algorithm>
#include <cmath>

#include "base/number_forms.h"
#include "calc/tarvelo/formes_tarvelo.h"
#include "calc/tarvelo/grille_tarvelo.h"
#include "calc/tarvelo/saisie_tarvelo.h"
#include "calc/tarvelo/textes_listing.h"

namespace gelva::tarvelo {
namespace {

// Moves `p` onto the line through `a` and `b` at level z; false when a and b share a level.
bool surLaDroite(const PointProfil& a, const PointProfil& b, double z, PointProfil& p) {
  if (a.cote == b.cote) return false;
  const double s = (b.pl - a.pl) / (b.cote - a.cote);
  const double c = b.pl - s * b.cote;
  p.cote = z;
  p.pl = c + s * z;
  return true;
}

// The zone's pl* not positive: the message names the first profile row whose pl* is not, and
// the keys go to it (to the first row's pl* when ple* alone is not positive).
void refusePression(ContexteTarvelo& c) {
  c.res.Erreur_Calcul_Tarvelo = kPressionNonPositive;
  std::vector<MorceauMessage> morceaux{morceauErr(kMessagePressionNonPositive)};
  const ProfilNumerique& profil = c.profil();
  int ligne = 0;
  for (int r = 1; r <= profil.n && ligne == 0; ++r)
    if (!(profil.lignes[static_cast<size_t>(r)].pl > 0)) ligne = r;
  if (ligne > 0) {
    const LigneProfil& l = c.donnees.Profil[static_cast<size_t>(ligne)];
    morceaux.push_back(morceauTexte(" pl* = " + Trim(l.pressionLimite) + " (z = " + Trim(l.cote) + ")"));
  }
  c.signale(Icone::Critique, TitreMessage::Erreur, std::move(morceaux));
  c.situe(LieuSaisie{"Grid1", std::max(ligne, 1), kColonnePl});
}

// The zone's points at one level. A pl* of 0 among them, or of the point above Zd that the
// zone left out for it (its level and pl* both 0), is the reason said, as refusePression says it.
void refuseDroite(ContexteTarvelo& c, const std::vector<PointProfil>& zone, bool dessusNul) {
  bool pression = dessusNul;
  for (size_t i = 1; i < zone.size(); ++i) pression = pression || !(zone[i].pl > 0);
  if (pression) {
    refusePression(c);
    return;
  }
  c.res.Erreur_Calcul_Tarvelo = kDroiteImpossible;
  c.signale(Icone::Critique, TitreMessage::Erreur, {morceauErr(kMessageDroiteImpossible)});
  c.situe(LieuSaisie{"Grid1", 1, kColonneCote});
}

// The texts that name how ple* is taken: the DTU rule, the least-squares line (1) or the
// geometric mean (2).
void textesMethode(ContexteTarvelo& c, int methode, bool dtu) {
  ResultatsTarvelo& r = c.res;
  if (dtu) {
    r.Texte_Methode_Ple = texteListing(875, c.options.langue);
    r.Texte_Methode_Ple2.clear();
  } else if (methode == 1) {
    r.Texte_Methode_Ple = texteListing(872, c.options.langue);
    r.Texte_Methode_Ple2 = texteListing(873, c.options.langue);
  } else {
    r.Texte_Methode_Ple = texteListing(874, c.options.langue);
    r.Texte_Methode_Ple2.clear();
  }
}

// ple* over the zone from Zd down to Zd - 1.5 B'.
void calculPle(ContexteTarvelo& c) {
  ResultatsTarvelo& r = c.res;
  const double zd = c.donnees.Cote_Zd_Tarvelo;
  const double bp = r.Largeur_Reduite_Tarvelo;
  const double bas = zd - 1.5 * bp;
  auto& p = r.Profil_Tarvelo;
  p.assign(2, PointProfil{});
  bool dessus = false, basPris = false, interpolerBas = false;
  for (const PointDiscretise& q : r.Profil_Discretise_Tarvelo) {
    if (q.cote > zd) {
      p[1] = {q.cote, q.pl};
      dessus = true;
    }
    if (bas < q.cote && q.cote <= zd) {
      p.push_back({q.cote, q.pl});
    } else if (!basPris && q.cote <= bas) {
      basPris = true;
      p.push_back({q.cote, q.pl});
      interpolerBas = true;
    }
  }
  // Slot 1 at level 0 with pl* 0 is read as no point above Zd, even when a row holds them.
  const bool dessusNul = dessus && p[1].cote == 0 && p[1].pl == 0;
  if (p[1].cote == 0 && p[1].pl == 0) {
    // No point above Zd: the zone starts with its first point.
    p.erase(p.begin() + 1);
    dessus = false;
  }
  const size_t k = p.size() - 1;
  if (k == 0) {
    refusePression(c);
    return;
  }
  if ((dessus && (k < 2 || !surLaDroite(p[1], p[2], zd, p[1]))) ||
      (interpolerBas && (k < 2 || !surLaDroite(p[k - 1], p[k], bas, p[k])))) {
    refuseDroite(c, p, dessusNul);
    return;
  }
  double mini = 99999;
  float maxi = -99999;
  for (size_t i = 1; i <= k; ++i) {
    if (p[i].pl < mini) mini = p[i].pl;
    if (p[i].pl > maxi) maxi = static_cast<float>(p[i].pl);
  }
  r.Valeur_Min_Graphe_Tarvelo = mini;
  r.Valeur_Max_Graphe_Tarvelo = maxi;
  for (size_t i = 1; i <= k; ++i) {
    if (!(p[i].pl > 0)) {
      refusePression(c);
      return;
    }
  }
  // The DTU rule always takes the geometric mean.
  const bool dtu = calculDTU(c.donnees);
  r.Methode_Ple_Tarvelo = !dtu && maxi / mini < 2 ? 1 : 2;
  textesMethode(c, r.Methode_Ple_Tarvelo, dtu);
  r.Ple_Etoile_Tarvelo = 0;
  r.Encastrement_De_Tarvelo = 0;
  if (k == 1) {
    r.Ple_Etoile_Tarvelo = p[1].pl;
  } else if (r.Methode_Ple_Tarvelo == 1) {
    const auto droite = Droite_Moindres_Carres(p);
    if (!droite) {
      refuseDroite(c, p, dessusNul);
      return;
    }
    r.Pente_Droite = droite->pente;
    r.Ordonnee_Droite = droite->ordonnee;
    r.Ple_Etoile_Tarvelo = droite->pente * (zd - bp * 2 / 3) + droite->ordonnee;
  } else {
    if (dtu) {
      double plus = 100000000;
      for (size_t i = 1; i <= k; ++i)
        if (p[i].pl < plus) plus = p[i].pl;
      for (size_t i = 1; i <= k; ++i)
        if (p[i].pl > 1.5 * plus) p[i].pl = 1.5 * plus;
    }
    r.Ple_Etoile_Tarvelo = moyenneGeometrique(p);
  }
  if (!(r.Ple_Etoile_Tarvelo > 0) || !std::isfinite(r.Ple_Etoile_Tarvelo)) refusePression(c);
}

// De: the pl* integral from the final ground level down to Zd, divided by ple*.
void calculDe(ContexteTarvelo& c) {
  ResultatsTarvelo& r = c.res;
  const double zd = c.donnees.Cote_Zd_Tarvelo;
  const double tnf = c.donnees.Cote_TN_Final_Tarvelo;
  auto& p = r.Profil_Tarvelo;
  p.assign(1, PointProfil{});
  bool atteint = false, interpoler = false;
  for (const PointDiscretise& q : r.Profil_Discretise_Tarvelo) {
    if (zd <= q.cote && q.cote <= tnf + 0.01) {
      p.push_back({q.cote, q.pl});
      if (q.cote == zd) atteint = true;
    } else if (!atteint && q.cote < zd) {
      atteint = true;
      p.push_back({q.cote, q.pl});
      interpoler = true;
    }
  }
  const size_t k = p.size() - 1;
  if (k > 1 && interpoler) surLaDroite(p[k - 1], p[k], zd, p[k]);  // levels differ: p[k] < Zd
  const double ple = r.Ple_Etoile_Tarvelo;
  double de;
  if (k > 1) {
    de = p[1].pl * (tnf - p[1].cote);
    for (size_t i = 2; i <= k; ++i) de += p[i].pl * (p[i - 1].cote - p[i].cote);
    de /= ple;
  } else {
    const double p1 = k == 1 ? p[1].pl : 0;
    de = (p1 / ple) * (tnf - zd);
  }
  r.Encastrement_De_Tarvelo = de;
}

// ple* then De, taken from what an earlier load case worked out at the same level when it
// succeeded there (a failure is worked out again, so that its message is said in every case).
void calculPleEtDe(ContexteTarvelo& c) {
  ResultatsTarvelo& r = c.res;
  const DonneesTarvelo& d = c.donnees;
  const bool dtu = calculDTU(d);
  const PleDeParNiveau::Cle cle = PleDeParNiveau::cle(d.Cote_Zd_Tarvelo, r.Largeur_Reduite_Tarvelo,
                                                      d.Cote_TN_Final_Tarvelo, dtu, d.Discretisation_Tarvelo);
  if (const PleDeConnus* k = c.pleDe_.trouve(cle)) {
    r.Profil_Tarvelo = k->profil;
    r.Valeur_Min_Graphe_Tarvelo = k->mini;
    r.Valeur_Max_Graphe_Tarvelo = k->maxi;
    r.Methode_Ple_Tarvelo = k->methode;
    textesMethode(c, k->methode, dtu);
    if (k->droite) {
      r.Pente_Droite = k->droite->first;
      r.Ordonnee_Droite = k->droite->second;
    }
    r.Ple_Etoile_Tarvelo = k->ple;
    r.Encastrement_De_Tarvelo = k->de;
    return;
  }
  calculPle(c);
  if (r.Erreur_Calcul_Tarvelo != kCalculOk) return;
  PleDeConnus connus;
  // A least-squares line is drawn through more than one point of the zone.
  if (r.Methode_Ple_Tarvelo == 1 && r.Profil_Tarvelo.size() > 2) connus.droite = {r.Pente_Droite, r.Ordonnee_Droite};
  calculDe(c);
  if (r.Erreur_Calcul_Tarvelo != kCalculOk) return;
  connus.profil = r.Profil_Tarvelo;
  connus.mini = r.Valeur_Min_Graphe_Tarvelo;
  connus.maxi = r.Valeur_Max_Graphe_Tarvelo;
  connus.methode = r.Methode_Ple_Tarvelo;
  connus.ple = r.Ple_Etoile_Tarvelo;
  connus.de = r.Encastrement_De_Tarvelo;
  c.pleDe_.garde(cle, std::move(connus));
}

}  // namespace

std::optional<Droite> Droite_Moindres_Carres(const std::vector<PointProfil>& p) {
  const size_t n = p.empty() ? 0 : p.size() - 1;
  if (n < 2) return std::nullopt;
  double sz = 0, sp = 0;
  for (size_t i = 1; i <= n; ++i) {
    sz += p[i].cote;
    sp += p[i].pl;
  }
  const double moyenne = sz / static_cast<double>(n);
  float szz = 0;
  double szp = 0;
  for (size_t i = 1; i <= n; ++i) {
    const float di = static_cast<float>(p[i].cote - moyenne);
    szz += static_cast<float>(di * di);
    szp += p[i].pl * di;
  }
  if (szz == 0) return std::nullopt;
  Droite d;
  d.pente = szp / szz;
  d.ordonnee = (sp - d.pente * sz) / static_cast<double>(n);
  return d;
}

double moyenneGeometrique(const std::vector<PointProfil>& p) {
  const size_t n = p.size() - 1;
  double produit = 1;
  for (size_t i = 1; i <= n; ++i) produit *= p[i].pl;
  if (std::isfinite(produit) && produit > 0) return std::pow(produit, 1.0 / static_cast<double>(n));
  // Many points: the product leaves the range of doubles, the logarithms do not.
  double logs = 0;
  for (size_t i = 1; i <= n; ++i) logs += std::log(p[i].pl);
  return std::exp(logs / static_cast<double>(n));
}

void CalculPleDe(ContexteTarvelo& c) {
  DonneesTarvelo& d = c.donnees;
  ResultatsTarvelo& r = c.res;
  // The window stores its fields back first, with their checks.
  distanceCalcul(d);
  c.Erreur_Saisie = 0;
  Controles_generaux(c);
  EvalBL(c);
  r.Erreur_Calcul_Tarvelo = kCalculOk;
  // Levels out of order give no ple* nor De (the checks have said so).
  if (c.Erreur_Saisie == kOrdreCotes) {
    r.Erreur_Calcul_Tarvelo = kCotesDesordonnees;
    return;
  }
  if (d.Nb_Profil_Tarvelo == 0) {
    if (c.alertes.Alerte_Profil_Vide) {
      c.signale(Icone::Information, TitreMessage::Erreur, {morceauErr(149)});
      c.situe(LieuSaisie{"Grid1", 1, kColonneNom});
      c.alertes.Alerte_Profil_Vide = false;
    }
    r.Erreur_Calcul_Tarvelo = kProfilVide;
    return;
  }
  const double bp = r.Largeur_Reduite_Tarvelo;
  if (!(bp > 0) || !(r.Longueur_Reduite_Tarvelo > 0)) {
    r.Erreur_Calcul_Tarvelo = kSemelleNulle;
    c.signale(Icone::Critique, TitreMessage::Erreur, {morceauTxt(880)});
    c.situe(LieuSaisie{"Text1"});
    return;
  }
  const double zd = d.Cote_Zd_Tarvelo;
  r.Cote_Bas_Zone_Tarvelo = zd - 1.5 * bp;
  const ProfilNumerique& profil = c.profil();
  r.Cote_Bas_Profil_Tarvelo = profil.lignes[profil.n].cote;
  if (r.Cote_Bas_Profil_Tarvelo > r.Cote_Bas_Zone_Tarvelo) {
    if (c.alertes.Alerte_Profil_Court) {
      c.signale(Icone::Information, TitreMessage::Erreur,
                {morceauErr(150), morceauTexte(texteNombre(r.Cote_Bas_Zone_Tarvelo)), morceauErr(151)});
      // The profile goes deeper from its last level.
      c.situe(LieuSaisie{"Grid1", profil.n, kColonneCote});
      c.alertes.Alerte_Profil_Court = false;
    }
    r.Erreur_Calcul_Tarvelo = kProfilCourt;
  }
  // The checks above have just built the discretised profile of these data.
  if (!r.Profil_Discretise_Complet) {
    r.Erreur_Calcul_Tarvelo = kTropDePoints;
    c.signale(Icone::Critique, TitreMessage::Erreur, {morceauTexte(kTexteTropDePoints)});
    c.situe(LieuSaisie{"Check3"});
  } else if (r.Profil_Discretise_Tarvelo.front().cote < zd - bp / 1.5) {
    if (c.alertes.Alerte_Profil_Haut == 0) {
      r.Ple_Etoile_Tarvelo = -9999;
      r.Encastrement_De_Tarvelo = 0;
      c.signale(Icone::Critique, TitreMessage::Erreur, {morceauErr(152)});
      c.situe(LieuSaisie{"Grid1", 1, kColonneCote});
      c.alertes.Alerte_Profil_Haut = 1;
    }
    r.Erreur_Calcul_Tarvelo = kProfilHaut;
    c.Erreur_Saisie = kProfilHaut;
  }
  if (r.Erreur_Calcul_Tarvelo == kCalculOk) {
    calculPleEtDe(c);
  }
  const double rapport = r.Encastrement_De_Tarvelo / bp;
  r.Texte_Type_Fondation = texteListing(rapport <= 1.5 ? 876 : (rapport <= 5 ? 877 : 878), c.options.langue);
  Command3_Click(c);
}

}  // namespace gelva::tarvelo
