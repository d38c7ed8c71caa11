/*
 * Carries the CALVORIN input between the stored data and the window's five grids, and checks it on
 * the way back. affecte fills the screen from the data. In the other direction Verifier checks the
 * grids and counts their filled rows, litEcran copies that many rows into the data, and
 * Controles_generaux then tests the values against each other. The counts link these steps, so
 * litEcran must be given those of a Verifier run on the same grids. The calculation type and the
 * consolidation box decide which columns and tabs take part.
 */
#include "calc/calvorin/saisie_calvorin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "base/number_forms.h"
#include "calc/calvorin/section_calvorin.h"
#include "project/module_descriptors.h"
#include "soildb/layer_references.h"
#include "widgets/filled_rows.h"

namespace gelva::calvorin {
namespace {

constexpr int kMessageTN = 15;
constexpr int kMessageBasesDebut = 16, kMessageBasesFin = 17;
constexpr int kMessageChargeDebut = 83, kMessageChargeFin = 84;
constexpr int kMessagePoissonDebut = 109, kMessagePoissonFin = 110;
constexpr int kMessageSousCouches = 111;
constexpr int kMessagePointsSortie = 112;
constexpr int kMessageSortieOedometrique = 113;
constexpr int kNbColonnesCharge = 7;
constexpr int kNbColonnesPoint = 3;
constexpr int kColonneSousCouches = 9;
// Positions in the list of Combo1, which runs from 0 to kNbSorties - 1.
constexpr int kSortiePlusieursPoints = 1, kSortieConsolidation = 3, kNbSorties = 4;

// Grid fault code -> message, tab, grid.
constexpr std::array<LieuFauteGrille, 6> kLieux{{
    {0, 0, 0}, {55, 1, 1}, {106, 2, 2}, {107, 3, 3}, {107, 3, 3}, {108, 4, 5},
}};

// A message is a list of pieces: err gives a numbered interface text, texte a literal such as a
// layer number, with 0 as its number. The two are alternated to put a number inside a sentence.
MorceauSaisie err(int n) { return {n, {}}; }
MorceauSaisie texte(std::string s) { return {0, std::move(s)}; }

bool vide(const std::string& s) { return Trim(s).empty(); }

// Every cell of rows 1..rows, columns 1..cols is filled, with a whole number from column
// `premiereValeur` on; the first cell at fault otherwise, said with the grid's message `code`.
std::optional<FauteCellule> faute(const modules::GridTexts& g, int rows, int cols, int code, int premiereValeur = 1) {
  // The code indexes kLieux directly, without the range check of lieuFauteGrille, so callers must
  // pass one of the grid codes.
  const MessageSaisie message{{kLieux[static_cast<size_t>(code)].message, {}}};
  // Columns before premiereValeur only have to be filled, and they are checked over all rows
  // before any number is. With premiereValeur at 2, a missing name in row 5 is reported ahead of a
  // bad value in row 2.
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c < premiereValeur && c <= cols; ++c)
      if (vide(g.TextMatrix(r, c))) return FauteCellule{r, c, DefautValeur::Vide, message};
  std::vector<int> colonnes;
  for (int c = premiereValeur; c <= cols; ++c) colonnes.push_back(c);
  return premiereFauteCellule(g, rows, colonnes, message);
}

std::string cellule(const modules::GridTexts& g, int r, int c) { return Trim(g.TextMatrix(r, c)); }


// Calls `f` on every data cell (row and column from 1) of each grid in turn, until it returns
// true; returns whether it did.
template <class Grille, class F>
bool chaqueCellule(std::initializer_list<Grille*> grilles, const F& f) {
  // Row 0 and column 0 hold the headings and are never visited, so clearing the grids through this
  // function keeps them.
  for (Grille* grid : grilles)
    for (int r = 1; r < grid->Rows(); ++r)
      for (int c = 1; c < grid->Cols(); ++c)
        if (f(*grid, r, c)) return true;
  return false;
}

// Returns false so that chaqueCellule goes on to the next cell; true would stop the clearing after
// the first one.
bool videCellule(modules::GridTexts& grid, int r, int c) {
  grid.setTextMatrix(r, c, "");
  return false;
}

// isNumber comes first because Val reads the leading digits of a text and would take 3x for 3.
// Infinity is ruled out separately, since it would pass both comparisons that follow; 2.5 fails
// against Int.
bool entierDepuisUn(const std::string& s) {
  if (!isNumber(s)) return false;
  const double v = Val(s);
  return std::isfinite(v) && v >= 1 && v == Int(v);
}

}  // namespace

