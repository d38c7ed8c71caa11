/*
 * These tests compare the rows of a module's grid with the soil layer each row names, then apply
 * one of three remedies when they differ. Controle_Coherence goes through the rows, asks the
 * question callback for a choice, and changes either the grid or the database. Both are updated in
 * place, so an answer given for one row can alter the outcome for the next. The pairs compared
 * depend on the module and its option.
 */
#include <gtest/gtest.h>

#include "soildb/coherence.h"
#include "soildb/regles_copie.h"

using namespace gelva::soildb;
using gelva::modules::TextGrid;

namespace {

// The layer's values are stored as text in the order of the characteristic numbers, which start at
// 1. The spellings matter, as \".3\" and \"0.3\" are different texts. The list holds 12 values, so
// kNbCaract must not exceed that.
BaseSols oneLayer() {
  BaseSols b;
  b.Nb_Sols = 1;
  b.Noms_Sols[1] = "Argile";
  const char* values[] = {"2", ".3", "5000", "0.6", ".8", ".02", ".18", "1.2", "19", "40", ".25", "12000"};
  for (int k = 1; k <= kNbCaract; ++k) b.Caract_Sols[k][1] = values[k - 1];
  return b;
}

// A module row naming "Argile" and carrying the given cells (column -> text).
TextGrid rowOf(std::initializer_list<std::pair<int, const char*>> cells, int row = 1) {
  TextGrid g(51, 12);
  g.setTextMatrix(row, 1, "Argile");
  for (const auto& [c, t] : cells) g.setTextMatrix(row, c, t);
  return g;
}

// Gives the same answer to each question and notes the rows asked about. The callback keeps a
// pointer to this object, so the object must outlive the check; the second callback, for changed
// values, is left empty.
struct Asked {
  std::vector<int> rows;
  int answer;
  QuestionCoherence question() {
    return {[this](int r) {
              rows.push_back(r);
              return answer;
            },
            {}};
  }
};

}  // namespace

TEST(Coherence, ComparesThePairsAsTrimmedText) {
  struct Case {
    const char* what;
    int module, option;
    TextGrid g;
    bool differs;
  };
  // In HALIKO's column 6 a negative number is alpha with its sign reversed, so \" -0.6\" agrees
  // with the stored \"0.6\", while 2 is a code and is not compared. For CALVORIN and JORAVEN the
  // option decides which columns count, so the \"x\" cells show what is skipped.
  const Case cases[] = {
      {"SARTOVINE same values", kSartovine, 0, rowOf({{3, " 2 "}, {4, ".3"}}), false},
      {"2.0 against 2 differs", kSartovine, 0, rowOf({{3, "2.0"}, {4, ".3"}}), true},
      {"CALVORIN elastic ignores columns 5 to 8", kCalvorin, 0, rowOf({{3, "2"}, {4, ".3"}, {5, "x"}}), false},
      {"CALVORIN oedometric compares them", kCalvorin, 1, rowOf({{3, "2"}, {4, ".3"}, {5, "x"}}), true},
      {"JORAVEN K given: only column 5", kJoraven, 0, rowOf({{5, "12000"}, {6, "x"}, {7, "y"}}), false},
      {"JORAVEN K computed: columns 6 and 7", kJoraven, 1, rowOf({{5, "x"}, {6, "5000"}, {7, "0.6"}}), false},
      {"HALIKO alpha in column 6 differs", kHaliko, 0, rowOf({{4, "5000"}, {5, "40"}, {6, "-0.5"}}), true},
      {"HALIKO alpha in column 6 agrees", kHaliko, 0, rowOf({{4, "5000"}, {5, "40"}, {6, " -0.6"}}), false},
      {"HALIKO code 2 is not alpha", kHaliko, 0, rowOf({{4, "5000"}, {5, "40"}, {6, "2"}}), false},
      {"DORIMA elastic", kDorima, 1, rowOf({{3, ".25"}, {4, "19"}, {6, "2"}, {7, ".3"}, {8, "zz"}}), false},
      {"TARVELO", kTarvelo, 0, rowOf({{3, ".8"}, {4, "500"}}), true},
      {"WINDAXEL", kWindaxel, 0, rowOf({{3, ".8"}, {4, "40"}}), false},
  };
  for (const auto& c : cases) {
    BaseSols b = oneLayer();
    b.Ref_Sols[static_cast<size_t>(c.module)][1] = 1;
    EXPECT_EQ(coucheIncoherente(c.g, c.module, c.option, 1, b), c.differs) << c.what;
  }
}

