#include <gtest/gtest.h>

#include "soildb/grille_base.h"

using namespace gelva;
using namespace gelva::soildb;
using gelva::modules::TextGrid;

namespace {

// A database grid whose rows hold a name and the given values (columns 2..13 in order).
TextGrid grid(const std::vector<std::vector<std::string>>& rows, bool headings = true) {
  TextGrid g(kLignesGrilleBase, kColonnesGrilleBase);
  if (headings)
    for (int c = 0; c < kColonnesGrilleBase; ++c) g.setTextMatrix(0, c, "H" + std::to_string(c));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) g.setTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
  return g;
}

const std::vector<std::string> kFull = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

std::vector<std::string> layer(const std::string& name, std::vector<std::string> values = kFull) {
  values.insert(values.begin(), name);
  return values;
}

auto filter(int f) {
  return [f](int col) { return colonneAffichee(f, col); };
}

}  // namespace

TEST(GrilleBase, EachFilterShowsTheColumnsOfItsModules) {
  // Shown characteristic columns (2..13) per filter, as a row of 0/1.
  const char* const expected[kNbFiltres] = {
      "111111111111",  // Tous
      "110000000000",  // CALVORIN without the oedometric calculation
      "110001111000",  // CALVORIN with it
      "000001111010",  // DORIMA
      "001100000100",  // HALIKO
      "001100000001",  // JORAVEN
      "110000000000",  // SARTOVINE
      "001010000000",  // TARVELO
      "000010000100",  // WINDAXEL
  };
  for (int f = 0; f < kNbFiltres; ++f) {
    std::string shown;
    for (int col = 2; col < kColonnesGrilleBase; ++col) shown += colonneAffichee(f, col) ? '1' : '0';
    EXPECT_EQ(shown, expected[f]) << "filter " << f;
    EXPECT_TRUE(colonneAffichee(f, 0) && colonneAffichee(f, 1)) << "filter " << f;
  }
}

TEST(GrilleBase, ChecksTheTypedRows) {
  std::vector<std::string> halikoOnly(12);
  halikoOnly[2] = "4.5";   // EM
  halikoOnly[3] = ".5";    // alpha
  halikoOnly[9] = "40";    // qs
  std::vector<std::string> halikoLettre = halikoOnly;
  halikoLettre[0] = "abc";  // E, which the HALIKO filter hides
  struct Case {
    const char* what;
    TextGrid g;
    int filtre;
    int code;
    int count;
  };
  const Case cases[] = {
      {"empty grid: no layer", grid({}), 0, kBaseCorrecte, 0},
      {"two layers then empty rows", grid({layer("Argile"), layer("Sable")}), 0, kBaseCorrecte, 2},
      {"a gap before a name", grid({layer("Argile"), {}, layer("Sable")}), 0, kNomApresLigneVide, 1},
      {"first row empty", grid({{}, layer("Sable")}), 0, kNomApresLigneVide, 0},
      {"a blank name is no name", grid({layer("   "), layer("Sable")}), 0, kNomApresLigneVide, 0},
      {"Tous wants every value", grid({layer("Argile", halikoOnly)}), 0, kValeurVide, 1},
      {"Haliko wants EM, alpha and qs only", grid({layer("Argile", halikoOnly)}), 4, kBaseCorrecte, 1},
      {"a blank value is empty", grid({layer("Argile", {"1", "  "})}), 1, kValeurVide, 1},
      // Letters are no empty value: said as what they are, wherever they came from (a paste).
      {"letters in a value", grid({layer("Argile", {"1", "eee"})}), 1, kPasUnNombre, 1},
      {"a value beyond any foundation", grid({layer("Argile", {"1e400", "0.3"})}), 1, kHorsLimites, 1},
      {"a hidden column is not judged", grid({layer("Argile", halikoLettre)}), 4, kBaseCorrecte, 1},
      {"an empty unnamed row is no fault", grid({layer("A"), layer("", {})}), 0, kBaseCorrecte, 1},
      // A value in a row no name counts would vanish: refused, hidden columns included.
      {"an unnamed row holding 1e", grid({layer("A"), {}, {"", "1e"}}), 0, kLigneHorsCompte, 1},
      {"a hidden value under the named rows", grid({layer("A", halikoOnly), {"", "5"}}), 4, kLigneHorsCompte, 1},
      {"names differing by blanks are alike", grid({layer("Argile"), layer("  Argile ")}), 0, kNomsEnDouble, 2},
      {"names differing by case are not", grid({layer("Argile"), layer("argile")}), 0, kBaseCorrecte, 2},
      // Without its heading template row 0 is empty: the check must still accept a filled grid.
      {"no headings", grid({layer("Argile"), layer("Sable")}, false), 0, kBaseCorrecte, 2},
  };
  for (const auto& c : cases) {
    const ControleBase r = Verifier(c.g, filter(c.filtre));
    EXPECT_EQ(r.Erreur_Saisie, c.code) << c.what;
    EXPECT_EQ(r.Nb_Sols_Saisis, c.count) << c.what;
  }
  // The empty value is located, so the window can name its layer and column.
  const ControleBase r = Verifier(grid({layer("Argile"), layer("Sable", {"1", "  "})}), filter(1));
  EXPECT_EQ(r.Erreur_Saisie, kValeurVide);
  EXPECT_EQ(r.ligne, 2);
  EXPECT_EQ(r.colonne, 3);
  // So is the value outside the named rows: at the row's empty name, where it is completed.
  const ControleBase h = Verifier(grid({layer("Argile"), {}, {"", "", "", "1e"}}), filter(0));
  EXPECT_EQ(h.Erreur_Saisie, kLigneHorsCompte);
  EXPECT_EQ(h.ligne, 3);
  EXPECT_EQ(h.colonne, 1);
}