// A code outside the grid codes gets a default place instead of reading past the table.
LieuFauteGrille lieuFauteGrille(int code) {
  return code >= 1 && code <= kGrillePoints ? kLieux[static_cast<size_t>(code)] : LieuFauteGrille{};
}

std::string poidsEauParDefaut(bool unitesMN) { return unitesMN ? "0.01" : "10"; }

std::string texteSigne(double v) { return Str(v); }

std::string texteSigneSimple(float v) {
  std::string s = numberItemSingle(v);
  s.pop_back();
  return s;
}

void etiquettesDegres(modules::GridTexts& grid4, int n, const std::string& suffixe) {
  for (int i = 1; i <= n; ++i) grid4.setTextMatrix(i, 0, "c" + texteSigne(i) + suffixe);
}

// Writes only the rows the data count, and leaves the other cells alone. Grids that may still show
// another project therefore need nettoyer first, or old rows would remain under the new ones and
// be counted by Verifier.
void affecte(const DonneesCalvorin& d, const soildb::BaseSols& base, bool unitesMN, EcranCalvorin& e,
             GrillesCalvorin& g) {
  e.Text1 = d.Titre_Calvorin;
  // A blank ground level leaves Text3 as the window already had it, whereas the water weight below
  // falls back to a default for the unit in use.
  if (!vide(d.Cote_TN_Calvorin)) e.Text3 = d.Cote_TN_Calvorin;
  e.Text4 = Trim(d.Niveau_Nappe_Calvorin);
  e.Text5 = vide(d.Poids_Eau_Calvorin) ? poidsEauParDefaut(unitesMN) : Trim(d.Poids_Eau_Calvorin);
  e.Option2 = d.Type_Impression_Calvorin > 0;
  e.Text2 = texteSigneSimple(d.SVTOP_Calvorin);
  // Clamped because a stored choice outside 0 to 3 has no entry in the list.
  e.Combo1 = std::clamp(d.Choix_Sortie_Calvorin, 0, kNbSorties - 1);

  const int N = std::clamp(d.Nb_Couches_Calvorin, 0, kMaxCouches);
  // The soil references shown come from the soil base and not from the refSol of each layer;
  // litEcran writes both, which keeps them equal.
  const auto& refs = base.Ref_Sols[kRefSolsCalvorin];
  for (int i = 1; i <= N; ++i) {
    const auto& c = d.Couches[static_cast<size_t>(i)];
    const int ref = std::clamp<int>(refs[static_cast<size_t>(i)], 0, soildb::kMaxSols);
    g.Grid1.setTextMatrix(i, 1, soildb::nomAffiche(base, ref));
    // Grid column 1 holds the soil name, so data column k stands in grid column k + 1. litEcran
    // and the fault places of Controles_generaux use the same shift.
    for (int k = kCoteBase; k <= kPoidsHumide; ++k) g.Grid1.setTextMatrix(i, k + 1, c.col[static_cast<size_t>(k)]);
    g.Grid1.setTextMatrix(i, kColonneSousCouches, Trim(d.Nb_Sous_Couches_Calvorin[static_cast<size_t>(i)]));
  }
  // Each row carries its soil reference along with the displayed name; litEcran gets it back
  // through lienPorte.
  soildb::porteLiens(g.Grid1, refs, N);
  e.Option6 = d.Type_Calcul_Calvorin == kOedometrique;

  const int nc = std::clamp(d.Nb_Charges_Calvorin, 0, kMaxCharges);
  for (int i = 1; i <= nc; ++i)
    for (int k = 1; k <= kNbColonnesCharge; ++k)
      g.Grid2.setTextMatrix(i, k, d.Charges_Calvorin[static_cast<size_t>(i)][static_cast<size_t>(k)]);

  // All time columns get their heading, not just those in use, so that the user can add times.
  for (int j = 1; j <= kMaxTemps; ++j) {
    g.Grid3.setTextMatrix(0, j, "t" + texteSigne(j));
    g.Grid4.setTextMatrix(0, j, "t" + texteSigne(j));
  }
  g.Grid3.setTextMatrix(1, 0, "t");
  g.Grid4.setTextMatrix(0, 0, "Xu(n,j)");
  etiquettesDegres(g.Grid4, N, " %");
  const int T = std::clamp(d.Nb_Temps_Calvorin, 0, kMaxTemps);
  // The box is ticked when the data hold no time. It hides the times tab even for an oedometric
  // calculation, as ongletDatesVisible requires it unticked.
  e.Check1 = T == 0;
  for (int j = 1; j <= T; ++j) {
    g.Grid3.setTextMatrix(1, j, d.Temps_Calvorin[static_cast<size_t>(j)]);
    for (int n = 1; n <= N; ++n) g.Grid4.setTextMatrix(n, j, d.Degres_Calvorin[static_cast<size_t>(n)][static_cast<size_t>(j)]);
  }

  const int np = std::clamp(d.Nb_Points_Calvorin, 0, kMaxPoints);
  for (int i = 1; i <= np; ++i)
    for (int k = 1; k <= kNbColonnesPoint; ++k)
      g.Grid5.setTextMatrix(i, k, d.Points_Calvorin[static_cast<size_t>(i)][static_cast<size_t>(k)]);
}

