#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "widgets/grid_rows_columns.h"
#include "widgets/internal_clipboard.h"

using namespace gelva::modules;

namespace {

// A layer grid of 6 data rows: rows 1..3 hold layers "L1".."L3" in column 1 and a value in
// column 2, each row carrying identity 10 + r and a link "r"; a grid beside it holds, on row
// r + decalage, the degrees "d<r>.1", "d<r>.2".
struct Couches {
  explicit Couches(int decalage = 0) : grid(7, 3), beside(8, 3), voisine{&beside, decalage} {
    for (int r = 1; r <= 3; ++r) {
      grid.setTextMatrix(r, 1, "L" + std::to_string(r));
      grid.setTextMatrix(r, 2, std::to_string(100 * r));
      grid.setRowState(r, {static_cast<uint64_t>(10 + r), {{"lien", std::to_string(r)}}});
      for (int k = 1; k <= 2; ++k) beside.setTextMatrix(r + decalage, k, "d" + std::to_string(r) + "." + std::to_string(k));
    }
  }
  TextGrid grid, beside;
  GrilleVoisine voisine;
  Voisines voisines() const { return {&voisine, 1}; }

  // Column 1 of rows 1..6, "-" for blank.
  std::vector<std::string> noms() const {
    std::vector<std::string> out;
    for (int r = 1; r < grid.Rows(); ++r) out.push_back(grid.TextMatrix(r, 1).empty() ? "-" : grid.TextMatrix(r, 1));
    return out;
  }
  // The identity of rows 1..6.
  std::vector<uint64_t> identites() const {
    std::vector<uint64_t> out;
    for (int r = 1; r < grid.Rows(); ++r) out.push_back(grid.rowState(r).identite);
    return out;
  }
  // The first degree of the grid beside on the lines standing for rows 1..6, "-" for blank.
  std::vector<std::string> degres() const {
    std::vector<std::string> out;
    for (int r = 1; r < grid.Rows(); ++r) {
      const std::string t = beside.TextMatrix(r + voisine.decalage, 1);
      out.push_back(t.empty() ? "-" : t);
    }
    return out;
  }
};

}  // namespace

