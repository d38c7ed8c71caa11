/*
 * Checks how a CALVORIN study is written to and read from its text block, in the project form and
 * in the solver form. Two sample studies, one oedometric and one elastic, go through
 * Ecrit_Calvorin, are compared byte for byte with stored files and are read back by Lit_Calvorin.
 * The project form keeps the layers and their soil references; the solver form writes sub-layers,
 * which a read then takes for layers. Later tests give the reader hand-made or damaged lines, and
 * the last one reads a block and then the sub-layer counts that follow it in a project.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_files.h"

#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/calvorin/bloc_calvorin.h"
#include "project/block_reading.h"
#include "calc/calvorin/section_calvorin.h"
#include "soildb/base_sols.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::calvorin;

namespace {

std::string fixture(const std::string& name) { return gelva::testing::fixtureBytes("calc/calvorin/" + name); }

// The embankment: oedometric, two layers (the first in two sub-layers), one load, one time,
// one point.
DonneesCalvorin remblai() {
  DonneesCalvorin d;
  d.Titre_Calvorin = "Remblai";
  d.Type_Impression_Calvorin = 1;
  d.Type_Calcul_Calvorin = kOedometrique;
  d.Cote_TN_Calvorin = "0";
  d.Niveau_Nappe_Calvorin = "-1";
  d.Poids_Eau_Calvorin = "10";
  d.SVTOP_Calvorin = 20;
  d.Nb_Couches_Calvorin = 2;
  // Slot 0 stays empty: the level of the layer's base is at 1, just as layers, loads, times and
  // points count from 1.
  d.Couches[1].col = {"", "-2", "5000", "0.3", "0.02", "1.5", "0.2", "18", ""};
  d.Couches[1].refSol = 1;
  d.Couches[2].col = {"", "-5", "8000", "0.35", "0.01", "1", "0.15", "19", ""};
  d.Nb_Sous_Couches_Calvorin[1] = "2";
  d.Nb_Sous_Couches_Calvorin[2] = "1";
  d.Nb_Charges_Calvorin = 1;
  d.Charges_Calvorin[1] = {"", "0", "0", "0", "10", "20", "0", "50"};
  d.Nb_Temps_Calvorin = 1;
  d.Temps_Calvorin[1] = "100";
  // The first index is the layer, the second the time.
  d.Degres_Calvorin[1][1] = "50";
  d.Degres_Calvorin[2][1] = "80";
  d.Nb_Points_Calvorin = 1;
  d.Points_Calvorin[1] = {"", "5", "10", "0"};
  return d;
}

// Elastic, one layer in three sub-layers under a ground at 1.5, two times, no load, no point.
DonneesCalvorin elastique() {
  DonneesCalvorin d;
  d.Titre_Calvorin = "Argile molle";
  d.Cote_TN_Calvorin = "1.5";
  d.Nb_Couches_Calvorin = 1;
  // From the ground at 1.5 down to this base at -1.5, three sub-layers are 1 thick each, with
  // bases at .5, -.5 and -1.5.
  d.Couches[1].col = {"", "-1.5", "3000", "0.33", "", "", "", "", ""};
  d.Nb_Sous_Couches_Calvorin[1] = "3";
  d.Nb_Temps_Calvorin = 2;
  d.Temps_Calvorin[1] = "10";
  d.Temps_Calvorin[2] = "365";
  d.Degres_Calvorin[1][1] = "90";
  d.Degres_Calvorin[1][2] = "45";
  return d;
}

std::string ecrit(const DonneesCalvorin& d, FormeBloc forme) {
  TextWriter w;
  Ecrit_Calvorin(d, w, forme);
  return w.bytes();
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

// Clears d before the read, so a field the text leaves out shows the default of Efface_Calvorin
// and not an earlier value. Layer references outlive that clearing: to check them, start from
// fresh data, as the overload below does.
FileError lit(const std::string& bytes, DonneesCalvorin& d) {
  TextReader r(decodeFileText(bytes));
  Efface_Calvorin(d);
  return Lit_Calvorin(r, d);
}

DonneesCalvorin lit(const std::string& bytes) {
  DonneesCalvorin d;
  const FileError e = lit(bytes, d);
  EXPECT_FALSE(e) << e.description;
  return d;
}

}  // namespace

TEST(DonneesCalvorin, ResetRestoresTheDefaultsAndKeepsTheLayerReferences) {
  DonneesCalvorin d = remblai();
  // Row 0 is outside the rows the reset clears, so this value must still be there at the end.
  d.Couches[0].col[kCoteBase] = "0";
  Efface_Calvorin(d);
  EXPECT_EQ(d.Nb_Couches_Calvorin, 0);
  EXPECT_EQ(d.Type_Calcul_Calvorin, kElastique);
  EXPECT_EQ(d.Type_Impression_Calvorin, 0);
  EXPECT_EQ(d.Niveau_Nappe_Calvorin, "0");
  EXPECT_EQ(d.Poids_Eau_Calvorin, "10");
  EXPECT_EQ(d.Cote_TN_Calvorin, "");
  EXPECT_EQ(d.SVTOP_Calvorin, 1E-4f);
  EXPECT_EQ(d.Couches[1].col[kModuleE], "");
  EXPECT_EQ(d.Nb_Sous_Couches_Calvorin[1], "");
  EXPECT_EQ(d.Charges_Calvorin[1][7], "");
  EXPECT_EQ(d.Points_Calvorin[1][1], "");
  EXPECT_EQ(d.Degres_Calvorin[2][1], "");
  EXPECT_EQ(d.Couches[1].refSol, 1);
  EXPECT_EQ(d.Couches[0].col[kCoteBase], "0");
}

TEST(BlocCalvorin, WritesTheGoldenFilesInBothForms) {
  struct Case {
    const char* fichier;
    DonneesCalvorin (*donnees)();
    FormeBloc forme;
  };
  const Case cases[] = {
      {"remblai_projet.cvr", remblai, FormeBloc::Projet},
      {"remblai_solveur.cvr", remblai, FormeBloc::Solveur},
      {"elastique_projet.cvr", elastique, FormeBloc::Projet},
      {"elastique_solveur.cvr", elastique, FormeBloc::Solveur},
  };
  for (const auto& c : cases) EXPECT_EQ(ecrit(c.donnees(), c.forme), fixture(c.fichier)) << c.fichier;
}

TEST(BlocCalvorin, TheProjectFormReadsBackAsWritten) {
  for (auto donnees : {remblai, elastique}) {
    const DonneesCalvorin d = donnees();
    const DonneesCalvorin relu = lit(ecrit(d, FormeBloc::Projet));
    // The studies are compared through their written form. The fields after it are checked one by
    // one because a value the writer dropped would be missing from both texts alike.
    EXPECT_EQ(ecrit(relu, FormeBloc::Projet), ecrit(d, FormeBloc::Projet)) << d.Titre_Calvorin;
    EXPECT_EQ(relu.Type_Calcul_Calvorin, d.Type_Calcul_Calvorin);
    EXPECT_EQ(relu.Couches[1].refSol, d.Couches[1].refSol);
    EXPECT_EQ(relu.Couches[1].col, d.Couches[1].col);
    EXPECT_EQ(relu.Poids_Eau_Calvorin, "10");
  }
}

// The solver form does not tell which sub-layers made up a layer: 2 + 1 sub-layers come back as 3
// layers with soil reference 0. Layer 1, from 0 to -2 in two, gives a first base at -1, and its
// degree of 50, counted from 0 at the top, becomes 25 and 50.
TEST(BlocCalvorin, ASolverFormReadsBackAsOneLayerPerSubLayer) {
  const DonneesCalvorin d = lit(fixture("remblai_solveur.cvr"));
  EXPECT_EQ(d.Nb_Couches_Calvorin, 3);
  EXPECT_EQ(d.Type_Calcul_Calvorin, kOedometrique);
  EXPECT_EQ(d.Couches[1].col[kCoteBase], "-1");
  EXPECT_EQ(d.Couches[3].col[kPoidsHumide], "19");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.Couches[i].refSol, 0) << i;
  EXPECT_EQ(d.Degres_Calvorin[1][1], "25");
  EXPECT_EQ(d.Degres_Calvorin[2][1], "50");
  EXPECT_EQ(d.Degres_Calvorin[3][1], "80");
  EXPECT_EQ(d.Points_Calvorin[1][2], "10");
  EXPECT_EQ(d.SVTOP_Calvorin, 20.f);

  const DonneesCalvorin e = lit(fixture("elastique_solveur.cvr"));
  EXPECT_EQ(e.Type_Calcul_Calvorin, kElastique);
  // 1.5 less one of the three steps of 1. A calculated level loses its leading zero, while a text
  // copied from the layer, such as 0.33 below, keeps it.
  EXPECT_EQ(e.Couches[1].col[kCoteBase], ".5");
  EXPECT_EQ(e.Couches[3].col[kPoisson], "0.33");
  EXPECT_EQ(e.Niveau_Nappe_Calvorin, "0");
  EXPECT_EQ(e.Poids_Eau_Calvorin, "10");
  EXPECT_EQ(e.Degres_Calvorin[3][2], "45");
}

// Degree lines: each layer's share interpolated from the one above, the top counting as 0.
TEST(BlocCalvorin, SolverDegreeLinesFollowTheSubLayerCounts) {
  struct Case {
    std::vector<std::string> counts;  // per layer
    std::string line;                 // the degree line of time 1
  };
  // With counts 2 and 1, layer 1 goes from 0 to 50 in two steps, 25 then 50. With 1 and 2, layer 2
  // goes from 50 to 80, 65 then 80. With no count at all, just the last layer's 80 is left.
  const Case cases[] = {
      {{"1", "1"}, "50 80"},
      {{"2", "1"}, " 25   50  80"},
      {{"1", "2"}, "50  65  80"},
      {{"1", "0"}, "50 80"},  // a layer with no sub-layer still ends the line
      {{"", ""}, "80"},
  };
  for (const auto& c : cases) {
    DonneesCalvorin d = remblai();
    for (size_t i = 0; i < c.counts.size(); ++i) d.Nb_Sous_Couches_Calvorin[i + 1] = c.counts[i];
    const auto lines = TextReader::splitLines(ecrit(d, FormeBloc::Solveur));
    // The degree line comes right after the time, which stands alone on its line. If no line
    // matches, this index equals the number of lines and the assertion below stops the test before
    // it reads past the end.
    const size_t times = static_cast<size_t>(std::find(lines.begin(), lines.end(), "100") - lines.begin());
    ASSERT_LT(times + 1, lines.size());
    EXPECT_EQ(lines[times + 1], c.line) << c.counts[0] << "," << c.counts[1];
  }
}

TEST(BlocCalvorin, SubLayerLevelsCarryTheirSignPosition) {
  DonneesCalvorin d = elastique();
  d.Cote_TN_Calvorin = "2";
  d.Couches[1].col[kCoteBase] = "-2";
  d.Nb_Sous_Couches_Calvorin[1] = "4";
  const auto lines = TextReader::splitLines(ecrit(d, FormeBloc::Solveur));
  // Four lines stand before the layers. From 2 to -2 in four steps the bases are 1, 0, -1 and -2,
  // and a space takes the place of the minus sign.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 8),
            (std::vector<std::string>{" 1 3000 0.33 /", " 0 3000 0.33 /", "-1 3000 0.33 /", "-2 3000 0.33 /"}));
}

TEST(BlocCalvorin, ReaderCases) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int type;
    std::string nappe, poids, e3, e4;
    int refSol;
  };
  // The third line holds the water level and the weight of water after its first field, the fourth
  // the layer count and SVTOP, the fifth the one layer. A slash as that layer's fourth field makes
  // the study elastic, and the field after it is the soil reference.
  const Case cases[] = {
      {"elastic line 3", {"T", " 0 ", "2 /", " 1   1E-04 ", "-3 100 0.3 /  4", " 0 ", " 0 ", " 0   0 "},
       kElastique, "0", "10", "0.3", "", 4},
      {"missing field 4 switches to oedometric", {"T", " 0 ", "2 -1 9.81", " 1   1E-04 ", "-3 100 0.3", " 0 ", " 0 ", " 0   0 "},
       kOedometrique, "-1", "9.81", "0.3", "", 0},
      {"extra fields are ignored", {"T", " 0 ", "2 -1 10 x", " 1   1E-04 ", "-3 100 0.3 / 2 7 8", " 0 ", " 0 ", " 0   0 9"},
       kElastique, "-1", "10", "0.3", "", 2},
      {"marked empty values read back empty", {"T", " 0 ", "/ /", " 1  / ", "-3 100 / / 0", " 0 ", " 0 ", " 0   0 "},
       kElastique, "0", "10", "", "", 0},
  };
  for (const auto& c : cases) {
    const DonneesCalvorin d = lit(crlf(c.lines));
    EXPECT_EQ(d.Type_Calcul_Calvorin, c.type) << c.what;
    EXPECT_EQ(d.Niveau_Nappe_Calvorin, c.nappe) << c.what;
    EXPECT_EQ(d.Poids_Eau_Calvorin, c.poids) << c.what;
    EXPECT_EQ(d.Couches[1].col[kPoisson], c.e3) << c.what;
    EXPECT_EQ(d.Couches[1].col[kCs], c.e4) << c.what;
    EXPECT_EQ(d.Couches[1].refSol, c.refSol) << c.what;
    EXPECT_EQ(d.SVTOP_Calvorin, 1E-4f) << c.what;
  }
}

// Empty texts are written as "/" where the layout would otherwise shift the fields after them.
TEST(BlocCalvorin, EmptyLevelsAndLayerValuesKeepTheirPlace) {
  DonneesCalvorin d = remblai();
  d.Cote_TN_Calvorin = "";
  d.Niveau_Nappe_Calvorin = "-1";
  d.Poids_Eau_Calvorin = "";
  d.Couches[1].col[kModuleE] = "";
  d.Couches[2].col[kOCR] = "";
  d.Couches[2].col[kCs] = "";  // an empty Cs must not make the line read as elastic
  const DonneesCalvorin relu = lit(ecrit(d, FormeBloc::Projet));
  EXPECT_EQ(relu.Cote_TN_Calvorin, "");
  EXPECT_EQ(relu.Niveau_Nappe_Calvorin, "-1");
  EXPECT_EQ(relu.Poids_Eau_Calvorin, "");
  EXPECT_EQ(relu.Couches[1].col, d.Couches[1].col);
  EXPECT_EQ(relu.Couches[2].col, d.Couches[2].col);
  EXPECT_EQ(relu.Couches[1].refSol, 1);
  EXPECT_EQ(relu.Type_Calcul_Calvorin, kOedometrique);

  // With the water level empty as well, both texts come back empty and not as the "0" and "10"
  // that Efface_Calvorin set before the read. In an elastic study, slashes on that line leave
  // those defaults, as ReaderCases shows.
  d.Niveau_Nappe_Calvorin = "";
  const DonneesCalvorin sansNappe = lit(ecrit(d, FormeBloc::Projet));
  EXPECT_EQ(sansNappe.Niveau_Nappe_Calvorin, "");
  EXPECT_EQ(sansNappe.Poids_Eau_Calvorin, "");
}

TEST(BlocCalvorin, CountsAboveCapacityAndTruncatedBlocksAreRefused) {
  const std::vector<std::string> good = TextReader::splitLines(fixture("remblai_projet.cvr"));
  auto with = [&](size_t line, const std::string& text) {
    auto l = good;
    l[line] = text;
    return crlf(l);
  };
  struct Case {
    const char* what;
    std::string bytes;
    int message;         // the language files' entry that says it
    std::string detail;  // what follows the entry
  };
  // The first four rows ask for one more than the range in the detail allows. Keeping 5 lines
  // leaves the four that come before the layers and one layer of the two announced.
  const Case cases[] = {
      {"51 layers", with(3, " 51   20 "), msg::kBlocCapacite, "4 : 51 (0-50)"},
      {"251 loads", with(6, " 251 "), msg::kBlocCapacite, "7 : 251 (0-250)"},
      {"21 times", with(8, " 21 "), msg::kBlocCapacite, "9 : 21 (0-20)"},
      {"52 points", with(11, " 52   0 "), msg::kBlocCapacite, "12 : 52 (0-51)"},
      {"negative load count", with(6, "-1"), msg::kBlocCapacite, "7 : -1 (0-250)"},
      {"99999 layers, said once", with(3, " 99999   20 "), msg::kBlocCapacite, "4 : 99999 (0-50)"},
      {"a text for the load count", with(6, "quatre"), msg::kBlocPasUnNombre, "7 : « quatre »"},
      // A line of another file's bytes is quoted by its start, what cannot be shown replaced.
      {"a binary line for the load count", with(6, "\x01\x02" + std::string(300, 'x')), msg::kBlocPasUnNombre,
       "7 : « ??" + std::string(38, 'x') + "… »"},
      {"cut in the layers", crlf({good.begin(), good.begin() + 5}), msg::kBlocFinDeFichier, ""},
      {"cut in the points", crlf({good.begin(), good.end() - 1}), msg::kBlocFinDeFichier, ""},
      {"empty", "", msg::kBlocFinDeFichier, ""},
  };
  for (const auto& c : cases) {
    // Filled, not cleared, so that the last comparison in the loop can tell that a refused block
    // left the data as they were.
    DonneesCalvorin d = remblai();
    const FileError e = Lit_Calvorin(*std::make_unique<TextReader>(decodeFileText(c.bytes)), d);
    ASSERT_TRUE(e) << c.what;
    EXPECT_EQ(e.message, c.message) << c.what;
    EXPECT_EQ(e.detail, c.detail) << c.what;
    EXPECT_EQ(e.description.find("Type incompatible : Type incompatible"), std::string::npos) << e.description;
    EXPECT_EQ(ecrit(d, FormeBloc::Projet), ecrit(remblai(), FormeBloc::Projet)) << c.what << ": data kept";
  }
}

// The project keeps the sub-layer counts after its title block; an empty line or a file that
// ends before them gives one sub-layer, so a save never writes a count it cannot read back.
TEST(SectionCalvorin, TailCountsCutShortReadAsOneSubLayer) {
  struct Case {
    std::vector<std::string> tail;
    std::vector<std::string> counts;
  } cases[] = {
      {{"3", "2"}, {"3", "2"}},
      {{"3", " "}, {"3", "1"}},
      {{"3"}, {"3", "1"}},
      {{}, {"1", "1"}},
  };
  for (const auto& c : cases) {
    SectionCalvorin section;
    soildb::BaseSols base;
    TextReader block(decodeFileText(ecrit(remblai(), FormeBloc::Projet)));
    // The block must be read before the tail: its two layers make the section expect two tail
    // lines, one count for each.
    ASSERT_FALSE(section.read(block, BlockReadContext{base}));
    ASSERT_EQ(section.projectTailLineCount(), 2u);
    TextReader tail(decodeFileText(crlf(c.tail)));
    section.readProjectTail(tail);
    EXPECT_EQ(section.donnees().Nb_Sous_Couches_Calvorin[1], c.counts[0]) << c.tail.size();
    EXPECT_EQ(section.donnees().Nb_Sous_Couches_Calvorin[2], c.counts[1]) << c.tail.size();
  }
}