TEST(GrilleBase, StoresTheCheckedRowsAndEmptiesTheRest) {
  BaseSols b;
  for (int i = 1; i <= 4; ++i) {
    b.Noms_Sols[i] = "old" + std::to_string(i);
    b.Caract_Sols[3][i] = "9";
  }
  b.Nb_Sols = 4;
  b.Ref_Sols[3][2] = 4;
  const TextGrid g = grid({layer("  Argile "), layer("Sable", {" 1 ", "", "3E+04"})});
  stockeGrille(g, 2, b);
  EXPECT_EQ(b.Nb_Sols, 2);
  EXPECT_EQ(b.Noms_Sols[1], "Argile");
  EXPECT_EQ(b.Caract_Sols[1][2], "1");
  EXPECT_EQ(b.Caract_Sols[2][2], "");
  EXPECT_EQ(b.Caract_Sols[3][2], "3E+04");
  EXPECT_EQ(b.Noms_Sols[3], "");
  EXPECT_EQ(b.Caract_Sols[3][4], "");
  EXPECT_EQ(b.Ref_Sols[3][2], 4);  // references are positions: not the grid's business

  TextGrid shown = grid({layer("x"), layer("y"), layer("z")});
  RempliComplet(shown, b);
  EXPECT_EQ(shown.TextMatrix(1, 1), "Argile");
  EXPECT_EQ(shown.TextMatrix(2, 4), "3E+04");
  EXPECT_EQ(shown.TextMatrix(3, 1), "");
  EXPECT_EQ(shown.TextMatrix(3, 2), "");
  EXPECT_EQ(shown.TextMatrix(0, 1), "H1");
}

TEST(GrilleBase, CompletesEOrEmFromAlpha) {
  struct Case {
    const char* what;
    std::string e, em, alpha;
    std::string eAfterCompE, emAfterCompEm;
  };
  const Case cases[] = {
      {"EM 30000, alpha .5", "", "30000", "0.5", "6.00E+04", "30000"},
      {"E 1E+04, alpha .5", "1E+04", "", ".5", "1E+04", "5.00E+03"},
      {"an existing value is overwritten", "7", "30000", "0.5", "6.00E+04", "3.50E+00"},
      {"empty alpha: unchanged", "7", "30000", "", "7", "30000"},
      {"non-numeric alpha reads 0", "7", "30000", "x", "7", "30000"},
      {"negative values", "", "-3e3", "-2", "1.50E+03", "-3e3"},
  };
  for (const auto& c : cases) {
    TextGrid a = grid({layer("A", {c.e, "", c.em, c.alpha})});
    CompE(a);
    EXPECT_EQ(a.TextMatrix(1, 2), c.eAfterCompE) << c.what;
    TextGrid b = grid({layer("A", {c.e, "", c.em, c.alpha})});
    CompEm(b);
    EXPECT_EQ(b.TextMatrix(1, 4), c.emAfterCompEm) << c.what;
  }
  // Unnamed rows are completed too: the completion works on the grid as typed.
  TextGrid g = grid({layer("A"), layer("", {"", "", "100", "2"})});
  CompE(g);
  EXPECT_EQ(g.TextMatrix(2, 2), "5.00E+01");
}
