#include "calc/dorima/saisie_dorima.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/number_forms.h"
#include "calc/dorima/section_dorima.h"
#include "project/module_descriptors.h"
#include "soildb/layer_references.h"
#include "widgets/filled_rows.h"
#include "soildb/regles_copie.h"

namespace gelva::dorima {
namespace {

constexpr int kMessageReference = 15;
constexpr int kMessageBasesDebut = 16, kMessageBasesFin = 17;
constexpr int kMessagePoidsEau = 57;
constexpr int kMessageMaille = 58;

// Headings of columns 6, 7 and 8 by soil model.
constexpr std::array<std::array<const char*, 3>, 2> kEntetesModele{{{"Cse0", "tc", "Cce0"}, {"E", "nu", ""}}};

// The fields that show a number of the data: shown with their sign position, stored as their
// leading number (0 when none).
struct ChampNombre {
  std::string EcranDorima::*texte;
  double DonneesDorima::*valeur;
};
constexpr ChampNombre kChampsNombres[] = {
    {&EcranDorima::Text2, &DonneesDorima::Maille_D_Dorima},
    {&EcranDorima::Text3, &DonneesDorima::Maille_D2_Dorima},
    {&EcranDorima::Text4, &DonneesDorima::Q1_Dorima},
    {&EcranDorima::Text5, &DonneesDorima::Cote_Reference_Dorima},
    {&EcranDorima::Text6, &DonneesDorima::Niveau_Nappe_Dorima},
    {&EcranDorima::Text7, &DonneesDorima::Poids_Volumique_Eau_Dorima},
};

MorceauSaisie err(int n) { return {n, {}}; }
MorceauSaisie texte(std::string s) { return {0, std::move(s)}; }

std::string cellule(const modules::GridTexts& g, int r, int c) { return Trim(g.TextMatrix(r, c)); }

// A typed value as the data hold it: its leading number, 0 when none.
float simple(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(v, -kMax, kMax));
}

std::string texteSimple(float v) {
  std::string s = numberItemSingle(v);
  s.pop_back();
  return s;
}

int derniereColonne(int modele) { return modele == kElastiqueLineaire ? kModele2 : kModele3; }

// The first faulty cell of rows 1..lignes, row by row: an empty cell counts only in the
// required columns; an empty one is told by the grid's message, any other fault by the shared
// message naming the cell.
std::optional<FauteCellule> faute(const modules::GridTexts& g, int lignes, int premiere, int derniere,
                                  int premiereOptionnelle, int messageGrille) {
  for (int r = 1; r <= lignes && r < g.Rows(); ++r)
    for (int c = premiere; c <= derniere; ++c) {
      const DefautValeur defaut = defautValeur(g.TextMatrix(r, c));
      if (defaut == DefautValeur::Aucun || (defaut == DefautValeur::Vide && c >= premiereOptionnelle)) continue;
      const std::string nom = std::to_string(r) + " : " + Trim(g.TextMatrix(0, c));
      return FauteCellule{r, c, defaut, messageCellule(defaut, {err(messageGrille)}, nom)};
    }
  return std::nullopt;
}

void referenceCouche(DonneesDorima& d, soildb::BaseSols& base, int i, const modules::GridTexts& grid1) {
  const int k = soildb::referenceLue(base, soildb::lienPorte(grid1, i), cellule(grid1, i, 1));
  d.Couches[static_cast<size_t>(i)].refSol = k;
  base.Ref_Sols[kRefSolsDorima][static_cast<size_t>(i)] = static_cast<int16_t>(k);
}

}  // namespace

LieuFauteGrille lieuFauteGrille(int code) {
  if (code == kGrilleCouches) return {kMessageGrilleCouches, kOngletCouches};
  if (code == kGrilleSupplements) return {kMessageGrilleSupplements, kOngletSupplements};
  return {};
}

void entetesModele(modules::GridTexts& grid1, int modele) {
  const auto& e = kEntetesModele[modele == kElastiqueLineaire ? 1 : 0];
  for (int k = 0; k < 3; ++k) grid1.setTextMatrix(0, kModele1 + k, e[static_cast<size_t>(k)]);
}

