/*
 * Checks how typed text is judged as a number, which message a refusal gives, and where the first
 * faulty cell of a grid lies. A text is first sorted into a kind of fault or none, the kind then
 * picks between the caller's own message and one that names the value, and the grid searches
 * report a cell's position with such a message. Most checks run from tables of cases, each
 * labelled with its text or name so that a failure shows its row. Grids are built from rows of
 * text, with headings in row 0 and column 0.
 */
#include <gtest/gtest.h>

#include "widgets/valeur_saisie.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;

TEST(ValeurSaisie, WholeFiniteNumbersWithinAnyFoundation) {
  struct Case {
    const char* texte;
    DefautValeur defaut;
    // Compared only when the text is accepted; the 0 of a refused row is never read.
    double valeur;
  };
  // The bound itself is accepted: 1e9 passes while 1.0000001e9, which is 1000000100, is refused.
  // 1e999 is too large for a double, yet must count as out of bounds and not as letters.
  const Case cases[] = {
      {"1.5", DefautValeur::Aucun, 1.5},
      {" -2.25 ", DefautValeur::Aucun, -2.25},
      {"1E+03", DefautValeur::Aucun, 1000},
      {"1e9", DefautValeur::Aucun, 1e9},
      {"", DefautValeur::Vide, 0},
      {"   ", DefautValeur::Vide, 0},
      {"1,5", DefautValeur::PasUnNombre, 0},  // not its leading 1
      {"1.2.3", DefautValeur::PasUnNombre, 0},
      {"--5", DefautValeur::PasUnNombre, 0},
      {"12abc", DefautValeur::PasUnNombre, 0},
      {"1e300", DefautValeur::HorsLimites, 0},
      {"-1e300", DefautValeur::HorsLimites, 0},
      {"1e999", DefautValeur::HorsLimites, 0},
      {"1.0000001e9", DefautValeur::HorsLimites, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(defautValeur(c.texte), c.defaut) << c.texte;
    const auto v = valeurSaisie(c.texte);
    // A value comes back exactly when no fault is found, so the two functions can't disagree on a
    // text.
    EXPECT_EQ(v.has_value(), c.defaut == DefautValeur::Aucun) << c.texte;
    if (v) {
      EXPECT_DOUBLE_EQ(*v, c.valeur) << c.texte;
    }
  }
}

TEST(ValeurSaisie, MessageOwnOrNamingTheValue) {
  const MessageSaisie propre{{119, {}}};
  EXPECT_FALSE(messageValeur(DefautValeur::Aucun, propre, "Diamètre"));
  // Only an empty field gives the caller's message, and gives it unchanged.
  EXPECT_EQ(*messageValeur(DefautValeur::Vide, propre, "Diamètre"), propre);
  const MessageSaisie diametre{{msg::kPasUnNombre, {}}, {0, "Diamètre"}};
  EXPECT_EQ(*messageValeur(DefautValeur::PasUnNombre, propre, "Diamètre"), diametre)
      << "letters are said to be no number, whatever the field's own message says";
  const MessageSaisie horsLimites{{msg::kHorsLimites, {}}, {0, "Diamètre"}};
  EXPECT_EQ(*messageValeur(DefautValeur::HorsLimites, propre, "Diamètre"), horsLimites)
      << "a value beyond any foundation is named, whatever the field's own message says";
  const MessageSaisie pasUnNombre{{msg::kPasUnNombre, {}}, {0, "Cote de tête"}};
  // With an empty message of the caller's, the result still names the value.
  EXPECT_EQ(*messageValeur(DefautValeur::PasUnNombre, {}, "Cote de tête"), pasUnNombre);
}

TEST(ValeurSaisie, FirstFaultyCellOfTheCountedRows) {
  using modules::TextGrid;
  const MessageSaisie grille{{55, {}}};
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    int lignes;
    // Row 0 holds the headings, so 0 is free to mean that no fault is expected.
    int ligne, colonne;  // 0: none
    MessageSaisie message;
  };
  const std::vector<std::string> entetes = {"", "Nom", "Z", "kp"};
  // In the first case "1,2" stands in row 2 with one row counted, so it goes unseen. An empty cell
  // keeps the grid's message and adds its place after a line break; the other faults replace that
  // message.
  const Case cases[] = {
      {"all sound", {entetes, {"1", "A", "-1", "1.2"}, {"2", "B", "-3", "1,2"}}, 1, 0, 0, {}},
      {"an empty kp, named after the grid's message",
       {entetes, {"1", "A", "-1", "1.2"}, {"2", "B", "-3", ""}}, 2, 2, 3, {{55, {}}, {0, "\n2 : kp"}}},
      {"a decimal comma is no number, named", {entetes, {"1", "A", "-1", "1,2"}}, 1, 1, 3,
       {{msg::kPasUnNombre, {}}, {0, "1 : kp"}}},
      {"row before column", {entetes, {"1", "A", "", "x"}}, 1, 1, 2, {{55, {}}, {0, "\n1 : Z"}}},
      {"letters are not an empty cell", {entetes, {"1", "A", "-1", "2"}, {"2", "B", "eee", ""}}, 2, 2, 2,
       {{msg::kPasUnNombre, {}}, {0, "2 : Z"}}},
      {"beyond any foundation, named", {entetes, {"1", "A", "-1", "1e300"}}, 1, 1, 3,
       {{msg::kHorsLimites, {}}, {0, "1 : kp"}}},
  };
  for (const Case& c : cases) {
    const TextGrid g = TextGrid::fromRows(c.rows);
    // Only columns 2 and 3 are searched, so the names in column 1 are not read as numbers.
    const auto f = premiereFauteCellule(g, c.lignes, {2, 3}, grille);
    ASSERT_EQ(f.has_value(), c.ligne != 0) << c.name;
    if (!f) continue;
    EXPECT_EQ(f->ligne, c.ligne) << c.name;
    EXPECT_EQ(f->colonne, c.colonne) << c.name;
    EXPECT_EQ(f->message, c.message) << c.name;
  }
}

