/*
 * Checks the walk down a pile for one case, level by level, from the head to the stop. The helper
 * marche runs calcul on the working criterion of a record and keeps both the levels and the three
 * texts written on the way, so a test can compare the figures with the printed rows. The example
 * piles have simple layers, which lets the expected friction and tip values be worked out by hand.
 * Stops by length, by load or stress, and on a negative product are covered, as are levels on or
 * below a layer base.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/text_reader.h"
#include "calc/windaxel/calcul_pieu.h"
#include "windaxel_exemples.h"

using namespace gelva;
using namespace gelva::windaxel;
using namespace gelva::windaxel::exemples;

namespace {

struct Marche {
  TextWriter h01, hli, h02;
  ResultatCas r;
};

Marche marche(const DonneesWindaxel& d, int rang = 1) {
  Marche m;
  // The three writers are of one type and go in by position, so a swap would still compile and
  // only mix up the outputs.
  SortiesWindaxelEnCours s{m.h01, m.hli, m.h02};
  m.r = calcul(d, rang, 1, optionsFixes(), s);
  return m;
}

std::vector<std::string> lignes(const TextWriter& w) { return TextReader::splitLines(w.content()); }

// Makes the walk stop on a length: criterion 2, no combination, and steps of l / nbPas. The record
// is taken by value, so the caller's example is left as it was.
DonneesWindaxel longueur(DonneesWindaxel d, float l, double nbPas) {
  d.Critere_Arret = 2;
  d.Valeur_Critere = l;
  d.Combinaison = 0;
  d.Nb_Pas = nbPas;
  return d;
}

}  // namespace

TEST(Calcul, WalksToTheEndLevelInEqualSteps) {
  struct Cas {
    const char* nom;
    DonneesWindaxel d;
    size_t rangs;
    double premier, dernier;
    std::string premierTexte, dernierTexte;
  };
  DonneesWindaxel tete = profilConstant();
  tete.Cote_Tete = 1.5;
  // The step is the length divided by the count: 12.5 m in 100 steps gives 0.125, and the first
  // row prints -0.13, the half rounded away from zero. A level of -0.002 prints as 0.00 without a
  // minus sign. With the head at 1.5, a length of 7.3 ends at 1.5 - 7.3 = -5.8.
  const Cas cases[] = {
      {"head 0, end -10, 100 steps", longueur(profilConstant(), 10, 100), 100, -0.1, -10, "-0.10", "-10.00"},
      {"head 0, end -12.5, 100 steps", longueur(profilConstant(), 12.5, 100), 100, -0.125, -12.5, "-0.13",
       "-12.50"},
      {"500 steps over 1 m", longueur(profilConstant(), 1, 500), 500, -0.002, -1, "0.00", "-1.00"},
      {"head above 0", longueur(tete, 7.3, 73), 73, 1.4, -5.8, "1.40", "-5.80"},
      {"end at the last base", pieuTroisCouches(), 20, -0.6, -12, "-0.60", "-12.00"},
  };
  for (const auto& c : cases) {
    const Marche m = marche(c.d);
    ASSERT_EQ(m.r.niveaux.size(), c.rangs) << c.nom;
    EXPECT_DOUBLE_EQ(m.r.niveaux.front().z, c.premier) << c.nom;
    // The tolerance is a few units in the last digit of a double, so errors summed up over 500
    // steps would show here.
    EXPECT_DOUBLE_EQ(m.r.niveaux.back().z, c.dernier) << c.nom;
    const auto h01 = lignes(m.h01);
    ASSERT_EQ(h01.size(), c.rangs + 3) << c.nom;  // title, date and time, head row
    EXPECT_EQ(Champs::split(h01[3])(2), c.premierTexte) << c.nom;
    EXPECT_EQ(Champs::split(h01.back())(2), c.dernierTexte) << c.nom;
    EXPECT_EQ(lignes(m.h02).size(), c.rangs) << c.nom;
    // head line, the rows, the closing line
    EXPECT_EQ(lignes(m.hli).size(), c.rangs + 2) << c.nom;
  }
}

TEST(Calcul, SkinFrictionOverTheRealIntervals) {
  // 12.5 m in 100 steps: the friction is that of the whole length, without drift.
  const Marche m = marche(longueur(profilConstant(), 12.5, 100));
  const double perimetre = M_PI * 0.6;
  // A qs of 50 over 12.5 m and a perimeter of 1.885 m gives 1178.1.
  EXPECT_NEAR(m.r.niveaux.back().qs, 50 * 12.5 * perimetre, 1e-9);
}

TEST(Calcul, LengthZeroWritesTheHeadOnly) {
  const Marche m = marche(longueur(pieuTroisCouches(), 0, 20));
  EXPECT_TRUE(m.r.niveaux.empty());
  const auto h01 = lignes(m.h01);
  ASSERT_EQ(h01.size(), 3u);
  EXPECT_EQ(Champs::split(h01[2]).all(),
            (std::vector<std::string>{"1", "0.00", "248.81", "0.00", "248.81", "0.00", "0.00", "0.00", "0.00"}));
  EXPECT_EQ(lignes(m.hli), (std::vector<std::string>{"0.00", std::string(121, '_')}));
  EXPECT_EQ(m.h02.content(), "");
}

TEST(Calcul, LoadCriterionStopsAtTheLevelThatReachesIt) {
  struct Cas {
    const char* nom;
    int code;
    int critere;
    int combinaison;
    double (*charge)(const NiveauPieu&);
  };
  const Cas cases[] = {
      {"ELU fundamental", 0, 1, 1, [](const NiveauPieu& v) { return v.qelucf; }},
      {"ELU accidental", 0, 1, 2, [](const NiveauPieu& v) { return v.qeluca; }},
      {"ELS rare", 0, 1, 3, [](const NiveauPieu& v) { return v.qelscr; }},
      {"ELS quasi-permanent", 0, 1, 4, [](const NiveauPieu& v) { return double(v.qelscqp); }},
      {"DTU ELU", 1, 1, 5, [](const NiveauPieu& v) { return v.qelu; }},
      {"DTU ELS", 1, 1, 6, [](const NiveauPieu& v) { return v.qels; }},
      {"stress, ELU fundamental", 0, 0, 1,
       [](const NiveauPieu& v) { return v.qelucf / (M_PI * 0.36 / 4); }},
  };
  for (const auto& c : cases) {
    DonneesWindaxel d = pieuTroisCouches();
    d.Code_Calcul = c.code;
    d.Critere_Arret = c.critere;
    d.Combinaison = c.combinaison;
    // A limit far out of reach, so that this first run goes past the fifth level and its load can
    // be read.
    d.Valeur_Critere = 1e9f;
    // The value reached at the fifth level stops the walk there.
    const double cinquieme = c.charge(marche(d).r.niveaux.at(4));
    // The limit is set one millionth below the load reached. Rounding to float moves a value by
    // less than a tenth of that, so the limit cannot end up above the load and let the walk go on
    // to a sixth level.
    d.Valeur_Critere = static_cast<float>(cinquieme * 0.999999);
    const Marche m = marche(d);
    EXPECT_EQ(m.r.niveaux.size(), 5u) << c.nom;
    // Three head lines and five rows.
    EXPECT_EQ(lignes(m.h01).size(), 8u) << c.nom;
  }
  // A combination of the other rule never stops the walk.
  DonneesWindaxel d = pieuTroisCouches();
  d.Critere_Arret = 1;
  d.Combinaison = 5;
  d.Valeur_Critere = 1;
  // A limit of 1 would stop the walk early if combination 5 counted here; all 20 levels show that
  // it is ignored.
  EXPECT_EQ(marche(d).r.niveaux.size(), 20u);
}

TEST(Calcul, MicropileHasNoTipResistance) {
  DonneesWindaxel d = pieuTroisCouches();
  d.Type_Pieu = 1;
  const Marche m = marche(d);
  for (const auto& v : m.r.niveaux) {
    EXPECT_EQ(v.qp, 0);
    EXPECT_EQ(v.ql, v.qs);
    // With no tip term, each load is a share of the friction alone, and the min values are
    // negative. For a qs of 100, qc is 70, minQelscr is -70 / 1.1 = -63.6 and minQelscqp is -70 /
    // 1.4 = -50.
    EXPECT_DOUBLE_EQ(v.qc, 0.7 * v.qs);
    EXPECT_DOUBLE_EQ(v.minQeluca, -v.qs / 1.2);
    EXPECT_DOUBLE_EQ(v.minQelscr, -0.7 * v.qs / 1.1);
    EXPECT_DOUBLE_EQ(v.minQelscqp, -0.7 * v.qs / 1.4);
  }
  for (const auto& l : lignes(m.h01)) {
    const Champs f = Champs::split(l);
    // Rows of the table have 1 in their first field; the title and the date line do not and are
    // passed over.
    if (f(1) == "1") {
      EXPECT_EQ(f(3), "0.00") << l;
    }
  }
}

TEST(Calcul, LevelOnABaseUsesQsAboveAndKpBelow) {
  // 24 steps of 0.5 m: level -3 is on the first base and the last level on the last base.
  DonneesWindaxel d = pieuTroisCouches();
  d.Discretisation = 1;
  d.Nb_Pas = 24;
  const Marche m = marche(d);
  const double section = M_PI * 0.36 / 4;
  const double perimetre = M_PI * 0.6;
  const NiveauPieu& a3 = m.r.niveaux.at(5);
  ASSERT_DOUBLE_EQ(a3.z, -3);
  // At -3 the friction is that of layer 1 alone, 40 over 3 m, while the tip already bears on layer
  // 2 with its kp of 1.2.
  EXPECT_NEAR(a3.qs, 40 * 3 * perimetre, 1e-9);
  EXPECT_NEAR(a3.qp, a3.ple * 1.2 * section, 1e-9);
  const NiveauPieu& fin = m.r.niveaux.back();
  ASSERT_DOUBLE_EQ(fin.z, -12);
  // 120 + 300 + 320 = 740, times the perimeter of 1.885 m, gives 1394.9.
  EXPECT_NEAR(fin.qs, (40 * 3 + 60 * 5 + 80 * 4) * perimetre, 1e-9);
  EXPECT_NEAR(fin.qp, fin.ple * 1.5 * section, 1e-9);  // the last layer's kp below its base
}

TEST(Calcul, BelowTheLastBaseTheLastLayerHolds) {
  DonneesWindaxel d = longueur(pieuTroisCouches(), 14, 28);
  d.Discretisation = 1;
  const Marche m = marche(d);
  const NiveauPieu& fin = m.r.niveaux.back();
  ASSERT_DOUBLE_EQ(fin.z, -14);
  // Layer 3 counts for 6 m, 4 m of its own and 2 m below its base: 120 + 300 + 480 = 900, times
  // the perimeter.
  EXPECT_NEAR(fin.qs, (40 * 3 + 60 * 5 + 80 * 6) * M_PI * 0.6, 1e-9);
  EXPECT_NEAR(fin.ple, 2500, 1e-9);
  // Four levels, from -12.5 to -14, lie below the last base, but the message must not be repeated
  // for each.
  ASSERT_EQ(m.r.messages.size(), 1u);  // the short profile, once
  EXPECT_EQ(m.r.messages[0].texte, kTexteProfilCourt);
  EXPECT_EQ(m.r.messages[0].cas, 1);
}

TEST(Calcul, LaterCaseStartsItsTableSectionWithTheSeparator) {
  EXPECT_EQ(lignes(marche(pieuTroisCouches(), 1).h01).front(), "Pile P1 – quai nord");
  const auto h01 = lignes(marche(pieuTroisCouches(), 2).h01);
  EXPECT_EQ(h01[0], "#zembo###");
  EXPECT_EQ(h01[1], "Pile P1 – quai nord");
  // The options fix the date and time, so this line can be compared as a whole.
  EXPECT_EQ(h01[2], "12/12/2026    09:30:00");
}

TEST(Calcul, DtuNegativeProductStopsTheCaseWithAMessage) {
  DonneesWindaxel d;
  d.Diametre_Pieu = 0.5;
  d.Code_Calcul = 1;
  d.Discretisation = 1;
  d.Nb_Pas = 10;
  couche(d, 1, "-3", "500", "30", "1");
  couche(d, 2, "-5", "-400", "30", "1");
  couche(d, 3, "-10", "800", "30", "1");
  const Marche m = marche(d);
  EXPECT_TRUE(m.r.interrompu);
  // The level at -1 is kept. At -2 one of the three values multiplied is -400 and the product
  // turns negative, so that level is left out of the result.
  ASSERT_EQ(m.r.niveaux.size(), 1u);  // at -2 the level 1 m below lies in the negative layer
  ASSERT_EQ(m.r.messages.size(), 1u);
  EXPECT_EQ(m.r.messages[0].genre, GenreMessage::ProduitNegatif);
  EXPECT_DOUBLE_EQ(m.r.messages[0].cote, -2);
  const auto hli = lignes(m.hli);
  // The listing is still closed after a stop: the message takes the last line but one and the rule
  // comes after it.
  EXPECT_EQ(hli[hli.size() - 2].rfind("Calcul interrompu à la cote -2.00", 0), 0u);
  EXPECT_EQ(hli.back(), std::string(121, '_'));
}

TEST(Calcul, DtuPreviousValueStartsAfreshEachCase) {
  // pl* 1000 down to -3, then 0: the levels whose three values hold a 0 take the last ple*
  // of the case, which is not 0.
  DonneesWindaxel porteur;
  porteur.Diametre_Pieu = 0.5;
  porteur.Code_Calcul = 1;
  porteur.Nb_Pas = 6;
  couche(porteur, 1, "-3", "1000", "30", "1");
  couche(porteur, 2, "-6", "0", "30", "1");
  // This run has to come first: it ends with a ple* above 0, the value that the second run must
  // not pick up.
  const Marche avant = marche(porteur);
  ASSERT_EQ(avant.r.niveaux.size(), 6u);
  EXPECT_GT(avant.r.niveaux.back().ple, 0);

  // pl* 0 from the head: no valid value in this case, so every ple* is 0 whatever ran before.
  DonneesWindaxel d = porteur;
  couche(d, 1, "-3", "0", "30", "1");
  const Marche apres = marche(d);
  ASSERT_EQ(apres.r.niveaux.size(), 6u);
  for (const auto& v : apres.r.niveaux) EXPECT_EQ(v.ple, 0) << v.z;
}
