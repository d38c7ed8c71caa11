/*
 * Checks the WINDAXEL entries and reports each failure as a code, a message and the field to mend.
 * Verifier works on the name cells alone and stops at the first gap. Controles_generaux works on
 * the stored data and runs through its checks in a fixed order; since a later failure replaces the
 * code of an earlier one, moving a check can change the code returned.
 */
#include "calc/windaxel/saisie_windaxel.h"

#include <algorithm>
#include <string>

#include "base/number_forms.h"

namespace gelva::windaxel {
namespace {

constexpr int kMessageTrou = kMessageGrilleCouches;
constexpr int kMessageCotesDebut = 16, kMessageCotesFin = 17;
constexpr int kMessageKpDebut = 118, kMessageKpFin = 71;
constexpr int kMessageDiametre = 119;
constexpr int kMessagePerimetreSection = 120;
constexpr int kMessageCoefficients = 121;
constexpr int kMessageCritere = 122;
constexpr int kMessagePas = 123;
constexpr int kMessagePointe = 124;
constexpr int kMessageDiametreMax = 197;
constexpr int kMessagePerimetreMax = 198;
constexpr double kPasMin = 10, kPasMax = 500;

MorceauSaisie err(int n) { return {n, {}}; }
MorceauSaisie texte(std::string s) { return {0, std::move(s)}; }

}  // namespace

ComptageCouches Verifier(const std::vector<std::string>& noms) {
  ComptageCouches c;
  int vide = 0;  // the first row without a name, from 1
  for (size_t k = 0; k < noms.size(); ++k) {
    const bool nomme = !Trim(noms[k]).empty();
    if (!nomme) {
      // Only the first empty row is kept: for the names A, empty, empty, B, vide stays 2 and the
      // gap is reported on reaching B.
      if (vide == 0) vide = static_cast<int>(k) + 1;
    } else if (vide > 0) {
      // The gap is mended at the empty name above a named row.
      c.resultat.echec(kTrouDansLesCouches, {err(kMessageTrou)}, LieuSaisie{"Grid1", vide, 1});
      return c;
    } else {
      ++c.Nb_Couches_Pieu_Saisies;
    }
  }
  // Empty rows at the end are no gap, since no named row follows them.
  return c;
}

bool differeDeLaBase(const std::string& plGrille, const std::string& qsGrille, const std::string& plBase,
                     const std::string& qsBase) {
  return Trim(plGrille) != Trim(plBase) || Trim(qsGrille) != Trim(qsBase);
}

ResultatSaisie Controles_generaux(const DonneesWindaxel& d) {
  ResultatSaisie r;
  auto echec = [&r](int code, MessageSaisie m, std::string champ, int ligne = 0, int colonne = 0) {
    r.echec(code, std::move(m), LieuSaisie{std::move(champ), ligne, colonne});
  };
  const int n = std::clamp(d.Nb_Couches_Pieu, 0, kMaxCouchesPieu);
  auto couche = [&d](int i) -> const CouchePieu& { return d.Couches[static_cast<size_t>(i - 1)]; };
  // The criterion's field by the kind of criterion.
  const char* champCritere = d.Critere_Arret == 0 ? "Text6" : d.Critere_Arret == 1 ? "Text7" : "Text8";

  // Each base must lie strictly below the one above, so two equal bases fail as well. The failure
  // points at the lower of the two rows.
  for (int i = 2; i <= n; ++i)
    if (!(Val(couche(i - 1).Z) > Val(couche(i).Z)))
      echec(kCotesNonDecroissantes, {err(kMessageCotesDebut), texte(std::to_string(i) + " "), err(kMessageCotesFin)},
            "Grid1", i, 2);
  for (int i = 1; i <= n; ++i)
    if (Val(couche(i).Kp) < 0)
      echec(kKpNegatif, {err(kMessageKpDebut), texte(std::to_string(i)), err(kMessageKpFin)}, "Grid1", i, 5);
  if (d.Forme_Pieu == 0) {
    // The comparisons here are written as negations so that a value that is not a number fails
    // too.
    if (!(d.Diametre_Pieu > 0)) echec(kGeometrieNulle, {err(kMessageDiametre)}, "Text1");
    else if (!(d.Diametre_Pieu <= kDiametreMax)) echec(kGeometrieHorsBornes, {err(kMessageDiametreMax)}, "Text1");
  } else if (!(d.Perimetre_Pieu > 0 && d.Section_Pieu > 0)) {
    // The field pointed at is the perimeter unless it is valid, in which case the section is at
    // fault.
    echec(kGeometrieNulle, {err(kMessagePerimetreSection)}, d.Perimetre_Pieu > 0 ? "Text3" : "Text2");
  } else if (!(d.Perimetre_Pieu <= kPerimetreMax)) {
    echec(kGeometrieHorsBornes, {err(kMessagePerimetreMax)}, "Text2");
  }
  if (d.Correction_Profile == 1 && !(d.Rho_p > 0 && d.Rho_s > 0))
    echec(kCoefficientsProfilNuls, {err(kMessageCoefficients)}, d.Rho_p > 0 ? "Text10" : "Text9");
  // The criterion value counts through its single-precision text, as it is stored.
  const double critere = Val(CStrSingle(d.Valeur_Critere));
  if (!(critere > 0)) echec(kCritereNul, {err(kMessageCritere)}, champCritere);
  if (!(d.Nb_Pas >= kPasMin && d.Nb_Pas <= kPasMax)) echec(kNombrePasHorsBornes, {err(kMessagePas)}, "Text11");
  // With the head at 10 and a length of 8 the tip is at 2: a last base at 3 fails, one at 2
  // passes.
  if (d.Critere_Arret == 2 && n >= 1 && Val(couche(n).Z) > d.Cote_Tete - critere)
    echec(kPointeSousDerniereCouche, {err(kMessagePointe)}, champCritere);
  // The same discriminant as in largeurPieu: below 0 no rectangle has these sides. Perimeter 4
  // allows a section of 1 (a square) but not 1.1.
  if (d.Forme_Pieu == 1 && d.Perimetre_Pieu * d.Perimetre_Pieu - 16 * d.Section_Pieu < 0)
    echec(kPerimetreSectionIncompatibles, {texte(kTextePerimetreSection)}, "Text2");
  return r;
}

}  // namespace gelva::windaxel