void nettoyer(GrillesCalvorin& g) {
  chaqueCellule<modules::GridTexts>({&g.Grid1, &g.Grid2, &g.Grid3, &g.Grid4, &g.Grid5}, videCellule);
}

bool ongletDatesVisible(const EcranCalvorin& e) { return e.Option6 && !e.Check1; }

// Tells whether values are left in the times or degrees grid while their tab is hidden. Verifier
// passes over that tab, so these values would not reach the data; videTemps is what clears them.
bool tempsMasques(const GrillesCalvorin& g, const EcranCalvorin& e) {
  return !ongletDatesVisible(e) &&
         chaqueCellule<const modules::GridTexts>({&g.Grid3, &g.Grid4}, [](const modules::GridTexts& grid, int r, int c) {
           return !vide(grid.TextMatrix(r, c));
         });
}

void videTemps(GrillesCalvorin& g) { chaqueCellule<modules::GridTexts>({&g.Grid3, &g.Grid4}, videCellule); }

// Takes the grids in turn (layers, loads, times, degrees, points) and returns at the first fault,
// so the counts of the grids after it are not yet set. Each pass counts the filled rows or
// columns, then looks for a bad cell among them, then for a value left beyond the count. The grids
// are not const because the row labels of Grid4 are rewritten on the way.
ResultatVerifier Verifier(GrillesCalvorin& g, const EcranCalvorin& e) {
  ResultatVerifier v;
  bool trou = false;
  // Records the fault in v and returns a copy, which keeps the counts made so far.
  auto refuse = [&v](int code, std::optional<FauteCellule> f = std::nullopt) {
    v.code = code;
    v.faute = std::move(f);
    return v;
  };
  // Values under the named layers would be dropped: only the columns the calculation type shows.
  // A name after an empty row leaves that row out of the count: it is named as such.
  const std::vector<int> montrees = e.Option6 ? colonnes(1, g.Grid1.Cols() - 1) : colonnes(1, kPoisson + 1);
  std::vector<int> affichees = montrees;
  // The sub-layer column lies beyond the Poisson column but is read by litEcran for both
  // calculation types, so a value left there must be noticed too.
  if (!e.Option6) affichees.push_back(kColonneSousCouches);
  v.comptes.couches = modules::compteLignes(g.Grid1, trou);
  if (trou) return refuse(kGrilleCouches, premiereLigneHorsCompte(g.Grid1, v.comptes.couches, affichees, 1));
  // The labels follow the new layer count before the degrees are checked, since row n of Grid4
  // belongs to layer n.
  etiquettesDegres(g.Grid4, v.comptes.couches, " %");
  const int colonnesCouche = e.Option6 ? g.Grid1.Cols() - 1 : kPoisson;
  // The name first, then the values.
  if (auto f = faute(g.Grid1, v.comptes.couches, colonnesCouche, kGrilleCouches, 2)) return refuse(kGrilleCouches, f);
  if (auto f = premiereLigneHorsCompte(g.Grid1, v.comptes.couches, affichees, 1)) return refuse(kGrilleCouches, f);

  v.comptes.charges = modules::compteLignes(g.Grid2, trou);
  if (trou)
    return refuse(kGrilleCharges, premiereLigneHorsCompte(g.Grid2, v.comptes.charges, colonnes(1, kNbColonnesCharge), 1));
  if (auto f = faute(g.Grid2, v.comptes.charges, kNbColonnesCharge, kGrilleCharges)) return refuse(kGrilleCharges, f);
  if (auto f = premiereLigneHorsCompte(g.Grid2, v.comptes.charges, colonnes(1, kNbColonnesCharge), 1))
    return refuse(kGrilleCharges, f);

  // The times tab shows only for an oedometric calculation with consolidation: a hidden tab
  // neither holds a fault nor gives times.
  if (ongletDatesVisible(e)) {
    // Times run along row 1, so columns are counted here where the other grids count rows.
    v.comptes.temps = modules::compteRemplies(g.Grid3.Cols(), [&g](int c) { return g.Grid3.TextMatrix(1, c); }, trou);
    if (trou) return refuse(kGrilleTemps, premiereColonneHorsCompte(g.Grid3, v.comptes.temps, {1}, 1));
    if (auto f = faute(g.Grid3, 1, v.comptes.temps, kGrilleTemps)) return refuse(kGrilleTemps, f);
    if (auto f = faute(g.Grid4, v.comptes.couches, v.comptes.temps, kGrilleDegres)) return refuse(kGrilleDegres, f);
    // A degree is kept for a counted layer at a counted time only.
    const std::vector<int> degres = colonnes(1, g.Grid4.Cols() - 1);
    if (auto f = premiereLigneHorsCompte(g.Grid4, v.comptes.couches, degres)) return refuse(kGrilleDegres, f);
    if (auto f = premiereColonneHorsCompte(g.Grid4, v.comptes.temps, colonnes(1, v.comptes.couches)))
      return refuse(kGrilleDegres, f);
  }

  v.comptes.points = modules::compteLignes(g.Grid5, trou);
  if (trou)
    return refuse(kGrillePoints, premiereLigneHorsCompte(g.Grid5, v.comptes.points, colonnes(1, kNbColonnesPoint), 1));
  if (auto f = faute(g.Grid5, v.comptes.points, kNbColonnesPoint, kGrillePoints)) return refuse(kGrillePoints, f);
  if (auto f = premiereLigneHorsCompte(g.Grid5, v.comptes.points, colonnes(1, kNbColonnesPoint), 1))
    return refuse(kGrillePoints, f);
  return v;
}