void affecte(const DonneesDorima& d, const soildb::BaseSols& base, EcranDorima& e, GrillesDorima& g) {
  e.Text1 = d.Titre_Dorima;
  for (const ChampNombre& c : kChampsNombres) e.*c.texte = Str(d.*c.valeur);
  e.Text8 = texteSimple(d.Xq_Dorima);
  e.Hc = std::clamp(d.Option_Hc_Dorima, 0, 2);
  e.uniforme = supplementUniforme(d);
  e.modele = d.Modele_Dorima == kElastiqueLineaire ? kElastiqueLineaire : kOedometrique;

  const int n = std::clamp(d.Nb_Couches_Dorima, 0, kMaxCouches);
  const auto& refs = base.Ref_Sols[kRefSolsDorima];
  for (int i = 1; i <= n; ++i) {
    const CoucheDorima& c = d.Couches[static_cast<size_t>(i)];
    const int ref = std::clamp<int>(refs[static_cast<size_t>(i)], 0, soildb::kMaxSols);
    g.Grid1.setTextMatrix(i, 1, soildb::nomAffiche(base, ref));
    for (int k = kPremiereValeur; k <= kDerniereValeur; ++k) g.Grid1.setTextMatrix(i, k, c.col[static_cast<size_t>(k)]);
    g.Grid2.setTextMatrix(i, 1, c.col[kCoteBase]);
    g.Grid2.setTextMatrix(i, 2, d.Supplements_Dorima[static_cast<size_t>(i)]);
  }
  soildb::porteLiens(g.Grid1, refs, n);
}

void nettoyer(GrillesDorima& g) {
  for (modules::GridTexts* grid : {&g.Grid1, &g.Grid2})
    for (int r = 1; r < grid->Rows(); ++r)
      for (int c = 1; c < grid->Cols(); ++c) grid->setTextMatrix(r, c, "");
}

void niveauxSupplements(const DonneesDorima& d, modules::GridTexts& grid2) {
  const int n = std::clamp(d.Nb_Couches_Dorima, 0, kMaxCouches);
  for (int r = 1; r < grid2.Rows(); ++r)
    grid2.setTextMatrix(r, 1, r <= n ? Trim(d.Couches[static_cast<size_t>(r)].col[kCoteBase]) : std::string());
}

int compteCouches(const modules::GridTexts& grid1, bool& trou) { return modules::compteLignes(grid1, trou, 1); }

ResultatVerifier Verifier(const GrillesDorima& g, const EcranDorima& e) {
  ResultatVerifier v;
  bool trou = false;
  v.couches = compteCouches(g.Grid1, trou);
  if (trou) {
    v.code = kGrilleCouches;
    return v;
  }
  // A value left empty in a block line would shift the values after it when read back.
  if (auto f = faute(g.Grid1, v.couches, kPremiereValeur, derniereColonne(e.modele), kPremiereOptionnelle,
                     kMessageGrilleCouches)) {
    v.code = kGrilleCouches;
    v.faute = std::move(f);
    return v;
  }
  // Values under the named layers would be dropped; the model's hidden column is not looked at.
  if (auto f = premiereLigneHorsCompte(g.Grid1, v.couches, colonnes(1, derniereColonne(e.modele)), 1)) {
    v.code = kGrilleCouches;
    v.faute = std::move(f);
    return v;
  }
  // A uniform supplement hides the grid: what it holds is neither stored nor a fault.
  if (e.uniforme) return v;
  modules::compteLignes(g.Grid2, trou, 2);
  if (trou) {
    v.code = kGrilleSupplements;
    return v;
  }
  // Column 1 only shows the layers' bases; a supplement is kept for a layer only.
  auto f = faute(g.Grid2, v.couches, 2, 2, 2, kMessageGrilleSupplements);
  if (!f) f = premiereLigneHorsCompte(g.Grid2, v.couches, {2});
  if (f) {
    v.code = kGrilleSupplements;
    v.faute = std::move(f);
  }
  return v;
}

