#include "calc/tarvelo/rapport_tvq.h"

#include <cmath>
#include <cstring>

#include "base/fixed_decimals.h"
#include "base/number_forms.h"
#include "base/text_writer.h"
#include "calc/tarvelo/formes_tarvelo.h"
#include "calc/tarvelo/portance.h"
#include "calc/tarvelo/saisie_tarvelo.h"
#include "printing/font_tag.h"

namespace gelva::tarvelo {
namespace {

const std::string kA16 = Fabrique_Balise("Arial", 16, 1, 0, 1);
const std::string kA12 = Fabrique_Balise("Arial", 12, 1, 0, 1);
const std::string kA10b = Fabrique_Balise("Arial", 10, 1, 0, 1);
const std::string kA10 = Fabrique_Balise("Arial", 10, 0, 0, 0);
const std::string kA8 = Fabrique_Balise("Arial", 8, 0, 0, 0);
const std::string kEtoiles = "******";
const std::string kTrait68(68, '_');
const std::string kTrait111(111, '_');
const std::string kTrait30(30, '_');
constexpr long kMaxNiveaux = 10000;

const char* const kAttentionClasse =
    "ATTENTION : Les paramètres [Classe de Sols] et [Alpha] sont définis à une cote donnée par "
    "l'utilisateur.";
const char* const kAttentionCotes =
    "ATTENTION : L'utilisateur doit s'assurer que ces paramètres sont applicables pour toutes les "
    "cotes décrites ci-dessus.";
const char* const kMessageCotes =
    "ATTENTION : Les paramètres [Classe de Sols] et [Alpha] sont définis à une cote donnée par "
    "l'utilisateur. L'utilisateur doit s'assurer que ces paramètres sont applicables pour toutes "
    "les cotes décrites.";

double tassementTotal(const ResultatsTarvelo& r) {
  const double s = r.Tassement_Sc_Tarvelo + r.Tassement_Sd_Tarvelo;
  return s > 0 ? s : 0;
}

// The fields of a result row, formatted once for the listing's row and the table's.
class ChampsResultat {
 public:
  ChampsResultat(const ResultatsTarvelo& r, double z)
      : valide_(r.Ple_Etoile_Tarvelo >= 0),
        z_(z, 2),
        ple_(r.Ple_Etoile_Tarvelo, 2),
        de_(r.Encastrement_De_Tarvelo, 2),
        kp_(r.Kp_Tarvelo, 2),
        idb_(r.IDB_Tarvelo, 2),
        elu_(r.Q_ELU_Tarvelo, 2),
        els_(r.Q_ELS_Tarvelo, 2),
        tassement_(Sci(tassementTotal(r))) {}

  // The listing's row (fields right-aligned, touching when too wide) or the table's ("1 ",
  // every field apart), written into `out` (room for kLongueurMax); its length.
  size_t ecrit(char* out, bool table) const {
    size_t n = 0;
    if (table) {
      out[n++] = '1';
      out[n++] = ' ';
    }
    auto champ = [&](std::string_view s, size_t largeur) {
      if (s.size() < largeur) {
        std::memset(out + n, ' ', largeur - s.size());
        n += largeur - s.size();
      } else if (table) {
        out[n++] = ' ';
      }
      std::memcpy(out + n, s.data(), s.size());
      n += s.size();
    };
    champ(z_, 6);
    if (valide_) {
      champ(ple_, 10);
      champ(de_, 6);
      champ(kp_, 6);
      champ(idb_, 6);
      champ(elu_, 8);
      champ(els_, 8);
    } else if (table) {
      // Every field keeps its column, so the results window splits the row right.
      for (size_t largeur : {10, 6, 6, 6, 8, 8}) champ(kEtoiles, largeur);
    } else {
      for (int i = 0; i < 6; ++i) champ(kEtoiles, 0);
    }
    champ(tassement_, 10);
    return n;
  }
  std::string ligne(bool table) const {
    char out[kLongueurMax];
    return std::string(out, ecrit(out, table));
  }
  // The row as a line of the writer.
  void ecritLigne(TextWriter& w, bool table) const {
    char out[kLongueurMax];
    w.asciiLine({out, ecrit(out, table)});
  }