// Whatever moves a layer row moves the line of the grid beside that stands for it, at whatever
// offset it stands; the rows' identities go with their rows.
TEST(GridRowIdentity, GridsBesideFollowTheFirstGridsRows) {
  struct Case {
    const char* what;
    int decalage;
    std::function<void(Couches&)> edit;
    std::vector<std::string> noms, degres;
    std::vector<uint64_t> identites;
  };
  NoProgress p;
  const Case cases[] = {
      {"row inserted at 2", 0,
       [&p](Couches& c) { EXPECT_EQ(Inserer(c.grid, {2, 2, 1, 1}, p, c.voisines()), Insertion::Faite); },
       {"L1", "-", "L2", "L3", "-", "-"}, {"d1.1", "-", "d2.1", "d3.1", "-", "-"}, {11, 0, 12, 13, 0, 0}},
      {"row inserted at 2, beside one row lower", 1,
       [&p](Couches& c) { EXPECT_EQ(Inserer(c.grid, {2, 2, 1, 1}, p, c.voisines()), Insertion::Faite); },
       {"L1", "-", "L2", "L3", "-", "-"}, {"d1.1", "-", "d2.1", "d3.1", "-", "-"}, {11, 0, 12, 13, 0, 0}},
      {"row 1 deleted", 0, [&p](Couches& c) { Supprimer(c.grid, {1, 1, 1, 1}, p, c.voisines()); },
       {"L2", "L3", "-", "-", "-", "-"}, {"d2.1", "d3.1", "-", "-", "-", "-"}, {12, 13, 0, 0, 0, 0}},
      {"rows 1 and 2 deleted, beside one row lower", 1, [&p](Couches& c) { Supprimer(c.grid, {1, 2, 2, 2}, p, c.voisines()); },
       {"L3", "-", "-", "-", "-", "-"}, {"d3.1", "-", "-", "-", "-", "-"}, {13, 0, 0, 0, 0, 0}},
      {"grid initialised", 0, [&p](Couches& c) { Initialiser(c.grid, p, c.voisines()); },
       {"-", "-", "-", "-", "-", "-"}, {"-", "-", "-", "-", "-", "-"}, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Couches g(c.decalage);
    if (c.decalage == 1) g.beside.setTextMatrix(1, 1, "tete");
    c.edit(g);
    EXPECT_EQ(g.noms(), c.noms) << c.what;
    EXPECT_EQ(g.degres(), c.degres) << c.what;
    EXPECT_EQ(g.identites(), c.identites) << c.what;
    if (c.decalage == 1) {
      EXPECT_EQ(g.beside.TextMatrix(1, 1), "tete") << c.what << ": the line before the rows";
    }
  }
}

// An insertion that would push a filled line off the end of a grid beside moves nothing.
TEST(GridRowIdentity, AnInsertionThatWouldLoseALineBesideMovesNothing) {
  NoProgress p;
  for (const int decalage : {0, 1}) {
    Couches g(decalage);
    g.beside.setTextMatrix(g.beside.Rows() - 1, 2, "9");
    const auto grid = g.grid.toRows(), beside = g.beside.toRows();
    EXPECT_EQ(Inserer(g.grid, {1, 1, 1, 1}, p, g.voisines()), Insertion::VoisineOccupee) << decalage;
    EXPECT_EQ(g.grid.toRows(), grid) << decalage;
    EXPECT_EQ(g.beside.toRows(), beside) << decalage;
    EXPECT_EQ(g.identites(), std::vector<uint64_t>({11, 12, 13, 0, 0, 0})) << decalage;
  }
  // The first grid's own last row occupied: refused as before, without a word.
  Couches full;
  full.grid.setTextMatrix(6, 1, "L6");
  EXPECT_EQ(Inserer(full.grid, {1, 1, 1, 1}, p, full.voisines()), Insertion::Refusee);
}

// A grid in column mode (the times) moves the columns of the grid beside it (the degrees).
TEST(GridRowIdentity, ColumnsBesideFollowAColumnGrid) {
  NoProgress p;
  TextGrid temps(2, 6), degres(5, 6);
  for (int j = 1; j <= 3; ++j) {
    temps.setTextMatrix(1, j, "t" + std::to_string(j));
    for (int n = 1; n <= 4; ++n) degres.setTextMatrix(n, j, std::to_string(10 * n + j));
  }
  const GrilleVoisine v{&degres, 0};
  EXPECT_EQ(Inserer(temps, {1, 1, 2, 2}, p, {&v, 1}), Insertion::Faite);
  EXPECT_EQ(degres.TextMatrix(3, 1), "31");
  EXPECT_EQ(degres.TextMatrix(3, 2), "");
  EXPECT_EQ(degres.TextMatrix(3, 3), "32");
  EXPECT_EQ(degres.TextMatrix(3, 4), "33");
  Supprimer(temps, {1, 1, 1, 2}, p, {&v, 1});
  EXPECT_EQ(temps.TextMatrix(1, 1), "t2");
  EXPECT_EQ(degres.TextMatrix(2, 1), "22");
  EXPECT_EQ(degres.TextMatrix(2, 2), "23");
  EXPECT_EQ(degres.TextMatrix(2, 3), "");
}

// The Delete key: a row it leaves wholly blank is cleared, dropping its identity and what it
// carried, and its line beside is blanked; a row it leaves with a text keeps all it had.
TEST(GridRowIdentity, ClearingARowDropsWhatItCarried) {
  struct Case {
    const char* what;
    Selection selection;
    std::vector<std::string> degres;
    std::vector<uint64_t> identites;
    bool changed;
  };
  const Case cases[] = {
      {"row 2 selected whole", {2, 2, 1, 2}, {"d1.1", "-", "d3.1", "-", "-", "-"}, {11, 0, 13, 0, 0, 0}, true},
      {"rows 1 and 3 from the row 1 label", {1, 3, 1, 2}, {"-", "-", "-", "-", "-", "-"}, {0, 0, 0, 0, 0, 0}, true},
      {"the name only: the value stays", {2, 2, 1, 1}, {"d1.1", "d2.1", "d3.1", "-", "-", "-"}, {11, 12, 13, 0, 0, 0}, true},
      {"blank rows: nothing changes", {4, 6, 1, 2}, {"d1.1", "d2.1", "d3.1", "-", "-", "-"}, {11, 12, 13, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    Couches g;
    g.beside.setTextMatrix(5, 1, "typed first");
    EXPECT_EQ(Efface(g.grid, c.selection, g.voisines()), c.changed) << c.what;
    EXPECT_EQ(g.identites(), c.identites) << c.what;
    auto degres = c.degres;
    degres[4] = "typed first";  // a line beside a blank row is not the Delete key's
    EXPECT_EQ(g.degres(), degres) << c.what;
    for (int r = 1; r <= 3; ++r) {
      if (g.grid.rowState(r).identite == 0) {
        EXPECT_TRUE(g.grid.rowState(r).valeurs.empty()) << c.what << " row " << r;
      }
    }
  }
}

// A paste copies texts, never what a row is: a row whose first cell it writes is a new row,
// without the identity or the link of the row it was or of the row copied. Whole rows pasted
// into the grid they were copied from bring their lines of the grids beside.
TEST(GridRowIdentity, APastedRowIsANewRow) {
  struct Case {
    const char* what;
    Selection copied, pasted;
    const char* origineCollage;
    std::vector<uint64_t> identites;
    std::vector<std::string> liens;  // rows 1..4, "-" for none
    std::vector<std::string> degres;
  };
  const Case cases[] = {
      {"row 1 over row 3", {1, 1, 1, 2}, {3, 3, 1, 1}, "Form/Grid1", {11, 12, 0, 0, 0, 0}, {"1", "2", "-", "-"},
       {"d1.1", "d2.1", "d1.1", "-", "-", "-"}},
      {"row 1 onto free row 4", {1, 1, 1, 2}, {4, 4, 1, 1}, "Form/Grid1", {11, 12, 13, 0, 0, 0}, {"1", "2", "3", "-"},
       {"d1.1", "d2.1", "d3.1", "d1.1", "-", "-"}},
      {"rows 1 and 2 one lower", {1, 2, 1, 2}, {2, 2, 1, 1}, "Form/Grid1", {11, 0, 0, 0, 0, 0}, {"1", "-", "-", "-"},
       {"d1.1", "d1.1", "d2.1", "-", "-", "-"}},
      {"into another grid: texts only", {1, 1, 1, 2}, {3, 3, 1, 1}, "Other/Grid1", {11, 12, 0, 0, 0, 0},
       {"1", "2", "-", "-"}, {"d1.1", "d2.1", "d3.1", "-", "-", "-"}},
      {"values from column 2 keep the row", {1, 1, 2, 2}, {3, 3, 2, 2}, "Form/Grid1", {11, 12, 13, 0, 0, 0},
       {"1", "2", "3", "-"}, {"d1.1", "d2.1", "d3.1", "-", "-", "-"}},
      {"an empty first cell pasted keeps the row", {5, 5, 1, 2}, {2, 2, 1, 1}, "Form/Grid1", {11, 12, 13, 0, 0, 0},
       {"1", "2", "3", "-"}, {"d1.1", "d2.1", "d3.1", "-", "-", "-"}},
      {"the name alone over row 3: texts only", {1, 1, 1, 1}, {3, 3, 1, 1}, "Form/Grid1", {11, 12, 13, 0, 0, 0},
       {"1", "2", "3", "-"}, {"d1.1", "d2.1", "d3.1", "-", "-", "-"}},
      {"the names of rows 1 and 2 one lower: texts only", {1, 2, 1, 1}, {2, 2, 1, 1}, "Form/Grid1",
       {11, 12, 13, 0, 0, 0}, {"1", "2", "3", "-"}, {"d1.1", "d2.1", "d3.1", "-", "-", "-"}},
      {"whole row 1 onto column 2 of row 3: texts only", {1, 1, 1, 2}, {3, 3, 2, 2}, "Form/Grid1",
       {11, 12, 13, 0, 0, 0}, {"1", "2", "3", "-"}, {"d1.1", "d2.1", "d3.1", "-", "-", "-"}},
  };
  for (const Case& c : cases) {
    Couches g;
    g.grid.setTextMatrix(5, 2, "500");  // row 5 holds a value but no name
    for (int r = 1; r <= 3; ++r) g.beside.setRowState(r, {static_cast<uint64_t>(20 + r), {}});
    NoProgress p;
    PressePapiersInterne clip;
    Copier(g.grid, c.copied, clip, p, g.voisines(), "Form/Grid1");
    Coller(g.grid, c.pasted, clip, p, g.voisines(), c.origineCollage);
    EXPECT_EQ(g.identites(), c.identites) << c.what;
    std::vector<std::string> liens;
    for (int r = 1; r <= 4; ++r) {
      const std::string l = valeurLigne(g.grid, r, "lien");
      liens.push_back(l.empty() ? "-" : l);
    }
    EXPECT_EQ(liens, c.liens) << c.what;
    EXPECT_EQ(g.degres(), c.degres) << c.what;
    // The lines beside a new row are new lines: a dialog aimed at one is told it is gone.
    for (int r = 1; r <= 3; ++r)
      EXPECT_EQ(g.beside.rowState(r).identite, c.identites[size_t(r - 1)] == 0 ? 0u : uint64_t(20 + r))
          << c.what << " row " << r;
  }
}

// Cells that are not whole lines are texts only, whatever they leave on their line: the Delete
// key blanks them alone, a paste writes their texts alone, and the line keeps what it carries
// and its lines beside. In a grid of one data row (the times, in column mode) each cell spans
// its column, and is still one cell; its column chosen whole is its line.
TEST(GridRowIdentity, CellsThatAreNotWholeLinesAreTextsOnly) {
  // Times t1, t2, t3 in the one data row; beside them the degrees of four layers, a column a
  // time.
  struct Temps {
    Temps() : temps(2, 6), degres(5, 6), voisine{&degres, 0} {
      for (int j = 1; j <= 3; ++j) {
        temps.setTextMatrix(1, j, "t" + std::to_string(j));
        for (int n = 1; n <= 4; ++n) degres.setTextMatrix(n, j, std::to_string(10 * n + j));
      }
    }
    TextGrid temps, degres;
    GrilleVoisine voisine;
    Voisines voisines() const { return {&voisine, 1}; }
    // The degrees of column j, layer after layer, "-" for blank.
    std::string colonne(int j) const {
      std::string out;
      for (int n = 1; n <= 4; ++n) out += (degres.TextMatrix(n, j).empty() ? "-" : degres.TextMatrix(n, j)) + " ";
      return out;
    }
  };
  struct Case {
    const char* what;
    std::function<void(Temps&)> edit;
    std::vector<std::string> temps;            // columns 1..3 of the row
    std::vector<std::string> colonnes;         // the degrees of times 1..3
  };
  NoProgress p;
  const Case cases[] = {
      {"time 2 cleared with the Delete key", [](Temps& t) { EXPECT_TRUE(Efface(t.temps, {1, 1, 2, 2}, t.voisines())); },
       {"t1", "", "t3"}, {"11 21 31 41 ", "12 22 32 42 ", "13 23 33 43 "}},
      {"times 2 and 3 cleared with the Delete key",
       [](Temps& t) { EXPECT_TRUE(Efface(t.temps, {1, 1, 2, 3}, t.voisines())); },
       {"t1", "", ""}, {"11 21 31 41 ", "12 22 32 42 ", "13 23 33 43 "}},
      {"time 2's column chosen, cleared", [](Temps& t) { EXPECT_TRUE(Efface(t.temps, {1, 1, 2, 2}, t.voisines(), true)); },
       {"t1", "", "t3"}, {"11 21 31 41 ", "- - - - ", "13 23 33 43 "}},
      {"time 1 copied onto time 3",
       [&p](Temps& t) {
         PressePapiersInterne clip;
         Copier(t.temps, {1, 1, 1, 1}, clip, p, t.voisines(), "Form/Grid3");
         Coller(t.temps, {1, 1, 3, 3}, clip, p, t.voisines(), "Form/Grid3");
       },
       {"t1", "t2", "t1"}, {"11 21 31 41 ", "12 22 32 42 ", "13 23 33 43 "}},
      {"time 1's column chosen, copied onto time 3",
       [&p](Temps& t) {
         PressePapiersInterne clip;
         Copier(t.temps, {1, 1, 1, 1}, clip, p, t.voisines(), "Form/Grid3", true);
         Coller(t.temps, {1, 1, 3, 3}, clip, p, t.voisines(), "Form/Grid3");
       },
       {"t1", "t2", "t1"}, {"11 21 31 41 ", "12 22 32 42 ", "11 21 31 41 "}},
  };
  for (const Case& c : cases) {
    Temps t;
    c.edit(t);
    EXPECT_EQ((std::vector<std::string>{t.temps.TextMatrix(1, 1), t.temps.TextMatrix(1, 2), t.temps.TextMatrix(1, 3)}),
              c.temps)
        << c.what;
    EXPECT_EQ((std::vector<std::string>{t.colonne(1), t.colonne(2), t.colonne(3)}), c.colonnes) << c.what;
  }

  // The name alone, chosen as its row (from its label, in a grid of one data column it would
  // be all its row), over row 3: a new row with row 1's degrees.
  {
    Couches g;
    PressePapiersInterne clip;
    Copier(g.grid, {1, 1, 1, 1}, clip, p, g.voisines(), "Form/Grid1", true);
    Coller(g.grid, {3, 3, 1, 1}, clip, p, g.voisines(), "Form/Grid1");
    EXPECT_EQ(g.identites(), std::vector<uint64_t>({11, 12, 0, 0, 0, 0}));
    EXPECT_EQ(g.degres(), std::vector<std::string>({"d1.1", "d2.1", "d1.1", "-", "-", "-"}));
  }

  // A layer row holding its name alone: the name cell cleared keeps the row and its degrees;
  // the row chosen from its label and cleared drops both.
  for (const bool choisie : {false, true}) {
    Couches g;
    g.grid.setTextMatrix(2, 2, {});
    EXPECT_TRUE(Efface(g.grid, {2, 2, 1, 1}, g.voisines(), choisie));
    EXPECT_EQ(g.noms(), std::vector<std::string>({"L1", "-", "L3", "-", "-", "-"})) << choisie;
    EXPECT_EQ(g.identites(), std::vector<uint64_t>({11, choisie ? 0u : 12u, 13, 0, 0, 0})) << choisie;
    EXPECT_EQ(valeurLigne(g.grid, 2, "lien"), choisie ? "" : "2") << choisie;
    EXPECT_EQ(g.degres(), std::vector<std::string>({"d1.1", choisie ? "-" : "d2.1", "d3.1", "-", "-", "-"})) << choisie;
  }
}

// A filter or a mode hides columns between those shown (the database window under a module's
// filter, CALVORIN's oedometric columns in the elastic mode): cells copied, pasted or cleared
// are the columns the user sees; a whole row chosen is the whole row.
TEST(GridRowIdentity, HiddenColumnsKeepTheirTextsUnderCellCommands) {
  // A grid of rows: name, then a, b, c, d; b and c hidden.
  const auto couches = [] {
    TextGrid g = TextGrid::fromRows({{"", "Nom", "a", "b", "c", "d"},
                                     {"1", "Argile", "1", "2", "3", "4"},
                                     {"2", "Sable", "5", "6", "7", "8"},
                                     {"3", "", "", "", "", ""},
                                     {"4", "", "", "", "", ""},
                                     {"5", "", "", "", "", ""},
                                     {"6", "", "", "", "", ""}});
    g.hideColumn(3);
    g.hideColumn(4);
    return g;
  };
  struct Case {
    const char* what;
    std::function<void(TextGrid&)> edit;
    std::vector<std::vector<std::string>> rows;  // rows 1 and 2, columns 1 to 5
  };
  NoProgress p;
  const Case cases[] = {
      {"a to d of Argile cleared", [](TextGrid& g) { EXPECT_TRUE(Efface(g, {1, 1, 2, 5}, {})); },
       {{"Argile", "", "2", "3", ""}, {"Sable", "5", "6", "7", "8"}}},
      {"Sable's a to d pasted onto Argile's",
       [&p](TextGrid& g) {
         PressePapiersInterne clip;
         Copier(g, {2, 2, 2, 5}, clip, p, {}, "Form22/Grid1");
         Coller(g, {1, 1, 2, 2}, clip, p, {}, "Form22/Grid1");
       },
       {{"Argile", "5", "2", "3", "8"}, {"Sable", "5", "6", "7", "8"}}},
      {"Sable's row chosen and cleared", [](TextGrid& g) { EXPECT_TRUE(Efface(g, {2, 2, 1, 5}, {}, true)); },
       {{"Argile", "1", "2", "3", "4"}, {"", "", "", "", ""}}},
  };
  for (const Case& c : cases) {
    TextGrid g = couches();
    c.edit(g);
    for (int r = 1; r <= 2; ++r)
      for (int j = 1; j <= 5; ++j)
        EXPECT_EQ(g.TextMatrix(r, j), c.rows[static_cast<size_t>(r - 1)][static_cast<size_t>(j - 1)])
            << c.what << ", row " << r << ", column " << j;
  }
}
