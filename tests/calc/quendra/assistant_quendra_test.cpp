/*
 * Checks how results of the HALIKO and JORAVEN modules reach the QUENDRA property and stiffness
 * grids. The readers turn a result file into texts, and transfere copies such texts into one grid
 * row. The automatic assistant serves a whole study in two steps: planAutomatique lists which file
 * goes to which pile, then assistantAutomatique plays the list in order, so a later entry
 * overwrites an earlier one. The tests compare rows that first hold marker texts, which show the
 * cells a transfer left alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exemple_quendra.h"

#include "calc/quendra/assistant_quendra.h"
#include "calc/quendra/saisie_quendra.h"

using namespace gelva;
using namespace gelva::quendra;

namespace {

const std::filesystem::path kDossier = std::filesystem::path(GELVA_FIXTURES) / "calc/quendra/assistant";
// A project path without its extension: the pile number and the extension are added behind it, so
// HALIKO pile 1 gives projet_1.B03.
const std::string kBase = (kDossier / "projet").string();

// Both grids with a marker text in row 2 and the other rows blank. After a transfer, a cell of row
// 2 that still reads g2 or g3 was not written; a blank cell could not be told apart from an empty
// value copied in.
struct Grilles {
  modules::TextGrid g2{kLignesGrille, 10}, g3{kLignesGrille, 7};
  Grilles() {
    for (int c = 1; c <= 9; ++c) g2.setTextMatrix(2, c, "g2");
    for (int c = 1; c <= 6; ++c) g3.setTextMatrix(2, c, "g3");
  }
  // Leaves out column 0, so index 0 of the result is column 1: nine texts for g2, six for g3.
  std::vector<std::string> ligne(const modules::GridTexts& g, int r) const {
    std::vector<std::string> v;
    for (int c = 1; c < g.Cols(); ++c) v.push_back(g.TextMatrix(r, c));
    return v;
  }
};

using Ligne = std::vector<std::string>;

}  // namespace

TEST(AssistantQuendra, ResultFileReaders) {
  const ValeursHaliko h = litResultatHaliko(kDossier / "projet_1.B03");
  EXPECT_EQ(h.titreBas, "Calcul H1 du 01/02/2026");
  EXPECT_EQ(h.titreHaut, "Pieu H1");
  EXPECT_EQ(h.Mu, "0.31");
  EXPECT_EQ(h.Tz0, "120");
  EXPECT_EQ(h.Q[4], "40");
  EXPECT_EQ(h.y[1], "0.001");
  // Short file: what it has; the extension in any case.
  const ValeursHaliko court = litResultatHaliko(kDossier / "projet_2.B03");
  EXPECT_EQ(court.Mu, "0.45");
  EXPECT_EQ(court.Q[1], "11");
  EXPECT_EQ(court.Q[2], "");
  // A missing file reads as empty values, the same answer as for a field that a short file lacks,
  // so the caller cannot tell the two apart.
  const ValeursHaliko absent = litResultatHaliko(kDossier / "projet_9.B03");
  EXPECT_EQ(absent.Mu, "");
  EXPECT_EQ(absent.titreBas, "");

  const ValeursJoraven j = litResultatJoraven(kDossier / "projet_5.D02");
  // R is numbered from 1, so slot 0 stays empty.
  EXPECT_EQ(j.R, (std::array<std::string, 7>{"", "1000", "2000", "3000", "4000", "5000", "6000"}));
  EXPECT_EQ(j.Tx0, "1.5");
  EXPECT_EQ(j.My0, "-2.5");
  EXPECT_EQ(j.Ty0, "-7");
  EXPECT_EQ(j.Mx0, "800");
  const ValeursJoraven jc = litResultatJoraven(kDossier / "projet_6.D02");
  EXPECT_EQ(jc.R[3], "3");
  EXPECT_EQ(jc.R[4], "");
  EXPECT_EQ(jc.Ty0, "");
}

// A family that cannot be read comes back as 0, the value of a pile without family, and the plan
// then leaves that file out.
TEST(AssistantQuendra, PileFileFamilies) {
  EXPECT_EQ(familleHaliko(kDossier / "projet_1.hlo"), 2);
  EXPECT_EQ(familleHaliko(kDossier / "projet_3.hlo"), 0);  // field 4 missing
  EXPECT_EQ(familleHaliko(kDossier / "projet_7.hlo"), 0);  // no file
  EXPECT_EQ(familleJoraven(kDossier / "projet_5.jrv"), 2);
  EXPECT_EQ(familleJoraven(kDossier / "projet_1.hlo"), 0);  // too short
}

// With a single plane the swap moves the mark to the other one: XZ swapped gives xz false and yz
// true. With both planes the swap changes nothing here.
TEST(AssistantQuendra, MarkingFollowsTheAxesAndTheSwap) {
  struct Case {
    Axes axes;
    bool permute, xz, yz;
  };
  const Case cases[] = {
      {Axes::XZ, false, true, false}, {Axes::XZ, true, false, true}, {Axes::YZ, false, false, true},
      {Axes::YZ, true, true, false},  {Axes::Deux, false, true, true}, {Axes::Deux, true, true, true},
  };
  for (const auto& c : cases) {
    const Marquage m = marquage(c.axes, c.permute);
    EXPECT_EQ(m.xz, c.xz) << static_cast<int>(c.axes) << c.permute;
    EXPECT_EQ(m.yz, c.yz) << static_cast<int>(c.axes) << c.permute;
  }
}

TEST(AssistantQuendra, Transfers) {
  const ValeursHaliko h = litResultatHaliko(kDossier / "projet_1.B03");
  const ValeursJoraven j = litResultatJoraven(kDossier / "projet_5.D02");
  struct Case {
    const char* what;
    ValeursHaliko h;
    ValeursJoraven j;
    Axes axes;
    bool permute;
    int ligne;
    Ligne g2, g3;
  };
  // Traced for XZ with swap: R4 to R6 (4000, 5000, 6000) go to columns 2 to 4 of g2 in place of R1
  // to R3, and Ty0 -7 and Mx0 800 land in columns 1 and 2 of g3 with their signs reversed, 7 and
  // -800. The other plane's cells keep their markers, as does a cell whose new value is empty.
  // Column 8 of g2 becomes 1 and column 6 of g3 becomes 0 even with nothing to transfer.
  const Case cases[] = {
      {"both tabs empty", {}, {}, Axes::Deux, false, 2,
       {"g2", "g2", "g2", "g2", "g2", "g2", "g2", "1", "g2"}, {"g3", "g3", "g3", "g3", "g3", "0"}},
      {"both, no swap", h, j, Axes::Deux, false, 2,
       {"0.31", "1000", "2000", "3000", "4000", "5000", "6000", "1", "g2"}, {"1.5", "-2.5", "-7", "800", "120", "0"}},
      {"XZ with swap", {}, j, Axes::XZ, true, 2,
       {"g2", "4000", "5000", "6000", "g2", "g2", "g2", "1", "g2"}, {"7", "-800", "g3", "g3", "g3", "0"}},
      {"YZ with swap", {}, j, Axes::YZ, true, 2,
       {"g2", "g2", "g2", "g2", "1000", "2000", "3000", "1", "g2"}, {"g3", "g3", "-1.5", "2.5", "g3", "0"}},
  };
  for (const auto& c : cases) {
    Grilles g;
    EXPECT_TRUE(transfere(c.h, c.j, c.axes, c.permute, g.g2, g.g3, c.ligne)) << c.what;
    EXPECT_EQ(g.ligne(g.g2, c.ligne), c.g2) << c.what;
    EXPECT_EQ(g.ligne(g.g3, c.ligne), c.g3) << c.what;
  }
  // No pile row selected yet: the heading row is never written.
  Grilles g;
  // Column 8 of g2 and column 6 of g3 are filled even for empty values, so a write to row 0 would
  // show there.
  g.g2.setTextMatrix(0, 8, "Entete");
  EXPECT_FALSE(transfere(h, j, Axes::Deux, false, g.g2, g.g3, 0));
  EXPECT_EQ(g.g2.TextMatrix(0, 8), "Entete");
  EXPECT_EQ(g.g3.TextMatrix(0, 6), "");
}

// Pile 1 and pile 4 are family B (HALIKO 1 and 2, JORAVEN 5), pile 2 has none, pile 3 is A
// (HALIKO 4, JORAVEN 6 with one plane only).
TEST(AssistantQuendra, AutomaticAssistantFillsRowsByFamilyTheHighestFileWinning) {
  DonneesQuendra d;
  d.Nb_Pieux_Quendra = 4;
  d.Pieux[1].Famille = 2;
  d.Pieux[3].Famille = 1;
  d.Pieux[4].Famille = 2;
  const auto plan = planAutomatique(d, kBase);
  auto p = [](int n, const char* ext) { return fichierPieu(kBase, n, ext); };
  // The order matters: piles ascending, HALIKO files before JORAVEN ones for the same pile, and
  // file numbers ascending within a module. Pile 1 gets projet_1 and then projet_2, whose values
  // stay.
  const std::vector<TransfertAuto> attendu = {
      {1, true, p(1, "B03")}, {1, true, p(2, "B03")}, {1, false, p(5, "D02")},
      {3, true, p(4, "B03")}, {3, false, p(6, "D02")},
      {4, true, p(1, "B03")}, {4, true, p(2, "B03")}, {4, false, p(5, "D02")},
  };
  EXPECT_EQ(plan, attendu);
  EXPECT_TRUE(planAutomatique(d, "").empty());

  Grilles g;
  assistantAutomatique(plan, g.g2, g.g3);
  // Mu 0.45 here and 250.5 in b3 come from HALIKO file 2, which replaced the 0.31 and 120 of file
  // 1; the stiffnesses come from JORAVEN file 5. Column 9, the family, is not filled by the
  // assistant and stays blank.
  const Ligne b2 = {"0.45", "1000", "2000", "3000", "4000", "5000", "6000", "1", ""};
  const Ligne b3 = {"1.5", "-2.5", "-7", "800", "250.5", "0"};
  EXPECT_EQ(g.ligne(g.g2, 1), b2);
  EXPECT_EQ(g.ligne(g.g3, 1), b3);
  EXPECT_EQ(g.ligne(g.g2, 4), b2);
  // Family 0 matches nothing, not even projet_3.hlo whose family also reads 0, so the row of pile
  // 2 keeps its markers.
  EXPECT_EQ(g.ligne(g.g2, 2), Ligne(9, "g2"));
  EXPECT_EQ(g.ligne(g.g3, 2), Ligne(6, "g3"));
  EXPECT_EQ(g.ligne(g.g2, 3), (Ligne{"0.9", "1", "2", "3", "", "", "", "1", ""}));
  EXPECT_EQ(g.ligne(g.g3, 3), (Ligne{"4", "5", "", "", "80", "0"}));
}

// The piles the pile modules show are taken from their data, whose family may have changed
// since their files were written: HALIKO pile 1, family B in its file, shows family A; HALIKO
// pile 3, family A, has no family in its file; JORAVEN pile 5 shows family 0.
TEST(AssistantQuendra, AutomaticAssistantTakesTheShownPilesFromTheirData) {
  DonneesQuendra d;
  d.Nb_Pieux_Quendra = 2;
  d.Pieux[1].Famille = 1;
  d.Pieux[2].Famille = 2;
  auto p = [](int n, const char* ext) { return fichierPieu(kBase, n, ext); };
  // An empty PileAffichee means that no pile is shown; otherwise it holds the pile number, then
  // the family that replaces the one in the file. Showing HALIKO pile 1 in family 1 moves
  // projet_1.B03 from QUENDRA pile 2 to pile 1, and showing JORAVEN pile 5 in family 0 drops
  // projet_5.D02 from the plan.
  struct Case {
    const char* name;
    PileAffichee haliko, joraven;
    std::vector<TransfertAuto> attendu;
  } const cases[] = {
      {"the files alone",
       {},
       {},
       {{1, true, p(4, "B03")}, {1, false, p(6, "D02")}, {2, true, p(1, "B03")}, {2, true, p(2, "B03")},
        {2, false, p(5, "D02")}}},
      {"HALIKO pile 1 shown in family A",
       {1, 1},
       {},
       {{1, true, p(1, "B03")}, {1, true, p(4, "B03")}, {1, false, p(6, "D02")}, {2, true, p(2, "B03")},
        {2, false, p(5, "D02")}}},
      {"HALIKO pile 3 shown in family A, JORAVEN pile 5 in none",
       {3, 1},
       {5, 0},
       {{1, true, p(3, "B03")}, {1, true, p(4, "B03")}, {1, false, p(6, "D02")}, {2, true, p(1, "B03")},
        {2, true, p(2, "B03")}}},
  };
  for (const Case& c : cases) EXPECT_EQ(planAutomatique(d, kBase, c.haliko, c.joraven), c.attendu) << c.name;
}

// Side and result files copied from another system keep capital letters (QUAI_1.HLO beside
// QUAI.gvx): the assistant finds the pile's family and its results there all the same.
TEST(AssistantQuendra, AutomaticAssistantFindsPileFilesInAnyCaseOfLetters) {
  const std::filesystem::path dossier = std::filesystem::path(::testing::TempDir()) / "quendra_casse";
  // Files left by an interrupted run would make copy_file throw, as it does not overwrite by
  // default.
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  std::filesystem::copy_file(kDossier / "projet_1.hlo", dossier / "QUAI_1.HLO");
  std::filesystem::copy_file(kDossier / "projet_1.B03", dossier / "QUAI_1.b03");
  DonneesQuendra d;
  d.Nb_Pieux_Quendra = 1;
  d.Pieux[1].Famille = 2;
  const std::string base = (dossier / "QUAI").string();
  const auto plan = planAutomatique(d, base);
  // The plan carries the name as it stands on disk, with b03 in small letters; where the file
  // system tells letter cases apart, opening the file depends on it.
  EXPECT_EQ(plan, (std::vector<TransfertAuto>{{1, true, dossier / "QUAI_1.b03"}}));
  Grilles g;
  assistantAutomatique(plan, g.g2, g.g3);
  EXPECT_EQ(g.g2.TextMatrix(1, 1), "0.31");
  std::filesystem::remove_all(dossier);
}