 private:
  // "1 ", eight fields that each fit in the fixed-decimals room with a blank before them.
  static constexpr size_t kLongueurMax = 2 + 8 * (kFixedDecimalsMax + 1);
  bool valide_;
  FixedText z_, ple_, de_, kp_, idb_, elu_, els_;
  std::string tassement_;
};

std::string tassementOuZero(double s) { return s > 0 ? Sci(s) + " m" : "0.00 m"; }

class Rapport {
 public:
  Rapport(ContexteTarvelo& c, TextWriter& gli, TextWriter& g01) : c_(c), d_(c.donnees), r_(c.res), l_(gli), t_(g01) {}

  void donnees();
  void resultats();
  void partieZd();
  void partieProfil();
  void fin() {
    l_.line(kA10);
    l_.line(kA10);
  }

 private:
  bool circulaire() const { return typeFondation(d_) == kTypeCirculaire; }
  bool pleValide() const { return r_.Ple_Etoile_Tarvelo >= 0; }
  std::string ouEtoiles(double v) const { return pleValide() ? F2(v) : kEtoiles; }
  bool normale() const { return d_.Type_Impression_Tarvelo == 1; }
  bool detaillee() const { return d_.Type_Impression_Tarvelo == 2; }
  void enTeteTableau(bool profil);
  void lignesPleDe();
  void lignesDepassement(const char* tag);
  void blocDetaille(double z);
  void arretProfil();

