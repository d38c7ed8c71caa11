/*
 * Carries one pile's data between its record and the input screen, and checks them on the way
 * back. affecte fills the screen fields and grids from the record. In the other direction Verifier
 * counts the filled rows and refuses a faulty grid, litEcran writes the record from the screen
 * with such counts, and Controles_generaux checks the values in the record. The soil reference
 * table of the database is shared: affecte reads it and litEcran updates it.
 */
#include "calc/joraven/saisie_joraven.h"

#include <algorithm>

#include "base/number_forms.h"
#include "calc/joraven/messages_joraven.h"
#include "calc/joraven/section_joraven.h"
#include "soildb/layer_references.h"
#include "widgets/filled_rows.h"
#include "modules/layer_bases_check.h"

namespace gelva::joraven {
namespace {

constexpr int kMessageCouches = 55;
constexpr int kMessageChargement = 66;  // followed by the loading's number
constexpr int kMessageDonnee1Debut = 67, kMessageDonnee1Fin = 68;
constexpr int kMessageDonnee2Debut = 69, kMessageNegatifFin = 22;
constexpr int kMessageKDebut = 70, kMessageKFin = 71;
constexpr int kMessageEmDebut = 72;
constexpr int kMessageAlphaDebut = 73;
constexpr int kMessageDonnees34Debut = 74, kMessageDonnees34Fin = 75;
constexpr int kMessageSomme = 76;
constexpr int kMessageInclinaison = 77;
constexpr int kMessageDiametre = 78;
constexpr double kSommeDonnee1Max = 500;
constexpr double kInclinaisonMax = 90;

// Indexed by couple type, 0 for none and then in the order of TypeCouples, so the two must change
// together.
constexpr std::array<EntetesCouples, 5> kEntetes{{
    {"", ""}, {"T (kN)", "M (kN.m)"}, {"T (kN)", "w (rad)"}, {"M (kN.m)", "y (m)"}, {"y (m)", "w (rad)"},
}};

// Indexed by grid column. The columns the K mode does not use shrink to 1 instead of going away,
// so column numbers are the same in both modes.
constexpr std::array<int, kColonnesGrid1> kLargeursKDonne{0, 2000, 400, 400, 600, 600, 1, 1, 500, 500};
constexpr std::array<int, kColonnesGrid1> kLargeursKCalcule{0, 2000, 400, 400, 600, 1, 600, 600, 500, 500};

// Layer columns 2 to 9 and the record's texts they hold.
using ChampCouche = std::string CoucheJoraven::*;
// affecte and litEcran both walk this table, so a column listed here is shown and read back alike.
constexpr std::array<std::pair<int, ChampCouche>, 8> kColonnes{{
    {kBase, &CoucheJoraven::Cote_Base_Couche_Joraven},
    {kDonnee1, &CoucheJoraven::Donnee1_Couche_Joraven},
    {kDonnee2, &CoucheJoraven::Donnee2_Couche_Joraven},
    {kK, &CoucheJoraven::K_Couche_Joraven},
    {kEm, &CoucheJoraven::Em_Couche_Joraven},
    {kAlpha, &CoucheJoraven::Alpha_Couche_Joraven},
    {kDonnee3, &CoucheJoraven::Donnee3_Couche_Joraven},
    {kDonnee4, &CoucheJoraven::Donnee4_Couche_Joraven},
}};

// A message piece is either a message table number without text or, from texte, a literal text
// with number 0.
MorceauSaisie err(int n) { return {n, {}}; }
MorceauSaisie texte(std::string s) { return {0, std::move(s)}; }
std::string cellule(const modules::GridTexts& g, int r, int c) { return Trim(g.TextMatrix(r, c)); }

}  // namespace

MessageSaisie messageGrille(int code) {
  if (code == kGrilleCouches) return {err(kMessageCouches)};
  // Loading codes are consecutive: kGrilleChargement1 + 2 gives message 66 followed by "3".
  return {err(kMessageChargement), texte(std::to_string(code - kGrilleChargement1 + 1))};
}

int ongletGrille(int code) {
  if (code == kGrilleCouches) return kOngletCouches;
  // Loadings 1 and 2 share a tab and 3 and 4 the next; kGrilleChargement1 + 1 is loading 2, the
  // last of the first pair.
  return code <= kGrilleChargement1 + 1 ? kOngletChargements12 : kOngletChargements34;
}

// A type out of range takes the nearest entry: 7 gets the headings of type 4, -1 the empty ones.
EntetesCouples entetesCouples(int type) { return kEntetes[static_cast<size_t>(std::clamp(type, 0, 4))]; }

std::array<int, kColonnesGrid1> largeursGrid1(int modeK) {
  return modeK == kKCalcule ? kLargeursKCalcule : kLargeursKDonne;
}

int ongletVoisin(int onglet, int sens, const std::array<bool, kNbOnglets>& visibles) {
  // Going back from the pile tab gives -1 instead of wrapping round to the last tab.
  if (onglet == kOngletPieu && sens < 0) return -1;
  int t = onglet;
  // Adding kNbOnglets keeps the remainder from going negative when `sens` is -1. The loop also
  // stops on the starting tab, so it ends even when no other tab is visible.
  do t = (t + sens + kNbOnglets) % kNbOnglets;
  while (!visibles[static_cast<size_t>(t)] && t != onglet);
  return t;
}

std::string nomFichier(const std::string& chemin) {
  const size_t barre = chemin.find_last_of("\\/");
  return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

// Layer rows beyond the pile's count are not touched here: a grid that held a longer pile needs
// nettoyer first.
void affecte(const DonneesJoraven& d, const soildb::BaseSols& base, EcranJoraven& e, GrillesJoraven& g) {
  e.Text9 = Trim(d.Titre_Joraven);
  e.Text10 = Trim(d.Cote_Reference_Joraven);
  e.Text1 = Trim(d.Diametre_Joraven);
  e.Text2 = Trim(d.Inclinaison_Joraven);
  e.Combo1 = d.Indice_Famille_Joraven;
  // A stored value out of range leaves the screen's present choice in place; the K mode below
  // follows the same rule.
  if (d.Condition_Pied_Joraven >= 0 && d.Condition_Pied_Joraven <= 2) e.conditionPied = d.Condition_Pied_Joraven;
  if (d.Mode_K_Joraven == kKDonne || d.Mode_K_Joraven == kKCalcule) e.modeK = d.Mode_K_Joraven;

  const int n = std::clamp(d.Nb_Couches_Joraven, 0, kMaxCouches);
  const auto& refs = base.Ref_Sols[kRefSolsJoraven];
  for (int r = 1; r <= n; ++r) {
    const CoucheJoraven& c = d.Couches[static_cast<size_t>(r)];
    // The reference comes from the database's table, not from the layer's own Ref_Sol_Joraven, and
    // is clamped before it serves to look up a name.
    const int ref = std::clamp<int>(refs[static_cast<size_t>(r)], 0, soildb::kMaxSols);
    g[kGrilleCouches].setTextMatrix(r, kNom, soildb::nomAffiche(base, ref));
    for (const auto& [colonne, champ] : kColonnes) g[kGrilleCouches].setTextMatrix(r, colonne, Trim(c.*champ));
  }
  // litEcran asks for these row links again through lienPorte when it reads the grid back.
  soildb::porteLiens(g[kGrilleCouches], refs, n);

  // Both lists from the data, so a second filling shows the same files once.
  e.Check2 = d.Avec_Fichiers_Joraven != 0;
  e.List1.clear();
  e.nomsFichiers.clear();
  // The two lists grow together, so entry i of both is the same file; a blank path is left out of
  // both.
  for (const std::string& f : d.Fichiers_Charges_Joraven)
    if (!Trim(f).empty()) {
      e.List1.push_back(f);
      e.nomsFichiers.push_back(nomFichier(f));
    }

  e.Check3 = d.Avec_Couples_Joraven != 0;
  for (int k = 1; k <= kNbChargements; ++k) {
    const size_t i = static_cast<size_t>(k);
    const int type = d.Types_Couples_Joraven[i];
    modules::GridTexts& grille = g[kGrilleChargement1 + k - 1];
    if (type >= kTM && type <= kyw) e.types[i] = type;
    // All twelve rows are written, not just the counted ones, so a shorter loading leaves nothing
    // of the one shown before. Without a type the cells are emptied even if the record holds
    // texts.
    for (int j = 1; j <= kMaxCouples; ++j)
      for (int c = 1; c <= 2; ++c) {
        const auto& valeur = d.Couples_Joraven[i][static_cast<size_t>(j)][static_cast<size_t>(c)];
        grille.setTextMatrix(j, c, type != kSansType ? valeur : std::string());
      }
  }
}

// Relies on the grid codes running without a break from the layers to loading 4. Row 0 and column
// 0 are left as they are.
void nettoyer(GrillesJoraven& g) {
  for (int n = kGrilleCouches; n <= kGrilleChargement4; ++n)
    for (int c = 1; c < g[n].Cols(); ++c)
      for (int r = 1; r < g[n].Rows(); ++r) g[n].setTextMatrix(r, c, "");
}

// Stops at the first grid refused, layers before loadings, so the counts are complete only when no
// grid is refused.
ResultatVerifier Verifier(const GrillesJoraven& g, int modeK) {
  ResultatVerifier v;
  // Checks one grid: first a gap among its rows, then the cells of the counted rows, then what
  // stands below them. A gap sets only the code; the other two also give the fault found.
  auto grille = [&](int code, const std::vector<int>& valeurs, int& compte) {
    bool trou = false;
    compte = modules::compteLignes(g[code], trou, 1);
    if (trou) {
      v.code = code;
      return false;
    }
    auto f = premiereFauteCellule(g[code], compte, valeurs, messageGrille(code));
    // Values under the counted rows would be dropped; the columns the K mode hides are not looked at.
    std::vector<int> montrees{1};
    // For the layers this adds the name column, which is not among the checked values, so a name
    // alone under the counted rows is noticed too.
    montrees.insert(montrees.end(), valeurs.begin(), valeurs.end());
    if (!f) f = premiereLigneHorsCompte(g[code], compte, montrees, 1);
    if (f) {
      v.code = code;
      v.faute = std::move(f);
      return false;
    }
    return true;
  };
  // The value columns follow the K mode: K alone when it is given, Em and Alpha when it is
  // calculated.
  std::vector<int> couches{kBase, kDonnee1, kDonnee2};
  if (modeK == kKCalcule)
    couches.insert(couches.end(), {kEm, kAlpha});
  else
    couches.push_back(kK);
  couches.insert(couches.end(), {kDonnee3, kDonnee4});
  if (!grille(kGrilleCouches, couches, v.comptes.couches)) return v;
  for (int k = 1; k <= kNbChargements; ++k)
    if (!grille(kGrilleChargement1 + k - 1, {1, 2}, v.comptes.couples[static_cast<size_t>(k)])) return v;
  return v;
}

void litEcran(DonneesJoraven& d, const EcranJoraven& e, const GrillesJoraven& g, const ComptesJoraven& c,
              soildb::BaseSols& base) {
  // Rows beyond these counts are not read, so they should be the ones Verifier found in the same
  // grids.
  const int n = std::clamp(c.couches, 0, kMaxCouches);
  auto& refs = base.Ref_Sols[kRefSolsJoraven];
  // The reset comes before the filling so that layers and couples past the new counts end up
  // blank.
  Efface_Joraven(d);
  d.Titre_Joraven = Trim(e.Text9);
  d.Diametre_Joraven = Trim(e.Text1);
  d.Inclinaison_Joraven = Trim(e.Text2);
  d.Indice_Famille_Joraven = e.Combo1;
  d.Condition_Pied_Joraven = e.conditionPied >= 0 && e.conditionPied <= 2 ? e.conditionPied : 0;
  d.Mode_K_Joraven = e.modeK == kKCalcule ? kKCalcule : kKDonne;
  d.Indicateur_Reserve_Joraven = 0;
  d.Cote_Reference_Joraven = Trim(e.Text10);

  d.Nb_Couches_Joraven = n;
  for (int r = 1; r <= n; ++r) {
    CoucheJoraven& couche = d.Couches[static_cast<size_t>(r)];
    const int ref = soildb::referenceLue(base, soildb::lienPorte(g[kGrilleCouches], r), cellule(g[kGrilleCouches], r, kNom));
    // The reference goes both to the database's table, which affecte reads, and to the layer, from
    // which the data block is written.
    refs[static_cast<size_t>(r)] = static_cast<int16_t>(ref);
    couche.Ref_Sol_Joraven = ref;
    for (const auto& [colonne, champ] : kColonnes) couche.*champ = cellule(g[kGrilleCouches], r, colonne);
  }

  // The limit keeps the record within the number of files the block reader accepts.
  for (const std::string& f : e.List1)
    if (d.Fichiers_Charges_Joraven.size() < static_cast<size_t>(kMaxFichiers)) d.Fichiers_Charges_Joraven.push_back(Trim(f));

  for (int k = 1; k <= kNbChargements; ++k) {
    const size_t i = static_cast<size_t>(k);
    const modules::GridTexts& grille = g[kGrilleChargement1 + k - 1];
    const int compte = std::clamp(c.couples[i], 0, kMaxCouples);
    d.Nb_Couples_Joraven[i] = compte;
    // Type and count are stored independently: a loading with couples but no type stays in the
    // record, yet the block writer passes over it.
    d.Types_Couples_Joraven[i] = std::clamp(e.types[i], 0, 4);
    for (int j = 1; j <= compte; ++j)
      for (int col = 1; col <= 2; ++col)
        d.Couples_Joraven[i][static_cast<size_t>(j)][static_cast<size_t>(col)] = grille.TextMatrix(j, col);
  }

  d.Avec_Fichiers_Joraven = e.Check2 ? 1 : 0;
  d.Avec_Couples_Joraven = e.Check3 ? 1 : 0;
  // Comes after the two options because avecCharges reads them, and the reset has kept the former
  // value.
  d.Sans_Charges_Joraven = avecCharges(d) ? 0 : 1;
}

// Runs through all its checks instead of stopping at the first failure, and gives each failure the
// cell or control where it is mended.
ResultatSaisie Controles_generaux(const DonneesJoraven& d) {
  ResultatSaisie r;
  const int n = std::clamp(d.Nb_Couches_Joraven, 0, kMaxCouches);
  auto couche = [&d](int i) -> const CoucheJoraven& { return d.Couches[static_cast<size_t>(i)]; };
  auto cellule = [](int i, int colonne) { return LieuSaisie{"Grid1", i, colonne}; };
  // A check per layer: one message for each failing layer, mended in its cell of `colonne`.
  auto parCouche = [&](int code, int debut, int fin, int colonne, auto echoue) {
    for (int i = 1; i <= n; ++i)
      if (echoue(couche(i))) r.echec(code, {err(debut), texte(std::to_string(i)), err(fin)}, cellule(i, colonne));
  };

  // The shared check gets the levels as numbers, with the two places it can point to: the
  // reference level's box or the base cell of a layer.
  modules::controleBases(
      r, n, Val(d.Cote_Reference_Joraven), [&](int i) { return Val(couche(i).Cote_Base_Couche_Joraven); },
      kCoteReference, kBasesNonDecroissantes, LieuSaisie{"Text10"}, [&](int i) { return cellule(i, kBase); });
  // Zero is refused here, while the checks of Donnee2, K, Em and Alpha below refuse only negative
  // values.
  parCouche(kDonnee1NonPositive, kMessageDonnee1Debut, kMessageDonnee1Fin, kDonnee1,
            [](const CoucheJoraven& c) { return Val(c.Donnee1_Couche_Joraven) <= 0; });
  parCouche(kDonnee2Negative, kMessageDonnee2Debut, kMessageNegatifFin, kDonnee2,
            [](const CoucheJoraven& c) { return Val(c.Donnee2_Couche_Joraven) < 0; });
  parCouche(kKNegatif, kMessageKDebut, kMessageKFin, kK, [](const CoucheJoraven& c) { return Val(c.K_Couche_Joraven) < 0; });
  parCouche(kEmNegatif, kMessageEmDebut, kMessageNegatifFin, kEm,
            [](const CoucheJoraven& c) { return Val(c.Em_Couche_Joraven) < 0; });
  parCouche(kAlphaNegatif, kMessageAlphaDebut, kMessageNegatifFin, kAlpha,
            [](const CoucheJoraven& c) { return Val(c.Alpha_Couche_Joraven) < 0; });
  for (int i = 1; i <= n; ++i) {
    const bool vide3 = Trim(couche(i).Donnee3_Couche_Joraven).empty();
    // A layer lacking both texts gives one message, placed on Donnee3; only emptiness is tested,
    // not the value.
    if (vide3 || Trim(couche(i).Donnee4_Couche_Joraven).empty())
      r.echec(kDonnees34Vides, {err(kMessageDonnees34Debut), texte(std::to_string(i)), err(kMessageDonnees34Fin)},
              cellule(i, vide3 ? kDonnee3 : kDonnee4));
  }
  double somme = 0;
  for (int i = 1; i <= n; ++i) somme += Val(couche(i).Donnee1_Couche_Joraven);
  // A total of exactly 500 passes: 300 + 200 is accepted, 300 + 201 refused. The total belongs to
  // no single layer, so the message points to the first row.
  if (somme > kSommeDonnee1Max) r.echec(kSommeDonnee1, {err(kMessageSomme)}, cellule(1, kDonnee1));
  const double inclinaison = Val(d.Inclinaison_Joraven);
  // Both ends are accepted, 0 as well as 90.
  if (inclinaison < 0 || inclinaison > kInclinaisonMax)
    r.echec(kInclinaisonHorsBornes, {err(kMessageInclinaison)}, LieuSaisie{"Text2"});
  if (Val(d.Diametre_Joraven) < 0) r.echec(kDiametreNegatif, {err(kMessageDiametre)}, LieuSaisie{"Text1"});
  // An option with nothing behind it would have the solver run twice for nothing, and would
  // not come back from the file: refused, once, whichever option it is.
  bool couples = false;
  // One loading with both a type and a couple is enough, since either without the other writes no
  // record.
  for (size_t k = 1; k <= kNbChargements; ++k)
    couples |= d.Types_Couples_Joraven[k] != kSansType && d.Nb_Couples_Joraven[k] > 0;
  // When both options are empty, the load files' box is the one pointed to.
  const bool fichiersVides = d.Avec_Fichiers_Joraven != 0 && d.Fichiers_Charges_Joraven.empty();
  if (fichiersVides || (d.Avec_Couples_Joraven != 0 && !couples))
    r.echec(kChargesVides, {err(kMessageChargesVides)}, LieuSaisie{fichiersVides ? "Check2" : "Check3"});
  return r;
}

}  // namespace gelva::joraven