// Values in a row (or a column of column records) that the count leaves out are found, so that
// the checks refuse them rather than drop them.
TEST(ValeurSaisie, FirstRecordTheCountLeavesOut) {
  using modules::TextGrid;
  const TextGrid g = TextGrid::fromRows({
      {"", "Nom", "Z", "kp"},
      {"1", "A", "-1", "1.2"},
      {"2", "", "", ""},
      {"3", "", " ", "1e"},  // a blank is no value
      {"4", "", "-5", ""},
  });
  struct Case {
    const char* name;
    int comptees;
    std::vector<int> colonnes;
    int ligne, colonne;  // 0: none
  };
  // With one row counted the search starts at row 2, whose only text is its caption, and stops at
  // "1e" in row 3: text need not be a number to count as a value. Without column 3, row 3 has only
  // a blank, so "-5" in row 4 is found.
  const Case cases[] = {
      {"the first row holding a value, at its first value", 1, {1, 2, 3}, 3, 3},
      {"only the columns looked at", 1, {1, 2}, 4, 2},
      {"every row counted", 4, {1, 2, 3}, 0, 0},
      {"no row counted", 0, {1, 2, 3}, 1, 1},
  };
  const MessageSaisie message{{msg::kHorsCompte, {}}};
  for (const Case& c : cases) {
    const auto f = premiereLigneHorsCompte(g, c.comptees, c.colonnes);
    ASSERT_EQ(f.has_value(), c.ligne != 0) << c.name;
    if (!f) continue;
    EXPECT_EQ(f->ligne, c.ligne) << c.name;
    EXPECT_EQ(f->colonne, c.colonne) << c.name;
    EXPECT_EQ(f->message, message) << c.name;
    EXPECT_EQ(f->horsCompte, FauteCellule::HorsCompte::Ligne) << c.name;
  }
  // Column records: segment 2 counted, a value of segment 4 under an empty key cell.
  const TextGrid colonnes = TextGrid::fromRows({
      {"", "1", "2", "3", "4"},
      {"L", "5", "6", "", ""},
      {"n", "2", "2", "", "3"},
  });
  // Here the count is of columns and the list is of rows. Column 3 is empty and column 4 is empty
  // in row 1, so the "3" in row 2 is the first value left out.
  const auto f = premiereColonneHorsCompte(colonnes, 2, {1, 2});
  ASSERT_TRUE(f);
  EXPECT_EQ(f->ligne, 2);
  EXPECT_EQ(f->colonne, 4);
  EXPECT_EQ(f->horsCompte, FauteCellule::HorsCompte::Colonne);
  EXPECT_FALSE(premiereColonneHorsCompte(colonnes, 4, {1, 2}));
}
