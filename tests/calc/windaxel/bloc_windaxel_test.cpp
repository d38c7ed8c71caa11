/*
 * Checks how a pile record is written to its text block and read back. Many tests run ecrit and
 * relit in turn, so a value passes through the print format, the file encoding and the reader
 * before it is compared. Blocks built by hand or cut short show what the reader refuses, and a
 * refusal must leave the record as it was. The block is read by position, so a line too many or
 * too few would shift the values after it; this is why several checks look at a field beyond the
 * odd one. The last test covers the reset of a record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/text_reader.h"
#include "base/windows1252.h"
#include "calc/windaxel/bloc_windaxel.h"
#include "windaxel_exemples.h"

using namespace gelva;
using namespace gelva::windaxel;
using namespace gelva::windaxel::exemples;

namespace {

std::string ecrit(const DonneesWindaxel& d) {
  TextWriter w;
  Ecrit_Windaxel(d, w);
  return w.bytes();
}

// Decodes the bytes before reading them, so a round trip covers accents and dashes as well as
// numbers. The error that comes back tests false on success, hence the ASSERT_FALSE around the
// calls.
FileError relit(const std::string& octets, DonneesWindaxel& d) {
  TextReader r(decodeFileText(octets));
  return Lit_Windaxel(r, d);
}

// A rectangular micropile with a profile correction, an empty layer value and varied cases.
DonneesWindaxel blocComplet() {
  DonneesWindaxel d;
  d.Titre_Pieu = "Étude pieux – bâtiment B";
  d.Forme_Pieu = 1;
  d.Type_Pieu = 1;
  d.Pieu_Refoulant = 1;
  d.Perimetre_Pieu = 1.2;
  d.Section_Pieu = 0.09;
  d.Cote_Tete = -1.5;
  d.Nb_Pas = 120;
  d.Code_Calcul = 1;
  d.Discretisation = 1;
  couche(d, 1, "-2.50", "1.2", "40", "1.1", 3);
  couche(d, 2, "-7", "", "55", "1.6", 0);
  couche(d, 3, "-12.25", "2400", "80", "", 12);
  // Case numbers run against the array: case 1 is Cas_Pieu[9] and case 2 is Cas_Pieu[8], which is
  // how the tests below look them up.
  cas(d, 1, "0", "5", "1500");
  cas(d, 2, "2", "0", " 8.5 ");
  cas(d, 3, "1", "", "900");
  cas(d, 10, "1", "6", "2e3");
  d.Correction_Profile = 1;
  d.Rho_p = 0.75;
  d.Rho_s = 0.5;
  d.Profile_Choisi = 1;
  d.Sol_Profile = 1;
  d.Critere_Arret = 0;
  d.Combinaison = 5;
  d.Valeur_Critere = 1500;
  return d;
}

}  // namespace

TEST(BlocWindaxel, WritesTheGoldenBlockAndReadsItBack) {
  const DonneesWindaxel d = blocComplet();
  const std::string octets = ecrit(d);
  // The round trip alone would pass if writer and reader changed their format together; the stored
  // file catches that.
  compareGolden("bloc_complet.wdx", octets);

  DonneesWindaxel lu;
  ASSERT_FALSE(relit(octets, lu));
  EXPECT_EQ(lu, d);
  EXPECT_EQ(ecrit(lu), octets);
}

TEST(BlocWindaxel, ReadsTheOlderSingleCaseForm) {
  FileError e;
  auto octets = readFileBytes(std::filesystem::path(GELVA_FIXTURES) / "calc/windaxel/bloc_ancien.wdx", &e);
  ASSERT_TRUE(octets) << e.description;
  DonneesWindaxel d;
  cas(d, 2, "2", "0", "14");  // a case the older block does not hold keeps its contents
  ASSERT_FALSE(relit(*octets, d));
  EXPECT_EQ(d.Titre_Pieu, "Ancien pieu");
  EXPECT_EQ(d.Diametre_Pieu, 0.8);
  EXPECT_EQ(d.Cote_Tete, 2.5);
  EXPECT_EQ(d.Nb_Couches_Pieu, 2);
  EXPECT_EQ(d.Couches[1], (CouchePieu{"-9", "1800", "60", "1.4", 4}));
  // The single case of the older form becomes case 1, at index 9, and the same kind, combination
  // and value also fill the working criterion checked below.
  EXPECT_EQ(d.Cas_Pieu[9], (CasPieu{"1", "3", "2500"}));
  EXPECT_EQ(d.Cas_Pieu[8], (CasPieu{"2", "0", "14"}));
  EXPECT_EQ(d.Critere_Arret, 1);
  EXPECT_EQ(d.Combinaison, 3);
  EXPECT_EQ(d.Valeur_Critere, 2500.0f);
  EXPECT_EQ(d.Correction_Profile, 0);
  EXPECT_EQ(d.Rho_p, 1);
  // Written again, the block takes the current form.
  EXPECT_NE(ecrit(d).find("@Gelva1.2@\r\n"), std::string::npos);
}

TEST(BlocWindaxel, WritesLinesByTheFileRules) {
  struct Cas {
    const char* nom;
    std::function<void(DonneesWindaxel&)> prepare;
    size_t ligne;  // from 0
    std::string attendu;
  };
  const Cas cases[] = {
      {"shape 1: perimeter and section joined by one blank",
       [](DonneesWindaxel& d) { d.Forme_Pieu = 1; d.Perimetre_Pieu = 1.2; d.Section_Pieu = 0.09; }, 2,
       " 1.2   .09 "},
      {"shape 0: the diameter", [](DonneesWindaxel& d) { d.Diametre_Pieu = 0.5; }, 2, " .5 "},
      {"three numbers in print zones",
       [](DonneesWindaxel& d) { d.Type_Pieu = 1; d.Pieu_Refoulant = 1; }, 1,
       " 0            " " 1            " " 1 "},
      {"empty title", [](DonneesWindaxel& d) { d.Titre_Pieu = ""; }, 0, ""},
      {"counts in print zones",
       [](DonneesWindaxel& d) { couche(d, 3, "-9", "1", "2", "3"); d.Discretisation = 1; }, 4,
       " 3            " " 100          " " 0            " " 1 "},
      {"layer texts as typed, then the database index",
       [](DonneesWindaxel& d) { couche(d, 1, "-2.50", "1.2", "40", "1.1", 3); }, 5, "-2.50 1.2 40 1.1  3 "},
      {"empty layer value written as a mark", [](DonneesWindaxel& d) { couche(d, 1, "-4", "", "", "2"); }, 5,
       "-4 / / 2  0 "},
      {"case never stored: 14 blanks", [](DonneesWindaxel&) {}, 6, std::string(14, ' ')},
      {"case never stored: empty value", [](DonneesWindaxel&) {}, 7, ""},
      {"kind and combination in zones", [](DonneesWindaxel& d) { cas(d, 1, "0", "1", "1500"); }, 6,
       "0             1"},
      {"no correction", [](DonneesWindaxel&) {}, 27, "1 1 0 0"},
  };
  for (const auto& c : cases) {
    DonneesWindaxel d;
    c.prepare(d);
    const auto lignes = TextReader::splitLines(decodeFileText(ecrit(d)));
    // ASSERT and not EXPECT, because the next line would index past the end of a block that is too
    // short.
    ASSERT_GT(lignes.size(), c.ligne) << c.nom;
    EXPECT_EQ(lignes[c.ligne], c.attendu) << c.nom;
  }
}

TEST(BlocWindaxel, ReaderKeepsTextsAndRecoversFromBadValues) {
  DonneesWindaxel d;
  couche(d, 1, "-2.50", "", "", "1.1");
  cas(d, 1, "0", "1", "abc");
  cas(d, 2, "1", "2", "1,5");
  DonneesWindaxel lu;
  ASSERT_FALSE(relit(ecrit(d), lu));
  // An empty value comes back empty and the values after it stay in their columns.
  EXPECT_EQ(lu.Couches[0], (CouchePieu{"-2.50", "", "", "1.1", 0}));
  // A case value that is not a number reads as 0 instead of stopping the read.
  EXPECT_EQ(lu.Cas_Pieu[9].Valeur, "abc");
  EXPECT_EQ(lu.Valeur_Critere, 0.0f);
  // A value with a comma comes back whole, and the lines after it keep their place.
  EXPECT_EQ(lu.Cas_Pieu[8].Valeur, "1,5");
  // Case 3 was never stored, so it stays blank unless the reader has slipped a line.
  EXPECT_EQ(lu.Cas_Pieu[7], CasPieu{});
}

// A layer value that is not a number is read as it stands, as the grid will show it to be
// corrected, and named; the block is read all the same.
TEST(BlocWindaxel, LayerValuesThatAreNotNumbersAreNamed) {
  const auto lignes = TextReader::splitLines(decodeFileText(ecrit(pieuTroisCouches())));
  ASSERT_EQ(lignes[6], "-8 1500 60 1.2  0 ");
  struct Cas {
    const char* nom;
    std::string ligne;  // layer 2's line, the block's seventh
    CouchePieu lue;
    std::vector<std::string> cites;
  };
  const Cas cases[] = {
      {"a line of letters", "zz", {"zz", "", "", "", 0}, {"« zz »"}},
      {"a pl* and a qs typed with text", "-8 1,5 6O 1.2  0 ", {"-8", "1,5", "6O", "1.2", 0}, {"« 1,5 »", "« 6O »"}},
      {"numbers and empty values", "-8 / 60 1e-1  0 ", {"-8", "", "60", "1e-1", 0}, {}},
  };
  for (const auto& c : cases) {
    std::string texte;
    for (size_t l = 0; l < lignes.size(); ++l) texte += (l == 6 ? c.ligne : lignes[l]) + "\r\n";
    TextReader r(texte);
    DonneesWindaxel lu;
    std::vector<std::string> avertissements;
    ASSERT_FALSE(Lit_Windaxel(r, lu, &avertissements)) << c.nom;
    EXPECT_EQ(lu.Couches[1], c.lue) << c.nom;
    EXPECT_EQ(lu.Couches[2].Z, "-12") << c.nom;
    // The count must match exactly, so an empty value written as "/" or a number such as "1e-1"
    // may not raise a warning.
    ASSERT_EQ(avertissements.size(), c.cites.size()) << c.nom;
    for (size_t k = 0; k < c.cites.size(); ++k) {
      EXPECT_NE(avertissements[k].find(c.cites[k]), std::string::npos) << avertissements[k];
      // The warning counts lines from 1, so index 6 is named as 7. No quoted value holds a 7 that
      // could satisfy this check instead.
      EXPECT_NE(avertissements[k].find("7"), std::string::npos) << avertissements[k];
    }
  }
}

TEST(BlocWindaxel, UnknownShapeKeepsTheBlockInStep) {
  DonneesWindaxel d = pieuTroisCouches();
  d.Forme_Pieu = 2;
  // For an unknown shape the dimension line is written empty, so a diameter set here could not
  // come back and the comparison at the end would fail.
  d.Diametre_Pieu = 0;
  // The head level stands on the line after the empty one; a reader that skipped the dimension
  // line for this shape would lose 3.25.
  d.Cote_Tete = 3.25;
  const std::string octets = ecrit(d);
  EXPECT_EQ(TextReader::splitLines(decodeFileText(octets))[2], "");
  DonneesWindaxel lu;
  ASSERT_FALSE(relit(octets, lu));
  EXPECT_EQ(lu, d);
}

TEST(BlocWindaxel, RefusedBlocksLeaveTheRecordUnchanged) {
  DonneesWindaxel avant;
  avant.Titre_Pieu = "ancien";
  // The record starts with a title and a layer of its own, so even a read that fails halfway shows
  // up if it has already stored something.
  couche(avant, 1, "-5", "1000", "40", "1.2");
  const std::string complet = ecrit(pieuTroisCouches());
  struct Cas {
    const char* nom;
    std::string octets;
    int erreur;
  };
  // Two errors are told apart: 62 when the block ends before the reader has what it needs, 13 when
  // a value is there but is not a number or is a layer count outside 0 to 50. The two cuts fall
  // just before the line of layer 2 and just before the last line.
  const Cas cases[] = {
      {"more than 50 layers", "T\r\n 0  0  0\r\n .6\r\n 0\r\n 51  100  0  0\r\n", 13},
      {"negative layer count", "T\r\n 0  0  0\r\n .6\r\n 0\r\n-1  100  0  0\r\n", 13},
      {"cut in the layers", complet.substr(0, complet.find("-8 ")), 62},
      {"cut before the correction line", complet.substr(0, complet.rfind("1 1 0 0")), 62},
      {"empty", "", 62},
      {"a text where the block holds a number", "\x89PNG\r\n\x1a\r\n .6\r\n 0\r\n 0  100  0  0\r\n", 13},
      {"a head level that is not a number", "T\r\n 0  0  0\r\n .6\r\n zero\r\n 0  100  0  0\r\n", 13},
  };
  for (const auto& c : cases) {
    DonneesWindaxel d = avant;
    const FileError e = relit(c.octets, d);
    EXPECT_EQ(e.number, c.erreur) << c.nom;
    EXPECT_EQ(d, avant) << c.nom;
  }
}

TEST(BlocWindaxel, FiftyLayersFit) {
  DonneesWindaxel d;
  // Bases go from -1 to -50, so layer 50 at index 49 must read "-50". This is the largest count
  // accepted; the test above has 51 refused.
  for (int r = 1; r <= kMaxCouchesPieu; ++r) couche(d, r, std::to_string(-r), "1000", "40", "1.2");
  DonneesWindaxel lu;
  ASSERT_FALSE(relit(ecrit(d), lu));
  EXPECT_EQ(lu.Nb_Couches_Pieu, 50);
  EXPECT_EQ(lu.Couches[49].Z, "-50");
}

TEST(BlocWindaxel, ResetKeepsCasesCodeAndLayers) {
  DonneesWindaxel d = blocComplet();
  Efface_Windaxel(d);
  EXPECT_EQ(d.Titre_Pieu, "");
  EXPECT_EQ(d.Forme_Pieu, 0);
  EXPECT_EQ(d.Perimetre_Pieu, 0);
  EXPECT_EQ(d.Cote_Tete, 0);
  // The number of steps goes back to 100 and not to 0.
  EXPECT_EQ(d.Nb_Pas, 100);
  // Only the count is cleared. The layer texts stay in the array, as checked at the end, so after
  // a reset the number of layers in use must be taken from Nb_Couches_Pieu.
  EXPECT_EQ(d.Nb_Couches_Pieu, 0);
  EXPECT_EQ(d.Critere_Arret, 0);
  EXPECT_EQ(d.Valeur_Critere, 0);
  EXPECT_EQ(d.Correction_Profile, 0);
  const DonneesWindaxel avant = blocComplet();
  EXPECT_EQ(d.Code_Calcul, avant.Code_Calcul);
  EXPECT_EQ(d.Combinaison, avant.Combinaison);
  EXPECT_EQ(d.Discretisation, avant.Discretisation);
  EXPECT_EQ(d.Rho_p, avant.Rho_p);
  EXPECT_EQ(d.Cas_Pieu, avant.Cas_Pieu);
  EXPECT_EQ(d.Couches, avant.Couches);
}
