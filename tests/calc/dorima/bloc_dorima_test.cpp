/*
 * Checks the text block in which the dorima data are stored. Small builders make DonneesDorima
 * values; Ecrit_Dorima turns them into bytes, and Lit_Dorima reads such bytes back once they are
 * decoded to text. The tests compare the written bytes with fixture files, reread what was
 * written, then feed hand-made blocks, valid and invalid, to the reader. The last test goes
 * through SectionDorima instead, where the soil reference of each layer is kept in a row of the
 * soil database.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture_files.h"

#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/dorima/bloc_dorima.h"
#include "calc/dorima/section_dorima.h"
#include "project/block_reading.h"
#include "soildb/base_sols.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::dorima;

namespace {

std::string fixture(const std::string& name) { return gelva::testing::fixtureBytes("calc/dorima/" + name); }

// Fills layer i from column kCoteBase onwards, in the order of the values on a layer line. Layers
// count from 1. Columns for which no value is passed keep what they had: uniforme gives four
// values, so its three model columns are not touched.
void couche(DonneesDorima& d, int i, std::vector<std::string> valeurs, int ref = 0) {
  for (size_t k = 0; k < valeurs.size(); ++k) d.Couches[static_cast<size_t>(i)].col[k + kCoteBase] = valeurs[k];
  d.Couches[static_cast<size_t>(i)].refSol = ref;
}

// Oedometric, two layers (the second without model values), a supplement for layer 1 only.
DonneesDorima deuxCouches() {
  DonneesDorima d;
  d.Titre_Dorima = "Pieux sous remblai";
  d.Maille_D_Dorima = 1.5;
  d.Maille_D2_Dorima = 2;
  d.Niveau_Nappe_Dorima = -1;
  d.Nb_Couches_Dorima = 2;
  couche(d, 1, {"-4", "0.3", "18", "0.6", "0.02", "2", "0.2"}, 1);
  // An empty text and a typed "/" are both written as "/", so the model values of this layer come
  // out as "/ / /".
  couche(d, 2, {"-10", "0.25", "19", "0.6", "", "/", ""});
  d.Q1_Dorima = 10;
  d.Supplements_Dorima[1] = "25";
  return d;
}

// Linear elastic with a third model value left in the hidden column, Xq typed as 0.
DonneesDorima elastique() {
  DonneesDorima d;
  d.Titre_Dorima = "Elastique linéaire";
  d.Cote_Reference_Dorima = 2.5;
  d.Niveau_Nappe_Dorima = -1.5;
  d.Poids_Volumique_Eau_Dorima = 9.81;
  d.Nb_Couches_Dorima = 1;
  d.Option_Hc_Dorima = kHcNul;
  d.Modele_Dorima = kElastiqueLineaire;
  couche(d, 1, {"-6", "0.35", "20", "0.8", "5000", "0.3", "0.01"});
  d.Xq_Dorima = 0;
  d.Supplements_Dorima[1] = "12.5";
  return d;
}

// Three layers with bases at -2, -5 and -9, without model values or supplements by layer. It is
// the only data set here that sets kHcSigmaZero, a negative Q1 and a fractional Xq.
DonneesDorima uniforme() {
  DonneesDorima d;
  d.Titre_Dorima = "Supplément uniforme";
  d.Maille_D_Dorima = d.Maille_D2_Dorima = 2;
  d.Nb_Couches_Dorima = 3;
  d.Option_Hc_Dorima = kHcSigmaZero;
  for (int i = 1; i <= 3; ++i) couche(d, i, {i == 1 ? "-2" : i == 2 ? "-5" : "-9", "0.3", "18", "0.5"});
  d.Q1_Dorima = -100;
  d.Xq_Dorima = 0.5f;
  return d;
}

// Goes through Efface_Dorima, so it holds the reset values, such as an Xq of 1 and a water weight
// of 10. The reading tests use it as their blank target.
DonneesDorima moduleVide() {
  DonneesDorima d;
  Efface_Dorima(d);
  return d;
}

std::string ecrit(const DonneesDorima& d) {
  TextWriter w;
  Ecrit_Dorima(d, w);
  return w.bytes();
}

// Ends every line with CR LF, the last one included. An empty list gives an empty text, which the
// "no line" case relies on.
std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

// The bytes must be decoded before TextReader sees them. The returned FileError tests as true on
// failure, so ASSERT_FALSE around this call means that the block was read.
FileError lit(const std::string& bytes, DonneesDorima& d) {
  TextReader r(decodeFileText(bytes));
  return Lit_Dorima(r, d);
}

}  // namespace

TEST(DonneesDorima, ResetRestoresTheDefaultsAndKeepsTheModelAndTheLayerReferences) {
  DonneesDorima d = elastique();
  // The reference must differ from 0 before the reset; otherwise a kept reference could not be
  // told from a cleared one.
  d.Couches[1].refSol = 4;
  Efface_Dorima(d);
  EXPECT_EQ(d.Titre_Dorima, "");
  EXPECT_EQ(d.Nb_Couches_Dorima, 0);
  EXPECT_EQ(d.Xq_Dorima, 1.0f);
  EXPECT_EQ(d.Poids_Volumique_Eau_Dorima, 10);
  EXPECT_EQ(d.Cote_Reference_Dorima, 0);
  EXPECT_EQ(d.Option_Hc_Dorima, kHcQmoy);
  EXPECT_EQ(d.Couches[1].col[kCoteBase], "");
  EXPECT_EQ(d.Supplements_Dorima[1], "");
  EXPECT_EQ(d.Modele_Dorima, kElastiqueLineaire);
  EXPECT_EQ(d.Couches[1].refSol, 4);
}

TEST(BlocDorima, WritesTheGoldenFiles) {
  struct Case {
    const char* fichier;
    DonneesDorima (*donnees)();
  };
  const Case cases[] = {
      {"deux_couches.drm", deuxCouches},
      {"module_vide.drm", moduleVide},
      {"elastique.drm", elastique},
      {"uniforme.drm", uniforme},
  };
  // The comparison is byte for byte, so line ends, runs of blanks and the encoding of accented
  // titles count as much as the values.
  for (const auto& c : cases) EXPECT_EQ(ecrit(c.donnees()), fixture(c.fichier)) << c.fichier;
}

TEST(BlocDorima, WritingReadingAndWritingAgainGivesTheSameBytes) {
  // elastique is not in this list because its Xq of 0 reads back as 1; the next test covers it.
  for (auto donnees : {deuxCouches, moduleVide, uniforme}) {
    const DonneesDorima d = donnees();
    DonneesDorima relu = moduleVide();
    ASSERT_FALSE(lit(ecrit(d), relu)) << d.Titre_Dorima;
    // Bytes are compared, not structures: the "/" typed in deuxCouches reads back as an empty
    // text, so the two structures differ although they write the same block.
    EXPECT_EQ(ecrit(relu), ecrit(d)) << d.Titre_Dorima;
    EXPECT_EQ(relu.Nb_Couches_Dorima, d.Nb_Couches_Dorima);
    EXPECT_EQ(relu.Modele_Dorima, d.Modele_Dorima);
    EXPECT_EQ(relu.Option_Hc_Dorima, d.Option_Hc_Dorima);
  }
}

TEST(BlocDorima, TheLinearElasticModelReadsBackWithItsHiddenThirdValueAndWithXq1) {
  DonneesDorima relu = moduleVide();
  ASSERT_FALSE(lit(ecrit(elastique()), relu));
  DonneesDorima attendu = elastique();
  attendu.Xq_Dorima = 1;
  // Compares the whole structure, so Xq is the only field allowed to change on the way; the third
  // model value "0.01" must survive although this model does not show it.
  EXPECT_EQ(relu, attendu);
}

TEST(BlocDorima, AnEmptyRequiredValueIsMarkedSoTheValuesAfterItKeepTheirPlace) {
  DonneesDorima d = deuxCouches();
  d.Couches[1].col[kKTanDelta] = "";
  const std::string octets = ecrit(d);
  // Values are separated by blanks only. Without the "/" in second place, 18 would be read as
  // kKTanDelta and each later value, the reference included, would move one column to the left.
  EXPECT_NE(octets.find("\r\n-4 / 18 0.6 0.02 2 0.2  1\r\n"), std::string::npos);
  DonneesDorima relu = moduleVide();
  ASSERT_FALSE(lit(octets, relu));
  EXPECT_EQ(relu.Couches[1].col[kKTanDelta], "");
  EXPECT_EQ(relu.Couches[1].col[kPoidsVolumique], "18");
  EXPECT_EQ(relu.Couches[1].refSol, 1);
}

TEST(BlocDorima, ReadsBlocksByTheirRules) {
  struct Cas {
    const char* nom;
    std::vector<std::string> lignes;
    std::function<void(const DonneesDorima&)> verifie;
  };
  // The lines follow the block order: title, spacings, levels with the unit weight of water last,
  // a line that starts with the number of layers and ends with the model, one line per layer, Q1
  // with Xq, and the supplements. With no layers the supplement line is still there, as a lone
  // "/".
  const Cas cases[] = {
      {"\"/\" reads as an empty value",
       {"T", " 0  0 ", " 0  0  10 ", " 1   0   0 ", "-4 0.3 18 0.5 / 2 /  3", " 0   1 ", "/"},
       [](const DonneesDorima& d) {
         EXPECT_EQ(d.Couches[1].col[kModele1], "");
         EXPECT_EQ(d.Couches[1].col[kModele2], "2");
         EXPECT_EQ(d.Couches[1].col[kModele3], "");
         // The eighth value of the line. The two "/" before it each hold a place, so 3 is still
         // found as the reference; 3 is accepted, whereas the 77 of a later case becomes 0.
         EXPECT_EQ(d.Couches[1].refSol, 3);
         EXPECT_EQ(d.Supplements_Dorima[1], "");
       }},
      {"Xq 0 reads as 1",
       {"T", " 0  0 ", " 0  0  10 ", " 0   0   0 ", " 5   0 ", "/"},
       [](const DonneesDorima& d) {
         EXPECT_EQ(d.Q1_Dorima, 5);
         EXPECT_EQ(d.Xq_Dorima, 1.0f);
       }},
      {"a missing Xq reads as 1",
       {"T", " 0  0 ", " 0  0  10 ", " 0   0   0 ", " 5 ", "/"},
       [](const DonneesDorima& d) { EXPECT_EQ(d.Xq_Dorima, 1.0f); }},
      {"the third model value is kept under the linear elastic model",
       {"T", " 0  0 ", " 0  0  10 ", " 1   0   1 ", "-4 0.3 18 0.5 5000 0.3 0.02  0", " 0   1 ", "/"},
       [](const DonneesDorima& d) {
         EXPECT_EQ(d.Modele_Dorima, kElastiqueLineaire);
         EXPECT_EQ(d.Couches[1].col[kModele2], "0.3");
         EXPECT_EQ(d.Couches[1].col[kModele3], "0.02");
       }},
      {"and kept under the oedometric model",
       {"T", " 0  0 ", " 0  0  10 ", " 1   0   0 ", "-4 0.3 18 0.5 0.02 2 0.2  0", " 0   1 ", "/"},
       [](const DonneesDorima& d) { EXPECT_EQ(d.Couches[1].col[kModele3], "0.2"); }},
      {"a blank title comes back as blanks",
       {"   ", " 0  0 ", " 0  0  10 ", " 0   0   0 ", " 0   1 ", "/"},
       [](const DonneesDorima& d) { EXPECT_EQ(d.Titre_Dorima, "   "); }},
      {"a title keeps its outer blanks",
       {" Pont  ", " 0  0 ", " 0  0  10 ", " 0   0   0 ", " 0   1 ", "/"},
       [](const DonneesDorima& d) { EXPECT_EQ(d.Titre_Dorima, " Pont  "); }},
      {"a reference that names no layer is the independent layer",
       {"T", " 0  0 ", " 0  0  10 ", " 1   0   0 ", "-4 0.3 18 0.5 / / /  77", " 0   1 ", "/"},
       [](const DonneesDorima& d) { EXPECT_EQ(d.Couches[1].refSol, 0); }},
      {"supplements by layer, tabs and runs of blanks between them",
       {"T", " 0  0 ", " 0  0  10 ", " 2   0   0 ", "-4 0.3 18 0.5 / / /  0", "-8 0.3 18 0.5 / / /  0", " 0   1 ",
        "\t4.5   /"},
       [](const DonneesDorima& d) {
         EXPECT_EQ(d.Supplements_Dorima[1], "4.5");
         // The "/" on the supplement line holds the place of layer 2 and reads as empty, as it
         // does on a layer line.
         EXPECT_EQ(d.Supplements_Dorima[2], "");
       }},
  };
  for (const Cas& c : cases) {
    // A fresh target for each case, so a value left by one block cannot satisfy the checks of the
    // next.
    DonneesDorima d = moduleVide();
    const FileError e = lit(crlf(c.lignes), d);
    ASSERT_FALSE(e) << c.nom << ": " << e.description;
    c.verifie(d);
  }
}

TEST(BlocDorima, RefusesABlockItCannotReadWholeAndChangesNothing) {
  struct Cas {
    const char* nom;
    std::vector<std::string> lignes;
    int message;
  };
  std::vector<std::string> cinquanteEtUne = {"T", " 0  0 ", " 0  0  10 ", " 51   0   0 "};
  // The 51 layer lines are all present and well formed, so the count is the only reason to refuse
  // the block.
  for (int i = 1; i <= 51; ++i) cinquanteEtUne.push_back("-" + std::to_string(i) + " 0.3 18 0.5 / / /  0");
  cinquanteEtUne.push_back(" 0   1 ");
  cinquanteEtUne.push_back("/");
  // A short block is noticed only when the lines run out. With 3 layers counted and 1 written, the
  // two lines that follow stand where layers 2 and 3 should be, and nothing is left for Q1.
  const Cas cases[] = {
      {"no line", {}, msg::kBlocFinDeFichier},
      {"the supplement line missing", {"T", " 0  0 ", " 0  0  10 ", " 0   0   0 ", " 0   1 "}, msg::kBlocFinDeFichier},
      {"fewer layer lines than counted",
       {"T", " 0  0 ", " 0  0  10 ", " 3   0   0 ", "-4 0.3 18 0.5 / / /  0", " 0   1 ", "/"},
       msg::kBlocFinDeFichier},
      {"a text for a spacing", {"T", " 1,5  0 ", " 0  0  10 ", " 0   0   0 ", " 0   1 ", "/"}, msg::kBlocPasUnNombre},
      {"a missing unit weight of water", {"T", " 0  0 ", " 0  0 ", " 0   0   0 ", " 0   1 ", "/"}, msg::kBlocPasUnNombre},
      {"over 50 layers", cinquanteEtUne, msg::kBlocCapacite},
  };
  for (const Cas& c : cases) {
    // The target starts with real data, so a reader that stored the title or some layers before
    // failing would be caught by the comparison with deuxCouches below.
    DonneesDorima d = deuxCouches();
    const FileError e = lit(crlf(c.lignes), d);
    EXPECT_TRUE(e) << c.nom;
    EXPECT_EQ(e.message, c.message) << c.nom;
    EXPECT_EQ(d, deuxCouches()) << c.nom;
  }
}

TEST(SectionDorima, KeepsTheLayerReferencesInTheDatabaseRowOfTheModule) {
  soildb::BaseSols base;
  SectionDorima s;
  TextReader r(decodeFileText(fixture("deux_couches.drm")));
  ASSERT_FALSE(s.read(r, {base, 1000, BlockSource::ModuleFile}));
  EXPECT_EQ(s.presence(), 2);
  EXPECT_EQ(base.Ref_Sols[kRefSolsDorima][1], 1);
  EXPECT_EQ(base.Ref_Sols[kRefSolsDorima][2], 0);

  // Only the database is changed after the reading. The 5 found in the written line shows that
  // write takes the references from the base it is given, not from a copy made by read.
  base.Ref_Sols[kRefSolsDorima][2] = 5;
  TextWriter w;
  s.write(w, {base});
  EXPECT_NE(w.bytes().find("-10 0.25 19 0.6 / / /  5\r\n"), std::string::npos);
}
