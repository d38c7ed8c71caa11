#include "calc/haliko/controles_haliko.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/number_forms.h"
#include "calc/haliko/saisie_haliko.h"
#include "modules/layer_bases_check.h"

namespace gelva::haliko {
namespace {

constexpr int kMessageSubdivisionDebut = 18, kMessageSubdivisionFin = 19;
constexpr int kMessageSubdivisions = 20;
constexpr int kMessageEMDebut = 21, kMessageEMFin = 22;
constexpr int kMessageDimensions = 23;
constexpr int kMessageInclinaison = 24;
constexpr int kMessageYPMAX = 25;
constexpr int kMessageNPAS = 26;
constexpr double kInclinaisonMax = 90;
constexpr double kNPASMax = 99;

MorceauSaisie err(int n) { return {n, {}}; }
MorceauSaisie texte(std::string s) { return {0, std::move(s)}; }

// A sub-layer count the solver can cut a layer into: a whole number from 1.
bool subdivisionValide(const std::string& s) {
  const double v = Val(s);
  return v > 0 && std::isfinite(v) && v == Int(v);
}

// A stored text compared with 0 only when it is wholly a number: any other text (the empty one
// too) is greater than any number.
bool nombreNegatif(const std::string& s) { return isNumber(s) && Val(s) < 0; }

}  // namespace

ResultatSaisie Controles_generaux(const DonneesHaliko& d, bool pourCalcul) {
  ResultatSaisie r;
  const int n = std::clamp(d.Nb_Couches_Haliko, 0, kMaxCouches);
  auto couche = [&d](int i) -> const CoucheHaliko& { return d.Couches[static_cast<size_t>(i)]; };
  // Layer i's value, in its cell of the layer grid of the law in force.
  const bool pressio = d.Loi_Frottement_Haliko == kPressiometrique;
  auto cellule = [pressio](int i, int colonnePressio, int colonnePoints) {
    return pressio ? LieuSaisie{"Grid1", i, colonnePressio} : LieuSaisie{"Grid2", i, colonnePoints};
  };

  modules::controleBases(
      r, n, Val(d.Cote_Tete_Haliko), [&](int i) { return Val(couche(i).Cote_Base_Haliko); }, kTeteSousCouche1,
      kBasesNonDecroissantes, LieuSaisie{"Text8"}, [&](int i) { return cellule(i, kBase, kBase2); });
  double total = 0;
  for (int i = 1; i <= n; ++i) {
    if (!subdivisionValide(couche(i).Subdivision_Haliko))
      r.echec(kSubdivisionInvalide,
              {err(kMessageSubdivisionDebut), texte(std::to_string(i)), err(kMessageSubdivisionFin)},
              cellule(i, kSubdivision, kSubdivision2));
    total += Val(couche(i).Subdivision_Haliko);
  }
  if (total > kMaxSousCouches) r.echec(kTropDeSubdivisions, {err(kMessageSubdivisions)}, cellule(1, kSubdivision, kSubdivision2));
  for (int i = 1; i <= n; ++i)
    if (Val(couche(i).EM_Haliko) < 0)
      r.echec(kEMNegatif, {err(kMessageEMDebut), texte(std::to_string(i)), err(kMessageEMFin)}, LieuSaisie{"Grid1", i, kEM});
  if (pressio)
    for (int i = 1; i <= n; ++i) {
      const std::string kfr = Trim(couche(i).KFR_Haliko);
      if (kfr != "1" && kfr != "2" && Val(kfr) >= 0)
        r.echec(kKFRErrone, {texte(kTexteKFRDebut), texte(std::to_string(i)), texte(kTexteKFRFin)},
                LieuSaisie{"Grid1", i, kKFR});
    }
  const std::pair<const std::string*, const char*> dimensions[] = {{&d.Diametre_Haliko, "Text3"},
                                                                     {&d.Module_Young_Haliko, "Text5"},
                                                                     {&d.Section_Haliko, "Text2"},
                                                                     {&d.Perimetre_Haliko, "Text4"}};
  for (const auto& [valeur, champ] : dimensions)
    if (nombreNegatif(*valeur)) {
      r.echec(kDimensionNegative, {err(kMessageDimensions)}, LieuSaisie{champ});
      break;
    }
  const double inclinaison = Val(d.Inclinaison_Haliko);
  if (inclinaison < -kInclinaisonMax || inclinaison > kInclinaisonMax)
    r.echec(kInclinaisonHorsBornes, {err(kMessageInclinaison)}, LieuSaisie{"Text9"});
  if (Val(d.YPMIN_Haliko) <= 0) r.echec(kYPHorsBornes, {texte(kTexteYPMIN)}, LieuSaisie{"Text12"});
  // A blank yPMAX is no value below yPMIN: the block writes it "/", the solver's own default, and
  // Valider accepts it as the calculation does.
  if (pourCalcul && !Trim(d.YPMAX_Haliko).empty() && Val(d.YPMAX_Haliko) < Val(d.YPMIN_Haliko))
    r.echec(kYPHorsBornes, {err(kMessageYPMAX)}, LieuSaisie{"Text11"});
  if (std::fabs(Val(d.NPAS_Haliko)) > kNPASMax) r.echec(kNPASHorsBornes, {err(kMessageNPAS)}, LieuSaisie{"Text13"});
  // Under the point law every layer's stored curve goes to the solver, not only the one shown.
  if (d.Loi_Frottement_Haliko == kPointParPoint)
    for (int i = 1; i <= n; ++i) {
      const CoucheHaliko& c = couche(i);
      const int points = std::clamp(c.Nb_Points_Courbe_Haliko.value_or(0), 0, kMaxPointsCourbe);
      for (size_t k = 1; k <= static_cast<size_t>(points); ++k)
        if (!valeurSaisie(c.Courbe_Y_Haliko[k]) || !valeurSaisie(c.Courbe_Qs_Haliko[k])) {
          r.echec(kCourbeIncomplete, {err(kMessageCourbeIncomplete), texte(std::to_string(i))},
                  LieuSaisie{"Grid2", i, kBase2});
          break;
        }
    }
  return r;
}

}  // namespace gelva::haliko
