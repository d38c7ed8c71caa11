/*
 * Checks the generators that turn numbered text boxes into rows of loads or of points. Each test
 * fills a few boxes, calls a generator and looks at the Generation it returns: the boxes as
 * completed or corrected, the rows as texts, the messages, and whether the input was accepted. A
 * load row holds X, Y, Z, two side lengths, an angle and a pressure, and a point row holds X, Y
 * and Z. Loads stop at 249 rows and points at 50. A refusal comes as a message or as a fault that
 * names a box or a generated cell.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calc/calvorin/generateurs.h"
#include "widgets/valeur_saisie.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::calvorin;

namespace {

using Ligne = std::vector<std::string>;

// Boxes by number; the others empty.
Boites boites(std::map<int, std::string> textes) {
  // A box that is not named holds an empty text, for which a generator fills in its default or
  // counts zero.
  Boites b{};
  for (const auto& [k, t] : textes) b[static_cast<size_t>(k)] = t;
  return b;
}

// The boxes that a generation must leave with these texts.
void attendBoites(const Generation& g, std::map<int, std::string> textes) {
  for (const auto& [k, t] : textes) EXPECT_EQ(g.boites[static_cast<size_t>(k)], t) << "Text" << k;
}

// Numbers of the messages of a generation (0 for a fixed text).
std::vector<int> numeros(const Generation& g) {
  std::vector<int> n;
  // A message without parts gives -1, so it cannot pass for a fixed text, which gives 0.
  for (const MessageSaisie& m : g.messages) n.push_back(m.empty() ? -1 : m.front().numero);
  return n;
}

}  // namespace

// --- Tank

TEST(GenerateurReservoir, DefaultsGiveTheNineStandardPieces) {
  // Radius 10 and pressure 50 are filled in around a centre at the origin. Box 4 gets its 11 too,
  // although the standard layout has nine pieces whatever that box says.
  const Generation g = genereReservoir(Boites{}, false);
  attendBoites(g, {{1, "0"}, {2, "0"}, {3, "0"}, {5, "10"}, {6, "50"}, {7, "0"}, {4, "11"}});
  // The central piece is 8.28 wide and as long as the diameter. Four pairs of strips, left then
  // right, fill the rest: 4.14 + 4 x 1.465 = 10. From the edge inwards the strips grow longer,
  // from 8.28 to 17.07, and Y is minus half the length, which keeps each one centred.
  const std::vector<Ligne> attendu{
      {"-4.140", "-10.000", "0.000", "8.280", "20.000", "0", "50.000"},
      {"-10.000", "-4.140", "0.000", "1.465", "8.280", "0", "50.000"},
      {"8.535", "-4.140", "0.000", "1.465", "8.280", "0", "50.000"},
      {"-8.535", "-5.605", "0.000", "1.465", "11.210", "0", "50.000"},
      {"7.070", "-5.605", "0.000", "1.465", "11.210", "0", "50.000"},
      {"-7.070", "-7.070", "0.000", "1.465", "14.140", "0", "50.000"},
      {"5.605", "-7.070", "0.000", "1.465", "14.140", "0", "50.000"},
      {"-5.605", "-8.535", "0.000", "1.465", "17.070", "0", "50.000"},
      {"4.140", "-8.535", "0.000", "1.465", "17.070", "0", "50.000"},
  };
  EXPECT_TRUE(g.acceptee);
  EXPECT_TRUE(g.messages.empty());
  EXPECT_EQ(g.lignes, attendu);
}

TEST(GenerateurReservoir, RotationTurnsThePiecesAboutA) {
  struct Cas {
    std::string theta, box;
    Ligne premiere, deuxieme;  // X, Y and angle of the central piece, X and Y of the first left strip
  };
  // At 90 degrees the corner (-4.14, -10) turns to (10, -4.14). An angle outside 0 to 90 is
  // brought to the nearer end, 120 to 90 and -5 to 0, and the box shows it.
  const Cas cas[] = {
      {"90", "90", {"10.000", "-4.140", "90"}, {"4.140", "-10.000"}},
      {"120", "90", {"10.000", "-4.140", "90"}, {"4.140", "-10.000"}},
      {"-5", "0", {"-4.140", "-10.000", "0"}, {"-10.000", "-4.140"}},
      // The pieces turn by 30.4 degrees; the angle column shows whole degrees.
      {"30.4", "30.4", {"1.490", "-10.720", "30"}, {"-6.530", "-8.631"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.theta);
    const Generation g = genereReservoir(boites({{7, c.theta}}), false);
    EXPECT_EQ(g.boites[7], c.box);
    ASSERT_EQ(g.lignes.size(), 9u);
    EXPECT_EQ((Ligne{g.lignes[0][0], g.lignes[0][1], g.lignes[0][5]}), c.premiere);
    EXPECT_EQ((Ligne{g.lignes[1][0], g.lignes[1][1]}), c.deuxieme);
  }
}

// Eleven strips are 20 / 11 = 1.818 wide. Each is as long as the chord at its middle: the second
// is centred at X = 1.818, so half its length is the root of 100 - 3.306, or 9.833. The pairs
// around the central strip list the right one first, unlike the standard pieces.
TEST(GenerateurReservoir, CustomLayoutCutsNStripsAcrossTheDisc) {
  const Generation g = genereReservoir(boites({{4, "11"}, {7, "0"}}), true);
  ASSERT_EQ(g.lignes.size(), 11u);
  EXPECT_EQ(g.lignes[0], (Ligne{"-0.909", "-10.000", "0.000", "1.818", "20.000", "0", "50.000"}));
  EXPECT_EQ(g.lignes[1], (Ligne{"0.909", "-9.833", "0.000", "1.818", "19.667", "0", "50.000"}));
  EXPECT_EQ(g.lignes[2], (Ligne{"-2.727", "-9.833", "0.000", "1.818", "19.667", "0", "50.000"}));
  EXPECT_EQ(g.lignes[9], (Ligne{"8.182", "-4.166", "0.000", "1.818", "8.332", "0", "50.000"}));
  EXPECT_EQ(g.lignes[10], (Ligne{"-10.000", "-4.166", "0.000", "1.818", "8.332", "0", "50.000"}));
}

TEST(GenerateurReservoir, StripCountEndsOddWithinTheGrid) {
  struct Cas {
    std::string tape, corrige;
    size_t lignes;
  };
  // An even count loses one, 12 to 11 and 250 to 249. At the low end 10 gives 9, but 9 gives 11.
  // For 10.5, (10.5 - 1) / 2 = 4.75 lets i go up to 4, hence 1 + 2 x 4 = 9 strips.
  const Cas cas[] = {
      {"10", "9", 9}, {"9", "11", 11}, {"12", "11", 11}, {"250", "249", 249}, {"", "11", 11}, {"abc", "11", 11},
      // A fraction stays as typed: strips up to the largest whole i not above (N - 1) / 2.
      {"10.5", "10.5", 9},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tape);
    const Generation g = genereReservoir(boites({{4, c.tape}}), true);
    EXPECT_EQ(g.boites[4], c.corrige);
    EXPECT_EQ(g.lignes.size(), c.lignes);
    // The standard layout corrects the box the same way and keeps its nine pieces.
    const Generation s = genereReservoir(boites({{4, c.tape}}), false);
    EXPECT_EQ(s.boites[4], c.corrige);
    EXPECT_EQ(s.lignes.size(), 9u);
  }
}

TEST(GenerateurReservoir, ZeroOrEmptyRadiusBecomesTen) {
  for (const char* r : {"0", "", "x"}) {
    const Generation g = genereReservoir(boites({{5, r}, {1, "2"}, {6, "30"}}), false);
    EXPECT_EQ(g.boites[5], "10") << r;
    // The centre at X = 2 moves the corner from -4.14 to -2.14; the sizes are those of the default
    // radius.
    EXPECT_EQ(g.lignes[0], (Ligne{"-2.140", "-10.000", "0.000", "8.280", "20.000", "0", "30.000"})) << r;
  }
}

// --- Ring

TEST(GenerateurCouronne, DefaultsGiveFortyPiecesAroundTheCircle) {
  // The pieces are centred on the circle of radius 10. A width of 1 puts the first corner at X =
  // 10 - 0.5, and a length of 2 x pi x 10 / 40 = 1.571 puts it at Y = -0.785. The others are that
  // piece turned about the centre in steps of 360 / 40 = 9 degrees.
  const Generation g = genereCouronne(Boites{});
  attendBoites(g, {{6, "0"}, {8, "0"}, {9, "0"}, {5, "10"}, {4, "40"}, {1, "50"}, {7, "1"}});
  ASSERT_EQ(g.lignes.size(), 40u);
  EXPECT_EQ(g.lignes[0], (Ligne{"9.500", "-0.785", "0.000", "1.000", "1.571", "0.000", "50.000"}));
  EXPECT_EQ(g.lignes[1], (Ligne{"9.506", "0.710", "0.000", "1.000", "1.571", "9.000", "50.000"}));
  EXPECT_EQ(g.lignes[10], (Ligne{"0.785", "9.500", "0.000", "1.000", "1.571", "90.000", "50.000"}));
  EXPECT_EQ(g.lignes[39], (Ligne{"9.260", "-2.262", "0.000", "1.000", "1.571", "351.000", "50.000"}));
}

TEST(GenerateurCouronne, PieceCountLimitsAndFractions) {
  struct Cas {
    std::string tape, corrige;
    size_t lignes;
    std::string angle2;
  };
  // Too few pieces become 20 and too many become 249. With 25.5 the step is 360 / 25.5 = 14.118
  // degrees, and 25 of them cover 352.9 degrees.
  const Cas cas[] = {
      {"", "40", 40, "9.000"},
      {"10", "20", 20, "18.000"},
      {"300", "249", 249, "1.446"},
      // Used as typed: the pieces do not close the ring.
      {"25.5", "25.5", 25, "14.118"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tape);
    const Generation g = genereCouronne(boites({{4, c.tape}}));
    EXPECT_EQ(g.boites[4], c.corrige);
    ASSERT_EQ(g.lignes.size(), c.lignes);
    EXPECT_EQ(g.lignes[1][5], c.angle2);
  }
}

TEST(GenerateurCouronne, ZeroRadiusAndEmptyWidthAreCompleted) {
  const Generation g = genereCouronne(boites({{5, "0"}, {7, ""}, {6, "1"}, {8, "2"}, {9, "-3"}}));
  attendBoites(g, {{5, "10"}, {7, "1"}});
  EXPECT_EQ(g.lignes[0], (Ligne{"10.500", "1.215", "-3.000", "1.000", "1.571", "0.000", "50.000"}));
}

// --- Embankment

TEST(GenerateurTalus, DefaultsAlongXAndAlongY) {
  // The first part is 5 wide out of 10 and gets 5 of the 10 slices. Its pressure goes from 50 to
  // 100 in 5 - 1 = 4 steps of 12.5, so both end values are listed; the second part comes down the
  // same way.
  const std::vector<std::string> q{"50.000",  "62.500", "75.000", "87.500", "100.000",
                                   "100.000", "87.500", "75.000", "62.500", "50.000"};
  const std::vector<std::string> d{"0.000", "1.000", "2.000", "3.000", "4.000",
                                   "5.000", "6.000", "7.000", "8.000", "9.000"};
  const Generation x = genereTalus(Boites{}, false);
  attendBoites(x, {{5, "5"}, {4, "10"}, {7, "10"}, {1, "10"}, {2, "50"}, {3, "100"}, {10, "100"}, {11, "50"}});
  const Generation y = genereTalus(Boites{}, true);
  ASSERT_EQ(x.lignes.size(), 10u);
  ASSERT_EQ(y.lignes.size(), 10u);
  // Along Y, X changes places with Y and the two side lengths with each other, while the angle
  // stays 0.
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(x.lignes[i], (Ligne{d[i], "0.000", "0.000", "1.000", "10.000", "0.000", q[i]}));
    EXPECT_EQ(y.lignes[i], (Ligne{"0.000", d[i], "0.000", "10.000", "1.000", "0.000", q[i]}));
  }
}

TEST(GenerateurTalus, SlicesSharedBetweenTheTwoParts) {
  struct Cas {
    std::string nom;
    Boites entree;
    std::string N;                  // the N box afterwards
    std::vector<std::string> x, q;  // X and q of each row
    std::string largeurPremiere;
  };
  // With l = 3, three slices rise by 25 and seven fall by 50 / 6 = 8.333. A part that is cut needs
  // two slices to show both its end pressures: N = 3 gives 2 + 2, so the box becomes 4. With N = 1
  // the first part still lists two rows of 5 / 2 = 2.5, but the box keeps its 1.
  const Cas cas[] = {
      {"l = 3", boites({{5, "3"}, {4, "10"}}), "10",
       {"0.000", "1.000", "2.000", "3.000", "4.000", "5.000", "6.000", "7.000", "8.000", "9.000"},
       {"50.000", "75.000", "100.000", "100.000", "91.667", "83.333", "75.000", "66.667", "58.333", "50.000"},
       "1.000"},
      // One slice for the second part becomes two, and the box says so.
      {"N = 3", boites({{1, "3"}}), "4", {"0.000", "2.500", "5.000", "7.500"},
       {"50.000", "100.000", "100.000", "50.000"}, "2.500"},
      // The second part has no slice: the first part alone.
      {"N = 1", boites({{1, "1"}}), "1", {"0.000", "2.500"}, {"50.000", "100.000"}, "2.500"},
      {"N = 2", boites({{1, "2"}}), "2", {"0.000", "2.500"}, {"50.000", "100.000"}, "2.500"},
      {"l = lt", boites({{5, "2"}, {4, "2"}, {1, "4"}}), "4", {"0.000", "0.500", "1.000", "1.500"},
       {"50.000", "66.667", "83.333", "100.000"}, "0.500"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Generation g = genereTalus(c.entree, false);
    EXPECT_TRUE(g.acceptee);
    EXPECT_EQ(g.boites[1], c.N);
    std::vector<std::string> x, q;
    for (const Ligne& l : g.lignes) {
      x.push_back(l[0]);
      q.push_back(l[6]);
    }
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(q, c.q);
    ASSERT_FALSE(g.lignes.empty());
    EXPECT_EQ(g.lignes[0][3], c.largeurPremiere);
  }
}

TEST(GenerateurTalus, WidthsAndCountsAreCompleted) {
  struct Cas {
    Boites entree;
    std::map<int, std::string> attendu;
  };
  // A total width that is empty or smaller than l becomes twice l: 5 gives 10 and .25 gives .5.
  const Cas cas[] = {
      {boites({{5, "5"}, {4, "3"}}), {{4, "10"}}},
      {boites({{5, "4"}}), {{4, "8"}}},
      {boites({{5, ".25"}}), {{4, ".5"}}},
      {boites({{1, "300"}}), {{1, "249"}}},
  };
  for (const Cas& c : cas) attendBoites(genereTalus(c.entree, false), c.attendu);
}

TEST(GenerateurTalus, FullGridKeepsItsCapacity) {
  // 249 slices with one left for the second part would ask for a 250th row.
  const Generation g = genereTalus(boites({{5, "248"}, {4, "249"}, {1, "249"}}), false);
  // The second part gets its two slices and the first gives one up: 247 + 2 = 249. The second part
  // is 249 - 248 = 1 wide, so its slices are 0.5 wide and the last begins at 248.5.
  EXPECT_EQ(g.boites[1], "249");
  ASSERT_EQ(g.lignes.size(), 249u);
  EXPECT_EQ(g.lignes[246][6], "100.000");  // last slice of the first part
  EXPECT_EQ(g.lignes[247][6], "100.000");
  EXPECT_EQ(g.lignes[248][6], "50.000");
  EXPECT_EQ(g.lignes[248][0], "248.500");
}

// A width typed as 0 is refused, whereas an empty l gets its default of 5 and a tank radius of 0
// becomes 10.
TEST(GenerateurTalus, WidthsThatAreNotPositiveAreRefused) {
  for (const auto& entree : {boites({{5, "0"}}), boites({{5, "-2"}}), boites({{5, "0"}, {4, "0"}})}) {
    const Generation g = genereTalus(entree, false);
    EXPECT_FALSE(g.acceptee);
    EXPECT_TRUE(g.lignes.empty());
    EXPECT_EQ(numeros(g), std::vector<int>{msg::kLargeursTalus});
  }
}

// --- Triangle

TEST(GenerateurTriangle, DefaultsListTenStrips) {
  // A is at the origin, B at X = 10 and C at (5, 10), cut into ten strips of height 1. Strip i
  // begins on side AC at X = 0.5 i and is 10 - i long. These numbers have a sign position and no
  // fixed decimals, unlike the rows of the other load generators.
  const Generation g = genereTriangle(Boites{});
  attendBoites(g, {{1, "0"}, {4, "10"}, {7, "5"}, {8, "10"}, {10, "50"}, {11, "10"}});
  EXPECT_TRUE(g.messages.empty());
  ASSERT_EQ(g.lignes.size(), 10u);
  EXPECT_EQ(g.lignes[0], (Ligne{" 0", " 0", " 0", " 10", " 1", " 0", " 50"}));
  EXPECT_EQ(g.lignes[1], (Ligne{" .5", " 1", " 0", " 9", " 1", " 0", " 50"}));
  EXPECT_EQ(g.lignes[9], (Ligne{" 4.5", " 9", " 0", " 1", " 1", " 0", " 50"}));
}

TEST(GenerateurTriangle, DegenerateInputsListNothing) {
  struct Cas {
    std::string nom;
    Boites entree;
    size_t messages;
  };
  const Cas cas[] = {
      // The relative-position message, then the refusal of B.
      {"Xb = Xa", boites({{4, "0"}}), 2},
      {"Xb < Xa", boites({{4, "-1"}}), 1},
      {"Xc = Xa", boites({{7, "0"}}), 1},
  };
  // Points in a wrong position are told by messages, and the generation stays accepted with no
  // row. A count that gives no strip, below, is a refusal with a fault.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Generation g = genereTriangle(c.entree);
    EXPECT_TRUE(g.acceptee);
    EXPECT_TRUE(g.lignes.empty());
    EXPECT_EQ(g.messages.size(), c.messages);
  }
  // No strip to cut: said, naming the count.
  for (const char* n : {"0", "-4"}) {
    const Generation g = genereTriangle(boites({{11, n}}));
    EXPECT_FALSE(g.acceptee) << n;
    EXPECT_EQ(g.faute, (FauteGeneration{msg::kRienAGenerer, 11})) << n;
  }
  const Generation g = genereTriangle(boites({{4, "0"}}));
  EXPECT_EQ(g.messages[0], (MessageSaisie{{0, "Veuillez respecter la position relative des Points A B et C"}}));
  EXPECT_EQ(g.messages[1], (MessageSaisie{{0, "XB doit être strictement supérieur à XA"}}));
}

TEST(GenerateurTriangle, StripCountStaysWithinTheGrid) {
  EXPECT_EQ(genereTriangle(boites({{11, "300"}})).boites[11], "249");
  EXPECT_EQ(genereTriangle(boites({{11, "300"}})).lignes.size(), 249u);
  // A step of a few units of X's last place never moves X on: the strips must still end.
  const Generation g =
      genereTriangle(boites({{1, "999999999"}, {4, "1e9"}, {7, "999999999.0000002"}, {11, "10"}}));
  // The step is about 2E-7 / 10 = 2E-8, while doubles of this size are some 1.2E-7 apart, so
  // adding it to X changes nothing.
  EXPECT_FALSE(g.acceptee);
  EXPECT_TRUE(g.lignes.empty());
  EXPECT_EQ(g.faute, (FauteGeneration{msg::kRienAGenerer, 11}));
  // A step of 1.4 units of X's last place moves X by one unit only: 249 strips would take 349
  // steps to cross AC. The strips end at the grid's last row.
  const Generation serre = genereTriangle(boites(
      {{1, "536870912"}, {4, "536870913"}, {7, "536870912.00004160404205322265625"}, {11, "249"}}));
  EXPECT_TRUE(serre.acceptee);
  EXPECT_EQ(serre.lignes.size(), 249u);
}

// --- Points

TEST(GenerateurSegment, EquallySpacedPointsFromAToB) {
  // Boxes 1, 2 and 3 hold A, but X, Y and Z of B are in boxes 6, 4 and 5. Three points make two
  // steps of 5 along X and 2.5 along Z.
  const Generation g = genereSegment(boites({{1, "0"}, {2, "0"}, {3, "0"}, {6, "10"}, {4, "0"}, {5, "5"}, {7, "3"}}));
  EXPECT_EQ(g.lignes, (std::vector<Ligne>{{" 0", " 0", " 0"}, {" 5", " 0", " 2.5"}, {" 10", " 0", " 5"}}));
}

TEST(GenerateurSegment, CountCorrectedInItsBox) {
  struct Cas {
    std::string tape, corrige;
    size_t points;
  };
  // The count is held between 2 and 50. With 2.5 the step is 3 / (2.5 - 1) = 2, which lists 0 and
  // 2; the next point, 4, would pass B at 3.
  const Cas cas[] = {{"100", "50", 50}, {"49.5", "50", 50}, {"1", "2", 2}, {"0", "2", 2},
                     {"", "2", 2},      {"abc", "2", 2},    {"7", "7", 7},
                     // A fraction keeps its spacing: B itself is not listed.
                     {"2.5", "2.5", 2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tape);
    const Generation g = genereSegment(boites({{6, "3"}, {7, c.tape}}));
    EXPECT_EQ(g.boites[7], c.corrige);
    EXPECT_EQ(g.lignes.size(), c.points);
  }
  EXPECT_EQ(genereSegment(boites({{6, "3"}, {7, "2.5"}})).lignes[1][0], " 2");
}

TEST(GenerateurSegment, CoordinatesAreCutDownToHundredths) {
  // The cut goes downwards, not towards zero, so -1.234 gives -1.24. 0.29 gives .28 because a
  // hundred times the double nearest to it falls a hair under 29.
  const Generation g = genereSegment(boites({{6, "0.29"}, {4, "-1.234"}, {5, "0.999"}, {7, "2"}}));
  ASSERT_EQ(g.lignes.size(), 2u);
  EXPECT_EQ(g.lignes[1], (Ligne{" .28", "-1.24", " .99"}));
}

TEST(GenerateurSegment, SamePointsAreRefused) {
  // The count is corrected even when the points are refused, so its box shows 50. With all boxes
  // empty, A and B are both the origin and are refused too.
  const Generation g = genereSegment(boites({{1, "1"}, {6, "1"}, {7, "100"}}));
  EXPECT_FALSE(g.acceptee);
  EXPECT_EQ(numeros(g), std::vector<int>{msg::kPointsABConfondus});
  EXPECT_EQ(g.boites[7], "50");
  const Generation vide = genereSegment(Boites{});
  EXPECT_FALSE(vide.acceptee);
  EXPECT_EQ(vide.boites[7], "2");
}

TEST(GenerateurCercle, PointsFromPlusXTowardsPlusY) {
  // Four points asked: the circle takes at least six. With the rounded pi, the sine at 180
  // degrees and the cosines at 60 and 120 come out a hair low, and the cut shows it.
  const Generation g = genereCercle(boites({{4, "10"}, {6, "4"}}));
  EXPECT_EQ(g.boites[6], "6");
  EXPECT_EQ(g.lignes, (std::vector<Ligne>{{" 10", " 0", " 0"},
                                          {" 4.99", " 8.66", " 0"},
                                          {"-5.01", " 8.66", " 0"},
                                          {"-10", "-.01", " 0"},
                                          {"-5", "-8.67", " 0"},
                                          {" 5", "-8.67", " 0"}}));
  // The first point is at centre plus radius, 2 + 5 = 7. The last of seven is at 6 x 360 / 7 =
  // 308.6 degrees, where Y = 3 - 3.909 = -.909 is cut down to -.91.
  const Generation h = genereCercle(boites({{1, "2"}, {2, "3"}, {3, "1"}, {4, "5"}, {6, "7"}}));
  ASSERT_EQ(h.lignes.size(), 7u);
  EXPECT_EQ(h.lignes[0], (Ligne{" 7", " 3", " 1"}));
  EXPECT_EQ(h.lignes[6], (Ligne{" 5.11", "-.91", " 1"}));
}

TEST(GenerateurCercle, CountAndRadius) {
  struct Cas {
    std::string tape, corrige;
    size_t points;
  };
  for (const Cas& c : {Cas{"60", "50", 50}, Cas{"3", "6", 6}, Cas{"0", "6", 6}, Cas{"", "6", 6}, Cas{"7.5", "7.5", 7}}) {
    SCOPED_TRACE(c.tape);
    const Generation g = genereCercle(boites({{4, "10"}, {6, c.tape}}));
    EXPECT_EQ(g.boites[6], c.corrige);
    EXPECT_EQ(g.lignes.size(), c.points);
  }
  // 7.5 points: a step of 48 degrees.
  EXPECT_EQ(genereCercle(boites({{4, "10"}, {6, "7.5"}})).lignes[1], (Ligne{" 6.69", " 7.43", " 0"}));
  // An empty radius gets no default here, unlike the tank's and the ring's, but the count is still
  // corrected.
  const Generation r = genereCercle(boites({{6, "3"}}));
  EXPECT_FALSE(r.acceptee);
  EXPECT_EQ(numeros(r), std::vector<int>{msg::kRayonNul});
  EXPECT_EQ(r.boites[6], "6");
}

TEST(GenerateurDisque, CirclesFromTheInsideOut) {
  const Generation g = genereDisque(boites({{4, "10"}, {7, "2"}, {6, "90"}}));
  EXPECT_EQ(g.lignes, (std::vector<Ligne>{{" 5", " 0", " 0"},
                                          {"-.01", " 5", " 0"},
                                          {"-5", "-.01", " 0"},
                                          {" 0", "-5", " 0"},
                                          {" 10", " 0", " 0"},
                                          {"-.01", " 10", " 0"},
                                          {"-10", "-.01", " 0"},
                                          {" 0", "-10", " 0"}}));
  // Six circles raise the angle from 10 to 8 x 6 = 48, written with a sign position. 360 / 48 =
  // 7.5 leaves 7 points on each circle, 42 in all, which the 50 rows can hold.
  const Generation h = genereDisque(boites({{4, "7"}, {7, "6"}, {6, "10"}}));
  EXPECT_EQ(h.boites[6], " 48");
  ASSERT_EQ(h.lignes.size(), 42u);
  EXPECT_EQ(h.lignes[41], (Ligne{" 2.16", "-6.66", " 0"}));
}

TEST(GenerateurDisque, AngleAtLeastEightTimesTheCircles) {
  struct Cas {
    std::string N, alpha, alphaCorrige, NCorrige;
    size_t points;
  };
  // A circle holds the whole part of 360 / angle: 360 / 16 = 22.5 gives 22 points, so 44 for two
  // circles, and 360 / 360 gives one point on each of 45. A count below 2 becomes 2. With 2.5 the
  // circles are 10 / 2.5 = 4 apart, and a third at 12 would pass the radius.
  const Cas cas[] = {
      {"2", "", " 16", "2", 44},   {"3", "", " 24", "3", 45},   {"23", "", " 184", "23", 23},
      {"45", "", " 360", "45", 45}, {"12", "120", " 96", "12", 36},
      {"1", "90", "90", "2", 8},    {"0", "90", "90", "2", 8},   {"", "90", "90", "2", 8},
      // Circles of 0.4 R and 0.8 R only.
      {"2.5", "90", "90", "2.5", 8},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.N + "/" + c.alpha);
    const Generation g = genereDisque(boites({{4, "10"}, {7, c.N}, {6, c.alpha}}));
    EXPECT_TRUE(g.acceptee);
    EXPECT_EQ(g.boites[6], c.alphaCorrige);
    EXPECT_EQ(g.boites[7], c.NCorrige);
    EXPECT_EQ(g.lignes.size(), c.points);
  }
  const Generation f = genereDisque(boites({{4, "10"}, {7, "2.5"}, {6, "90"}}));
  EXPECT_EQ(f.lignes[0][0], " 4");
  EXPECT_EQ(f.lignes[4][0], " 8");
  EXPECT_EQ(numeros(genereDisque(boites({{7, "2"}}))), std::vector<int>{msg::kRayonNul});
  // From 46 circles on no circle holds a point: said, naming the count, and the grid kept.
  const Generation vide = genereDisque(boites({{4, "10"}, {7, "46"}}));
  // 8 x 46 = 368 degrees is more than a full turn, so 360 / 368 leaves no whole point on a circle.
  EXPECT_EQ(vide.boites[6], " 368");
  EXPECT_FALSE(vide.acceptee);
  EXPECT_EQ(vide.faute, (FauteGeneration{msg::kRienAGenerer, 7}));
}

TEST(GenerateurQuadrilatere, BilinearMeshFromABToDC) {
  const Generation g = genereQuadrilatere(boites({{6, "10"}, {11, "10"}, {9, "10"}, {12, "10"}, {7, "3"}, {8, "2"}}));
  EXPECT_EQ(g.lignes, (std::vector<Ligne>{{" 0", " 0", " 0"},
                                          {" 5", " 0", " 0"},
                                          {" 10", " 0", " 0"},
                                          {" 0", " 10", " 0"},
                                          {" 5", " 10", " 0"},
                                          {" 10", " 10", " 0"}}));
  const Generation h = genereQuadrilatere(boites({{3, "1"}, {6, "6"}, {5, "1"}, {11, "4"}, {9, "3"}, {10, "1"},
                                                  {12, "3"}, {13, "2"}, {7, "3"}, {8, "3"}}));
  ASSERT_EQ(h.lignes.size(), 9u);
  // The middle row runs from halfway along AD, (0, 1.5, 1.5), to halfway along BC, (5, 1.5, 1).
  // The point between them is their mean, (2.5, 1.5, 1.25).
  EXPECT_EQ(h.lignes[3], (Ligne{" 0", " 1.5", " 1.5"}));
  EXPECT_EQ(h.lignes[4], (Ligne{" 2.5", " 1.5", " 1.25"}));
  EXPECT_EQ(h.lignes[5], (Ligne{" 5", " 1.5", " 1"}));
}

TEST(GenerateurQuadrilatere, CountsKeepTheMeshWithinTheGrid) {
  struct Cas {
    std::string N, M, NCorrige, MCorrige;
    size_t points;
  };
  // 7 x 7 = 49 replaces a mesh too large for the 50 rows, and also 5 x 10, which would just fill
  // them. A count below 2 becomes 2 where the result fits: 1 x 20 passes as 2 x 20 = 40, but 1 x
  // 30 would make 60.
  const Cas cas[] = {
      {"10", "10", "7", "7", 49}, {"5", "10", "7", "7", 49}, {"7", "7", "7", "7", 49},
      {"1", "20", "2", "20", 40},
      // Raised to 2, the other count would list more points than the grid holds.
      {"1", "30", "7", "7", 49}, {"0", "40", "7", "7", 49}, {"", "", "2", "2", 4},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.N + "x" + c.M);
    const Generation g = genereQuadrilatere(boites({{6, "10"}, {11, "10"}, {9, "10"}, {12, "10"}, {7, c.N}, {8, c.M}}));
    EXPECT_EQ(g.boites[7], c.NCorrige);
    EXPECT_EQ(g.boites[8], c.MCorrige);
    EXPECT_EQ(g.lignes.size(), c.points);
  }
}

TEST(GenerateurQuadrilatere, OppositeCornersTogetherAreRefused) {
  // A on C, B and D apart; then B on D.
  for (const auto& b : {boites({{6, "10"}, {12, "10"}}), boites({{1, "1"}, {11, "5"}})}) {
    const Generation g = genereQuadrilatere(b);
    EXPECT_FALSE(g.acceptee);
    EXPECT_EQ(numeros(g), std::vector<int>{msg::kPointsACouBDConfondus});
  }
}

// A box that is not a number, or a value no foundation has, typed or calculated, is refused
// naming the box or the generated cell; the grid keeps its rows.
TEST(Generateurs, AbsurdValuesAreRefusedNamingTheBoxOrTheCell) {
  struct Cas {
    const char* nom;
    std::function<Generation()> genere;
    // The message, then the number of the box. Box 0 means a generated cell, given by its row and
    // column counted from 1.
    FauteGeneration faute;
  };
  // In the last case the circle's centre is right at the limit, Y = -1e9. The fifth of its six
  // points, at 240 degrees, lies about 0.87 below that, hence row 5, column 2.
  const Cas cas[] = {
      {"tank R beyond the doubles", [] { return genereReservoir(boites({{5, "1e400"}}), false); },
       {msg::kHorsLimites, 5}},
      {"tank R of 1e308", [] { return genereReservoir(boites({{5, "1e308"}}), false); }, {msg::kHorsLimites, 5}},
      {"tank strips counted beyond the doubles", [] { return genereReservoir(boites({{5, "1e400"}}), true); },
       {msg::kHorsLimites, 5}},
      {"ring width", [] { return genereCouronne(boites({{7, "-1e10"}})); }, {msg::kHorsLimites, 7}},
      {"embankment width beyond the doubles", [] { return genereTalus(boites({{5, "1e400"}}), false); },
       {msg::kHorsLimites, 5}},
      {"embankment pressure", [] { return genereTalus(boites({{11, "1e12"}}), false); }, {msg::kHorsLimites, 11}},
      {"embankment without a slice", [] { return genereTalus(boites({{1, "-5"}}), false); }, {msg::kRienAGenerer, 1}},
      {"triangle point", [] { return genereTriangle(boites({{1, "1e16"}})); }, {msg::kHorsLimites, 1}},
      {"segment: a sign alone", [] { return genereSegment(boites({{1, "-"}, {6, "3"}})); }, {msg::kPasUnNombre, 1}},
      {"segment: an exponent without digits", [] { return genereSegment(boites({{5, "2e"}})); },
       {msg::kPasUnNombre, 5}},
      {"circle R beyond the doubles", [] { return genereCercle(boites({{4, "1e400"}})); }, {msg::kHorsLimites, 4}},
      {"disc of a billion circles", [] { return genereDisque(boites({{4, "10"}, {7, "1e9"}, {6, "0"}})); },
       {msg::kRienAGenerer, 7}},
      {"quadrilateral corner", [] { return genereQuadrilatere(boites({{12, "1e400"}, {6, "1"}})); },
       {msg::kHorsLimites, 12}},
      // Within the limits as typed, beyond them as listed: the tank's third piece, X = 1e9 + 8.535.
      {"tank listed beyond the limits", [] { return genereReservoir(boites({{1, "1e9"}}), false); },
       {msg::kHorsLimites, 0, 3, 1}},
      {"circle listed beyond the limits", [] { return genereCercle(boites({{2, "-1e9"}, {4, "1"}})); },
       {msg::kHorsLimites, 0, 5, 2}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Generation g = c.genere();
    EXPECT_FALSE(g.acceptee);
    // The refusal covers the whole list: rows generated before the bad cell are not handed back
    // either.
    EXPECT_TRUE(g.lignes.empty());
    EXPECT_EQ(g.faute, c.faute);
  }
}

// These are upper bounds, so a refusal with no row passes as well.
TEST(GenerateurPoints, NumbersBeyondTheDoublesListNoMoreThanTheGrid) {
  // No generation may run on without end or past the grid's 50 rows.
  EXPECT_LE(genereDisque(boites({{4, "10"}, {7, "1e400"}})).lignes.size(), 50u);
  EXPECT_LE(genereQuadrilatere(boites({{6, "10"}, {11, "10"}, {7, "1e400"}, {8, "1e-400"}})).lignes.size(), 50u);
  EXPECT_LE(genereSegment(boites({{6, "1e400"}, {7, "10"}})).lignes.size(), 50u);
}
