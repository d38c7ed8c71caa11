/*
 * Works out kp by one of two rule sets and writes it with its formula text into the context's
 * results. Calcul_KP first has the reduced sizes and De evaluated, forms its ratios from them,
 * then calls kpFascicule or kpDTU, which work on plain numbers and leave the context alone. Both
 * pick constant coefficients by soil class and return nothing when no rule applies; the earlier kp
 * then stays. The two depth warnings depend on flags in the context, so neither is repeated while
 * its flag is set.
 */
#include "calc/tarvelo/kp.h"

#include <array>

#include "calc/tarvelo/ple_de.h"
#include "calc/tarvelo/saisie_tarvelo.h"

namespace gelva::tarvelo {
namespace {

// a and b give the value that grows with De/B', carre and filante the caps for a square and a
// strip, c and d the cap in between. The texts repeat the coefficients by hand, so a changed
// number needs its text changed too.
struct RegleFascicule {
  double a, b;
  const char* texteLineaire;
  float carre, filante;
  double c, d;
  const char* texteIntermediaire;
};

constexpr RegleFascicule kArgiles0{0.8, 0.25, "Kp=0.8(1+0.25*(0.6+0.4*(B1/L1))*(De/B1))=", 1.3f, 1.1f,
                                   1.1, 0.2, "Kp=1.1+0.2*(B1/L1)="};
constexpr RegleFascicule kArgiles1{0.8, 0.35, "Kp=0.8(1+0.35*(0.6+0.4*(B1/L1))*(De/B1))=", 1.5f, 1.22f,
                                   1.22, 0.28, "Kp=1.22+0.28*(B1/L1)="};
constexpr RegleFascicule kArgiles2{0.8, 0.50, "Kp=0.8(1+0.50*(0.6+0.4*(B1/L1))*(De/B1))=", 1.8f, 1.4f,
                                   1.4, 0.4, "Kp=1.4+0.4*(B1/L1)="};
constexpr RegleFascicule kSables0{1, 0.35, "Kp=(1+0.35*(0.6+0.4*(B1/L1))*(De/B1))=", 1.88f, 1.53f,
                                  1.53, 0.35, "Kp=1.53+0.35*(B1/L1)="};
constexpr RegleFascicule kSables1{1, 0.50, "Kp=(1+0.50*(0.6+0.4*(B1/L1))*(De/B1))=", 2.25f, 1.75f,
                                  1.75, 0.50, "Kp=1.75+0.50*(B1/L1)="};
constexpr RegleFascicule kSables2{1, 0.80, "Kp=(1+0.80*(0.6+0.4*(B1/L1))*(De/B1))=", 3.0f, 2.2f,
                                  2.2, 0.8, "Kp=2.20+0.80*(B1/L1)="};
constexpr RegleFascicule kCraies12{1.3, 0.27, "Kp=(1.3*(1+0.27*(0.6+0.4*(B1/L1))*(De/B1))=", 2.18f, 1.83f,
                                   1.83, 0.35, "Kp=1.83+0.35*(B1/L1)="};
constexpr RegleFascicule kMarnesRoches{1, 0.27, "Kp=(1+0.27*(0.6+0.4*(B1/L1))*(De/B1))=", 1.68f, 1.41f,
                                       1.41, 0.27, "Kp=1.41+0.27*(B1/L1)="};

// Null means no rule for this pair. Marls and rocks share one rule whatever the category, but a
// negative index is still refused.
const RegleFascicule* regle(int classe, int categorie) {
  switch (classe) {
    case kArgiles: {
      static constexpr std::array<const RegleFascicule*, 3> k = {&kArgiles0, &kArgiles1, &kArgiles2};
      return (categorie >= 0 && categorie < 3) ? k[categorie] : nullptr;
    }
    case kSables: {
      static constexpr std::array<const RegleFascicule*, 3> k = {&kSables0, &kSables1, &kSables2};
      return (categorie >= 0 && categorie < 3) ? k[categorie] : nullptr;
    }
    case kCraies:
      if (categorie == 0) return &kArgiles0;
      return (categorie == 1 || categorie == 2) ? &kCraies12 : nullptr;
    case kMarnes: case kRoches:
      return categorie >= 0 ? &kMarnesRoches : nullptr;
    default:
      return nullptr;
  }
}

// c0 + c1 rho - c2 rho^2 + c3 rho^3, and the value beyond rho = 1.5.
struct Cubique {
  double c0, c1, c2, c3;
  float fixe;
  double operator()(double r) const { return c0 + c1 * r - c2 * r * r + c3 * r * r * r; }
};
struct CubiquesDTU {
  Cubique kp1, kp0;  // square, strip
};

// The curves are static, so the returned pointer stays valid after the call.
const CubiquesDTU* cubiques(int classe) {
  static constexpr CubiquesDTU kRocheuses{{0.7998, 1.5619, 0.9962, 0.2667, 1.8f},
                                          {0.7988, 1.1048, 0.541, 0.1067, 1.6f}};
  static constexpr CubiquesDTU kGranulaires{{0.8012, 0.7821, 0.5124, 0.1422, 1.3f},
                                            {0.7969, 0.4922, 0.1943, 0.0178, 1.16f}};
  static constexpr CubiquesDTU kFins{{0.7986, 0.3714, 0.1143, 3e-14, 1.1f},
                                     {0.801, 0.2587, 0.1371, 0.0356, 1.0f}};
  switch (classe) {
    case kCraies: case kMarnes: case kRoches: return &kRocheuses;
    case kSables: return &kGranulaires;
    case kArgiles: return &kFins;
    default: return nullptr;
  }
}

}  // namespace

std::optional<ValeurKp> kpFascicule(int classe, int categorie, double r, float q, double bl,
                                    bool* formuleVide) {
  if (formuleVide) *formuleVide = false;
  const RegleFascicule* g = regle(classe, categorie);
  if (!g) {
    if (formuleVide) *formuleVide = true;
    return std::nullopt;
  }
  // Below 2.5 kp grows with r; from there the caps take over almost without a jump. For kArgiles0
  // at r = 2.5 the line would give 0.8(1 + 0.25 * 2.5) = 1.3 for a square and 0.8(1 + 0.25 * 0.6 *
  // 2.5) = 1.1 for a strip, which are its two caps.
  if (r < 2.5) return ValeurKp{static_cast<float>(g->a * (1 + g->b * (0.6 + 0.4 * bl) * r)), g->texteLineaire};
  // The exact test works because q was rounded to single precision: sides that differ by less than
  // that precision still count as square.
  if (q == 1.0f) return ValeurKp{g->carre, "Kp = Kpmax = "};
  if (q >= 10) return ValeurKp{g->filante, "Kp = Kpmax = "};
  // Between square and strip the cap follows B'/L': kArgiles0 with bl = 0.5 gives 1.1 + 0.2 * 0.5
  // = 1.2.
  if (q > 1) return ValeurKp{static_cast<float>(g->c + g->d * bl), g->texteIntermediaire};
  return std::nullopt;
}

std::optional<ValeurKp> kpDTU(int classe, double rho, float q, double bl, const std::string& texte879) {
  const CubiquesDTU* k = cubiques(classe);
  if (!k) return std::nullopt;
  // Beyond 1.5 a constant replaces the cubic, close to where the curve ends: the square curve for
  // rocks reaches about 1.801 at 1.5, and its constant is 1.8.
  const bool fit = rho <= 1.5;
  if (q == 1.0f) {
    return fit ? ValeurKp{static_cast<float>(k->kp1(rho)), "Kp = Kp1 ="} : ValeurKp{k->kp1.fixe, texte879};
  }
  if (q >= 10) {
    return fit ? ValeurKp{static_cast<float>(k->kp0(rho)), "Kp = Kp0 ="} : ValeurKp{k->kp0.fixe, texte879};
  }
  if (q > 1) {
    const double kp1 = fit ? k->kp1(rho) : static_cast<double>(k->kp1.fixe);
    const double kp0 = fit ? k->kp0(rho) : static_cast<double>(k->kp0.fixe);
    // Weighted mean of the square and strip values: sands beyond 1.5 with bl = 0.5 give 1.3 * 0.5
    // + 1.16 * 0.5 = 1.23.
    return ValeurKp{static_cast<float>(kp1 * bl + kp0 * (1 - bl)), "Kp = Kp1*(B1/L1) + Kp0*(1-B1/L1) ="};
  }
  return std::nullopt;
}

void Calcul_KP(ContexteTarvelo& c) {
  ResultatsTarvelo& r = c.res;
  const DonneesTarvelo& d = c.donnees;
  EvalBL(c);
  CalculPleDe(c);
  // A refused ple* or De ends here, before kp or its label is written; CalculPleDe has already set
  // the error code.
  if (r.Erreur_Calcul_Tarvelo != kCalculOk) return;
  Command3_Click(c);
  const double bp = r.Largeur_Reduite_Tarvelo, lp = r.Longueur_Reduite_Tarvelo;
  const float q = static_cast<float>(lp / bp);
  r.Rapport_LB_Tarvelo = q;
  const bool dtu = calculDTU(d);
  const double rho = (d.Cote_TN_Tarvelo - d.Cote_Zd_Tarvelo) / bp;
  if (bp == 0 || lp == 0) {
    c.signale(Icone::Information, TitreMessage::Erreur, {morceauTxt(880)});
    r.Label14 = "***********";
  } else {
    const int classe = classeSelectionnee(d);
    std::optional<ValeurKp> v;
    if (!dtu) {
      const double rapport = r.Encastrement_De_Tarvelo / bp;
      bool vide = false;
      v = kpFascicule(classe, indexCategorie(d), rapport, q, bp / lp, &vide);
      // No rule for the category: the label is emptied, while Kp_Tarvelo keeps its value because v
      // is empty too.
      if (vide) r.Label14.clear();
      if (rapport > 3 && c.alertes.Alerte_De_Grand == 0) {
        c.signale(Icone::Information, TitreMessage::Avertissement, {morceauErr(153)});
        c.alertes.Alerte_De_Grand = 1;
      }
    } else {
      v = kpDTU(classe, rho, q, bp / lp, c.options.textes.txt(879));
    }
    if (v) {
      r.Kp_Tarvelo = v->kp;
      r.Label14 = v->formule;
    }
    // Comes after the formula is stored so that the stars replace it.
    if (c.alertes.Ple_Nulle == 1) r.Label14 = "***********";
  }
  // rho is a quotient by bp, so it means something only when bp is not 0.
  if (dtu && bp != 0 && rho > 1.5 && c.alertes.Alerte_D_DTU == 0) {
    c.signale(Icone::Information, TitreMessage::Avertissement, {morceauErr(154)});
    c.alertes.Alerte_D_DTU = 1;
  }
}

}  // namespace gelva::tarvelo
