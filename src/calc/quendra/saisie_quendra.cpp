/*
 * Carries QUENDRA data between the record and the texts of five grids, and checks it at both ends.
 * affecte fills the grids from a record; in the other direction Verifier checks the cells and
 * counts piles and load cases, litEcran rebuilds the record from such counts, and
 * Controles_generaux tests the signs and ranges of the record's values. Verifier also writes zeros
 * into blank cells of Grid3 and Grid4, so running it before litEcran affects what is stored.
 */
#include "calc/quendra/saisie_quendra.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/number_forms.h"
#include "widgets/filled_rows.h"

namespace gelva::quendra {
namespace {

constexpr int kMessageMu = 45, kMessageFinNegatif = 46, kMessagePieuR = 47, kMessageR = 48;
constexpr int kMessageColonne3 = 49, kMessageLiaison = 50, kMessageFinLiaison = 51;
constexpr int kMessageFamille = 52, kMessageFinFamille = 53;
constexpr int kMessageColonne8 = 163, kMessageFinColonne8 = 19;
constexpr int kNbLettres = 26;

// A message is a list of pieces: err makes one from a text number, texte makes one from a literal
// text, marked by the number 0.
MorceauSaisie err(int n) { return {n, {}}; }
MorceauSaisie texte(std::string s) { return {0, std::move(s)}; }

bool vide(const std::string& s) { return Trim(s).empty(); }
std::string cellule(const modules::GridTexts& g, int r, int c) { return Trim(g.TextMatrix(r, c)); }


MessageSaisie messageGrille(int code) { return {err(messageFauteGrille(code))}; }

}  // namespace

// Every number other than 2 to 5 gives Grid1, not just 1.
modules::GridTexts& GrillesQuendra::grille(int n) const {
  switch (n) {
    case 2:
      return Grid2;
    case 3:
      return Grid3;
    case 4:
      return Grid4;
    case 5:
      return Grid5;
    default:
      return Grid1;
  }
}

std::string lettreFamille(int famille) {
  // 1 gives "A" and 26 gives "Z". Any other number is shown as digits, 30 as "30" and 0 as "0",
  // once the blank Str puts before a number that is not negative is cut off.
  if (famille >= 1 && famille <= kNbLettres) return std::string(1, static_cast<char>('A' + famille - 1));
  return Str(famille).substr(famille < 0 ? 0 : 1);
}

// Only the first character is read: "C" gives 3, while "0", a small letter or an empty text gives
// 0. The stricter test is familleValide, which Verifier applies to the cell.
int familleSaisie(const std::string& texte) {
  const std::string t = Trim(texte);
  return !t.empty() && t[0] >= 'A' && t[0] <= 'Z' ? t[0] - 'A' + 1 : 0;
}

// An empty text is not valid here; Verifier handles that case apart, since the automatic assistant
// may leave the family blank.
bool familleValide(const std::string& texte) {
  const std::string t = Trim(texte);
  return t == "0" || (t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z');
}

MessageSaisie messageFamilleInvalide(const std::string& nomCellule) {
  return {err(kMessageFamilleInvalide), texte(nomCellule)};
}

// Looks only at the rows above `ligne`, and gives 0 when none of them has a family.
int familleMax(const modules::GridTexts& grid2, int ligne) {
  int max = 0;
  for (int r = 1; r < ligne && r < grid2.Rows(); ++r) {
    const std::string t = cellule(grid2, r, kColonneFamille);
    if (t.empty() || t == "0") continue;
    // "A" has code 65, so it counts as 1.
    max = std::max(max, static_cast<unsigned char>(t[0]) - 64);
  }
  return max;
}

std::vector<std::string> famillesProposees(int familleMax) {
  std::vector<std::string> l{"0"};
  // Offers the families up to the highest one given and the next one: 2 gives 0, A, B, C. The
  // clamp keeps A in the list at 0 and stops at Z when the highest is already 26.
  const int derniere = std::clamp(familleMax + 1, 1, kNbLettres);
  for (int f = 1; f <= derniere; ++f) l.push_back(lettreFamille(f));
  return l;
}

void ecritEntetes(modules::GridTexts& grid, const std::vector<std::string>& entetes) {
  // Headings beyond the last column are dropped, and columns without a heading keep their text.
  const int n = std::min(grid.Cols(), static_cast<int>(entetes.size()));
  for (int c = 0; c < n; ++c) grid.setTextMatrix(0, c, entetes[static_cast<size_t>(c)]);
  for (int r = 1; r < grid.Rows(); ++r) grid.setTextMatrix(r, 0, std::to_string(r));
}

// Rows beyond the pile count and blank load values are not touched, so grids that already hold
// texts keep them there unless nettoyer empties them first.
void affecte(const DonneesQuendra& d, EcranQuendra& e, GrillesQuendra& g) {
  e.Text1 = d.Titre_Quendra;
  e.Text2 = d.Cote_Reference_Quendra;
  const int n = std::clamp(d.Nb_Pieux_Quendra, 0, kMaxPieux);
  for (int i = 1; i <= n; ++i) {
    const Pieu& p = d.Pieux[static_cast<size_t>(i)];
    const std::array<const std::string*, 5> geometrie{&p.X, &p.Y, &p.Colonne3, &p.Colonne4, &p.Colonne5};
    for (int k = 1; k <= 5; ++k) g.Grid1.setTextMatrix(i, k, *geometrie[static_cast<size_t>(k - 1)]);
    g.Grid1.setTextMatrix(i, kColonneLiaison, Trim(Str(p.Liaison)));
    g.Grid2.setTextMatrix(i, 1, p.Mu);
    for (int k = 1; k <= kNbColonnesR; ++k) g.Grid2.setTextMatrix(i, k + 1, p.R[static_cast<size_t>(k)]);
    g.Grid2.setTextMatrix(i, 8, p.Colonne8);
    g.Grid2.setTextMatrix(i, kColonneFamille, lettreFamille(p.Famille));
    // A value stored blank or "/" shows as "0".
    for (int k = 1; k <= 6; ++k) {
      for (auto [grille, valeurs] : {std::pair{&g.Grid3, &p.Efforts_Origine}, std::pair{&g.Grid4, &p.Deplacements_Origine}}) {
        const std::string v = Trim((*valeurs)[static_cast<size_t>(k)]);
        grille->setTextMatrix(i, k, v.empty() || v == "/" ? "0" : (*valeurs)[static_cast<size_t>(k)]);
      }
    }
  }
  // Goes through all 50 load-case slots, whatever the record's count says, and writes only the
  // values that are not blank.
  for (int j = 1; j <= kMaxCas; ++j)
    for (int k = 1; k <= 6; ++k) {
      const std::string& v = d.Efforts_Tete_Quendra[static_cast<size_t>(j)][static_cast<size_t>(k)];
      if (!vide(v)) g.Grid5.setTextMatrix(j, k, v);
    }
}

void nettoyer(GrillesQuendra& g) {
  for (int n = 1; n <= kNbGrilles; ++n) {
    modules::GridTexts& grid = g.grille(n);
    // Starting at row 1 and column 1 spares the headings and the row numbers that ecritEntetes
    // writes.
    for (int r = 1; r < grid.Rows(); ++r)
      for (int c = 1; c < grid.Cols(); ++c) grid.setTextMatrix(r, c, "");
  }
}

// Stops at the first fault, in the order piles, properties, Grid3, Grid4, load cases. The later
// grids are checked against the pile count found in Grid1, so that grid has to come first.
ResultatVerifier Verifier(GrillesQuendra& g, bool assistantAuto) {
  ResultatVerifier v;
  bool trou = false;
  // Returns a copy of v, so the counts found so far go out with the fault.
  auto refuse = [&v](int code, std::optional<FauteCellule> f = std::nullopt) {
    v.code = code;
    v.faute = std::move(f);
    return v;
  };
  v.comptes.pieux = std::min(modules::compteLignes(g.Grid1, trou), kMaxPieux);
  if (trou) return refuse(kGrillePieux);
  const int n = v.comptes.pieux;
  if (auto f = premiereFauteCellule(g.Grid1, n, colonnes(1, kColonneLiaison), messageGrille(kGrillePieux)))
    return refuse(kGrillePieux, f);
  // The rows of the other pile grids follow the piles: values under them would be dropped.
  if (auto f = premiereLigneHorsCompte(g.Grid1, n, colonnes(1, kColonneLiaison), 1)) return refuse(kGrillePieux, f);

  // While the automatic assistant fills them, the properties may be empty, never wrong.
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= kColonneFamille; ++c) {
      const std::string t = cellule(g.Grid2, r, c);
      if (t.empty() && assistantAuto) continue;
      const std::string nom = std::to_string(r) + " : " + Trim(g.Grid2.TextMatrix(0, c));
      // A family is a letter or "0", so familleValide tests it instead of defautValeur. An empty
      // family goes past this branch and is refused below as DefautValeur::Vide.
      if (c == kColonneFamille && !t.empty()) {
        if (!familleValide(t))
          return refuse(kGrilleProprietes, FauteCellule{r, c, DefautValeur::PasUnNombre, messageFamilleInvalide(nom)});
        continue;
      }
      const DefautValeur defaut = c == kColonneFamille ? DefautValeur::Vide : defautValeur(t);
      if (defaut == DefautValeur::Aucun) continue;
      return refuse(kGrilleProprietes,
                    FauteCellule{r, c, defaut, messageCellule(defaut, messageGrille(kGrilleProprietes), nom)});
    }
  if (auto f = premiereLigneHorsCompte(g.Grid2, n, colonnes(1, kColonneFamille))) return refuse(kGrilleProprietes, f);

  // 3 and 4 serve both as grid numbers and as refusal codes. The zeros go into the grid itself, so
  // this check changes the cells that litEcran reads.
  for (int code : {3, 4}) {
    modules::GridTexts& grid = g.grille(code);
    for (int r = 1; r <= n; ++r)
      for (int c = 1; c <= 6; ++c)
        if (vide(grid.TextMatrix(r, c))) grid.setTextMatrix(r, c, "0");
    // A completed grid has no empty cell; a text that is not a number is still its fault.
    if (auto f = premiereFauteCellule(grid, n, colonnes(1, 6), messageGrille(code))) return refuse(code, f);
    if (auto f = premiereLigneHorsCompte(grid, n, colonnes(1, 6))) return refuse(code, f);
  }

  v.comptes.cas = std::min(modules::compteLignes(g.Grid5, trou), kMaxCas);
  if (trou) return refuse(kGrilleCharges);
  if (auto f = premiereFauteCellule(g.Grid5, v.comptes.cas, colonnes(1, 6), messageGrille(kGrilleCharges)))
    return refuse(kGrilleCharges, f);
  if (auto f = premiereLigneHorsCompte(g.Grid5, v.comptes.cas, colonnes(1, 6), 1)) return refuse(kGrilleCharges, f);
  return v;
}

void litEcran(DonneesQuendra& d, const EcranQuendra& e, const GrillesQuendra& g, const ComptesQuendra& c) {
  // A Mu the window shows as it was stored keeps the form it was stored in, whatever was
  // edited around it.
  const int nAvant = std::clamp(d.Nb_Pieux_Quendra, 0, kMaxPieux);
  // Filled before Efface_Quendra empties the record. Entry i stays empty when pile i had no Mu in
  // number form.
  std::array<std::string, kMaxPieux + 1> muNombre;
  for (int i = 1; i <= nAvant; ++i)
    if (d.Pieux[static_cast<size_t>(i)].Mu_Nombre) muNombre[static_cast<size_t>(i)] = d.Pieux[static_cast<size_t>(i)].Mu;
  Efface_Quendra(d);
  d.Titre_Quendra = e.Text1;
  // Trimmed, as a read gives it back.
  d.Cote_Reference_Quendra = Trim(e.Text2);
  d.Reserve_Quendra = 0;
  d.Nb_Pieux_Quendra = std::clamp(c.pieux, 0, kMaxPieux);
  for (int i = 1; i <= d.Nb_Pieux_Quendra; ++i) {
    Pieu& p = d.Pieux[static_cast<size_t>(i)];
    p.X = cellule(g.Grid1, i, 1);
    p.Y = cellule(g.Grid1, i, 2);
    p.Colonne3 = cellule(g.Grid1, i, 3);
    p.Colonne4 = cellule(g.Grid1, i, 4);
    p.Colonne5 = cellule(g.Grid1, i, 5);
    // The bounds keep the value within an int. "1.5" becomes 1, while "2" stays 2 for
    // Controles_generaux to refuse.
    p.Liaison = toInt(std::clamp(Int(Val(cellule(g.Grid1, i, kColonneLiaison))), -1e9, 1e9));
    p.Mu = cellule(g.Grid2, i, 1);
    // The comparison is by row: a stored "0.5" that still reads "0.5" keeps its number form, but
    // "0.50" counts as typed text. The test for empty is needed because a blank cell would equal
    // the empty entry of a pile without a number form.
    p.Mu_Nombre = !p.Mu.empty() && p.Mu == muNombre[static_cast<size_t>(i)];
    for (int k = 1; k <= kNbColonnesR; ++k) p.R[static_cast<size_t>(k)] = cellule(g.Grid2, i, k + 1);
    p.Colonne8 = cellule(g.Grid2, i, 8);
    p.Famille = familleSaisie(cellule(g.Grid2, i, kColonneFamille));
    for (int k = 1; k <= 6; ++k) {
      p.Efforts_Origine[static_cast<size_t>(k)] = cellule(g.Grid3, i, k);
      p.Deplacements_Origine[static_cast<size_t>(k)] = cellule(g.Grid4, i, k);
    }
  }
  d.Nb_Cas_Charges_Quendra = std::clamp(c.cas, 0, kMaxCas);
  for (int j = 1; j <= d.Nb_Cas_Charges_Quendra; ++j)
    for (int k = 1; k <= 6; ++k) d.Efforts_Tete_Quendra[static_cast<size_t>(j)][static_cast<size_t>(k)] = cellule(g.Grid5, j, k);
}

// Nothing returns early: each rule has its own pass over the piles and every failing value is
// handed to r.echec, so faults come grouped by rule, and by pile within a rule.
ResultatSaisie Controles_generaux(const DonneesQuendra& d) {
  ResultatSaisie r;
  // Pile i's value in its cell of the geometry grid (Grid1) or the properties grid (Grid2).
  auto echec = [&r](int code, MessageSaisie m, const char* grille, int i, int colonne) {
    r.echec(code, std::move(m), LieuSaisie{grille, i, colonne});
  };
  const int n = std::clamp(d.Nb_Pieux_Quendra, 0, kMaxPieux);
  auto pieu = [&d](int i) -> const Pieu& { return d.Pieux[static_cast<size_t>(i)]; };
  // Val reads a blank text as 0, so a value left empty is not counted as negative.
  auto negatif = [](const std::string& s) { return Val(s) < 0; };
  auto numero = [](int i) { return texte(std::to_string(i)); };

  for (int i = 1; i <= n; ++i)
    if (negatif(pieu(i).Mu)) echec(kMuNegatif, {err(kMessageMu), numero(i), err(kMessageFinNegatif)}, "Grid2", i, 1);
  // R1 is in column 2 of Grid2, hence 1 + k: a negative R3 of pile 2 points to row 2, column 4.
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= kNbColonnesR; ++k)
      if (negatif(pieu(i).R[static_cast<size_t>(k)]))
        echec(kRNegatif, {err(kMessageR), numero(k), err(kMessagePieuR), numero(i), err(kMessageFinNegatif)}, "Grid2",
              i, 1 + k);
  for (int i = 1; i <= n; ++i)
    if (negatif(pieu(i).Colonne3))
      echec(kColonne3Negative, {err(kMessageColonne3), numero(i), err(kMessageFinNegatif)}, "Grid1", i, 3);
  for (int i = 1; i <= n; ++i)
    if (pieu(i).Liaison != 0 && pieu(i).Liaison != 1)
      echec(kLiaisonInvalide, {err(kMessageLiaison), numero(i), err(kMessageFinLiaison)}, "Grid1", i, kColonneLiaison);
  for (int i = 1; i <= n; ++i)
    if (negatif(pieu(i).Colonne8))
      echec(kColonne8Negative, {err(kMessageColonne8), numero(i), err(kMessageFinColonne8)}, "Grid2", i, 8);
  // litEcran can only store 0 to 26, because familleSaisie gives nothing else. This rule matters
  // for a record filled by Lit_Quendra, which keeps a number such as 30 as it was read.
  for (int i = 1; i <= n; ++i)
    if (pieu(i).Famille < 0 || pieu(i).Famille > kNbLettres)
      echec(kFamilleInvalide, {err(kMessageFamille), numero(i), err(kMessageFinFamille)}, "Grid2", i, kColonneFamille);
  return r;
}

}  // namespace gelva::quendra