  ContexteTarvelo& c_;
  DonneesTarvelo& d_;
  ResultatsTarvelo& r_;
  TextWriter& l_;
  TextWriter& t_;
};

void Rapport::donnees() {
  const auto nb = [](double v) { return texteNombre(v); };
  l_.text("DONNEES").line(kA16);
  l_.text(" ").line(kA10);
  l_.text("Caractéristiques de la fondation").line(kA12);
  l_.text(" ").line(kA10);
  l_.text("Type de fondation :").text("\t\t").text(texteTypeFondation(d_)).line(kA10);
  if (!circulaire()) l_.text("Largeur :\t\t\tB = ").text(nb(d_.Largeur_B_Tarvelo)).text("m").line(kA10);
  if (circulaire()) {
    l_.text("Diamètre :\t\t\t D = ").text(nb(d_.Largeur_B_Tarvelo)).text("m").line(kA10);
  } else {
    l_.text("Longueur :\t\t\tL = ").text(nb(d_.Longueur_L_Tarvelo)).text("m").line(kA10);
  }
  l_.text("Cote de la base :\t\tZd = ").text(F2(d_.Cote_Zd_Tarvelo)).text(" m").line(kA10);
  l_.text("Proximité d'un talus :\t\t").zone();
  if (!talusOui(d_)) {
    l_.text("NON").line(kA10);
  } else {
    l_.text("OUI").line(kA10);
    l_.line(kA10);
    l_.text("\tDistance entre la base de la fondation et le flan du talus d =")
        .text(nb(d_.Distance_Talus_Tarvelo)).text("m").line(kA10);
    l_.text("\tPente du talus situé à proximité de la fondation Beta =")
        .text(nb(d_.Pente_Talus_Tarvelo)).text("°").line(kA10);
  }
  l_.text(" ").line(kA10);
  l_.text("Caractéristiques des couches de sols").line(kA12);
  l_.text(" ").line(kA10);
  l_.text("Cote du TN Initial =\t\t").text(nb(d_.Cote_TN_Tarvelo)).text(" m").line(kA10);
  l_.text("Cote du TN Final =\t\t").text(nb(d_.Cote_TN_Final_Tarvelo)).text(" m").line(kA10);
  l_.text("Poids volumique moyen du sol situé au dessus de la fondation G = ")
      .text(nb(d_.Poids_Volumique_Tarvelo)).text(" kN/m3").line(kA10);
  l_.text(" ").line(kA10);
  l_.line(kTrait68);
  l_.line("");
  // One column a value, each right-aligned under its heading, the layer's name two blanks
  // after the ratio, so that no two values run together.
  l_.text("Cote  ").text("Pression lim.").text("    Module Em").text("    Em/pl*").line("  Nom de la");
  l_.text("essai ").text("  pl*=(pl-p0)").text(" pressiométr.").text("          ").line("  couche");
  l_.text("      ").text("        (kPa)").line("        (kPa)");
  l_.line(kTrait68);
  for (const PointDiscretise& p : r_.Profil_Discretise_Tarvelo) {
    // A pl* of 0 has no ratio.
    const std::string rapport = p.pl != 0 ? Trim(StrF2(p.em / p.pl)) : kEtoiles;
    l_.text(R(nb(p.cote), 6)).text(R(nb(p.pl), 13)).text(R(nb(p.em), 13)).text(R(rapport, 10));
    l_.text("  ").line(c_.nomSol(p.refSol));
  }
  l_.line(kTrait68);
  if (d_.Discretisation_Tarvelo == 1)
    l_.text("ATTENTION : Les couches ont été discrétisées automatiquement en tranches d'épaisseur "
            "maximale 1 m.").line(kA10);
  l_.text(r_.Texte_Methode_Ple).line(kA10);
  if (!Trim(r_.Texte_Methode_Ple2).empty()) l_.text(r_.Texte_Methode_Ple2).line(kA10);
  l_.text(" ").line(kA10);
  l_.text("Pression limite nette équivalente et hauteur d'encastrement équivalente :").line(kA10);
  if (pleValide()) {
    l_.text("Ple* = ").text(F2(r_.Ple_Etoile_Tarvelo)).text(" kPa").text(" ; ").zone();
    l_.text("De  = ").text(F2(r_.Encastrement_De_Tarvelo)).text(" m").line(kA12);
  } else {
    l_.text("\tPle* = ******").text(" kPa").text("\t").zone().text("De  = ******").text(" m").line(kA12);
  }
  l_.text(" ").line(kA10);
  l_.text("Classe de sol :\t\t\t\t").zone().text(texteClasse(classeSelectionnee(d_))).line(kA10);
  l_.text("Catégorie :\t\t\t\t").text(texteCategorie(d_)).line(kA10);
  l_.text("Paramètre rhéologique :\t\tAlpha = ").text(nb(d_.Alpha_Tarvelo)).line(kA10);
  l_.text("Facteur de portance pressiométrique :  ").zone().text(r_.Label14).text(" ");
  l_.text(ouEtoiles(r_.Kp_Tarvelo)).line(kA10);
  l_.text(" ").line(kA10);
  l_.text("Chargement").line(kA12);
  l_.text(" ").line(kA10);
  const CasCourant& k = d_.courant;
  l_.text("Chargement :\t\t\tQ =").text(nb(k.Charge_Q_Tarvelo)).text("kN").line(kA10);
  if (!circulaire()) {
    l_.text("Moment :\t\t\tMB = ").text(F2(k.Moment_MB_Tarvelo)).text(" kN.m\tExcentrement e :")
        .text(nb(k.Excentrement_e_Tarvelo)).text(" m").line(kA10);
    l_.text("Moment :\t\t\tML = ").text(F2(k.Moment_ML_Tarvelo)).text(" kN.m\tExcentrement e':")
        .text(nb(k.Excentrement_e2_Tarvelo)).text(" m").line(kA10);
  } else {
    l_.text("Moment :\t\t\tMD = ").text(F2(k.Moment_MB_Tarvelo)).text(" kN.m\tExcentrement eD :")
        .text(nb(k.Excentrement_e_Tarvelo)).text(" m").line(kA10);
  }
  l_.text("Charge appliquée :\t\tQ = ").text(nb(k.Charge_Q_Tarvelo)).text(" kN").line(kA10);
  l_.text("Inclinaison de la charge :\tDelta = ").text(nb(k.Delta_Tarvelo)).text("°").line(kA10);
  l_.text("Charge horizontale :\t\tQh = ").text(nb(k.Charge_Qh_Tarvelo)).text(" kN").line(kA10);
  l_.text("Charge verticale :\t\tQv = ").text(nb(k.Charge_Qv_Tarvelo)).text(" kN").line(kA10);
}

void Rapport::resultats() {
  const CasCourant& k = d_.courant;
  l_.text(" ").line(kA10);
  l_.text("CALCULS ET RESULTATS").line(kA16);
  l_.text(" ").line(kA10);
  l_.text("Le calcul est réalisé selon les prescriptions du : ").zone();
  l_.text(d_.Calcul_DTU_Tarvelo == 1 ? "DTU 13.12" : "Fascicule 62").line(kA10);
  l_.text(" ").line(kA10);
  l_.text("Tassement (pour Q = ").text(texteNombre(k.Charge_Q_Tarvelo)).zone().text(")").line(kA12);
  l_.text(" ").line(kA10);
  l_.text("Lambda c = ").text(Sci(r_.Lambda_C_Tarvelo)).text("\tTassement volumique\tsc = ").zone();
  l_.text(tassementOuZero(r_.Tassement_Sc_Tarvelo)).line(kA10);
  l_.text("Lambda d = ").text(Sci(r_.Lambda_D_Tarvelo)).text("\tTassement déviatorique sd = ").zone();
  l_.text(tassementOuZero(r_.Tassement_Sd_Tarvelo)).line(kA10);
  l_.line(kA10);
  l_.text("Tassement total\ts = ").zone();
  l_.text(tassementOuZero(r_.Tassement_Sc_Tarvelo + r_.Tassement_Sd_Tarvelo)).line(kA10b);
  l_.text(" ").line(kA10);
  l_.text("Contrainte admissible").line(kA12);
  l_.text(" ").line(kA10);
  l_.text("Paramètre i-delta-Béta : ").zone().text("IDB = ").text(F2(r_.IDB_Tarvelo)).line(kA10);
  l_.text(circulaire() ? "q'ref = Q/Scirculaire =" : "q'ref = Q/((B-2e)(L-2e')) =");
  l_.text(F2(r_.Q_Ref_Tarvelo)).text(" kPa").line(kA10b);
  if (d_.Option_Calcul_Tarvelo == 1) {
    l_.text("q ELU =\t\t\t").text(ouEtoiles(r_.Q_ELU_Tarvelo)).text(" kN/m²").line(kA10b);
    l_.text("q ELS =\t\t\t").text(ouEtoiles(r_.Q_ELS_Tarvelo)).text(" kN/m²").line(kA10b);
  }
  if (r_.Q_ELU_Tarvelo < r_.Q_Ref_Tarvelo) l_.line("ATTENTION : Dépassement de la charge ELU !!!");
  if (r_.Q_ELS_Tarvelo < r_.Q_Ref_Tarvelo) l_.line("ATTENTION : Dépassement de la charge ELS !!!");
  l_.text(r_.Texte_Type_Fondation).line(kA8);
  l_.line(kA8);
  l_.line(kA10);
}

void Rapport::enTeteTableau(bool profil) {
  const std::string unite = d_.courant.Charge_Qv_Tarvelo != 0 ? "     s (m)" : "   ELS (m)";
  if (profil) l_.line(kTrait111);
  l_.text(profil ? "Cote Zd" : "     Cote Zd").text("      Ple*").text("   De").text("  Kp").text("   IDB");
  l_.text("  q ELU").text("  q ELS").line("  Tassement");
  l_.text(profil ? "       " : "            ").text("     (kPa) ").text("   (m)").text("    ").text("      ");
  l_.text("  (kPa)").text("  (kPa)").line(unite);
  l_.line(kTrait111);
}

void Rapport::lignesPleDe() {
  l_.text("     Pression limite nette équivalente Ple* = ").text(ouEtoiles(r_.Ple_Etoile_Tarvelo));
  l_.text(" kPa").line(kA10);
  l_.text("     Hauteur d'encastrement équivalente De  = ").text(ouEtoiles(r_.Encastrement_De_Tarvelo));
  l_.text(" m").line(kA10);
}

void Rapport::lignesDepassement(const char* tag) {
  if (r_.Q_ELU_Tarvelo < r_.Q_Ref_Tarvelo) l_.text("     ATTENTION : Dépassement de la charge ELU !!!").line(tag);
  if (r_.Q_ELS_Tarvelo < r_.Q_Ref_Tarvelo) l_.text("     ATTENTION : Dépassement de la charge ELS !!!").line(tag);
}

void Rapport::partieZd() {
  if (normale()) enTeteTableau(false);
  const float z = static_cast<float>(d_.Cote_Zd_Tarvelo);
  CalculZd(c_);
  if (r_.Encastrement_De_Tarvelo / r_.Largeur_Reduite_Tarvelo > 1.5) {
    l_.line(kTrait111);
    l_.line("");
    l_.line("(De/(B-2e)) > 1.5 - Arrêt du calcul");
  }
  if (normale()) {
    const ChampsResultat champs(r_, z);
    champs.ecritLigne(l_, false);
    champs.ecritLigne(t_, true);
    l_.line(kTrait111);
  } else if (detaillee()) {
    l_.text("Cote de la base Zd = ").text(F2(z)).line(kA10b);
    l_.line(kTrait30);
    l_.line("");
    l_.line("     " + r_.Texte_Methode_Ple);
    if (!Trim(r_.Texte_Methode_Ple2).empty()) l_.text("     " + r_.Texte_Methode_Ple2).line(kA10);
    lignesPleDe();
    l_.line("");
    l_.text("     Facteur de portance pressiométrique : ").text(r_.Label14).text(" ");
    l_.text(F2(r_.Kp_Tarvelo)).line(kA10);
    l_.text("     Paramètre i-delta-Béta : IDB = ").text(F2(r_.IDB_Tarvelo)).line(kA10);
    l_.line("");
    l_.text("     q ELU = ").text(ouEtoiles(r_.Q_ELU_Tarvelo)).text(" kPa").line(kA10);
    l_.text("     q ELS = ").text(ouEtoiles(r_.Q_ELS_Tarvelo)).text(" kPa").line(kA10);
    l_.line("");
    lignesDepassement(kA10.c_str());
  }
}

void Rapport::blocDetaille(double z) {
  l_.text("Cote de la base Zd = ").text(F2(z)).line(kA10b);
  l_.line("");
  l_.line("     " + r_.Texte_Methode_Ple);
  if (!Trim(r_.Texte_Methode_Ple2).empty()) l_.text("     " + r_.Texte_Methode_Ple2).line(kA10);
  lignesPleDe();
  l_.line(kA10);
  l_.text("     Facteur de portance pressiométrique : ").text(r_.Label14).text(" ");
  l_.text(F2(r_.Kp_Tarvelo)).line(kA10);
  l_.text("     Paramètre i-delta-Béta : IDB = ").text(F2(r_.IDB_Tarvelo)).line(kA10);
  l_.line(kA10);
  l_.text("     q ELU = ").text(ouEtoiles(r_.Q_ELU_Tarvelo)).text(" kN/m²").line(kA10);
  l_.text("     q ELS = ").text(ouEtoiles(r_.Q_ELS_Tarvelo)).text(" kN/m²").line(kA10);
  l_.line(" ");
  lignesDepassement(kA10.c_str());
  l_.text("     " + r_.Texte_Type_Fondation).line(kA10);
  l_.text(" ").line(kA10);
  l_.text("     Tassement total (pour Q ELS si Q=0)   s = ").zone().text(Sci(tassementTotal(r_)));
  l_.text(" m").line(kA10);
  l_.line("");
  l_.line("");
}

void Rapport::arretProfil() {
  l_.line(kTrait111);
  l_.line("");
  l_.text("(De/(B-2e)) > 1.5 - Arrêt du calcul").line(kA10);
  l_.line("");
  l_.text(kAttentionClasse).line(kA8);
  l_.text(kAttentionCotes).line(kA8);
  c_.signale(Icone::Information, TitreMessage::Avertissement,
             {morceauTexte("(De/(B-2e)) > 1.5 -> Le calcul a été interrompu.")});
  c_.signale(Icone::Information, TitreMessage::Avertissement, {morceauTexte(kMessageCotes)});
}

void Rapport::partieProfil() {
  const double tn = d_.Cote_TN_Tarvelo, tnf = d_.Cote_TN_Final_Tarvelo;
  const double z0 = tn < tnf ? tn : tnf;
  const ProfilNumerique& profil = c_.profil();
  const double zFin = profil.lignes[profil.n].cote + 1.5 * r_.Largeur_Reduite_Tarvelo;
  const float pas = r_.Pas_Increment_Tarvelo;
  l_.text("Calcul automatique entre la cote :").text(texteNombre(z0)).text(" et la cote : ");
  l_.text(Str(zFin)).text(" - Pas du calcul : ").text(texteNombreSingle(pas)).text(" m").line(kA12);
  for (int i = 0; i < 3; ++i) l_.line(kA10);
  if (normale()) enTeteTableau(true);
  const double zdGarde = d_.Cote_Zd_Tarvelo;
  const double dGarde = d_.Distance_Talus_Tarvelo;
  const double beta = d_.Pente_Talus_Tarvelo * (4 * std::atan(1.0) / 180);
  const double zc = d_.Cote_Zd_Tarvelo + d_.Distance_Talus_Tarvelo * std::tan(beta);

  // Levels z0 - k * step down to the end level (a micrometre of rounding allowed for).
  const double etendue = (z0 - zFin) / static_cast<double>(pas);
  const bool pasValide = pas > 0 && std::isfinite(etendue);
  if (!pasValide || etendue > kMaxNiveaux) {
    c_.signale(Icone::Critique, TitreMessage::Erreur,
               {morceauTexte("Le pas du calcul du profil complet est nul ou trop petit : "
                             "le profil n'est pas calculé.")});
  }
  bool arret = false;
  for (long k = 0; pasValide && etendue <= kMaxNiveaux; ++k) {
    const double z = z0 - static_cast<double>(k) * static_cast<double>(pas);
    if (z < zFin - 1e-6) break;
    // The level as its two-decimal text reads back, as a single; then that single's digits.
    const float zr = static_cast<float>(roundedDecimals(z, 2));
    d_.Cote_Zd_Tarvelo = singleDigitsValue(zr);
    // The distance to the slope follows the level; with a flat slope it has no bearing.
    if (talusOui(d_) && std::tan(beta) != 0)
      d_.Distance_Talus_Tarvelo = Val(F2((zc - zr) / std::tan(beta)));
    CalculZd(c_);
    if (r_.Erreur_Calcul_Tarvelo != kCalculOk) {
      // A level the profile cannot give is written with asterisks, never with the values
      // of another level.
      r_.Ple_Etoile_Tarvelo = -9999;
      r_.Encastrement_De_Tarvelo = 0;
    }
    if (r_.Encastrement_De_Tarvelo / r_.Largeur_Reduite_Tarvelo > 1.5) {
      arretProfil();
      arret = true;
      break;
    }
    if (normale()) {
      const ChampsResultat champs(r_, zr);
      champs.ecritLigne(l_, false);
      champs.ecritLigne(t_, true);
    } else if (detaillee()) {
      ChampsResultat(r_, zr).ecritLigne(t_, true);
      blocDetaille(zr);
    }
  }
  if (!arret) {
    l_.line("");
    l_.line(kTrait111);
    l_.line("");
    l_.line("");
    l_.line(kAttentionClasse);
    l_.line(kAttentionCotes);
    c_.signale(Icone::Information, TitreMessage::Avertissement, {morceauTexte(kMessageCotes)});
  }
  d_.Cote_Zd_Tarvelo = Val(Str(zdGarde));
  d_.Distance_Talus_Tarvelo = Val(Str(dGarde));
  CalculZd(c_);
}

}  // namespace

std::string ligneResultat(const ResultatsTarvelo& r, double z, bool table) {
  return ChampsResultat(r, z).ligne(table);
}

void RapportTVQ(ContexteTarvelo& c, const std::string& horodatage, TextWriter& gli, TextWriter& g01) {
  g01.line(c.donnees.Titre_Tarvelo);
  g01.line(horodatage);
  Rapport rapport(c, gli, g01);
  rapport.donnees();
  rapport.resultats();
  if (c.donnees.Option_Calcul_Tarvelo != 1) {
    rapport.partieZd();
  } else {
    rapport.partieProfil();
  }
  rapport.fin();
}

}  // namespace gelva::tarvelo
