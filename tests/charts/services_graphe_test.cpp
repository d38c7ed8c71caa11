/*
 * Checks the chart model and the service functions that set it up, fill it, format it and read it
 * back. Tables go in as cells or as plain numbers, and the services act on the model's series,
 * axes, legend and title, which the tests then read directly. Columns pair up as X and Y, so four
 * columns make two curves, yet formatting is held per column, as four series numbered from 1.
 * Several expectations depend on call order: loading data drops point labels and can add or remove
 * series, so formatting done before a load survives only on columns that remain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "charts/services_graphe.h"

using namespace gelva::charts;

namespace {

// Rows of (x1, y1, x2, y2, ...) numbers; NaN leaves a cell empty.
DonneesGraphe table(std::initializer_list<std::initializer_list<double>> rows) {
  // Rows may differ in length. Only NaN becomes an empty cell; an infinity goes in as a number,
  // which the tests on undrawable values depend on.
  DonneesGraphe d;
  for (const auto& row : rows) {
    std::vector<Cellule> cells;
    for (double v : row) {
      // NaN compares unequal even to itself, so isnan is the test to use here; v == NaN would
      // never match and the cell would hold a NaN number instead of being empty.
      if (std::isnan(v))
        cells.emplace_back();
      else
        cells.emplace_back(std::in_place_type<double>, v);
    }
    d.push_back(cells);
  }
  return d;
}

// Takes the table by value and moves it into the model, so a caller passing a named table keeps
// its own copy intact.
ModeleGraphe chartWith(DonneesGraphe d) {
  ModeleGraphe g;
  g.setDonnees(std::move(d));
  return g;
}

}  // namespace

// The model is filled before the set-up call because the set-up pen goes onto series that already
// exist. Series 1 and 4 start with the same style, 3, so the different styles read back afterwards
// can only come from their positions.
TEST(ChartServices, SetUpReadsBack) {
  ModeleGraphe g = chartWith(table({{1, 2, 3, 4}}));
  g.serie(1)->styleTrait = 3;
  g.serie(4)->styleTrait = 3;
  g.legende.largeurCadre = 6;
  Init_Graphique(g, 16, "Titre", "x (m)", "y (m)", true, 1);

  EXPECT_EQ(g.typeGraphe, 16);
  EXPECT_EQ(g.titre.texte, "Titre");
  EXPECT_EQ(g.titre.police.nom, "Arial");
  EXPECT_EQ(g.titre.police.taille, 9);
  EXPECT_EQ(g.titre.emplacement, 1);
  EXPECT_EQ(g.titre.styleCadre, 1);
  EXPECT_EQ(g.titre.largeurCadre, 1);
  EXPECT_TRUE(g.legende.visible);
  EXPECT_EQ(g.legende.emplacement, 4);
  EXPECT_EQ(g.legende.couleurFond, RGB(200, 200, 200));
  EXPECT_EQ(g.fond.couleur, kBlanc);
  for (int a : {kAxeX, kAxeY}) {
    EXPECT_EQ(g.axes[a].policeTitre.nom, "Arial");
    EXPECT_EQ(g.axes[a].policeTitre.taille, 7);
    EXPECT_EQ(g.axes[a].stylePrincipal, 1);
    EXPECT_EQ(g.axes[a].styleSecondaire, 1);
    EXPECT_FALSE(g.axes[a].croisementAutomatique);
  }
  EXPECT_EQ(g.axes[kAxeX].titre, "x (m)");
  EXPECT_EQ(g.axes[kAxeY].titre, "y (m)");
  // With the flag at 1 both axes leave automatic crossing, but at different values: 0 on Y and
  // -1000000 on X.
  EXPECT_EQ(g.axes[kAxeY].croisement, 0);
  EXPECT_EQ(g.axes[kAxeX].croisement, -1000000);
  // Series 1 to count - 1 take the set-up pen; the last keeps its own.
  EXPECT_EQ(g.serie(1)->styleTrait, 1);
  EXPECT_EQ(g.serie(1)->largeurTrait, 30);
  EXPECT_EQ(g.serie(4)->styleTrait, 3);
  EXPECT_FLOAT_EQ(g.rapportTrace, 0.85f);

  // Any flag but 1 leaves the X crossing as it was.
  ModeleGraphe h;
  // The 7 is a marker value: had set-up written any crossing on X, it would be gone. This model
  // holds no data, so the call must also work with no series to format.
  h.axes[kAxeX].croisement = 7;
  Init_Graphique(h, 16, "", "", "", false, 0, 0.92f);
  EXPECT_TRUE(h.axes[kAxeX].croisementAutomatique);
  EXPECT_EQ(h.axes[kAxeX].croisement, 7);
  EXPECT_FLOAT_EQ(h.rapportTrace, 0.92f);
}

// Point labels belong to the table they were written for.
TEST(ChartServices, PointLabelsGoWithTheirData) {
  ModeleGraphe m;
  // Four columns give curves 1 and 2, and rows count from 0. The label set at (2, 1) therefore
  // belongs to the last point, X 7 and Y 8.
  m.setDonnees({{1.0, 2.0, 5.0, 6.0}, {3.0, 4.0, 7.0, 8.0}});
  const uint64_t avant = m.versionDonnees();
  m.setEtiquettePoint(2, 1, " 2");
  EXPECT_NE(m.versionDonnees(), avant);  // a view draws the new label
  // One step outside each bound: curves 0 and 3 where 1 and 2 exist, rows -1 and 2 where 0 and 1
  // exist.
  for (auto [courbe, ligne] : {std::pair{0, 0}, {3, 0}, {1, -1}, {1, 2}}) {
    m.setEtiquettePoint(courbe, ligne, "x");  // no such point: nothing kept
    EXPECT_EQ(m.etiquettePoint(courbe, ligne), "") << courbe << " " << ligne;
  }
  EXPECT_EQ(m.etiquettePoint(2, 1), " 2");
  EXPECT_EQ(m.etiquettePoint(1, 1), "");
  // Labels are part of the model's value, so a copy carries them.
  const ModeleGraphe copie = m;
  EXPECT_EQ(copie.etiquettePoint(2, 1), " 2");
  // The numbers are identical to those already held, yet the labels still go: it is the call that
  // clears them, not a change in the values.
  m.setDonnees({{1.0, 2.0, 5.0, 6.0}, {3.0, 4.0, 7.0, 8.0}});
  EXPECT_EQ(m.etiquettePoint(2, 1), "");
}

// Set-up and default format both stop before the last series. With one column that range, 1 to 0,
// is empty, so neither touches the style or the automatic markers set here.
TEST(ChartServices, ASingleSeriesKeepsItsFormat) {
  ModeleGraphe g = chartWith(table({{1}}));
  g.serie(1)->styleTrait = 6;
  g.serie(1)->marquesAuto = true;
  Init_Graphique(g, 16, "", "", "", false, 1);
  Format_Defaut(g);
  EXPECT_EQ(g.serie(1)->styleTrait, 6);
  EXPECT_TRUE(g.serie(1)->marquesAuto);
  int16_t serieCourante = 0;
  // The marker argument acts on the last series too, unlike the pen: the only series shows its
  // markers, and the counter ends at 1 + 1 = 2.
  Affecte_Donnees(g, table({{1}}), serieCourante, true);
  EXPECT_TRUE(g.serie(1)->marquesVisibles);
  EXPECT_EQ(serieCourante, 2);
}

// The counter is an in-out argument that moves only when markers are asked for. Without them it
// stays at 3; with four series and markers it ends at 5, one past the last.
TEST(ChartServices, DataWithMarkersLeaveTheSeriesCounterPastTheLast) {
  ModeleGraphe g;
  int16_t serieCourante = 3;
  Affecte_Donnees(g, table({{1, 2, 3, 4}}), serieCourante);
  EXPECT_EQ(serieCourante, 3);
  EXPECT_FALSE(g.serie(1)->marquesVisibles);
  Affecte_Donnees(g, table({{1, 2, 3, 4}, {5, 6, 7, 8}}), serieCourante, true);
  EXPECT_EQ(serieCourante, 5);
  for (int s = 1; s <= 4; ++s) EXPECT_TRUE(g.serie(s)->marquesVisibles) << s;
  // A smaller table drops the series of the missing columns; new ones take the set-up pen.
  g.serie(1)->styleTrait = 2;
  Affecte_Donnees(g, table({{1, 2}}), serieCourante);
  EXPECT_EQ(g.nbSeries(), 2);
  EXPECT_EQ(g.serie(3), nullptr);
  // Going from two columns to six keeps series 1 and its style 2, while series 3 to 6 are made
  // anew. Series 6 is last and still has the pen, so here the last series is not exempt as it is
  // in Init_Graphique.
  Affecte_Donnees(g, table({{1, 2, 3, 4, 5, 6}}), serieCourante);
  EXPECT_EQ(g.serie(1)->styleTrait, 2);
  EXPECT_EQ(g.serie(6)->styleTrait, 1);
  EXPECT_EQ(g.serie(6)->largeurTrait, 30);
  EXPECT_EQ(g.etiquetteColonne(6), "C6");
}

// The data's own extremes: a modulus between 1000 and 2800 is not labelled "Min = 0".
TEST(ChartServices, ExtremesAreTheXColumnsOwn) {
  const double vide = std::nan("");
  struct Case {
    const char* name;
    DonneesGraphe data;
    // Maximum comes first here, while the table of the next test lists the minimum first; mind the
    // order when moving a case between them.
    float max, min;
    const char* text;
  } cases[] = {
      {"no data", {}, 0, 0, "Max = 0 Min = 0"},
      {"X 1.5 and 3", table({{1.5, 100}, {3, -100}}), 3, 1.5f, "Max = 3 Min = 1.5"},
      {"moduli far from 0", table({{2800, 1}, {1000, 2}, {1750, 3}}), 2800, 1000, "Max = 2800 Min = 1000"},
      {"all negative X", table({{-2, 50}, {-7.25, 60}}), -2, -7.25f, "Max = -2 Min = -7.25"},
      {"Y columns never count", table({{2, 1e9, 4, -1e9}}), 4, 2, "Max = 4 Min = 2"},
      {"empty cells skipped", table({{vide, 5}, {0.5, vide}}), 0.5f, 0.5f, "Max = 0.5 Min = 0.5"},
      {"texts by their leading number", {{std::string("12abc"), 1.0}, {std::string("abc"), 2.0}, {std::string(""), 3.0},
                                         {std::string("-4"), 4.0}},
       12, -4, "Max = 12 Min = -4"},
      {"texts and numbers together", {{std::string("9"), 1.0}, {2.5, 2.0}, {-1.25, 3.0}, {std::string("-1"), 4.0}},
       9, -1.25f, "Max = 9 Min = -1.25"},
      {"a number as its text reads back", table({{0.1 + 0.2, 1}, {0.25, 2}}), 0.3f, 0.25f, "Max = 0.3 Min = 0.25"},
  };
  // X values sit in the first column of each pair. In the row 2, 1e9, 4, -1e9 only 2 and 4 count,
  // giving 4 and 2. A text counts by its leading number, so "12abc" gives 12, while "abc" and an
  // empty text give nothing.
  for (const auto& c : cases) {
    const ModeleGraphe g = chartWith(c.data);
    EXPECT_EQ(Max_Donnees(g), c.max) << c.name;
    EXPECT_EQ(Min_Donnees(g), c.min) << c.name;
    EXPECT_EQ(Texte_Max_Min(g), c.text) << c.name;
  }
}

// A result file may hold values no chart can draw: beyond its scales' reach (1e308, -1.7e308)
// or beyond any number ("1e999"). They are left out of the curve, the automatic scale and the
// extremes alike, whether the table came as cells or as numbers; the extremes are then those of
// the points drawn, a negative maximum included.
TEST(ChartServices, ValuesAChartCannotDrawCountNowhere) {
  const double vide = std::nan("");
  const struct {
    const char* name;
    DonneesGraphe cells;
    std::optional<TableNombres> numbers;
    double min, max;
  } cases[] = {
      {"beyond the scales' reach", table({{0, 0}, {1e308, 2.5}, {-0.031, 5}, {-1.7e308, 7.5}, {0, 10}}),
       TableNombres{{0, 0}, {1e308, 2.5}, {-0.031, 5}, {-1.7e308, 7.5}, {0, 10}}, -0.031, 0},
      {"rows beyond any number", {{std::string("-7.81E-04"), 0.0}, {std::string("1e999"), 1.0},
                                  {std::string("-0.0123"), 2.0}, {std::string("-1e999"), 3.0}},
       std::nullopt, -0.0123, -7.81e-4},
      {"infinite numbers", table({{-2, 1}, {std::numeric_limits<double>::infinity(), 2}, {-5, vide}}),
       TableNombres{{-2, 1}, {std::numeric_limits<double>::infinity(), 2}, {-5}}, -5, -2},
      // Not read as 0, a value the data do not hold.
      {"texts of no number", {{std::string("10"), 0.0}, {std::string("nan"), 1.0}, {std::string("-inf"), 2.0},
                              {std::string("14"), 3.0}, {std::string("******"), 4.0}, {std::string("inf"), 5.0}},
       std::nullopt, 10, 14},
  };
  for (const auto& c : cases) {
    // Each case is loaded as cells and, where it can be written as plain numbers, a second time
    // through setNombres. Cases made of texts have no such form and leave the optional empty.
    std::vector<ModeleGraphe> charts{chartWith(c.cells)};
    if (c.numbers) {
      charts.emplace_back();
      charts.back().setNombres(*c.numbers);
    }
    for (const ModeleGraphe& g : charts) {
      const auto extremes = Extremes_Donnees(g);
      // An assertion rather than an expectation, since the next line dereferences the optional.
      ASSERT_TRUE(extremes) << c.name;
      const auto [minimum, maximum] = *extremes;
      EXPECT_DOUBLE_EQ(minimum, c.min) << c.name;
      // The maximum of the second case is -7.81e-4. Counting an unreadable row as 0 would raise it
      // to 0, so the negative value shows that such rows are left out.
      EXPECT_DOUBLE_EQ(maximum, c.max) << c.name;
      EXPECT_EQ(Max_Donnees(g), static_cast<float>(c.max)) << c.name;
      // The scale runs around the values drawn, not out to the far ones.
      const Echelle e = g.echelleTracee(kAxeX);
      EXPECT_LE(e.minimum, c.min) << c.name;
      EXPECT_GE(e.maximum, c.max) << c.name;
      // The widest case runs from 10 to 14. A bound of 10 allows rounding outwards but fails if a
      // text such as "nan" were read as 0, because the scale would then span at least 14.
      EXPECT_LT(e.maximum - e.minimum, 10) << c.name;
      for (int r = 0; r < g.nbLignes(); ++r)
        if (const auto v = g.valeur(r, 0)) {
          EXPECT_TRUE(std::fabs(*v) < 1e299) << c.name << " row " << r;
        }
    }
  }
}

// A chart that draws no X value has no extremes to show, whatever its cells hold; the Part's
// services still read 0 for it.
TEST(ChartServices, NoExtremesWhereNothingIsDrawn) {
  const struct {
    const char* name;
    DonneesGraphe cells;
  } cases[] = {
      {"no data", {}},
      {"every value beyond the scales' reach", table({{-1e300, 1}, {-1e300, 2}, {-1e300, 3}})},
      {"texts beyond any number or empty", {{std::string("-1e999"), 1.0}, {std::string(""), 2.0}}},
      {"texts of no number", {{std::string("nan"), 1.0}, {std::string("-inf"), 2.0}, {std::string("abc"), 3.0}}},
  };
  // A 0 from Max_Donnees or Min_Donnees can mean a real 0 or no value at all. Only the empty
  // optional of Extremes_Donnees tells the two apart.
  for (const auto& c : cases) {
    const ModeleGraphe g = chartWith(c.cells);
    EXPECT_FALSE(Extremes_Donnees(g)) << c.name;
    EXPECT_EQ(Max_Donnees(g), 0) << c.name;
    EXPECT_EQ(Min_Donnees(g), 0) << c.name;
  }
}

// Everything starts away from its default, so the checks separate what Format_Defaut resets from
// what it leaves. Legend visibility and place, automatic scales, background and pens are reset;
// legend colour, X crossing and title size stay. The legend goes to place 3, whereas
// Init_Graphique puts it at 4.
TEST(ChartServices, DefaultFormat) {
  ModeleGraphe g = chartWith(table({{1, 2, 3, 4}}));
  g.legende = {false, 7, 0, RGB(1, 2, 3), 2};
  g.axes[kAxeX].echelle.automatique = false;
  g.axes[kAxeY].echelle.automatique = false;
  g.axes[kAxeX].croisement = 5;
  g.fond.couleur = RGB(10, 20, 30);
  g.titre.police.taille = 14;
  for (int s = 1; s <= 4; ++s) g.serie(s)->styleTrait = 0;
  Format_Defaut(g);
  EXPECT_TRUE(g.legende.visible);
  EXPECT_EQ(g.legende.emplacement, 3);
  EXPECT_EQ(g.legende.couleurFond, RGB(1, 2, 3));
  EXPECT_TRUE(g.axes[kAxeX].echelle.automatique);
  EXPECT_TRUE(g.axes[kAxeY].echelle.automatique);
  EXPECT_EQ(g.axes[kAxeX].croisement, 5);
  EXPECT_EQ(g.fond.couleur, kBlanc);
  EXPECT_EQ(g.titre.police.taille, 14);
  // Of four series, 1 to 3 take style 1 and the fourth keeps its 0.
  EXPECT_EQ(g.serie(3)->styleTrait, 1);
  EXPECT_EQ(g.serie(4)->styleTrait, 0);
}

// Red is the lowest byte of a colour, then green, then blue: 0x123456 splits into 0x56, 0x34 and
// 0x12. The 0x7F in the top byte must not leak into blue.
TEST(ChartServices, ColoursAndMenuCaptions) {
  EXPECT_EQ(Rouge(0x123456), 0x56);
  EXPECT_EQ(Vert(0x123456), 0x34);
  EXPECT_EQ(Bleu(0x7F123456), 0x12);

  ModeleGraphe g = chartWith(table({{1, 2}}));
  EXPECT_TRUE(Couleur_Courbe(g, 1, RGB(1, 2, 3)));
  EXPECT_EQ(g.serie(1)->couleurPoints, RGB(1, 2, 3));
  // Two columns make series 1 and 2, so 3 and 0 are refused by the return value.
  EXPECT_FALSE(Couleur_Courbe(g, 3, RGB(9, 9, 9)));
  EXPECT_FALSE(Couleur_Courbe(g, 0, RGB(9, 9, 9)));
  Couleur_Fond(g, RGB(4, 5, 6));
  EXPECT_EQ(g.fond.couleur, RGB(4, 5, 6));

  struct Case {
    int16_t kind;
    std::optional<int> format;
    std::optional<EntreeCouleur> colour;
  } cases[] = {
      {0, 932, EntreeCouleur{false, 0}}, {1, 933, EntreeCouleur{true, 938}}, {2, 934, EntreeCouleur{false, 0}},
      {3, std::nullopt, EntreeCouleur{false, 0}}, {4, std::nullopt, std::nullopt},
      {5, 935, EntreeCouleur{false, 0}}, {6, 936, EntreeCouleur{false, 0}}, {7, 937, EntreeCouleur{true, 939}},
      {8, std::nullopt, std::nullopt}, {-1, std::nullopt, std::nullopt},
  };
  // The two captions are independent: kind 3 has a colour entry but no format caption, and kind 4
  // has neither. Kinds -1 and 8 lie just outside the range and give nothing.
  for (const auto& c : cases) {
    EXPECT_EQ(Libelle_Menu_Format(c.kind), c.format) << c.kind;
    const auto colour = Libelle_Menu_Couleur(c.kind);
    // Both optionals must agree before the block below reads c.colour, which is dereferenced on
    // the strength of colour alone.
    ASSERT_EQ(colour.has_value(), c.colour.has_value()) << c.kind;
    if (colour) {
      EXPECT_EQ(colour->visible, c.colour->visible) << c.kind;
      EXPECT_EQ(colour->entree, c.colour->entree) << c.kind;
    }
  }
}

TEST(ChartServices, ListsAndNumberCheck) {
  const auto tailles = Remplit_Tailles();
  // The size is asserted first because front and back on an empty list are undefined.
  ASSERT_EQ(tailles.size(), 35u);
  EXPECT_EQ(tailles.front(), "4");
  EXPECT_EQ(tailles.back(), "72");
  const auto polices = taillesPolices();
  ASSERT_EQ(polices.size(), 12u);
  EXPECT_EQ(polices.front(), "8");
  EXPECT_EQ(polices.back(), "30");
  // Order matters as well as content. The eleventh entry is 247, between 921 and 923, so the list
  // cannot be replaced by a plain run of numbers.
  const std::vector<int> marques{912, 913, 914, 915, 916, 917, 918, 919, 920, 921, 247, 923, 924, 925, 926, 927};
  EXPECT_EQ(entreesMarques(), marques);

  struct Case {
    std::string text, trimmed;
    bool number;
  } cases[] = {{"  12.5  ", "12.5", true}, {"", "", false}, {"   ", "", false}, {"-1e3", "-1e3", true},
               {"12abc", "12abc", false}, {"abc", "abc", false}, {".5", ".5", true}};
  for (auto c : cases) {
    // Est_Numerique trims its argument in place, even when it answers false: three spaces come
    // back as an empty text. It is also stricter than the chart's own reading, since "12abc" is
    // refused here but plotted as 12.
    std::string t = c.text;
    EXPECT_EQ(Est_Numerique(t), c.number) << c.text;
    EXPECT_EQ(t, c.trimmed);
  }
}

// Automatic limits widen to whole steps. X data from 0 to 9.2 give 0 to 10 in 5 divisions of 2; Y
// data from -3 to 47 give -10 to 50 in 6 divisions of 10.
TEST(ChartServices, AutomaticScaleReadsBackWhatIsDrawn) {
  ModeleGraphe g = chartWith(table({{0, -3}, {9.2, 47}}));
  const Echelle x = g.echelleTracee(kAxeX);
  EXPECT_TRUE(x.automatique);
  EXPECT_EQ(x.minimum, 0);
  EXPECT_EQ(x.maximum, 10);
  EXPECT_EQ(x.divisionsPrincipales, 5);
  const Echelle y = g.echelleTracee(kAxeY);
  EXPECT_EQ(y.minimum, -10);
  EXPECT_EQ(y.maximum, 50);
  EXPECT_EQ(y.divisionsPrincipales, 6);
  // A fixed scale reads back as set.
  g.axes[kAxeX].echelle = {false, -1, 1, 4, 2};
  const Echelle fixe = g.echelleTracee(kAxeX);
  EXPECT_FALSE(fixe.automatique);
  EXPECT_EQ(fixe.maximum, 1);
  EXPECT_EQ(fixe.divisionsPrincipales, 4);
  // No data and one value still give a usable range.
  EXPECT_LT(ModeleGraphe().echelleTracee(kAxeY).minimum, ModeleGraphe().echelleTracee(kAxeY).maximum);
  // The only X value is 5, so the limits must fall strictly on either side of it for the axis to
  // have any width.
  const Echelle un = chartWith(table({{5, 5}})).echelleTracee(kAxeX);
  EXPECT_LT(un.minimum, 5);
  EXPECT_GT(un.maximum, 5);
}

// A chart keeps its values in one block: a table of numbers given as it is and the same table
// given as cells read back alike, and a table of cells gives back its own cells.
TEST(ChartServices, ATableOfNumbersReadsAsTheSameCells) {
  const double vide = std::nan("");
  ModeleGraphe cells = chartWith(table({{1.5, -2, vide, 7}, {vide, -4, 3, 8}, {2.25, vide, vide, vide}}));
  ModeleGraphe numbers;
  // The last row holds one number for four columns; the missing ones must read like the empty
  // cells written out in the other table.
  numbers.setNombres(TableNombres{{1.5, -2, std::nullopt, 7}, {std::nullopt, -4, 3, 8}, {2.25}});
  ASSERT_EQ(numbers.nbLignes(), 3);
  ASSERT_EQ(numbers.nbColonnes(), 4);
  EXPECT_EQ(numbers.nbSeries(), cells.nbSeries());
  // The loops run one row and one column past each edge, so reads outside the table must also
  // agree between the two models.
  for (int r = -1; r <= 3; ++r)
    for (int c = -1; c <= 4; ++c) {
      EXPECT_EQ(numbers.valeur(r, c), cells.valeur(r, c)) << r << "," << c;
      EXPECT_EQ(numbers.texte(r, c), cells.texte(r, c)) << r << "," << c;
    }
  EXPECT_EQ(numbers.donnees(), cells.donnees());
  // The X columns hold 1.5 and 2.25, then 3, hence these extremes; the -4 and 8 are Y values.
  EXPECT_EQ(Texte_Max_Min(numbers), "Max = 3 Min = 1.5");
  for (int axe : {kAxeX, kAxeY}) {
    EXPECT_EQ(numbers.echelleTracee(axe).minimum, cells.echelleTracee(axe).minimum);
    EXPECT_EQ(numbers.echelleTracee(axe).maximum, cells.echelleTracee(axe).maximum);
  }

  // Cells of text, of numbers that are not finite and empty ones come back as they were given.
  const DonneesGraphe mixed{{std::string("12abc"), 1.0, Cellule{}, std::string("")},
                            {std::numeric_limits<double>::infinity(), std::string("x"), 2.0}};
  ModeleGraphe m = chartWith(mixed);
  DonneesGraphe padded = mixed;
  // The second row was given three cells and the first has four. The table comes back rectangular,
  // with the short row filled up by an empty cell.
  padded[1].resize(4);
  EXPECT_EQ(m.donnees(), padded);
  // The number is derived on reading and the cell keeps its text: donnees() above returns "12abc",
  // while valeur gives 12. The infinity likewise stays in its cell but has no value to plot.
  EXPECT_EQ(m.valeur(0, 0), 12.0);
  EXPECT_EQ(m.valeur(0, 3), std::nullopt);
  EXPECT_EQ(m.valeur(1, 0), std::nullopt);
  EXPECT_EQ(m.valeur(1, 1), std::nullopt);  // a text of no number is no value
  EXPECT_EQ(m.texte(0, 2), "");
}
