/*
 * Checks how a typed key changes a grid cell's text, and how wide a column must be for its texts.
 * The typing tests go through a helper that plays a key sequence into one editing state, feeding
 * each result back as the next key's input, so a case covers the whole sequence and not a single
 * key. The closed-cell test also calls the editor directly, to see the name flag that the helper
 * hides.
 */
#include <gtest/gtest.h>

#include "widgets/cell_typing.h"
#include "widgets/column_fit.h"

using namespace gelva::modules;

namespace {

// Types `keys` into a cell holding `text` that has just become current, as a grid does: the
// cell's text goes in before each key and comes back out after it.
std::string typeInto(const std::string& text, const std::u32string& keys, int column = 2, bool nameGrid = false,
                     int editable = 1) {
  // One state serves all the keys: whether the next key replaces the old text or appends to it
  // depends on the keys before. A fresh state per key would make "12" typed over "25" end as "2".
  SaisieCellule s;
  s.Cellule_Editable = editable;
  s.Texte_Avant_Edition = text;
  std::string cell = text;
  for (char32_t k : keys) {
    s.Texte_Cellule = cell;
    s.Touche_Cellule = k;
    // Set again before each key, because an edit in an open cell puts the flag back to 0; set
    // once, only the first letter of a name would be taken.
    s.Saisie_Nom_Base = nameGrid && column == 1 ? 1 : 0;
    Edite_Cellule(s, column);
    cell = s.Texte_Cellule;
  }
  return cell;
}

constexpr char32_t BS = kBackspace;

}  // namespace

TEST(CellTyping, NumberCells) {
  struct Case {
    const char* name;
    std::string text;
    std::u32string keys;
    std::string result;
  };
  // Refused keys drop out one by one. Over "9", "--1.2.3e5e" loses its second sign, second point
  // and second exponent, leaving "-1.23e5".
  const Case cases[] = {
      {"first key replaces", "25", U"1", "1"},
      {"later keys append", "25", U"12", "12"},
      {"backspace first corrects the end", "25", {BS}, "2"},
      {"backspace then a digit appends", "25", {BS, U'7'}, "27"},
      {"letter and space rejected; next digit still replaces", "25", U"a 3", "3"},
      {"a decimal comma is the point", "25", U"1,2", "1.2"},
      {"a comma alone replaces with the point", "25", U",5", ".5"},
      {"backspace in an empty cell", "", {BS}, ""},
      {"exponent letters and signs", "", U"1.5E-3", "1.5E-3"},
      // Only what can still become a number: a word typed in a number cell leaves nothing.
      {"a word leaves the cell as it was", "25", U"Grave sableuse", "25"},
      {"an exponent only after a digit", "", U"e1e", "1e"},
      {"one point, one sign, one exponent", "9", U"--1.2.3e5e", "-1.23e5"},
      {"a refused key keeps the replacing state", "25", U"e7", "7"},
      {"appending to a text that is no number", "abc", {BS, U'1'}, "ab"},
      {"accented letter rejected", "4", U"é", "4"},
      {"backspace to empty then typing", "7", {BS, BS, U'8'}, "8"},
  };
  for (const auto& c : cases) EXPECT_EQ(typeInto(c.text, c.keys), c.result) << c.name;
}

TEST(CellTyping, DatabaseNameColumn) {
  EXPECT_EQ(typeInto("Sable", U"Argile é", 1, true), "Argile é");
  EXPECT_EQ(typeInto("Sable", U"Marne, argile", 1, true), "Marne, argile") << "a name keeps its comma";
  EXPECT_EQ(typeInto("Sable", U"2,5", 2, true), "2.5") << "the database's values take the point";
  EXPECT_EQ(typeInto("Sable", U"x", 2, true), "Sable") << "other columns of the database grid take numbers";
  EXPECT_EQ(typeInto("Sable", U"x", 1, false), "Sable") << "column 1 of another grid";
  // The first backspace takes "s", the second both UTF-8 bytes of "è", leaving "Gr" for the "e".
  EXPECT_EQ(typeInto("Grès", {BS, BS, U'e'}, 1, true), "Gre") << "an accented letter is removed whole";
  // Enter, Tab or Escape would break the name's line in the database file.
  EXPECT_EQ(typeInto("Marne", {U'\r', U'\t', 27, U'x'}, 1, true), "x");
}

TEST(CellTyping, ClosedCellsAndTheNameFlag) {
  EXPECT_EQ(typeInto("Argile", U"12", 1, false, 0), "Argile");
  EXPECT_EQ(typeInto("Argile", {BS}, 1, false, 0), "Argile");

  SaisieCellule s;
  s.Cellule_Editable = 0;
  s.Saisie_Nom_Base = 1;
  s.Touche_Cellule = U'a';
  Edite_Cellule(s, 1);
  EXPECT_EQ(s.Saisie_Nom_Base, 1) << "a closed cell leaves the flag as it is";
  s.Cellule_Editable = 1;
  Edite_Cellule(s, 1);
  EXPECT_EQ(s.Saisie_Nom_Base, 0);
  EXPECT_EQ(s.Texte_Cellule, "a");
}

// With 90 per character, the 12-character heading gives 1080 + 100 = 1180. The empty column
// measures 0 yet expects 101, one more than the margin alone.
TEST(ColumnFit, WidestTextPlusMargin) {
  const TextGrid g = TextGrid::fromRows({{"", "Long heading", ""}, {"1", "ab", ""}, {"2", "abcd", ""}});
  auto width = [](const std::string& t) { return static_cast<int>(t.size()) * 90; };
  EXPECT_EQ(fittedColumnWidth(g, 1, width), 12 * 90 + 100) << "the heading counts";
  EXPECT_EQ(fittedColumnWidth(g, 2, width), 101) << "an empty column";
}