void litEcran(DonneesCalvorin& d, const EcranCalvorin& e, const GrillesCalvorin& g, const ComptesCalvorin& c,
              soildb::BaseSols& base, bool unitesMN) {
  // The data are cleared first because only counted rows and visible columns are written below;
  // anything older would otherwise survive beside them.
  Efface_Calvorin(d);
  d.Titre_Calvorin = e.Text1;
  d.Niveau_Nappe_Calvorin = vide(e.Text4) ? "0" : e.Text4;
  d.Poids_Eau_Calvorin = vide(e.Text5) ? poidsEauParDefaut(unitesMN) : e.Text5;
  d.Type_Impression_Calvorin = e.Option2 ? 1 : 0;
  d.SVTOP_Calvorin = static_cast<float>(Val(e.Text2));
  // The counts are clamped to the array sizes before they bound the loops, which index the data
  // from 1.
  d.Nb_Couches_Calvorin = std::clamp(c.couches, 0, kMaxCouches);
  d.Type_Calcul_Calvorin = e.Option6 ? kOedometrique : kElastique;
  d.Cote_TN_Calvorin = vide(e.Text3) ? "0" : Trim(e.Text3);
  d.Choix_Sortie_Calvorin = e.Combo1;

  auto& refs = base.Ref_Sols[kRefSolsCalvorin];
  // An elastic calculation stops at the Poisson column: values typed in the later ones before the
  // type was changed do not enter the data.
  const int derniere = e.Option6 ? kPoidsHumide : kPoisson;
  for (int i = 1; i <= d.Nb_Couches_Calvorin; ++i) {
    Couche& couche = d.Couches[static_cast<size_t>(i)];
    couche.refSol = soildb::referenceLue(base, soildb::lienPorte(g.Grid1, i), cellule(g.Grid1, i, 1));
    // The reference is stored twice, in the layer and in the soil base, where affecte will look
    // for it.
    refs[static_cast<size_t>(i)] = static_cast<int16_t>(couche.refSol);
    for (int k = kCoteBase; k <= derniere; ++k) couche.col[static_cast<size_t>(k)] = cellule(g.Grid1, i, k + 1);
    const std::string n = cellule(g.Grid1, i, kColonneSousCouches);
    // A blank count means one sub-layer. Written out as 1, it passes the whole number check of
    // Controles_generaux and is included in its total.
    d.Nb_Sous_Couches_Calvorin[static_cast<size_t>(i)] = n.empty() ? "1" : n;
  }

  d.Nb_Charges_Calvorin = std::clamp(c.charges, 0, kMaxCharges);
  for (int i = 1; i <= d.Nb_Charges_Calvorin; ++i)
    for (int k = 1; k <= kNbColonnesCharge; ++k)
      d.Charges_Calvorin[static_cast<size_t>(i)][static_cast<size_t>(k)] = cellule(g.Grid2, i, k);

  // The loop over degrees relies on the layer count stored above, so the layers have to be read
  // before the times.
  d.Nb_Temps_Calvorin = std::clamp(c.temps, 0, kMaxTemps);
  for (int j = 1; j <= d.Nb_Temps_Calvorin; ++j) {
    d.Temps_Calvorin[static_cast<size_t>(j)] = cellule(g.Grid3, 1, j);
    for (int n = 1; n <= d.Nb_Couches_Calvorin; ++n)
      d.Degres_Calvorin[static_cast<size_t>(n)][static_cast<size_t>(j)] = cellule(g.Grid4, n, j);
  }

  d.Nb_Points_Calvorin = std::clamp(c.points, 0, kMaxPoints);
  for (int i = 1; i <= d.Nb_Points_Calvorin; ++i)
    for (int k = 1; k <= kNbColonnesPoint; ++k)
      d.Points_Calvorin[static_cast<size_t>(i)][static_cast<size_t>(k)] = cellule(g.Grid5, i, k);
}

