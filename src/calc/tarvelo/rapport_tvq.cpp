/*
 * Writes the report of a footing calculation to two writers: the full listing, and a table holding
 * a title, a time stamp and result rows. The opening sections print what the context already
 * holds, so the calculation must have been run before. The closing part then calls CalculZd
 * itself, either once at the entered level or level after level down the profile, and formats the
 * shared results after each call. The profile run moves the base level and the slope distance in
 * the context, and puts them back and recalculates before it ends.
 */
#include "calc/tarvelo/rapport_tvq.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "base/fixed_decimals.h"
#include "base/number_forms.h"
#include "base/text_writer.h"
#include "calc/tarvelo/formes_tarvelo.h"
#include "calc/tarvelo/portance.h"
#include "calc/tarvelo/saisie_tarvelo.h"
#include "printing/font_tag.h"
#include "translation/listing_language.h"
#include "translation/unit_names.h"

namespace gelva::tarvelo {
namespace {

// Font tags are handed to line() behind the text they belong to, so a line's style is set where
// the line is closed.
const std::string kA16 = Fabrique_Balise("Arial", 16, 1, 0, 1);
const std::string kA12 = Fabrique_Balise("Arial", 12, 1, 0, 1);
const std::string kA10b = Fabrique_Balise("Arial", 10, 1, 0, 1);
const std::string kA10 = Fabrique_Balise("Arial", 10, 0, 0, 0);
const std::string kA8 = Fabrique_Balise("Arial", 8, 0, 0, 0);
// Stands in for a value that could not be worked out; at six characters it exactly fills the
// narrowest column of the rows.
const std::string kEtoiles = "******";
const std::string kTrait68(68, '_');
const std::string kTrait111(111, '_');
const std::string kTrait30(30, '_');
// Bounds the length of a profile run: a step of 0.01 m may cover 100 m, and a tiny step cannot
// keep the loop going almost without end.
constexpr long kMaxNiveaux = 10000;

// The listing's texts, and the messages about its levels.
enum Texte {
  // The enumerators are row numbers of kTextes, so a new text goes in at the same place in both
  // lists.
  kDonnees,
  kFondation,
  kTypeFondation,
  kLargeur,
  kDiametre,
  kLongueur,
  kCoteBase,
  kTalus,
  kNon,
  kOui,
  kDistanceTalus,
  kPenteTalus,
  kCouches,
  kTNInitial,
  kTNFinal,
  kPoidsVolumique,
  kTeteCote,
  kTetePression,
  kTeteModule,
  kTeteNom,
  kTeteEssai,
  kTetePressio,
  kTeteCouche,
  kDiscretisees,
  kPleDe,
  kClasse,
  kCategorie,
  kAlpha,
  kKp,
  kChargementTitre,
  kChargement,
  kMomentMB,
  kExcentrementE,
  kMomentML,
  kExcentrementE2,
  kMomentMD,
  kExcentrementED,
  kChargeAppliquee,
  kInclinaison,
  kChargeHorizontale,
  kChargeVerticale,
  kCalculs,
  kPrescriptions,
  kTassementPour,
  kTassementVolumique,
  kTassementDeviatorique,
  kTassementTotal,
  kContrainteAdmissible,
  kIDB,
  kQrefCirculaire,
  kQELU,
  kQELS,
  kDepassementELU,
  kDepassementELS,
  kUniteELS,
  kTeteZd,
  kTeteQELU,
  kTeteQELS,
  kTeteTassement,
  kPle,
  kDe,
  kDepassementELU5,
  kDepassementELS5,
  kArret,
  kCoteBaseZd,
  kKp5,
  kIDB5,
  kQELU5,
  kQELS5,
  kTassementTotal5,
  kInterrompu,
  kAutomatique,
  kEtLaCote,
  kPas,
  kAttentionClasse,
  kAttentionCotes,
  kMessageCotes,
  // Must stay last: the size check under the table counts the rows from it.
  kPasNul,
};

// The French text comes first, the English second. Tabs and leading blanks are part of the layout,
// and may differ between the two so that values still line up: the shorter "Base level:" takes
// three tabs where "Cote de la base :" takes two.
constexpr translation::ListingText kTextes[] = {
    {"DONNEES", "DATA"},
    {"Caractéristiques de la fondation", "Foundation properties"},
    {"Type de fondation :", "Foundation type:"},
    {"Largeur :\t\t\tB = ", "Width:\t\t\tB = "},
    {"Diamètre :\t\t\t D = ", "Diameter:\t\t\t D = "},
    {"Longueur :\t\t\tL = ", "Length:\t\t\tL = "},
    {"Cote de la base :\t\tZd = ", "Base level:\t\t\tZd = "},
    {"Proximité d'un talus :\t\t", "Slope near foundation:\t\t"},
    {"NON", "NO"},
    {"OUI", "YES"},
    {"\tDistance entre la base de la fondation et le flan du talus d =",
     "\tDistance between the foundation base and the slope face d ="},
    {"\tPente du talus situé à proximité de la fondation Beta =", "\tAngle of the slope near the foundation Beta ="},
    {"Caractéristiques des couches de sols", "Soil layer properties"},
    {"Cote du TN Initial =\t\t", "Initial ground level =\t\t"},
    {"Cote du TN Final =\t\t", "Final ground level =\t\t"},
    {"Poids volumique moyen du sol situé au dessus de la fondation G = ",
     "Mean unit weight of the soil above the foundation G = "},
    {"Cote  ", "Test  "},
    {"Pression lim.", " Limit press."},
    {"    Module Em", "   Modulus Em"},
    {"  Nom de la", "  Layer"},
    {"essai ", "level "},
    {" pressiométr.", " pressiometr."},
    {"  couche", "  name"},
    {"ATTENTION : Les couches ont été discrétisées automatiquement en tranches d'épaisseur maximale 1 m.",
     "WARNING: The layers were discretised automatically into slices at most 1 m thick."},
    {"Pression limite nette équivalente et hauteur d'encastrement équivalente :",
     "Equivalent net limit pressure and equivalent embedment depth:"},
    {"Classe de sol :\t\t\t\t", "Class of soil:\t\t\t\t"},
    {"Catégorie :\t\t\t\t", "Category:\t\t\t\t"},
    {"Paramètre rhéologique :\t\tAlpha = ", "Rheological factor:\t\tAlpha = "},
    {"Facteur de portance pressiométrique :  ", "Pressuremeter bearing factor:  "},
    {"Chargement", "Loading"},
    {"Chargement :\t\t\tQ =", "Loading:\t\t\tQ ="},
    {"Moment :\t\t\tMB = ", "Moment:\t\t\tMB = "},
    {" kN.m\tExcentrement e :", " kN.m\tEccentricity e:"},
    {"Moment :\t\t\tML = ", "Moment:\t\t\tML = "},
    {" kN.m\tExcentrement e':", " kN.m\tEccentricity e':"},
    {"Moment :\t\t\tMD = ", "Moment:\t\t\tMD = "},
    {" kN.m\tExcentrement eD :", " kN.m\tEccentricity eD:"},
    {"Charge appliquée :\t\tQ = ", "Applied load:\t\t\tQ = "},
    {"Inclinaison de la charge :\tDelta = ", "Load inclination:\tDelta = "},
    {"Charge horizontale :\t\tQh = ", "Horizontal load:\t\tQh = "},
    {"Charge verticale :\t\tQv = ", "Vertical load:\t\t\tQv = "},
    {"CALCULS ET RESULTATS", "CALCULATIONS AND RESULTS"},
    {"Le calcul est réalisé selon les prescriptions du : ", "The calculation follows the rules of: "},
    {"Tassement (pour Q = ", "Settlement (for Q = "},
    {"\tTassement volumique\tsc = ", "\tVolumetric settlement\tsc = "},
    {"\tTassement déviatorique sd = ", "\tDeviatoric settlement sd = "},
    {"Tassement total\ts = ", "Total settlement\ts = "},
    {"Contrainte admissible", "Allowable bearing pressure"},
    {"Paramètre i-delta-Béta : ", "Factor i-delta-Beta: "},
    {"q'ref = Q/Scirculaire =", "q'ref = Q/Scircular ="},
    {"q ELU =\t\t\t", "q ULS =\t\t\t"},
    {"q ELS =\t\t\t", "q SLS =\t\t\t"},
    {"ATTENTION : Dépassement de la charge ELU !!!", "WARNING: ULS load exceeded !!!"},
    {"ATTENTION : Dépassement de la charge ELS !!!", "WARNING: SLS load exceeded !!!"},
    {"ELS (m)", "SLS (m)"},
    {"Cote Zd", "Lev. Zd"},
    {"q ELU", "q ULS"},
    {"q ELS", "q SLS"},
    {"Tassement", "Settlement"},
    {"     Pression limite nette équivalente Ple* = ", "     Equivalent net limit pressure Ple* = "},
    {"     Hauteur d'encastrement équivalente De  = ", "     Equivalent embedment depth De  = "},
    {"     ATTENTION : Dépassement de la charge ELU !!!", "     WARNING: ULS load exceeded !!!"},
    {"     ATTENTION : Dépassement de la charge ELS !!!", "     WARNING: SLS load exceeded !!!"},
    {"(De/(B-2e)) > 1.5 - Arrêt du calcul", "(De/(B-2e)) > 1.5 - Calculation stopped"},
    {"Cote de la base Zd = ", "Base level Zd = "},
    {"     Facteur de portance pressiométrique : ", "     Pressuremeter bearing factor: "},
    {"     Paramètre i-delta-Béta : IDB = ", "     Factor i-delta-Beta: IDB = "},
    {"     q ELU = ", "     q ULS = "},
    {"     q ELS = ", "     q SLS = "},
    {"     Tassement total (pour Q ELS si Q=0)   s = ", "     Total settlement (for Q SLS if Q=0)   s = "},
    {"(De/(B-2e)) > 1.5 -> Le calcul a été interrompu.", "(De/(B-2e)) > 1.5 -> The calculation was stopped."},
    {"Calcul automatique entre la cote :", "Automatic calculation between level:"},
    {" et la cote : ", " and level: "},
    {" - Pas du calcul : ", " - Calculation step: "},
    {"ATTENTION : Les paramètres [Classe de Sols] et [Alpha] sont définis à une cote donnée par l'utilisateur.",
     "WARNING: The parameters [Soil class] and [Alpha] are defined at one level given by the user."},
    {"ATTENTION : L'utilisateur doit s'assurer que ces paramètres sont applicables pour toutes les cotes décrites ci-dessus.",
     "WARNING: The user must make sure that these parameters apply to every level described above."},
    {"ATTENTION : Les paramètres [Classe de Sols] et [Alpha] sont définis à une cote donnée par l'utilisateur. L'utilisateur doit s'assurer que ces paramètres sont applicables pour toutes les cotes décrites.",
     "WARNING: The parameters [Soil class] and [Alpha] are defined at one level given by the user. The user must make sure that these parameters apply to every level described."},
    {"Le pas du calcul du profil complet est nul ou trop petit : le profil n'est pas calculé.",
     "The step of the complete profile calculation is zero or too small: the profile is not calculated."},
};
// Catches a row added or left out on one side, but not two rows that changed places.
static_assert(std::size(kTextes) == kPasNul + 1);

// The sum is held at zero, not its parts. A NaN fails the comparison and gives 0 as well.
double tassementTotal(const ResultatsTarvelo& r) {
  const double s = r.Tassement_Sc_Tarvelo + r.Tassement_Sd_Tarvelo;
  return s > 0 ? s : 0;
}

// The fields of a result row, formatted once for the listing's row and the table's.
class ChampsResultat {
 public:
  // A negative ple* marks a level without a result; partieProfil stores -9999 for this. The
  // numbers are formatted even then, and ecrit decides whether they are shown.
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
    // Pads on the left up to the column width. A text that fills or exceeds its width gets no
    // padding: "12345.67" in a column of 6 follows the previous field directly in the listing, but
    // after one blank in the table, so the table can still be split at blanks.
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
      // Width 0 leaves out the padding, so the listing shows one run of 36 asterisks where a valid
      // row uses at least 44 characters.
      for (int i = 0; i < 6; ++i) champ(kEtoiles, 0);
    }
    // The settlement is written for an invalid level too.
    champ(tassement_, 10);
    return n;
  }
  std::string ligne(bool table) const {
    // The buffer is not zero-terminated; the length that ecrit returns marks the end of the row.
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

// A heading line over the result rows: each heading right-aligned over its field of the rows,
// a blank at least before it.
std::string ligneTetes(std::initializer_list<std::string> tetes) {
  // These widths repeat those given to champ in ecrit and must change with them. There is one per
  // field, so at most eight headings may be passed.
  static constexpr size_t kLargeurs[] = {6, 10, 6, 6, 6, 8, 8, 10};
  std::string ligne;
  size_t fin = 0, i = 0;
  for (const std::string& tete : tetes) {
    fin += kLargeurs[i++];
    // An empty heading still uses up its width, which keeps the later headings over their own
    // columns.
    if (tete.empty()) continue;
    // The heading ends at its column's right edge unless the previous one reaches too far. "Cote
    // Zd" has 7 characters over a column of 6 and starts at 0; "Ple*" then ends at 6 + 10 = 16 and
    // starts at 12. The test on fin keeps the unsigned subtraction from wrapping round.
    const size_t debut = std::max(ligne.empty() ? 0 : ligne.size() + 1, fin > tete.size() ? fin - tete.size() : 0);
    ligne.append(debut - ligne.size(), ' ');
    ligne += tete;
  }
  return ligne;
}

// A settlement that is not positive counts as none, in the scientific form of every other.
std::string tassementOuZero(double s) { return Sci(s > 0 ? s : 0) + " m"; }

// Holds references only, so the context and both writers must outlive it. d_ and r_ are parts of
// the same context c_, which is why each CalculZd(c_) shows up at once in what the methods print
// from r_.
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
  const char* t(Texte k) const { return kTextes[k].in(c_.options.langue); }
  // A unit text in the project's working unit (the values are held in it).
  std::string u(std::string_view unite) const {
    // Only the unit names inside the text are swapped; no number is converted here. Longer labels
    // may pass through it too, such as the eccentricity label that begins with the moment's unit.
    return translation::nomsUnites(unite, static_cast<int>(c_.options.Unites_Projet));
  }
  // Must stay the same test as valide_ in ChampsResultat, or the rows and the detailed text would
  // disagree about which levels have a result.
  bool pleValide() const { return r_.Ple_Etoile_Tarvelo >= 0; }
  std::string ouEtoiles(double v) const { return pleValide() ? F2(v) : kEtoiles; }
  // Type 1 prints rows and type 2 prints blocks. With any other value the levels are still
  // calculated, but neither form is written for them.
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

// Calculates nothing: beside the entered data it prints the discretised profile, the method texts,
// ple*, De and kp as the last calculation left them.
void Rapport::donnees() {
  const auto nb = [](double v) { return texteNombre(v); };
  l_.text(t(kDonnees)).line(kA16);
  l_.text(" ").line(kA10);
  l_.text(t(kFondation)).line(kA12);
  l_.text(" ").line(kA10);
  l_.text(t(kTypeFondation)).text("\t\t").text(texteTypeFondation(d_, c_.options.langue)).line(kA10);
  if (!circulaire()) l_.text(t(kLargeur)).text(nb(d_.Largeur_B_Tarvelo)).text("m").line(kA10);
  if (circulaire()) {
    // A circular footing keeps its diameter in the width field and has no length line.
    l_.text(t(kDiametre)).text(nb(d_.Largeur_B_Tarvelo)).text("m").line(kA10);
  } else {
    l_.text(t(kLongueur)).text(nb(d_.Longueur_L_Tarvelo)).text("m").line(kA10);
  }
  l_.text(t(kCoteBase)).text(F2(d_.Cote_Zd_Tarvelo)).text(" m").line(kA10);
  // The value stands at the tab stop, as those of the lines around it.
  l_.text(t(kTalus));
  if (!talusOui(d_)) {
    l_.text(t(kNon)).line(kA10);
  } else {
    l_.text(t(kOui)).line(kA10);
    l_.line(kA10);
    l_.text(t(kDistanceTalus))
        .text(nb(d_.Distance_Talus_Tarvelo)).text("m").line(kA10);
    l_.text(t(kPenteTalus))
        .text(nb(d_.Pente_Talus_Tarvelo)).text("°").line(kA10);
  }
  l_.text(" ").line(kA10);
  l_.text(t(kCouches)).line(kA12);
  l_.text(" ").line(kA10);
  l_.text(t(kTNInitial)).text(nb(d_.Cote_TN_Tarvelo)).text(" m").line(kA10);
  l_.text(t(kTNFinal)).text(nb(d_.Cote_TN_Final_Tarvelo)).text(" m").line(kA10);
  l_.text(t(kPoidsVolumique))
      .text(nb(d_.Poids_Volumique_Tarvelo)).text(u(" kN/m3")).line(kA10);
  l_.text(" ").line(kA10);
  l_.line(kTrait68);
  l_.line("");
  // One column a value, each right-aligned under its heading, the layer's name two blanks
  // after the ratio, so that no two values run together.
  l_.text(t(kTeteCote)).text(t(kTetePression)).text(t(kTeteModule)).text("    Em/pl*").line(t(kTeteNom));
  l_.text(t(kTeteEssai)).text("  pl*=(pl-p0)").text(t(kTetePressio)).text("          ").line(t(kTeteCouche));
  l_.text("      ").text(u("        (kPa)")).line(u("        (kPa)"));
  l_.line(kTrait68);
  for (const PointDiscretise& p : r_.Profil_Discretise_Tarvelo) {
    // A pl* of 0 has no ratio.
    const std::string rapport = p.pl != 0 ? Trim(StrF2(p.em / p.pl)) : kEtoiles;
    // The four numbers take 6 + 13 + 13 + 10 characters. With Em = 12000 and pl* = 1000 the last
    // one is the ratio 12.00.
    l_.text(R(nb(p.cote), 6)).text(R(nb(p.pl), 13)).text(R(nb(p.em), 13)).text(R(rapport, 10));
    l_.text("  ").line(c_.nomSol(p.refSol));
  }
  l_.line(kTrait68);
  if (d_.Discretisation_Tarvelo == 1)
    l_.text(t(kDiscretisees)).line(kA10);
  l_.text(r_.Texte_Methode_Ple).line(kA10);
  // The second method text is optional; a blank one would only leave an empty line.
  if (!Trim(r_.Texte_Methode_Ple2).empty()) l_.text(r_.Texte_Methode_Ple2).line(kA10);
  l_.text(" ").line(kA10);
  l_.text(t(kPleDe)).line(kA10);
  if (pleValide()) {
    l_.text("Ple* = ").text(F2(r_.Ple_Etoile_Tarvelo)).text(u(" kPa")).text(" ; ").zone();
    l_.text("De  = ").text(F2(r_.Encastrement_De_Tarvelo)).text(" m").line(kA12);
  } else {
    l_.text("\tPle* = ******").text(u(" kPa")).text("\tDe  = ******").text(" m").line(kA12);
  }
  l_.text(" ").line(kA10);
  l_.text(t(kClasse)).text(texteClasse(classeSelectionnee(d_), c_.options.langue)).line(kA10);
  l_.text(t(kCategorie)).text(texteCategorie(d_, c_.options.langue)).line(kA10);
  l_.text(t(kAlpha)).text(nb(d_.Alpha_Tarvelo)).line(kA10);
  l_.text(t(kKp)).zone().text(r_.Label14).text(" ");
  // Kp depends on the sign of ple*, not on its own value: without a valid ple* it is replaced by
  // asterisks.
  l_.text(ouEtoiles(r_.Kp_Tarvelo)).line(kA10);
  l_.text(" ").line(kA10);
  l_.text(t(kChargementTitre)).line(kA12);
  l_.text(" ").line(kA10);
  const CasCourant& k = d_.courant;
  l_.text(t(kChargement)).text(nb(k.Charge_Q_Tarvelo)).text(u("kN")).line(kA10);
  if (!circulaire()) {
    // The label that follows the moment opens with the unit " kN.m", so the whole label goes
    // through u.
    l_.text(t(kMomentMB)).text(F2(k.Moment_MB_Tarvelo)).text(u(t(kExcentrementE)))
        .text(nb(k.Excentrement_e_Tarvelo)).text(" m").line(kA10);
    l_.text(t(kMomentML)).text(F2(k.Moment_ML_Tarvelo)).text(u(t(kExcentrementE2)))
        .text(nb(k.Excentrement_e2_Tarvelo)).text(" m").line(kA10);
  } else {
    // For a circular footing the MB and e fields carry the moment MD and the eccentricity eD.
    l_.text(t(kMomentMD)).text(F2(k.Moment_MB_Tarvelo)).text(u(t(kExcentrementED)))
        .text(nb(k.Excentrement_e_Tarvelo)).text(" m").line(kA10);
  }
  l_.text(t(kChargeAppliquee)).text(nb(k.Charge_Q_Tarvelo)).text(u(" kN")).line(kA10);
  l_.text(t(kInclinaison)).text(nb(k.Delta_Tarvelo)).text("°").line(kA10);
  l_.text(t(kChargeHorizontale)).text(nb(k.Charge_Qh_Tarvelo)).text(u(" kN")).line(kA10);
  l_.text(t(kChargeVerticale)).text(nb(k.Charge_Qv_Tarvelo)).text(u(" kN")).line(kA10);
}

// Prints the results for the entered level and load, so it has to come before the profile run
// starts to overwrite them.
void Rapport::resultats() {
  const CasCourant& k = d_.courant;
  l_.text(" ").line(kA10);
  l_.text(t(kCalculs)).line(kA16);
  l_.text(" ").line(kA10);
  l_.text(t(kPrescriptions)).zone();
  l_.text(d_.Calcul_DTU_Tarvelo == 1 ? "DTU 13.12" : "Fascicule 62").line(kA10);
  l_.text(" ").line(kA10);
  l_.text(t(kTassementPour)).text(texteNombre(k.Charge_Q_Tarvelo)).zone().text(")").line(kA12);
  l_.text(" ").line(kA10);
  l_.text("Lambda c = ").text(Sci(r_.Lambda_C_Tarvelo)).text(t(kTassementVolumique)).zone();
  l_.text(tassementOuZero(r_.Tassement_Sc_Tarvelo)).line(kA10);
  l_.text("Lambda d = ").text(Sci(r_.Lambda_D_Tarvelo)).text(t(kTassementDeviatorique)).zone();
  l_.text(tassementOuZero(r_.Tassement_Sd_Tarvelo)).line(kA10);
  l_.line(kA10);
  l_.text(t(kTassementTotal)).zone();
  // The sum is taken before it is held at zero, while the two lines above hold each part at zero
  // on its own. Parts of 0.004 and -0.001 therefore print as 0.004 and 0, with a total of 0.003.
  l_.text(tassementOuZero(r_.Tassement_Sc_Tarvelo + r_.Tassement_Sd_Tarvelo)).line(kA10b);
  l_.text(" ").line(kA10);
  l_.text(t(kContrainteAdmissible)).line(kA12);
  l_.text(" ").line(kA10);
  l_.text(t(kIDB)).zone().text("IDB = ").text(F2(r_.IDB_Tarvelo)).line(kA10);
  l_.text(circulaire() ? t(kQrefCirculaire) : "q'ref = Q/((B-2e)(L-2e')) =");
  l_.text(F2(r_.Q_Ref_Tarvelo)).text(u(" kPa")).line(kA10b);
  // With any other option partieZd comes next and gives these two limits for the same level, so
  // they are written here only ahead of a profile.
  if (d_.Option_Calcul_Tarvelo == 1) {
    l_.text(t(kQELU)).text(ouEtoiles(r_.Q_ELU_Tarvelo)).text(u(" kN/m²")).line(kA10b);
    l_.text(t(kQELS)).text(ouEtoiles(r_.Q_ELS_Tarvelo)).text(u(" kN/m²")).line(kA10b);
  }
  // The two limits are tested separately: with q'ref = 200, limits of 297 and 180 bring the second
  // warning only. When CalculZd has set both limits to 0, any positive q'ref brings both.
  if (r_.Q_ELU_Tarvelo < r_.Q_Ref_Tarvelo) l_.line(t(kDepassementELU));
  if (r_.Q_ELS_Tarvelo < r_.Q_Ref_Tarvelo) l_.line(t(kDepassementELS));
  l_.text(r_.Texte_Type_Fondation).line(kA8);
  l_.line(kA8);
  l_.line(kA10);
}

void Rapport::enTeteTableau(bool profil) {
  // Without a vertical load the settlement column is headed as the one under the q ELS pressure,
  // in line with the wording of the detailed block.
  const std::string unite = d_.courant.Charge_Qv_Tarvelo != 0 ? "s (m)" : t(kUniteELS);
  if (profil) l_.line(kTrait111);
  l_.line(ligneTetes({t(kTeteZd), "Ple*", "De", "Kp", "IDB", t(kTeteQELU), t(kTeteQELS), t(kTeteTassement)}));
  // The units line goes through the same widths as the names line, with empty entries where a
  // column has no unit.
  l_.line(ligneTetes({"", u("(kPa)"), "(m)", "", "", u("(kPa)"), u("(kPa)"), unite}));
  l_.line(kTrait111);
}

void Rapport::lignesPleDe() {
  l_.text(t(kPle)).text(ouEtoiles(r_.Ple_Etoile_Tarvelo));
  l_.text(u(" kPa")).line(kA10);
  l_.text(t(kDe)).text(ouEtoiles(r_.Encastrement_De_Tarvelo));
  l_.text(" m").line(kA10);
}

void Rapport::lignesDepassement(const char* tag) {
  if (r_.Q_ELU_Tarvelo < r_.Q_Ref_Tarvelo) l_.text(t(kDepassementELU5)).line(tag);
  if (r_.Q_ELS_Tarvelo < r_.Q_Ref_Tarvelo) l_.text(t(kDepassementELS5)).line(tag);
}

// Runs the calculation once more at the entered level and writes it as a row or as a block,
// depending on the print type. The heading may go out before the calculation because it reads only
// the entered load.
void Rapport::partieZd() {
  if (normale()) enTeteTableau(false);
  const float z = static_cast<float>(d_.Cote_Zd_Tarvelo);
  CalculZd(c_);
  // De = 3.2 m over a reduced width of 2 m gives 1.6 and brings the notice. The row or block below
  // is still written; only partieProfil ends its run on this test.
  if (r_.Encastrement_De_Tarvelo / r_.Largeur_Reduite_Tarvelo > 1.5) {
    l_.line(kTrait111);
    l_.line("");
    l_.line(t(kArret));
  }
  if (normale()) {
    // One set of formatted fields serves both writers, so the listing and the table show the same
    // digits.
    const ChampsResultat champs(r_, z);
    champs.ecritLigne(l_, false);
    champs.ecritLigne(t_, true);
    l_.line(kTrait111);
  } else if (detaillee()) {
    l_.text(t(kCoteBaseZd)).text(F2(z)).line(kA10b);
    l_.line(kTrait30);
    l_.line("");
    l_.line("     " + r_.Texte_Methode_Ple);
    if (!Trim(r_.Texte_Methode_Ple2).empty()) l_.text("     " + r_.Texte_Methode_Ple2).line(kA10);
    lignesPleDe();
    l_.line("");
    l_.text(t(kKp5)).text(r_.Label14).text(" ");
    l_.text(F2(r_.Kp_Tarvelo)).line(kA10);
    l_.text(t(kIDB5)).text(F2(r_.IDB_Tarvelo)).line(kA10);
    l_.line("");
    l_.text(t(kQELU5)).text(ouEtoiles(r_.Q_ELU_Tarvelo)).text(u(" kPa")).line(kA10);
    l_.text(t(kQELS5)).text(ouEtoiles(r_.Q_ELS_Tarvelo)).text(u(" kPa")).line(kA10);
    l_.line("");
    lignesDepassement(kA10.c_str());
  }
}

// Prints the results of the last CalculZd; z serves only as the heading, so the caller must have
// calculated that very level first.
void Rapport::blocDetaille(double z) {
  l_.text(t(kCoteBaseZd)).text(F2(z)).line(kA10b);
  l_.line("");
  l_.line("     " + r_.Texte_Methode_Ple);
  if (!Trim(r_.Texte_Methode_Ple2).empty()) l_.text("     " + r_.Texte_Methode_Ple2).line(kA10);
  lignesPleDe();
  l_.line(kA10);
  l_.text(t(kKp5)).text(r_.Label14).text(" ");
  l_.text(F2(r_.Kp_Tarvelo)).line(kA10);
  l_.text(t(kIDB5)).text(F2(r_.IDB_Tarvelo)).line(kA10);
  l_.line(kA10);
  l_.text(t(kQELU5)).text(ouEtoiles(r_.Q_ELU_Tarvelo)).text(u(" kN/m²")).line(kA10);
  l_.text(t(kQELS5)).text(ouEtoiles(r_.Q_ELS_Tarvelo)).text(u(" kN/m²")).line(kA10);
  l_.line(" ");
  lignesDepassement(kA10.c_str());
  l_.text("     " + r_.Texte_Type_Fondation).line(kA10);
  l_.text(" ").line(kA10);
  l_.text(t(kTassementTotal5)).zone().text(Sci(tassementTotal(r_)));
  l_.text(" m").line(kA10);
  l_.line("");
  l_.line("");
}

// Closes the listing when a profile run ends early and tells the user so. It does not stop
// anything itself: the caller has to leave its loop, and must then skip the normal closing text.
void Rapport::arretProfil() {
  l_.line(kTrait111);
  l_.line("");
  l_.text(t(kArret)).line(kA10);
  l_.line("");
  l_.text(t(kAttentionClasse)).line(kA8);
  l_.text(t(kAttentionCotes)).line(kA8);
  c_.signale(Icone::Information, TitreMessage::Avertissement,
             {morceauTexte(t(kInterrompu))});
  c_.signale(Icone::Information, TitreMessage::Avertissement, {morceauTexte(t(kMessageCotes))});
}

// Recalculates the footing at each level from the ground downwards, using the context itself as
// working storage. It relies on the reduced width left by an earlier calculation to find where to
// end.
void Rapport::partieProfil() {
  const double tn = d_.Cote_TN_Tarvelo, tnf = d_.Cote_TN_Final_Tarvelo;
  // Starts from the lower of the two ground levels, so no level lies above either of them.
  const double z0 = tn < tnf ? tn : tnf;
  const ProfilNumerique& profil = c_.profil();
  // Ends 1.5 reduced widths above the last profile point, which leaves that much known ground
  // under the lowest base. With a last point at 85 m and B' = 2 m the run ends at 88 m. The end is
  // fixed before the loop and does not follow later changes of B'.
  const double zFin = profil.lignes[profil.n].cote + 1.5 * r_.Largeur_Reduite_Tarvelo;
  const float pas = r_.Pas_Increment_Tarvelo;
  l_.text(t(kAutomatique)).text(texteNombre(z0)).text(t(kEtLaCote));
  l_.text(Str(zFin)).text(t(kPas)).text(texteNombreSingle(pas)).text(" m").line(kA12);
  for (int i = 0; i < 3; ++i) l_.line(kA10);
  if (normale()) enTeteTableau(true);
  const double zdGarde = d_.Cote_Zd_Tarvelo;
  const double dGarde = d_.Distance_Talus_Tarvelo;
  const double beta = d_.Pente_Talus_Tarvelo * (4 * std::atan(1.0) / 180);
  // The level at which the distance to the slope would be zero. For Zd = 98, d = 4 and a tangent
  // of 0.5 it is 100, so a base at 97 gets a distance of (100 - 97) / 0.5 = 6.
  const double zc = d_.Cote_Zd_Tarvelo + d_.Distance_Talus_Tarvelo * std::tan(beta);

  // Levels z0 - k * step down to the end level (a micrometre of rounding allowed for).
  const double etendue = (z0 - zFin) / static_cast<double>(pas);
  // A zero step divides to infinity or NaN; both are caught here, as is a negative step.
  const bool pasValide = pas > 0 && std::isfinite(etendue);
  // A range of 20 m with a step of 0.001 m would need about 20000 levels and is refused: the loop
  // below is skipped, but the closing text and the restoring still run. A negative range passes
  // and writes no level, since the first one already lies below the end.
  if (!pasValide || etendue > kMaxNiveaux) {
    c_.signale(Icone::Critique, TitreMessage::Erreur,
               {morceauTexte(t(kPasNul))});
  }
  bool arret = false;
  for (long k = 0; pasValide && etendue <= kMaxNiveaux; ++k) {
    // Each level is computed from the start and not from the previous level, so rounding errors of
    // the step do not add up.
    const double z = z0 - static_cast<double>(k) * static_cast<double>(pas);
    if (z < zFin - 1e-6) break;
    // The level as its two-decimal text reads back, as a single; then that single's digits.
    const float zr = static_cast<float>(roundedDecimals(z, 2));
    // For 98.33 the nearest single is about 98.3300018; going through its digits gives the
    // calculation 98.33 again, the same level that is printed.
    d_.Cote_Zd_Tarvelo = singleDigitsValue(zr);
    // The distance to the slope follows the level; with a flat slope it has no bearing.
    if (talusOui(d_) && std::tan(beta) != 0)
      d_.Distance_Talus_Tarvelo = Val(F2((zc - zr) / std::tan(beta)));
    CalculZd(c_);
    if (r_.Erreur_Calcul_Tarvelo != kCalculOk) {
      // A level the profile cannot give is written with asterisks, never with the values
      // of another level.
      r_.Ple_Etoile_Tarvelo = -9999;
      // CalculZd leaves early on an error, so De may still be that of a level above. Zero keeps
      // the test below from ending the run because of it.
      r_.Encastrement_De_Tarvelo = 0;
    }
    // Once De passes 1.5 reduced widths the deeper levels are given up, and the failing level
    // itself gets no row.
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
      // In detailed mode the row still goes to the table; only the listing gets the block in its
      // place.
      ChampsResultat(r_, zr).ecritLigne(t_, true);
      blocDetaille(zr);
    }
  }
  // Reached with no early stop, which includes a refused step. arretProfil has already written its
  // own closing text and messages.
  if (!arret) {
    l_.line("");
    l_.line(kTrait111);
    l_.line("");
    l_.line("");
    l_.line(t(kAttentionClasse));
    l_.line(t(kAttentionCotes));
    c_.signale(Icone::Information, TitreMessage::Avertissement, {morceauTexte(t(kMessageCotes))});
  }
  // Both inputs were overwritten in the loop. They come back through their text form, like the
  // numbers the loop put in.
  d_.Cote_Zd_Tarvelo = Val(Str(zdGarde));
  d_.Distance_Talus_Tarvelo = Val(Str(dGarde));
  // Without this last run the context would be left with the results of the deepest level tried,
  // or with the -9999 marker, beside the restored inputs.
  CalculZd(c_);
}

}  // namespace

// Gives other code the same row the report writes, built by the same formatter, so the two cannot
// drift apart.
std::string ligneResultat(const ResultatsTarvelo& r, double z, bool table) {
  return ChampsResultat(r, z).ligne(table);
}

// The title and time stamp must be the first two lines of the table, ahead of any row. The context
// is changed on the way: its results are recalculated by whichever closing part runs.
void RapportTVQ(ContexteTarvelo& c, const std::string& horodatage, TextWriter& gli, TextWriter& g01) {
  g01.line(c.donnees.Titre_Tarvelo);
  g01.line(horodatage);
  Rapport rapport(c, gli, g01);
  rapport.donnees();
  rapport.resultats();
  // Option 1 asks for the whole profile; every other value gives the single entered level.
  if (c.donnees.Option_Calcul_Tarvelo != 1) {
    rapport.partieZd();
  } else {
    rapport.partieProfil();
  }
  rapport.fin();
}

}  // namespace gelva::tarvelo
