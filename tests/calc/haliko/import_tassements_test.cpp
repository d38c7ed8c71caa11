#include "calc/haliko/import_tassements.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace gelva;
using namespace gelva::haliko;

namespace {

using Cellules = std::vector<std::optional<std::string>>;

// A CALVORIN point table: point 2's lines around point 1's; fields 4 to 6 the three kinds.
const std::vector<std::string> kA01 = {
    "Etude", "Point Z Sigma T1D T3D Toed", "1 0 100 0.011 0.012 0.013", "2 -1 90 0.021 0.022 0.023",
    "1 -5.0 80 0.014 0.015 0.016",        "1 -5.00 80 0.017 0.018 0.019", "1 -10 50 0.001 0.002 0.003"};

}  // namespace

TEST(ImportTassements, CalvorinPreviewOfOnePointAndKind) {
  EXPECT_EQ(apercuCalvorin(kA01, 1, GenreTassement::T3D),
            (std::vector<LigneApercu>{{"0", "0.012"}, {"-5.0", "0.015"}, {"-5.00", "0.018"}, {"-10", "0.002"}}));
  EXPECT_EQ(apercuCalvorin(kA01, 1, GenreTassement::Toed).back(), (LigneApercu{"-10", "0.003"}));
  EXPECT_EQ(apercuCalvorin(kA01, 2, GenreTassement::T1D), (std::vector<LigneApercu>{{"-1", "0.021"}}));
  // A point without lines, or headings alone, or nothing.
  EXPECT_TRUE(apercuCalvorin(kA01, 3, GenreTassement::T1D).empty());
  EXPECT_TRUE(apercuCalvorin({"1 0 1 2 3 4", "1 0 1 2 3 4"}, 1, GenreTassement::T1D).empty());
}

TEST(ImportTassements, DorimaPreviewFormatsItsLevels) {
  const ApercuDorima a = apercuDorima({"Pont   nord ", "titres", "1 -3.127 0.5", "2 -3.127 0.011", "2 12 0.004",
                                        "2.0 -0.5 0.003", "3 -4 9"});
  EXPECT_EQ(a.titre, "Pont   nord ");
  EXPECT_EQ(a.lignes, (std::vector<LigneApercu>{{"-3.13", "0.011"}, {"12.0", "0.004"}, {"-0.5", "0.003"}}));
  // The title without records; nothing at all.
  EXPECT_EQ(apercuDorima({"Titre", "x", "1 2 3"}).titre, "Titre");
  EXPECT_TRUE(apercuDorima({"Titre", "x", "1 2 3"}).lignes.empty());
  EXPECT_EQ(apercuDorima({}).titre, "");
}

TEST(ImportTassements, HalikoTitleStepsAndPreview) {
  struct Cas {
    const char* ligne;
    const char* titre;
  } titres[] = {{"\"Quai, nord\", pieu 1", "Quai"}, {"  \"Quai nord\", pieu 1", "Quai nord"}, {"Quai", "Quai"}, {"", ""}};
  for (const Cas& c : titres) EXPECT_EQ(titreHaliko(c.ligne), c.titre) << c.ligne;

  // Steps out of order: up to 12; a summary line whose field 1 is no number counts as 0. The
  // preview shows each line's level (field 8, head at 2), not its depth below the head (field
  // 2), as DORIMA's stress import does; a line without a level shows none.
  const std::vector<std::string> b02 = {"\"T\", pieu 1", "Inc Prof", "12 0 0.12 0 0 0 0 2", "3 0 0.03 0 0 0 0 2",
                                        "3 3 0.02 0 0 0 0 -1", "3 4 0.01", "#zembo###", "Tete 3 300"};
  EXPECT_EQ(pasMaximum(b02), 12);
  EXPECT_EQ(pasMaximum({"t", "h"}), 0);
  EXPECT_EQ(apercuHaliko(b02, 3), (std::vector<LigneApercu>{{"2.000", "0.03"}, {"-1.000", "0.02"}, {"", "0.01"}}));
  EXPECT_TRUE(apercuHaliko(b02, 5).empty());
}

TEST(ImportTassements, EachSettlementGoesToTheRowOfItsLevel) {
  struct Cas {
    const char* nom;
    std::vector<std::string> niveaux;  // the head, then each layer base
    std::vector<LigneApercu> lignes;
    Cellules attendu;
  } cas[] = {
      {"other digits match, -5.001 does not",
       {"0", "-5", "-8"},
       {{"-5.001", "a"}, {"-5.0", "b"}, {"-5.00", "c"}, {"-8", "d"}},
       {std::nullopt, "b", "d"}},
      {"a skipped level leaves its row, the next goes to its own",
       {"2", "-5", "-8", "-12"},
       {{"2", "0.01"}, {"-8", "0.008"}, {"-12", "0"}},
       {"0.01", std::nullopt, "0.008", "0"}},
      {"a repeated level gives its first line; a level met again later is not moved",
       {"0", "-3", "-6"},
       {{"-3", "0.02"}, {"-3", "0.03"}, {"-6", "0.01"}, {"-3", "0.04"}},
       {std::nullopt, "0.02", "0.01"}},
      {"single precision, no tolerance", {"0.1", "-3.13"}, {{"0.100000001", "x"}, {"-3.127", "y"}}, {"x", std::nullopt}},
      {"an empty preview", {"0", "-5"}, {}, {std::nullopt, std::nullopt}},
      {"a line without a level is at no level, not at 0", {"0", "-5"}, {{"", "0.07"}, {"-5.000", "0.01"}},
       {std::nullopt, "0.01"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(transfert(c.niveaux, c.lignes), c.attendu) << c.nom;
}

TEST(ImportTassements, SkinFrictionFromTheRecordBefore) {
  // Kind-2 records at -4 (qs 45), -10 (qs -2.5), -4 again (qs 60); a kind-1 line between.
  const std::vector<std::string> e01 = {"2 -4 0 0 0 0 0 0 45", "1 -10 0 0 0 0 0 0 99", "2 -10 0 0 0 0 0 0 -2.5",
                                        "2 -4.0 0 0 0 0 0 0 60", "2 -7 0 0 0 0 0 0 12"};
  // -4: first matched with no record before (kept), then by the third record: qs of -10.
  // -10: qs of the first record, with its blank. -7: qs of -4 again. -12: on no record.
  EXPECT_EQ(qsDorima(e01, {"-4", "-10", "-7", "-12"}), (Cellules{"-2.5", " 45", " 60", std::nullopt}));
  EXPECT_EQ(qsDorima({}, {"-4"}), (Cellules{std::nullopt}));
  EXPECT_TRUE(qsDorima(e01, {}).empty());
}