// The order of the two tests matters: too few points resets the choice to 0, which the second test
// then leaves alone. Choice 3 with 2 points becomes 0 with one message; with 5 points in an
// elastic calculation it becomes 1.
int corrigeSortie(int index, const DonneesCalvorin& d, std::vector<MessageSaisie>& messages) {
  if (index != 0 && d.Nb_Points_Calvorin < 3) {
    index = 0;
    messages.push_back({err(kMessagePointsSortie)});
  }
  if (index == kSortieConsolidation && d.Type_Calcul_Calvorin == kElastique) {
    index = kSortiePlusieursPoints;
    messages.push_back({err(kMessageSortieOedometrique)});
  }
  return index;
}

// Works on the data and not on the grids, so litEcran must have run. A failed check does not end
// the function: the later ones still run, and combo1 may be changed even when a fault was found.
ResultatSaisie Controles_generaux(const DonneesCalvorin& d, int& combo1) {
  ResultatSaisie r;
  const int N = std::clamp(d.Nb_Couches_Calvorin, 0, kMaxCouches);
  auto valeur = [&d](int i, int k) { return Val(d.Couches[static_cast<size_t>(i)].col[static_cast<size_t>(k)]); };
  // Layer i's value k, in its cell of the layer grid.
  auto couche = [](int i, int k) { return LieuSaisie{"Grid1", i, k + 1}; };

  // Without a layer there is no base to be above: what the data lack is said instead.
  if (!(Val(d.Cote_TN_Calvorin) > (N >= 1 ? valeur(1, kCoteBase) : 0.0)))
    r.echec(kTNSousCouche1,
            N >= 1 ? MessageSaisie{err(kMessageTN)} : messageSansCouche(std::string(moduleInfo(ModuleId::Calvorin).name)),
            N >= 1 ? LieuSaisie{"Text3"} : couche(1, 0));
  // Each base must be strictly below the one before, so a layer of no thickness is refused: bases
  // 10, 5, 5 fail at layer 3, the lower of the pair.
  for (int i = 2; i <= N; ++i)
    if (!(valeur(i - 1, kCoteBase) > valeur(i, kCoteBase)))
      r.echec(kBasesNonDecroissantes, {err(kMessageBasesDebut), texte(std::to_string(i) + " "), err(kMessageBasesFin)},
              couche(i, kCoteBase));
  for (int i = 1; i <= N; ++i) {
    const double nu = valeur(i, kPoisson);
    // The ratio must be above 0 and below 0.5, both ends excluded. The fault names the layer and
    // points at its Poisson cell.
    if (nu >= 0.5 || !(nu > 0))
      r.echec(kPoissonHorsBornes, {err(kMessagePoissonDebut), texte(std::to_string(i)), err(kMessagePoissonFin)},
              couche(i, kPoisson));
  }
  // A layer the solver form would cut into no sub-layer would vanish from the solver input.
  for (int i = 1; i <= N; ++i)
    if (!entierDepuisUn(Trim(d.Nb_Sous_Couches_Calvorin[static_cast<size_t>(i)])))
      r.echec(kSousCouchesNonEntieres, {err(kMessageSousCouchesEntieres), texte(std::to_string(i))},
              LieuSaisie{"Grid1", i, kColonneSousCouches});
  double total = 0;
  for (int i = 1; i <= N; ++i) total += Val(d.Nb_Sous_Couches_Calvorin[static_cast<size_t>(i)]);
  // The limit applies to the sum over all layers, so no single row is at fault and the first one
  // is pointed at.
  if (total > kMaxSousCouches) r.echec(kTropDeSousCouches, {err(kMessageSousCouches)}, LieuSaisie{"Grid1", 1, kColonneSousCouches});
  const int nc = std::clamp(d.Nb_Charges_Calvorin, 0, kMaxCharges);
  for (int i = 1; i <= nc; ++i) {
    const auto& q = d.Charges_Calvorin[static_cast<size_t>(i)];
    // Values 4 and 5 of a load must both be positive. The cell pointed at is 5 when 4 is right,
    // and 4 otherwise, even if both are wrong.
    if (!(Val(q[4]) > 0 && Val(q[5]) > 0))
      r.echec(kChargeNulle, {err(kMessageChargeDebut), texte(std::to_string(i)), err(kMessageChargeFin)},
              LieuSaisie{"Grid2", i, Val(q[4]) > 0 ? 5 : 4});
  }
  // The corrected choice goes back to the caller through combo1, while d keeps the choice it was
  // given.
  combo1 = corrigeSortie(combo1, d, r.messages);
  return r;
}

}  // namespace gelva::calvorin
