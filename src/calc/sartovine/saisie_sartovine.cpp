/*
 * Carries the beam data between a block and the screen's fields and six grids, and decides whether
 * what was typed is acceptable. affecte fills the screen from a block; on the way back Verifier
 * counts and checks the records, litEcran copies the counted ones, and Controles_generaux tests
 * the stored values against each other. litEcran relies on the counts Verifier produced. Layer
 * links pass through the module's row of Ref_Sols in both directions. Grid2 and Grid6 hold one
 * record per column, so their records are counted through a transposed view that lets the
 * row-based helpers serve them too.
 */
#include "calc/sartovine/saisie_sartovine.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/number_forms.h"
#include "calc/sartovine/section_sartovine.h"
#include "soildb/layer_references.h"
#include "widgets/grid_records.h"

namespace gelva::sartovine {
namespace {

using modules::GrilleTransposee;
using modules::SensEnregistrements;

constexpr int kMessageZP = 81;
// A Debut and Fin pair encloses the number of the faulty record: for layer 2 the message is entry
// 16, then "2 ", then entry 17.
constexpr int kMessageBasesDebut = 16, kMessageBasesFin = 17;
constexpr int kMessageTropDElements = 82;
constexpr int kMessageSurfaceDebut = 83, kMessageSurfaceFin = 84;
constexpr int kMessageTropDeSurfaces = 85;
constexpr int kMessagePoissonDebut = 234, kMessagePoissonFin = 235;

// Grid fault code -> message, tab, grid.
constexpr std::array<LieuFauteGrille, 7> kLieux{{
    {0, 0, 0}, {55, 1, 1}, {87, 3, 2}, {88, 2, 3}, {89, 4, 4}, {90, 6, 5}, {91, 5, 6},
}};

// A message piece is either a table entry number with no text, or a literal text with number 0; a
// full message is a sequence of both.
MorceauSaisie err(int n) { return {n, {}}; }
MorceauSaisie texte(std::string s) { return {0, std::move(s)}; }

std::string cellule(const modules::GridTexts& g, int r, int c) { return Trim(g.TextMatrix(r, c)); }


// The first faulty cell of rows 1..rows and the given columns, said with the grid's message.
std::optional<FauteCellule> faute(const modules::GridTexts& g, int rows, const std::vector<int>& cols, int code) {
  // The code indexes kLieux directly, without the range test lieuFauteGrille makes, so callers
  // must pass one of the grid codes.
  return premiereFauteCellule(g, rows, cols, MessageSaisie{err(kLieux[static_cast<size_t>(code)].message)});
}

// The same on a grid of column records, the cell given back in the grid's own terms.
std::optional<FauteCellule> fauteColonnes(modules::GridTexts& g, int records, const std::vector<int>& rows, int code) {
  // In the view a record is a row, so a fault in the inertia of segment 3 comes back as row 3,
  // column 2; the swap turns it into row 2, column 3 of the real grid.
  GrilleTransposee t(g);
  auto f = faute(t, records, rows, code);
  if (f) std::swap(f->ligne, f->colonne);
  return f;
}

// True for whole numbers from 1: "3" passes, "0" fails the lower limit and "2.5" differs from its
// whole part. The finite test is needed because an infinite value could satisfy the other two.
bool entierDepuisUn(const std::string& s) {
  if (!isNumber(s)) return false;
  const double v = Val(s);
  return std::isfinite(v) && v >= 1 && v == Int(v);
}

// The beam's elements as the segment grid gives them, once its counted cells are numbers;
// nothing while a segment's count is not a whole number from 1, which the value checks refuse
// in its own words.
std::optional<double> elementsPoutre(const modules::GridTexts& segments, int n) {
  // Summed as a double, so very large typed counts cannot overflow an integer before the limit is
  // checked.
  double elements = 0;
  for (int j = 1; j <= n; ++j) {
    const std::string e = cellule(segments, j, kNbElements);
    if (!entierDepuisUn(e)) return std::nullopt;
    elements += Val(e);
  }
  return elements;
}

// The first of the counted records whose number (in column 1) names no node or element of a
// beam of `elements` elements: whole numbers from 1 to `dernier`. Said with the beam's element
// count, then the grid and the record the window names.
std::optional<FauteCellule> horsPoutre(const modules::GridTexts& g, int records, double dernier, double elements,
                                       FauteCellule::HorsCompte sens) {
  for (int r = 1; r <= records && r < g.Rows(); ++r) {
    const std::string n = cellule(g, r, 1);
    // With 10 elements the caller passes 11 as the last node, so node 11 is accepted and 12
    // refused; for trapezoidal loads it passes 10, so element 11 is refused.
    if (entierDepuisUn(n) && Val(n) <= dernier) continue;
    return FauteCellule{r, 1, DefautValeur::Aucun, {err(kMessageHorsPoutre), texte(Trim(Str(elements)) + "\n")}, sens};
  }
  return std::nullopt;
}

// Indexes match on both sides, with row 0 and column 0 left out. Nothing here limits n to the
// table's size: litEcran clamps it before each call.
template <typename Table>
void copieLignes(const modules::GridTexts& g, Table& t, int n, int cols) {
  for (int j = 1; j <= n; ++j)
    for (int k = 1; k <= cols; ++k) t[static_cast<size_t>(j)][static_cast<size_t>(k)] = cellule(g, j, k);
}

// The reverse of copieLignes. Rows after n are not touched, so older texts there remain.
template <typename Table>
void montreLignes(const Table& t, int n, int cols, modules::GridTexts& g) {
  for (int j = 1; j <= n; ++j)
    for (int k = 1; k <= cols; ++k) g.setTextMatrix(j, k, Trim(t[static_cast<size_t>(j)][static_cast<size_t>(k)]));
}

// Starts at row 1 and column 1 so the headings and record numbers survive.
void videCellules(modules::GridTexts& g) {
  for (int r = 1; r < g.Rows(); ++r)
    for (int c = 1; c < g.Cols(); ++c) g.setTextMatrix(r, c, "");
}

}  // namespace

// A code outside the grid range yields a default place instead of reading beyond the table.
LieuFauteGrille lieuFauteGrille(int code) {
  return code >= kGrilleCouches && code <= kGrilleNoeuds ? kLieux[static_cast<size_t>(code)] : LieuFauteGrille{};
}

// Extra headings are dropped when the grid has fewer columns, and numbering stops at the smaller
// of the last row and `numeros`.
void ecritEntetesLignes(modules::GridTexts& grid, const std::vector<std::string>& entetes, int numeros) {
  const int n = std::min(grid.Cols(), static_cast<int>(entetes.size()));
  for (int c = 0; c < n; ++c) grid.setTextMatrix(0, c, entetes[static_cast<size_t>(c)]);
  for (int r = 1; r < grid.Rows() && r <= numeros; ++r) grid.setTextMatrix(r, 0, std::to_string(r));
}

// Through the transposed view the headings run down the first column and the numbers across the
// top row, one for each record column.
void ecritEntetesColonnes(modules::GridTexts& grid, const std::vector<std::string>& entetes) {
  GrilleTransposee t(grid);
  ecritEntetesLignes(t, entetes, t.Rows() - 1);
}

// Writes only the counted records, so a grid that showed a longer block keeps its surplus cells
// unless nettoyer has emptied it first.
void affecte(const DonneesSartovine& d, const soildb::BaseSols& base, EcranSartovine& e, GrillesSartovine& g) {
  e.Text1 = Trim(d.Titre_Sartovine);
  e.Text2 = Trim(d.XP_Sartovine);
  e.Text3 = Trim(d.YP_Sartovine);
  e.Text4 = Trim(d.ZP_Sartovine);
  e.Text5 = Trim(d.Theta_Sartovine);
  e.Text6 = Trim(d.DLY_Sartovine);
  e.Text7 = Trim(Str(d.Nb_Subdivisions_Sartovine));
  e.Option2 = d.Type_Impression_Sartovine == 1;

  const int N = std::clamp(d.Nb_Couches_Sartovine, 0, kMaxCouches);
  // The layer names come from the base's references, not from the block's own refSol, so the base
  // must already hold this module's row.
  const auto& refs = base.Ref_Sols[kRefSolsSartovine];
  for (int i = 1; i <= N; ++i) {
    // An index outside the base is brought back into range before the name lookup.
    const int ref = std::clamp<int>(refs[static_cast<size_t>(i)], 0, soildb::kMaxSols);
    g.Grid1.setTextMatrix(i, 1, soildb::nomAffiche(base, ref));
    for (int k = kCoteBase; k <= kPoisson; ++k)
      g.Grid1.setTextMatrix(i, k + 1, Trim(d.Couches[static_cast<size_t>(i)].col[static_cast<size_t>(k)]));
  }
  // Attaches the references to the grid rows; litEcran gets them back with lienPorte, alongside
  // the displayed name, to find the layer again.
  soildb::porteLiens(g.Grid1, refs, N);

  GrilleTransposee segments(g.Grid2);
  montreLignes(d.Grille_A_Sartovine, std::clamp(d.Nb_Lignes_Grille2_Sartovine, 0, kMaxSegments), 3, segments);
  montreLignes(d.Grille_B_Sartovine, std::clamp(d.Nb_Lignes_Grille3_Sartovine, 0, kMaxSurfaces), kNbColonnesSurface,
               g.Grid3);
  montreLignes(d.Grille_C_Sartovine, std::clamp(d.Nb_Lignes_Grille4_Sartovine, 0, kMaxChargesNoeuds),
               kNbColonnesChargeNoeud, g.Grid4);
  montreLignes(d.Grille_D_Sartovine, std::clamp(d.Nb_Charges_Trapezoidales_Sartovine, 0, kMaxChargesTrapezoidales),
               kNbColonnesTrapeze, g.Grid5);

  const int D = std::clamp(d.Nb_Noeuds_Decolles_Sartovine, 0, kMaxNoeudsDecolles);
  // The box is only ever ticked here; without detached nodes it keeps the state the caller gave
  // it.
  if (D > 0) e.Check1 = true;
  for (int k = 1; k <= D; ++k) g.Grid6.setTextMatrix(1, k, Trim(d.Noeuds_Decolles_Sartovine[static_cast<size_t>(k)]));
}

// Empties the cells of all six grids but not the fields of the screen, which affecte overwrites.
void nettoyer(GrillesSartovine& g) {
  for (modules::GridTexts* grid : {&g.Grid1, &g.Grid2, &g.Grid3, &g.Grid4, &g.Grid5, &g.Grid6}) videCellules(*grid);
}

// Stops at the first refusal, so the counts of grids not yet reached keep their initial values and
// serve only after an acceptance. Most grids go through three tests: no gap between records,
// numbers in the counted cells, then no values left outside the count. The beam limits come last
// because they need the segment grid already verified.
ResultatVerifier Verifier(const GrillesSartovine& g, const EcranSartovine& e) {
  ResultatVerifier v;
  // A gap is refused with the code alone; the other refusals also carry the faulty cell.
  auto refuse = [&v](int code, std::optional<FauteCellule> f = std::nullopt) {
    v.code = code;
    v.faute = std::move(f);
    return v;
  };
  // Stores the count even when a gap is found; the result tells only whether there is one.
  auto lignes = [](const modules::GridTexts& grid, int& n) {
    const auto c = modules::compteEnregistrements(grid, SensEnregistrements::Lignes);
    n = c.nombre;
    return c.trou;
  };

  if (lignes(g.Grid1, v.comptes.couches)) return refuse(kGrilleCouches);
  // The name is the key, never empty in a counted row; the values are numbers.
  if (auto f = faute(g.Grid1, v.comptes.couches, colonnes(2, 4), kGrilleCouches)) return refuse(kGrilleCouches, f);
  // Values in a record the count leaves out would be dropped.
  if (auto f = premiereLigneHorsCompte(g.Grid1, v.comptes.couches, colonnes(1, 4))) return refuse(kGrilleCouches, f);

  if (lignes(g.Grid3, v.comptes.surfaces)) return refuse(kGrilleSurfaces);
  if (auto f = faute(g.Grid3, v.comptes.surfaces, colonnes(1, kNbColonnesSurface), kGrilleSurfaces))
    return refuse(kGrilleSurfaces, f);
  if (auto f = premiereLigneHorsCompte(g.Grid3, v.comptes.surfaces, colonnes(1, kNbColonnesSurface)))
    return refuse(kGrilleSurfaces, f);

  // This view serves twice: to count the segments here and to total their elements further down.
  GrilleTransposee segments(g.Grid2);
  if (lignes(segments, v.comptes.segments)) return refuse(kGrilleSegments);
  if (auto f = fauteColonnes(g.Grid2, v.comptes.segments, colonnes(1, 3), kGrilleSegments))
    return refuse(kGrilleSegments, f);
  if (auto f = premiereColonneHorsCompte(g.Grid2, v.comptes.segments, colonnes(1, 3))) return refuse(kGrilleSegments, f);

  if (lignes(g.Grid4, v.comptes.chargesNoeuds)) return refuse(kGrilleChargesNoeuds);
  if (auto f = faute(g.Grid4, v.comptes.chargesNoeuds, colonnes(1, kNbColonnesChargeNoeud), kGrilleChargesNoeuds))
    return refuse(kGrilleChargesNoeuds, f);
  if (auto f = premiereLigneHorsCompte(g.Grid4, v.comptes.chargesNoeuds, colonnes(1, kNbColonnesChargeNoeud)))
    return refuse(kGrilleChargesNoeuds, f);

  if (lignes(g.Grid5, v.comptes.trapezes)) return refuse(kGrilleTrapezes);
  if (auto f = faute(g.Grid5, v.comptes.trapezes, colonnes(1, kNbColonnesTrapeze), kGrilleTrapezes))
    return refuse(kGrilleTrapezes, f);
  if (auto f = premiereLigneHorsCompte(g.Grid5, v.comptes.trapezes, colonnes(1, kNbColonnesTrapeze)))
    return refuse(kGrilleTrapezes, f);

  GrilleTransposee noeuds(g.Grid6);
  if (lignes(noeuds, v.comptes.noeuds)) return refuse(kGrilleNoeuds);
  // The node numbers matter only with the box ticked, since litEcran stores a count of 0
  // otherwise.
  if (e.Check1)
    if (auto f = fauteColonnes(g.Grid6, v.comptes.noeuds, {1}, kGrilleNoeuds)) return refuse(kGrilleNoeuds, f);

  // Loads and detached nodes name the beam's nodes (its elements plus one) and elements: one
  // beyond them would reach the solver as a node or an element the beam does not have. Without
  // a segment there is no beam yet, and the module stays out of the project.
  const auto elements = v.comptes.segments > 0 ? elementsPoutre(segments, v.comptes.segments) : std::nullopt;
  // This is an acceptance with the six counts filled in, not a refusal.
  if (!elements) return v;
  using Sens = FauteCellule::HorsCompte;
  if (auto f = horsPoutre(g.Grid4, v.comptes.chargesNoeuds, *elements + 1, *elements, Sens::Ligne))
    return refuse(kGrilleChargesNoeuds, f);
  if (auto f = horsPoutre(g.Grid5, v.comptes.trapezes, *elements, *elements, Sens::Ligne)) return refuse(kGrilleTrapezes, f);
  if (e.Check1)
    if (auto f = horsPoutre(noeuds, v.comptes.noeuds, *elements + 1, *elements, Sens::Colonne)) {
      // horsPoutre worked on the transposed view, so its record number becomes the column of
      // Grid6, as Sens::Colonne states.
      std::swap(f->ligne, f->colonne);
      return refuse(kGrilleNoeuds, f);
    }
  return v;
}

// Expects the counts of an accepting Verifier. The block is reset first, then each part is written
// from the screen, and the soil base's references are updated along with the layers.
void litEcran(DonneesSartovine& d, const EcranSartovine& e, const GrillesSartovine& g, const ComptesSartovine& c,
              soildb::BaseSols& base) {
  Efface_Sartovine(d);
  d.Titre_Sartovine = e.Text1;
  const double subdivisions = Val(e.Text7);
  // Zero, negative, infinite or non-numeric results fall back to 1, the block's default.
  d.Nb_Subdivisions_Sartovine = subdivisions > 0 && std::isfinite(subdivisions) ? subdivisions : 1;
  d.Type_Impression_Sartovine = e.Option2 ? 1 : 0;

  auto& refs = base.Ref_Sols[kRefSolsSartovine];
  d.Nb_Couches_Sartovine = std::clamp(c.couches, 0, kMaxCouches);
  for (int i = 1; i <= d.Nb_Couches_Sartovine; ++i) {
    Couche& couche = d.Couches[static_cast<size_t>(i)];
    // The index goes both to the layer and to the base's row, which affecte reads, so the two must
    // change together.
    couche.refSol = soildb::referenceLue(base, soildb::lienPorte(g.Grid1, i), cellule(g.Grid1, i, 1));
    refs[static_cast<size_t>(i)] = static_cast<int16_t>(couche.refSol);
    for (int k = kCoteBase; k <= kPoisson; ++k) couche.col[static_cast<size_t>(k)] = cellule(g.Grid1, i, k + 1);
  }

  d.XP_Sartovine = Trim(e.Text2);
  d.YP_Sartovine = Trim(e.Text3);
  d.ZP_Sartovine = Trim(e.Text4);
  d.Theta_Sartovine = Trim(e.Text5);
  d.DLY_Sartovine = Trim(e.Text6);

  GrilleTransposee segments(g.Grid2);
  d.Nb_Lignes_Grille2_Sartovine = std::clamp(c.segments, 0, kMaxSegments);
  copieLignes(segments, d.Grille_A_Sartovine, d.Nb_Lignes_Grille2_Sartovine, 3);
  // A first total from the stored texts; Controles_generaux computes it again and caps it.
  double elements = 0;
  for (int j = 1; j <= d.Nb_Lignes_Grille2_Sartovine; ++j) elements += Val(d.Grille_A_Sartovine[static_cast<size_t>(j)][kNbElements]);
  d.Donnee_Generale_Sartovine = toInt(elements);

  d.Nb_Lignes_Grille3_Sartovine = std::clamp(c.surfaces, 0, kMaxSurfaces);
  copieLignes(g.Grid3, d.Grille_B_Sartovine, d.Nb_Lignes_Grille3_Sartovine, kNbColonnesSurface);
  d.Nb_Lignes_Grille4_Sartovine = std::clamp(c.chargesNoeuds, 0, kMaxChargesNoeuds);
  copieLignes(g.Grid4, d.Grille_C_Sartovine, d.Nb_Lignes_Grille4_Sartovine, kNbColonnesChargeNoeud);
  d.Nb_Charges_Trapezoidales_Sartovine = std::clamp(c.trapezes, 0, kMaxChargesTrapezoidales);
  copieLignes(g.Grid5, d.Grille_D_Sartovine, d.Nb_Charges_Trapezoidales_Sartovine, kNbColonnesTrapeze);

  // Efface_Sartovine keeps the detached-node list, so old entries would remain behind the new ones
  // if it were not emptied here.
  d.Noeuds_Decolles_Sartovine = {};
  d.Nb_Noeuds_Decolles_Sartovine = e.Check1 ? std::clamp(c.noeuds, 0, kMaxNoeudsDecolles) : 0;
  for (int k = 1; k <= d.Nb_Noeuds_Decolles_Sartovine; ++k)
    d.Noeuds_Decolles_Sartovine[static_cast<size_t>(k)] = cellule(g.Grid6, 1, k);
}

// Goes on after a failure, so one call can report several. The block is not read-only: its element
// total is rewritten on the way.
ResultatSaisie Controles_generaux(DonneesSartovine& d) {
  ResultatSaisie r;
  auto echec = [&r](int code, MessageSaisie m, std::optional<LieuSaisie> ou = std::nullopt) {
    r.echec(code, std::move(m), std::move(ou));
  };
  const int N = std::clamp(d.Nb_Couches_Sartovine, 0, kMaxCouches);
  const int S = std::clamp(d.Nb_Lignes_Grille2_Sartovine, 0, kMaxSegments);
  const int C = std::clamp(d.Nb_Lignes_Grille3_Sartovine, 0, kMaxSurfaces);
  auto couche = [&d](int i, int k) { return Val(d.Couches[static_cast<size_t>(i)].col[static_cast<size_t>(k)]); };
  // Layer i's value k, in its cell of the layer grid.
  auto cellule = [](int i, int k) { return LieuSaisie{"Grid1", i, k + 1}; };

  // An empty value would leave the beam's axis, and the solver's input line, a value short.
  const struct {
    const std::string* valeur;
    const char* nom;
    const char* champ;
  } axe[] = {{&d.XP_Sartovine, "XP", "Text2"},
             {&d.YP_Sartovine, "YP", "Text3"},
             {&d.ZP_Sartovine, "ZP", "Text4"},
             {&d.Theta_Sartovine, "Thêta", "Text5"},
             {&d.DLY_Sartovine, "DLY", "Text6"}};
  for (const auto& a : axe)
    if (Trim(*a.valeur).empty()) echec(kAxeIncomplet, {err(kMessageAxeIncomplet), texte(a.nom)}, LieuSaisie{a.champ});

  // Levels must strictly decrease downwards: ZP 0 with bases -2 and -5 passes, while bases -2 and
  // -2 fail at layer 2. The negated comparison refuses equal levels and also a value that is not a
  // number.
  if (N > 0 && !(Val(d.ZP_Sartovine) > couche(1, kCoteBase))) echec(kZPSousCouche1, {err(kMessageZP)}, LieuSaisie{"Text4"});
  for (int i = 2; i <= N; ++i)
    if (!(couche(i - 1, kCoteBase) > couche(i, kCoteBase)))
      echec(kBasesNonDecroissantes, {err(kMessageBasesDebut), texte(std::to_string(i) + " "), err(kMessageBasesFin)},
            cellule(i, kCoteBase));
  for (int i = 1; i <= N; ++i) {
    // Both limits are excluded: 0.3 passes, 0 and 0.5 do not.
    const double nu = couche(i, kPoisson);
    if (nu >= 0.5 || !(nu > 0))
      echec(kPoissonHorsBornes, {err(kMessagePoissonDebut), texte(std::to_string(i)), err(kMessagePoissonFin)},
            cellule(i, kPoisson));
  }

  // A segment cut into no element, or into a part of one, has no place among the elements: its
  // values stand in its column of the segment grid.
  double elements = 0;
  for (int j = 1; j <= S; ++j) {
    const std::string& n = d.Grille_A_Sartovine[static_cast<size_t>(j)][kNbElements];
    if (!entierDepuisUn(Trim(n)))
      echec(kElementsNonEntiers, {err(kMessageElementsEntiers), texte(std::to_string(j))},
            LieuSaisie{"Grid2", kNbElements, j});
    elements += Val(n);
  }
  // Capped before the conversion so a huge sum cannot overflow the integer: 300 elements store
  // 250, and the next line reports the excess.
  d.Donnee_Generale_Sartovine = elements < kMaxElements + 1 ? toInt(elements) : kMaxElements;
  if (elements > kMaxElements) echec(kTropDElements, {err(kMessageTropDElements)}, LieuSaisie{"Grid2", kNbElements, 1});

  for (int j = 1; j <= C; ++j) {
    const Surface& s = d.Grille_B_Sartovine[static_cast<size_t>(j)];
    // Columns 4 and 5 are B and L, both required above 0. The place given is the first at fault: B
    // 2 with L 0 points to column 5.
    if (!(Val(s[4]) > 0 && Val(s[5]) > 0))
      echec(kSurfaceNulle, {err(kMessageSurfaceDebut), texte(std::to_string(j)), err(kMessageSurfaceFin)},
            LieuSaisie{"Grid3", j, Val(s[4]) > 0 ? 5 : 4});
  }
  // Surfaces share the element limit with the beam: 240 elements leave room for 10 surfaces, and
  // an eleventh is refused. No cell is named, as the excess belongs to the total.
  if (C + d.Donnee_Generale_Sartovine > kMaxElements) echec(kTropDeSurfaces, {err(kMessageTropDeSurfaces)});
  return r;
}

}  // namespace gelva::sartovine
