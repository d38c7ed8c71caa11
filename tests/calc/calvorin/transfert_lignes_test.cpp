/*
 * Tests transfereLignes, which copies the rows of a generator's grid into a module grid below its
 * last filled row, or copies nothing. The helpers fill both grids with texts that name their
 * origin, "g" or "d" with the row number, so a cell shows where it came from after a transfer. A
 * copy of the destination taken beforehand tells whether a refusal left it alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calvorin/transfert_lignes.h"
#include "widgets/grid_texts.h"

using namespace gelva;
using namespace gelva::calvorin;
using modules::TextGrid;

namespace {

// A generator's grid (with headings unless told otherwise) holding `n` rows "g<row>" in
// every data column.
TextGrid generateur(int rows, int cols, int n, bool entetes = true) {
  // The size includes heading row 0, so 250 rows hold at most 249 generated ones, and n must stay
  // below rows.
  TextGrid g(rows, cols);
  if (entetes)
    for (int c = 0; c < cols; ++c) g.setTextMatrix(0, c, "h" + std::to_string(c));
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c < cols; ++c) g.setTextMatrix(r, c, "g" + std::to_string(r));
  return g;
}

// A module grid whose listed rows are filled with "d<row>".
TextGrid destination(int rows, int cols, const std::vector<int>& remplies) {
  // The filled rows are listed one by one so that a test can leave holes between them.
  TextGrid d(rows, cols);
  for (int c = 0; c < cols; ++c) d.setTextMatrix(0, c, "H");
  for (int r : remplies)
    for (int c = 1; c < cols; ++c) d.setTextMatrix(r, c, "d" + std::to_string(r));
  return d;
}

std::vector<int> jusqua(int n) {
  std::vector<int> v;
  for (int r = 1; r <= n; ++r) v.push_back(r);
  return v;
}

}  // namespace

TEST(TransfertLignes, RowsGoAfterTheLastFilledRowWhenThereIsRoom) {
  struct Cas {
    std::string nom;
    int lignesGenerateur, colonnes, generees;
    int lignesDestination;
    std::vector<int> remplies;
    IssueTransfert issue;
    // First row written; compared only when the issue is Copie.
    int premiere;
  };
  const Cas cas[] = {
      {"empty loads grid", 250, 8, 9, 251, {}, IssueTransfert::Copie, 1},
      {"241 loads take 9", 250, 8, 9, 251, jusqua(241), IssueTransfert::Copie, 242},
      {"241 loads refuse 10", 250, 8, 10, 251, jusqua(241), IssueTransfert::PasDePlace, 242},
      {"a 100-row grid refuses 120", 250, 8, 120, 101, {}, IssueTransfert::PasDePlace, 1},
      {"a 100-row grid takes 100", 250, 8, 100, 101, {}, IssueTransfert::Copie, 1},
      {"45 points take 6", 51, 4, 6, 52, jusqua(45), IssueTransfert::Copie, 46},
      {"45 points refuse 7", 51, 4, 7, 52, jusqua(45), IssueTransfert::PasDePlace, 46},
      {"a full points grid", 51, 4, 1, 52, jusqua(51), IssueTransfert::PasDePlace, 52},
      // The hole is the user's: the rows after it are kept.
      {"a hole in the destination", 51, 4, 3, 52, {1, 2, 4, 5}, IssueTransfert::Copie, 6},
      {"nothing generated", 250, 8, 0, 251, {1}, IssueTransfert::RienAGenerer, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TextGrid g = generateur(c.lignesGenerateur, c.colonnes, c.generees);
    TextGrid d = destination(c.lignesDestination, c.colonnes, c.remplies);
    const TextGrid avant = d;
    const Transfert t = transfereLignes(g, &d);
    EXPECT_EQ(t.issue, c.issue);
    // The number of generated rows is reported even when they are refused.
    EXPECT_EQ(t.nombre, c.generees);
    if (c.issue != IssueTransfert::Copie) {
      EXPECT_EQ(d.toRows(), avant.toRows());
      continue;
    }
    EXPECT_EQ(t.premiere, c.premiere);
    for (int r = 1; r < d.Rows(); ++r)
      for (int col = 1; col < d.Cols(); ++col) {
        // With 241 loads and 9 new rows, premiere is 242: rows 242 to 250 are copied, and row 242
        // expects "g1" since 242 - 242 + 1 = 1. Rows outside that range, holes included, must keep
        // their text.
        const bool copiee = r >= c.premiere && r < c.premiere + c.generees;
        const std::string attendu = copiee ? "g" + std::to_string(r - c.premiere + 1) : avant.TextMatrix(r, col);
        ASSERT_EQ(d.TextMatrix(r, col), attendu) << "row " << r << " column " << col;
      }
  }
}

TEST(TransfertLignes, ARowWithAnyCellFilledIsKept) {
  // Column 1 empty, the pressure typed: the row is the user's all the same.
  TextGrid d = destination(251, 8, {1});
  // Row 2 is empty and row 3 has text in column 7 alone. A search limited to column 1 would start
  // at row 2 and overwrite the 25 with the second copied row.
  d.setTextMatrix(3, 7, "25");
  const Transfert t = transfereLignes(generateur(250, 8, 2), &d);
  EXPECT_EQ(t.issue, IssueTransfert::Copie);
  EXPECT_EQ(t.premiere, 4);
  EXPECT_EQ(d.TextMatrix(3, 7), "25");
  EXPECT_EQ(d.TextMatrix(3, 1), "");
}

TEST(TransfertLignes, AGapInTheGeneratorCopiesNothing) {
  TextGrid g = generateur(51, 4, 3);
  // Rows 1 to 3 are filled and rows 4 and 5 empty, so row 6 stands after a gap.
  g.setTextMatrix(6, 1, "7");
  TextGrid d = destination(52, 4, {1});
  const TextGrid avant = d;
  EXPECT_EQ(transfereLignes(g, &d).issue, IssueTransfert::Trou);
  EXPECT_EQ(d.toRows(), avant.toRows());
  // Row 1 empty and row 2 filled is a gap too.
  TextGrid h = generateur(51, 4, 0);
  h.setTextMatrix(2, 1, "1");
  EXPECT_EQ(transfereLignes(h, &d).issue, IssueTransfert::Trou);
}

TEST(TransfertLignes, MissingHeadingsAreNoGap) {
  const TextGrid g = generateur(250, 8, 3, false);
  TextGrid d = destination(251, 8, {});
  const Transfert t = transfereLignes(g, &d);
  EXPECT_EQ(t.issue, IssueTransfert::Copie);
  EXPECT_EQ(d.TextMatrix(3, 7), "g3");
}

TEST(TransfertLignes, AClosedDestinationKeepsTheRows) {
  // A null pointer stands for the closed destination. The second call shows that an empty
  // generator is recognised before the closed destination is reported.
  EXPECT_EQ(transfereLignes(generateur(250, 8, 9), nullptr).issue, IssueTransfert::DestinationFermee);
  // Nothing to transfer: the generator just closes.
  EXPECT_EQ(transfereLignes(generateur(250, 8, 0), nullptr).issue, IssueTransfert::RienAGenerer);
}
