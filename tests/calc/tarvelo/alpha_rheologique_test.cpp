/*
 * Checks the rheological alpha choices and the E/pl* lines against literal values. A soil class is
 * mapped to a kind where one exists, the kind gives the four states with their alphas, captions
 * and visibility, and the formatted alpha is compared as text. A separate test feeds profile rows
 * and layer names to the report lines, including cells that give no ratio.
 */
#include "calc/tarvelo/alpha_rheologique.h"

#include <gtest/gtest.h>

using namespace gelva;
using namespace gelva::tarvelo;

namespace {

// The alpha proposed when the window's class opens the dialog, then a state picked.
struct CasAlpha {
  const char* nom;
  int classe;
  std::optional<TypeSolAlpha> type;  // when no class leads to the kind, this one is clicked
  int etat;                          // -1: the state selected by the kind
  const char* alpha;
  std::array<bool, kNbEtatsAlpha> visibles;
};

TEST(AlphaRheologique, ProposeAlphaByKindAndState) {
  const CasAlpha cas[] = {
      {"craies open on rock, state 1", kCraies, std::nullopt, -1, "0.67", {true, true, true, true}},
      {"marls open on rock", kMarnes, std::nullopt, -1, "0.67", {true, true, true, true}},
      {"clays open on clay, state 1", kArgiles, std::nullopt, -1, "1.00", {true, true, true, false}},
      {"sands open on sand", kSables, std::nullopt, 1, "0.33", {true, true, true, false}},
      {"peat shows only state 2", 0, kTourbe, -1, "1.00", {false, true, false, false}},
      {"rock state 4 in single precision", 0, kRoche, 3, "0.67", {true, true, true, true}},
      {"sand and gravel hides 3 and 4", 0, kSableGravier, 1, "0.25", {true, true, false, false}},
      {"silt state 3", 0, kLimon, 2, "0.50", {true, true, true, false}},
  };
  for (const CasAlpha& c : cas) {
    SCOPED_TRACE(c.nom);
    // An explicit kind wins over the class. The assertion below ends the whole test when neither
    // gives one, so the empty optional is never dereferenced.
    const std::optional<TypeSolAlpha> type = c.type ? c.type : typeSolDeClasse(c.classe);
    ASSERT_TRUE(type);
    const EtatsAlpha e = etatsAlpha(*type);
    // States are indexed from 0: peat has -1 here, takes etatChoisi 1, and so shows state 2 with
    // "1.00".
    const int etat = c.etat < 0 ? e.etatChoisi : c.etat;
    EXPECT_TRUE(e.visibles[static_cast<size_t>(etat)]);
    EXPECT_EQ(texteAlpha(e.alphas[static_cast<size_t>(etat)]), c.alpha);
    EXPECT_EQ(e.visibles, c.visibles);
    for (size_t k = 0; k < kNbEtatsAlpha; ++k) {
      // Caption number 0 marks a hidden state, whose alpha must then be exactly 0.
      EXPECT_EQ(e.textes[k] != 0, e.visibles[k]);
      if (!e.visibles[k]) {
        EXPECT_EQ(e.alphas[k], 0.0);
      }
    }
  }
  EXPECT_FALSE(typeSolDeClasse(0));
}

TEST(AlphaRheologique, FractionsAreComputedAndStateFourIsSinglePrecision) {
  const EtatsAlpha roche = etatsAlpha(kRoche);
  EXPECT_EQ(roche.alphas[0], 2.0 / 3.0);
  EXPECT_EQ(roche.alphas[2], 1.0 / 3.0);
  // The float quotient, about 0.66666669, stays different from the double 2.0 / 3.0 once widened,
  // although both display as "0.67".
  EXPECT_EQ(roche.alphas[3], static_cast<double>(2.0f / 3.0f));
  EXPECT_NE(roche.alphas[3], roche.alphas[0]);
  EXPECT_EQ(etatsAlpha(kTourbe).etatChoisi, 1);
  // Rows follow the numeric value of TypeSolAlpha, columns the state index.
  const int captions[kNbTypesSolAlpha][kNbEtatsAlpha] = {
      {0, 742, 0, 0}, {743, 744, 745, 0}, {746, 747, 748, 0}, {749, 750, 751, 0}, {752, 753, 0, 0}, {754, 755, 756, 757}};
  for (int t = 0; t < kNbTypesSolAlpha; ++t)
    for (size_t k = 0; k < kNbEtatsAlpha; ++k)
      EXPECT_EQ(etatsAlpha(static_cast<TypeSolAlpha>(t)).textes[k], captions[t][k]) << t << " " << k;
}

TEST(AlphaRheologique, ListsProfileRowsWithTheirRatio) {
  DonneesTarvelo d;
  const char* const lignes[][4] = {
      // level, pl*, EM, layer
      {" -2 ", "1200", "12000", "1"},
      {"-3", "0", "9000", "1"},      // pl* 0: no ratio rather than an infinity
      {"-4", "abc", "9000", "0"},    // pl* not a number
      {"-5", "800", "", "7"},        // no EM, layer outside the database
      {"-6.5", "700", "5000", "0"},
  };
  d.Nb_Profil_Tarvelo = 5;
  // Profile rows count from 1, and the layer is read from a single digit character.
  for (size_t r = 0; r < 5; ++r)
    d.Profil[r + 1] = {lignes[r][0], lignes[r][1], lignes[r][2], lignes[r][3][0] - '0'};
  d.Profil[6] = {"-9", "100", "100", 1};  // beyond the counted rows
  const std::vector<std::string> noms = {"Couche indépendante", " N "};
  // Layer numbers index noms from 0 and names are trimmed: layer 1 gives "N". 5000 / 700 = 7.142…
  // is written 7.14, and layer 7 leaves only the blank after the level.
  const std::vector<std::string> attendu = {
      "z=-2 N E/pl* = 10.00", "z=-3 N", "z=-4 Couche indépendante", "z=-5 ",
      "z=-6.5 Couche indépendante E/pl* = 7.14",
  };
  EXPECT_EQ(lignesRapportModule(d, noms), attendu);
  // The count alone decides: the rows are still filled, yet nothing is listed.
  d.Nb_Profil_Tarvelo = 0;
  EXPECT_TRUE(lignesRapportModule(d, noms).empty());
}

}  // namespace