void litEcran(DonneesDorima& d, const EcranDorima& e, const GrillesDorima& g, int couches, soildb::BaseSols& base) {
  Efface_Dorima(d);
  d.Titre_Dorima = e.Text1;
  for (const ChampNombre& c : kChampsNombres) d.*c.valeur = Val(e.*c.texte);
  // A zero is kept as typed; the block writes it as 1.
  d.Xq_Dorima = simple(Val(e.Text8));
  if (e.Hc >= kHcQmoy && e.Hc <= kHcNul) d.Option_Hc_Dorima = e.Hc;
  d.Modele_Dorima = static_cast<int16_t>(e.modele == kElastiqueLineaire ? kElastiqueLineaire : kOedometrique);
  d.Nb_Couches_Dorima = std::clamp(couches, 0, kMaxCouches);
  for (int i = 1; i <= d.Nb_Couches_Dorima; ++i) {
    referenceCouche(d, base, i, g.Grid1);
    CoucheDorima& c = d.Couches[static_cast<size_t>(i)];
    for (int k = kPremiereValeur; k <= kDerniereValeur; ++k) c.col[static_cast<size_t>(k)] = cellule(g.Grid1, i, k);
    d.Supplements_Dorima[static_cast<size_t>(i)] = e.uniforme ? std::string() : cellule(g.Grid2, i, 2);
  }
}

bool changeModele(modules::GridTexts& grid1, int modele, const soildb::BaseSols& base) {
  const int choisi = modele == kElastiqueLineaire ? kElastiqueLineaire : kOedometrique;
  entetesModele(grid1, choisi);
  bool trou = false;
  const int n = compteCouches(grid1, trou);
  if (trou) return false;
  // The layers the rows name as Valider would read them; the module data wait for Valider.
  const std::vector<int> liens = soildb::liensAffiches(grid1, base);
  for (int i = 1; i <= n; ++i) {
    const int k = liens[static_cast<size_t>(i)];
    if (k < 0 || k > soildb::kMaxSols) continue;
    for (const soildb::RegleCopie& r : soildb::reglesCopie(soildb::kDorima, choisi)) {
      if (r.colonne < kPremiereOptionnelle) continue;
      const std::string v = Trim(base.Caract_Sols[static_cast<size_t>(r.caracteristique)][static_cast<size_t>(k)]);
      if (!v.empty()) grid1.setTextMatrix(i, r.colonne, v);
    }
  }
  return true;
}

ResultatSaisie Controles_generaux(const DonneesDorima& d) {
  ResultatSaisie r;
  const int n = std::clamp(d.Nb_Couches_Dorima, 0, kMaxCouches);
  auto base = [&d](int i) { return Val(d.Couches[static_cast<size_t>(i)].col[kCoteBase]); };
  // Without a layer the base of layer 1 counts as 0, and what the data lack is said instead.
  if (!(d.Cote_Reference_Dorima > base(1)))
    r.echec(kCoteReference,
            n >= 1 ? MessageSaisie{err(kMessageReference)} : messageSansCouche(std::string(moduleInfo(ModuleId::Dorima).name)),
            n >= 1 ? LieuSaisie{"Text5"} : LieuSaisie{"Grid1", 1, 1});
  for (int i = 2; i <= n; ++i)
    if (!(base(i - 1) > base(i)))
      r.echec(kBasesNonDecroissantes, {err(kMessageBasesDebut), texte(std::to_string(i) + " "), err(kMessageBasesFin)},
              LieuSaisie{"Grid1", i, kCoteBase});
  if (!(d.Poids_Volumique_Eau_Dorima > 0)) r.echec(kPoidsEauNul, {err(kMessagePoidsEau)}, LieuSaisie{"Text7"});
  if (d.Maille_D_Dorima < 0 || d.Maille_D2_Dorima < 0)
    r.echec(kMailleNegative, {err(kMessageMaille)}, LieuSaisie{d.Maille_D_Dorima < 0 ? "Text2" : "Text3"});
  return r;
}

}  // namespace gelva::dorima
