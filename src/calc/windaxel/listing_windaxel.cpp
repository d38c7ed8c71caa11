#include "calc/windaxel/listing_windaxel.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/number_forms.h"
#include "calc/windaxel/formes_nombres.h"
#include "printing/font_tag.h"

namespace gelva::windaxel {
namespace {

const std::string kTitre16 = Fabrique_Balise("Arial", 16, 1, 0, 1);
const std::string kTitre12 = Fabrique_Balise("Arial", 12, 1, 0, 1);
const std::string kTexte10 = Fabrique_Balise("Arial", 10, 0, 0, 0);
const std::string kSousTitre10 = Fabrique_Balise("Arial", 10, 1, 0, 1);
const std::string kTirets86(86, '_');
const std::string kTirets121(121, '_');
constexpr std::string_view kTab2 = "\t\t";

void zones(TextWriter& w, std::initializer_list<std::string_view> items) {
  bool premier = true;
  for (auto it : items) {
    if (!premier) w.zone();
    w.text(it);
    premier = false;
  }
  w.endLine();
}

struct TexteCombinaison {
  int code;
  int combinaison;
  const char* texte;
};

constexpr std::array<TexteCombinaison, 6> kCombinaisons{{
    {0, 1, "et Calcul aux Etats Limites Ultimes - Combinaisons fondamentales."},
    {0, 2, "et Calcul aux Etats Limites Ultimes - Combinaisons accidentelles."},
    {0, 3, "et Calcul aux Etats Limites de Service - Combinaisons rares."},
    {0, 4, "et Calcul aux Etats Limites de Service - Combinaisons quasi permanentes."},
    {1, 6, "et Calcul aux Etats Limites de Service."},
    {1, 5, "et Calcul aux Etats Limites Ultimes."},
}};

struct TexteCritere {
  const char* debut;
  const char* unite;
};

constexpr std::array<TexteCritere, 3> kCriteres{{
    {"Contrainte maximale dans le pieu = ", " kPa."},
    {"Charge maximale Qmax dans le pieu = ", " kN."},
    {"Longueur du pieu = ", " m."},
}};

}  // namespace

void EnTeteCas(int numeroCas, const OptionsCalculWindaxel& o, TextWriter& hli) {
  hli.line(o.texteCas + std::to_string(numeroCas) + kTitre12);
}

void FichierHli(const DonneesWindaxel& d, const OptionsCalculWindaxel& o, TextWriter& w) {
  w.line("DONNEES" + kTitre16);
  w.line(" ");
  w.line("Caractéristiques de la fondation" + kTitre12);
  w.line(" ");
  w.text(d.Type_Pieu == 0 ? "Fondation profonde du Type Pieu " : "Fondation profonde du Type Micropieu ");
  w.line((d.Pieu_Refoulant == 1 ? std::string("refoulant le sol.") : std::string("ne refoulant pas le sol.")) +
         kTexte10);
  if (d.Forme_Pieu == 0) {
    w.line("Pieu circulaire :" + kTexte10);
    w.text(kTab2).text("Diamètre :").text(kTab2).line(formeCourte(d.Diametre_Pieu) + " m." + kTexte10);
  } else {
    w.line("Pieu quelconque :" + kTexte10);
    w.text(kTab2).text("Périmètre :").text(kTab2).line(formeCourte(d.Perimetre_Pieu) + " m." + kTexte10);
    w.text(kTab2).text("Section :").text(kTab2).line(formeCourte(d.Section_Pieu) + " m²." + kTexte10);
  }
  if (d.Correction_Profile == 0) {
    w.line("Pas de correction géométrique sur le pieu." + kTexte10);
  } else {
    w.line("Correction géométrique appliquée sur le pieu :" + kTexte10);
    w.text(kTab2).text("Correction sur la pointe").text("\t").line("Rop = " + formeCourte(d.Rho_p) + kTexte10);
    w.text(kTab2).text("Correction sur le frottement").text("\t").line(" Ros = " + formeCourte(d.Rho_s) + kTexte10);
  }
  w.line(kTexte10);
  w.line(kTexte10);
  w.line("Caractéristiques des couches" + kTitre12);
  w.endLine();
  w.line(kTirets86);
  zones(w, {"Cote Z", " (pl-p0)", "    qs", "    kp", "Nom de la couche"});
  zones(w, {"      ", "  (kPa) ", "  (kPa)", "      ", "                "});
  w.line(kTirets86);
  w.line(formeListing(d.Cote_Tete));
  const int n = std::clamp(d.Nb_Couches_Pieu, 0, kMaxCouchesPieu);
  for (int k = 0; k < n; ++k) {
    const CouchePieu& c = d.Couches[static_cast<size_t>(k)];
    const std::string nom = o.nomSol ? o.nomSol(c.Ref_Sol) : std::string();
    zones(w, {formeListing(Val(c.Z)), formeListing(Val(c.Pl)), formeListing(Val(c.Qs)), formeListing(Val(c.Kp)), nom});
  }
  w.line(kTirets86);
  w.endLine();
  if (d.Discretisation == 1) w.line("Les couches ont été discrétisées automatiquement" + kTexte10);
  w.endLine();
  w.line("CALCULS ET RESULTATS" + kTitre16);
  w.endLine();
  w.text("Calcul selon le ").line(std::string(d.Code_Calcul == 0 ? "Fascicule 62." : "DTU 13.2.") + kTexte10);
  w.endLine();
  w.text("Critère d'arrêt du calcul : ");
  if (d.Critere_Arret >= 0 && d.Critere_Arret <= 2) {
    const TexteCritere& t = kCriteres[static_cast<size_t>(d.Critere_Arret)];
    w.text(t.debut).text(formeCourteSingle(d.Valeur_Critere)).text(t.unite);
  }
  w.line(kTexte10);
  if (d.Critere_Arret == 0 || d.Critere_Arret == 1) {
    for (const auto& c : kCombinaisons)
      if (c.code == d.Code_Calcul && c.combinaison == d.Combinaison) w.text("\t\t\t").line(c.texte + kTexte10);
  }
  w.endLine();
  w.endLine();
  w.line("Détail des calculs :" + kSousTitre10);
  w.endLine();
  if (d.Code_Calcul == 0) {
    w.line(kTirets121);
    zones(w, {"  z  ", "  Ple*", "  Qp", "  Qs", "  Ql", " QELScqp", " QELScr", "QELUcf", "QELUca"});
    zones(w, {"       ", " (kPa)", " (kN)", " (kN)", " (kN)", "  (kN)  ", "  (kN) ", "  (kN) ", "(kN) "});
  } else {
    zones(w, {"   z   ", "  Ple*", "  Qp", "  Qs", "  Ql", "  QELS", "  QELU"});
    zones(w, {"       ", " (kPa)", " (kN)", " (kN)", " (kN)", "  (kN)", "  (kN)"});
  }
  w.line(kTirets121);
}

}  // namespace gelva::windaxel