TEST(Coherence, AppliesTheChosenRemedy) {
  // HALIKO -0.5 against alpha 0.6, and EM differing.
  for (int choix : {1, 2, 3}) {
    BaseSols b = oneLayer();
    TextGrid g = rowOf({{4, "4000"}, {5, "40"}, {6, "-0.5"}});
    Asked asked{{}, choix};
    Controle_Coherence(g, kHaliko, 0, 1, b, asked.question());
    EXPECT_EQ(asked.rows, std::vector<int>{1}) << choix;
    // Choice 1 detaches the row: it takes the independent layer's name and keeps its values, and
    // the database keeps its own.
    if (choix == 1) {
      EXPECT_EQ(g.TextMatrix(1, 1), "Couche indépendante");
      EXPECT_EQ(g.TextMatrix(1, 4), "4000");
      EXPECT_EQ(b.Ref_Sols[kHaliko][1], 0);
      EXPECT_EQ(b.Caract_Sols[kPressuremeterModulus][1], "5000");
    } else if (choix == 2) {
      // Choice 2 copies the database into the row, so alpha 0.6 has to be written with its minus
      // sign.
      EXPECT_EQ(g.TextMatrix(1, 4), "5000");
      EXPECT_EQ(g.TextMatrix(1, 6), "-0.6");
      EXPECT_EQ(b.Caract_Sols[kRheologicalCoefficient][1], "0.6");
    } else {
      EXPECT_EQ(g.TextMatrix(1, 6), "-0.5");
      // Choice 3 copies the row into the database, where alpha is stored without the sign: -0.5
      // becomes 0.5.
      EXPECT_EQ(b.Caract_Sols[kRheologicalCoefficient][1], "0.5");
      EXPECT_EQ(b.Caract_Sols[kPressuremeterModulus][1], "4000");
    }
  }
}

TEST(Coherence, ChoiceThreeCopiesEveryRuleEvenUncomparedOnes) {
  // CALVORIN elastic: columns 5 to 8 are not compared, yet the database takes them.
  BaseSols b = oneLayer();
  // Column 3 holds 9 against the stored 2, and this difference alone triggers the question. The
  // empty column 6 is copied like the others and so erases the stored value.
  TextGrid g = rowOf({{3, "9"}, {4, ".3"}, {5, "a"}, {6, ""}, {7, "c"}, {8, "d"}});
  std::vector<std::pair<int, std::vector<int>>> changed;
  Controle_Coherence(g, kCalvorin, 0, 1, b,
                     {[](int) { return 3; }, [&](int layer, const std::vector<int>& k) { changed.emplace_back(layer, k); }});
  EXPECT_EQ(b.Caract_Sols[kYoungModulus][1], "9");
  EXPECT_EQ(b.Caract_Sols[kCompressibility][1], "a");
  EXPECT_EQ(b.Caract_Sols[kOverconsolidation][1], "");
  EXPECT_EQ(b.Caract_Sols[kVirginCompression][1], "c");
  EXPECT_EQ(b.Caract_Sols[kWetUnitWeight][1], "d");
  // The layer's values changed, and only those: nu was the row's already.
  const std::vector<int> valeurs = {kYoungModulus, kCompressibility, kVirginCompression, kOverconsolidation, kWetUnitWeight};
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].first, 1);
  // The vectors are compared element by element, so the order reported counts too, and it is not
  // the order of the grid's columns.
  EXPECT_EQ(changed[0].second, valeurs);

  // JORAVEN K given, choice 2: columns 5, 6 and 7 all rewritten.
  BaseSols j = oneLayer();
  TextGrid jg = rowOf({{5, "1"}, {6, "x"}, {7, "y"}});
  Controle_Coherence(jg, kJoraven, 0, 1, j, {[](int) { return 2; }, {}});
  EXPECT_EQ(jg.TextMatrix(1, 5), "12000");
  EXPECT_EQ(jg.TextMatrix(1, 6), "5000");
  EXPECT_EQ(jg.TextMatrix(1, 7), "0.6");
}

TEST(Coherence, ChecksRowsInOrderAgainstTheDatabaseAsChanged) {
  // Two rows on one layer with different E: choice 3 on the first makes the second differ.
  BaseSols b = oneLayer();
  // Row 1 has 7 against the stored 2, so choice 3 stores 7. Row 2, whose 2 agreed at the start,
  // now differs and puts 2 back: the last row asked about wins.
  TextGrid g = rowOf({{3, "7"}, {4, ".3"}});
  g.setTextMatrix(2, 1, " Argile");
  g.setTextMatrix(2, 3, "2");
  g.setTextMatrix(2, 4, ".3");
  g.setTextMatrix(3, 1, "Inconnue");  // names no layer: never compared
  g.setTextMatrix(3, 3, "x");
  Asked asked{{}, 3};
  Controle_Coherence(g, kSartovine, 0, 3, b, asked.question());
  EXPECT_EQ(asked.rows, (std::vector<int>{1, 2}));
  EXPECT_EQ(b.Caract_Sols[kYoungModulus][1], "2");
  // This stays 1 although two rows name the layer, so it marks use and does not count rows.
  EXPECT_EQ(b.Ref_Sols[kSartovine][1], 1);
  EXPECT_EQ(b.Ref_Sols[kSartovine][3], 0);

  // After choice 1 the row names the independent layer, and a second check leaves it alone.
  BaseSols c = oneLayer();
  TextGrid h = rowOf({{3, "7"}});
  Asked first{{}, 1};
  Controle_Coherence(h, kSartovine, 0, 1, c, first.question());
  Asked second{{}, 1};
  Controle_Coherence(h, kSartovine, 0, 1, c, second.question());
  EXPECT_EQ(first.rows.size(), 1u);
  EXPECT_TRUE(second.rows.empty());
}
