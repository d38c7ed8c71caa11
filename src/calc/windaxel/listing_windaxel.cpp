/*
 * Writes the fixed text that comes before the result rows of a case: foundation, layers, design
 * rule, stop criterion and column heads. Sentences come from tables holding a French and an
 * English form, chosen by the language option, and unit names go through the project's unit
 * factor. Everything is appended to the writer in reading order, and nothing in the record is
 * changed. The criterion printed is the working one, so appliqueCas must have run first when a
 * given case is to be described.
 */
#include "calc/windaxel/listing_windaxel.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "base/number_forms.h"
#include "calc/windaxel/formes_nombres.h"
#include "printing/font_tag.h"
#include "translation/listing_language.h"
#include "translation/unit_names.h"

namespace gelva::windaxel {
namespace {

// Font tags are built once at start-up and placed at the end of a line, after the text they belong
// to.
const std::string kTitre16 = Fabrique_Balise("Arial", 16, 1, 0, 1);
const std::string kTitre12 = Fabrique_Balise("Arial", 12, 1, 0, 1);
const std::string kTexte10 = Fabrique_Balise("Arial", 10, 0, 0, 0);
const std::string kSousTitre10 = Fabrique_Balise("Arial", 10, 1, 0, 1);
// The shorter rule frames the layer table, the longer one the heads of the result rows.
const std::string kTirets86(86, '_');
const std::string kTirets121(121, '_');
constexpr std::string_view kTab2 = "\t\t";

// Writes one line of a table: a zone mark between items, none before the first or after the last,
// then the line end. An empty item still keeps its column.
void zones(TextWriter& w, std::initializer_list<std::string_view> items) {
  bool premier = true;
  for (auto it : items) {
    if (!premier) w.zone();
    w.text(it);
    premier = false;
  }
  w.endLine();
}

using translation::ListingLanguage;
using translation::ListingText;

// The listing's texts.
enum Texte {
  // The values index kTextes, so both lists must keep the same order. kQELU must stay last because
  // the size check relies on it.
  kDonnees, kFondation, kTypePieu, kTypeMicropieu, kRefoulant, kNonRefoulant, kCirculaire, kDiametre,
  kQuelconque, kPerimetre, kSection, kSansCorrection, kCorrection, kCorrectionPointe, kCorrectionFrottement,
  kCouches, kCoteZ, kNomCouche, kDiscretisees, kCalculs, kCalculSelon, kCritere, kDetail,
  kQELScqp, kQELScr, kQELUcf, kQELUca, kQELS, kQELU,
};

// Leading and trailing spaces belong to the texts: they pad the column heads and separate a phrase
// from what is written after it.
constexpr ListingText kTextes[] = {
    {"DONNEES", "DATA"},
    {"Caractéristiques de la fondation", "Foundation properties"},
    {"Fondation profonde du Type Pieu ", "Deep foundation of the Pile type "},
    {"Fondation profonde du Type Micropieu ", "Deep foundation of the Micropile type "},
    {"refoulant le sol.", "displacing the soil."},
    {"ne refoulant pas le sol.", "not displacing the soil."},
    {"Pieu circulaire :", "Circular pile:"},
    {"Diamètre :", "Diameter:"},
    {"Pieu quelconque :", "Pile of any shape:"},
    {"Périmètre :", "Perimeter:"},
    {"Section :", "Section:"},
    {"Pas de correction géométrique sur le pieu.", "No geometric correction on the pile."},
    {"Correction géométrique appliquée sur le pieu :", "Geometric correction applied to the pile:"},
    {"Correction sur la pointe", "Correction at the tip"},
    {"Correction sur le frottement", "Correction of skin friction"},
    {"Caractéristiques des couches", "Layer properties"},
    {"Cote Z", "Level Z"},
    {"Nom de la couche", "Layer name"},
    {"Les couches ont été discrétisées automatiquement", "The layers were discretised automatically"},
    {"CALCULS ET RESULTATS", "CALCULATIONS AND RESULTS"},
    {"Calcul selon le ", "Calculation according to "},
    {"Critère d'arrêt du calcul : ", "Stop criterion of the calculation: "},
    {"Détail des calculs :", "Calculation details:"},
    {" QELScqp", " QSLSqp"},
    {" QELScr", " QSLSc"},
    {"QELUcf", "QULSf"},
    {"QELUca", "QULSa"},
    {"  QELS", "  QSLS"},
    {"  QELU", "  QULS"},
};

// Stops the build when an entry is added to one list only. Two swapped entries pass unnoticed, so
// the order needs checking by eye.
static_assert(std::size(kTextes) == kQELU + 1);

struct TexteCombinaison {
  int code;
  int combinaison;
  ListingText texte;
};

// Rows are found by their pair of code and combination, so their order does not matter. Each pair
// occurs once; a duplicate would print two lines.
constexpr std::array<TexteCombinaison, 6> kCombinaisons{{
    {0, 1, {"et Calcul aux Etats Limites Ultimes - Combinaisons fondamentales.",
            "and Ultimate Limit State calculation - Fundamental combinations."}},
    {0, 2, {"et Calcul aux Etats Limites Ultimes - Combinaisons accidentelles.",
            "and Ultimate Limit State calculation - Accidental combinations."}},
    {0, 3, {"et Calcul aux Etats Limites de Service - Combinaisons rares.",
            "and Serviceability Limit State calculation - Characteristic combinations."}},
    {0, 4, {"et Calcul aux Etats Limites de Service - Combinaisons quasi permanentes.",
            "and Serviceability Limit State calculation - Quasi-permanent combinations."}},
    {1, 6, {"et Calcul aux Etats Limites de Service.", "and Serviceability Limit State calculation."}},
    {1, 5, {"et Calcul aux Etats Limites Ultimes.", "and Ultimate Limit State calculation."}},
}};

struct TexteCritere {
  ListingText debut;
  const char* unite;
};

// Indexed directly by Critere_Arret: 0 stress, 1 load, 2 length. The units are written for the
// factor 1000 and go through nomsUnites before printing.
constexpr std::array<TexteCritere, 3> kCriteres{{
    {{"Contrainte maximale dans le pieu = ", "Maximum stress in the pile = "}, " kPa."},
    {{"Charge maximale Qmax dans le pieu = ", "Maximum load Qmax in the pile = "}, " kN."},
    {{"Longueur du pieu = ", "Pile length = "}, " m."},
}};

}  // namespace

void EnTeteCas(int numeroCas, const OptionsCalculWindaxel& o, TextWriter& hli) {
  // With the default text, case 3 reads "Cas de calcul n°3", followed by the font tag.
  hli.line(o.texteCas + std::to_string(numeroCas) + kTitre12);
}

void FichierHli(const DonneesWindaxel& d, const OptionsCalculWindaxel& o, TextWriter& w) {
  const auto t = [&o](Texte k) -> std::string_view { return kTextes[k].in(o.langue); };
  // The surrounding spaces and brackets are passed along with the unit name.
  const auto u = [&o](std::string_view unite) { return translation::nomsUnites(unite, o.Unites_Projet); };
  w.text(t(kDonnees)).line(kTitre16);
  w.line(" ");
  w.text(t(kFondation)).line(kTitre12);
  w.line(" ");
  // Two fragments make one sentence on a single line: the type text ends with a space and the
  // second fragment with the full stop.
  w.text(t(d.Type_Pieu == 0 ? kTypePieu : kTypeMicropieu));
  w.text(t(d.Pieu_Refoulant == 1 ? kRefoulant : kNonRefoulant)).line(kTexte10);
  if (d.Forme_Pieu == 0) {
    w.text(t(kCirculaire)).line(kTexte10);
    w.text(kTab2).text(t(kDiametre)).text(kTab2).line(formeCourte(d.Diametre_Pieu) + " m." + kTexte10);
  } else {
    w.text(t(kQuelconque)).line(kTexte10);
    w.text(kTab2).text(t(kPerimetre)).text(kTab2).line(formeCourte(d.Perimetre_Pieu) + " m." + kTexte10);
    w.text(kTab2).text(t(kSection)).text(kTab2).line(formeCourte(d.Section_Pieu) + " m²." + kTexte10);
  }
  // Any value other than 0 counts as a correction and prints both coefficients as they stand in
  // the record.
  if (d.Correction_Profile == 0) {
    w.text(t(kSansCorrection)).line(kTexte10);
  } else {
    w.text(t(kCorrection)).line(kTexte10);
    w.text(kTab2).text(t(kCorrectionPointe)).text("\t").line("Rop = " + formeCourte(d.Rho_p) + kTexte10);
    w.text(kTab2).text(t(kCorrectionFrottement)).text("\t").line(" Ros = " + formeCourte(d.Rho_s) + kTexte10);
  }
  w.line(kTexte10);
  w.line(kTexte10);
  w.text(t(kCouches)).line(kTitre12);
  w.endLine();
  w.line(kTirets86);
  zones(w, {t(kCoteZ), " (pl-p0)", "    qs", "    kp", t(kNomCouche)});
  zones(w, {"      ", u("  (kPa) "), u("  (kPa)"), "      ", "                "});
  w.line(kTirets86);
  // The head level stands alone on its line. The rows below give the base level of each layer, so
  // this one is the top of the first layer.
  w.line(formeListing(d.Cote_Tete));
  // The count comes from the record while the array holds 50 rows: a count of 60 prints 50 rows
  // and a negative one prints none, instead of reading outside the array.
  const int n = std::clamp(d.Nb_Couches_Pieu, 0, kMaxCouchesPieu);
  for (int k = 0; k < n; ++k) {
    const CouchePieu& c = d.Couches[static_cast<size_t>(k)];
    // Calling an empty std::function throws, so without a name source the layer name is left
    // blank.
    const std::string nom = o.nomSol ? o.nomSol(c.Ref_Sol) : std::string();
    // The typed texts are converted and formatted again, so "12.5" appears as "12.50".
    zones(w, {formeListing(Val(c.Z)), formeListing(Val(c.Pl)), formeListing(Val(c.Qs)), formeListing(Val(c.Kp)), nom});
  }
  w.line(kTirets86);
  w.endLine();
  if (d.Discretisation == 1) w.text(t(kDiscretisees)).line(kTexte10);
  w.endLine();
  w.text(t(kCalculs)).line(kTitre16);
  w.endLine();
  // Any code other than 0 is named as DTU 13.2, the same split as for the column heads below.
  w.text(t(kCalculSelon)).line(std::string(d.Code_Calcul == 0 ? "Fascicule 62." : "DTU 13.2.") + kTexte10);
  w.endLine();
  w.text(t(kCritere));
  // The range check protects the index into kCriteres. With another value only the introductory
  // words are printed, and the line is still ended below.
  if (d.Critere_Arret >= 0 && d.Critere_Arret <= 2) {
    const TexteCritere& c = kCriteres[static_cast<size_t>(d.Critere_Arret)];
    w.text(c.debut.in(o.langue)).text(formeCourteSingle(d.Valeur_Critere)).text(u(c.unite));
  }
  w.line(kTexte10);
  // Only a stress or a load goes with a combination. Combination 0 matches no row, so no line is
  // added, as for a case whose combination belongs to the other rule.
  if (d.Critere_Arret == 0 || d.Critere_Arret == 1) {
    for (const auto& c : kCombinaisons)
      if (c.code == d.Code_Calcul && c.combinaison == d.Combinaison)
        w.text("\t\t\t").text(c.texte.in(o.langue)).line(kTexte10);
  }
  w.endLine();
  w.endLine();
  w.text(t(kDetail)).line(kSousTitre10);
  w.endLine();
  // Code 0 has nine columns, the other rule seven. The line of units must keep one zone for each
  // head, with a blank one under the level, or the units shift to the wrong column.
  if (d.Code_Calcul == 0) {
    w.line(kTirets121);
    zones(w, {"  z  ", "  Ple*", "  Qp", "  Qs", "  Ql", t(kQELScqp), t(kQELScr), t(kQELUcf), t(kQELUca)});
    zones(w, {"       ", u(" (kPa)"), u(" (kN)"), u(" (kN)"), u(" (kN)"), u("  (kN)  "), u("  (kN) "), u("  (kN) "),
              u("(kN) ")});
  } else {
    zones(w, {"   z   ", "  Ple*", "  Qp", "  Qs", "  Ql", t(kQELS), t(kQELU)});
    zones(w, {"       ", u(" (kPa)"), u(" (kN)"), u(" (kN)"), u(" (kN)"), u("  (kN)"), u("  (kN)")});
  }
  // Closes the heads. In a run calcul receives this same writer next, so its rows follow directly
  // below.
  w.line(kTirets121);
}

}  // namespace gelva::windaxel
