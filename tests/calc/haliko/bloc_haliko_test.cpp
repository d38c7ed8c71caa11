/*
 * Checks that a pile record survives the trip to its text block and back. Three builder functions
 * give sample records, ecrit turns a record into bytes and lit parses bytes into a record, so most
 * tests chain the two and compare texts or fields. The written bytes are also held against golden
 * files, while hand-typed blocks cover the line forms the writer samples do not show and the
 * blocks that must be refused. The last test goes one level up, through SectionHaliko, where the
 * source of the block decides whether its pile number is taken. Apart from the fixtures on disk
 * the tests share no state, as each builds its own records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture_files.h"

#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/haliko/bloc_haliko.h"
#include "calc/haliko/section_haliko.h"
#include "project/block_reading.h"
#include "soildb/base_sols.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::haliko;

namespace {

std::string fixture(const std::string& name) { return gelva::testing::fixtureBytes("calc/haliko/" + name); }

// Layers are counted from 1 and r is used as the index without a shift, so slot 0 lies outside the
// counted layers. Nothing here resizes Couches: slot r must already exist in a new record.
void couche(DonneesHaliko& d, int r, const std::string& base, const std::string& subdivision) {
  d.Couches[static_cast<size_t>(r)].Cote_Base_Haliko = base;
  d.Couches[static_cast<size_t>(r)].Subdivision_Haliko = subdivision;
}

// Point by point: a circular pile of pile 3, layer 1 with a three-point curve, layer 2 with
// an empty point count, a two-point tip curve and imposed settlements.
DonneesHaliko pieuPoint() {
  DonneesHaliko d;
  d.Titre_Haliko = "Pieu P3 - culée";
  d.Cote_Tete_Haliko = "2.5";
  d.Module_Young_Haliko = "30000000";
  d.Diametre_Haliko = "0.8";
  d.Nb_Couches_Haliko = 2;
  d.Inclinaison_Haliko = "0";
  d.Pieu_Courant_Haliko = 3;
  d.Famille_Haliko = 2;
  couche(d, 1, "-3", "4");
  couche(d, 2, "-10", "6");
  CoucheHaliko& c1 = d.Couches[1];
  c1.Nb_Points_Courbe_Haliko = 3;
  // Entry 0 is a filler, so that point i sits at index i in both lists. Point 2 is the pair 0.005
  // and 45, and the count of 3 above covers indexes 1 to 3.
  c1.Courbe_Y_Haliko = {"", "0.001", "0.005", "0.02"};
  c1.Courbe_Qs_Haliko = {"", "20", "45", "60"};
  // For this pile the tip law value doubles as the number of tip curve points: 2 goes with indexes
  // 1 and 2 of the two lists below.
  d.Loi_Pointe_Haliko = 2;
  d.Y_Pointe_Haliko = {"", "0.002", "0.012"};
  d.Q_Pointe_Haliko = {"", "800", "1500"};
  d.Avec_Tassement_Impose_Haliko = 1;
  // Again filled from index 1, with one value more than there are layers: three values for two
  // layers.
  d.Tassement_Impose_Haliko = {"", "0.01", "0.008", "0"};
  d.Charge_Service_Haliko = "1200";
  // Equal to the last tip displacement above. EmptyValuesReadBackEmpty relies on this when it
  // empties yPMAX and expects 0.012 back.
  d.YPMAX_Haliko = "0.012";
  return d;
}

// Pressuremeter values: a section of any shape, layers referring to database layers 5 and 0,
// a pile modulus per layer, the Monnet tip law with its stress, no imposed settlement.
DonneesHaliko pieuPressio() {
  DonneesHaliko d;
  d.Titre_Haliko = "Pieu foré";
  d.Refoulement_Haliko = 1;
  d.Type_Section_Haliko = 1;
  d.Section_Haliko = "0.25";
  d.Perimetre_Haliko = "2";
  d.Nb_Couches_Haliko = 2;
  d.Inclinaison_Haliko = "5";
  d.Loi_Frottement_Haliko = kPressiometrique;
  couche(d, 1, "-4", "5");
  couche(d, 2, "-12", "8");
  d.Couches[1].EM_Haliko = "8000";
  d.Couches[1].Qs_Limite_Haliko = "60";
  d.Couches[1].KFR_Haliko = "1";
  // Only layer 1 gets a reference. The section test looks for this 5 in the database's row for the
  // module.
  d.Couches[1].Ref_Sol_Haliko = 5;
  d.Couches[1].Module_Young_Couche_Haliko = "25000000";
  d.Couches[2].EM_Haliko = "15000";
  d.Couches[2].Qs_Limite_Haliko = "90";
  d.Couches[2].KFR_Haliko = "-0.5";
  d.Couches[2].Module_Young_Couche_Haliko = "25000000";
  d.Loi_Pointe_Haliko = kPointeMonnet;
  d.Contrainte_Pointe_Haliko = "2000";
  d.Type_Impression_Haliko = 1;
  d.Charge_Service_Haliko = "0";
  d.YPMAX_Haliko = "0.02";
  return d;
}

// What a pile holds when its values were left empty: no title, head level, diameter,
// inclination, first EM, tip stress, criterion, yPMIN, yPMAX or service load.
DonneesHaliko pieuVide() {
  DonneesHaliko d;
  d.Cote_Tete_Haliko = "";
  d.Nb_Couches_Haliko = 1;
  d.Loi_Frottement_Haliko = kPressiometrique;
  couche(d, 1, "-5", "2");
  d.Couches[1].Qs_Limite_Haliko = "30";
  d.Couches[1].KFR_Haliko = "2";
  // The criterion and yPMIN must be emptied by hand because a new record already holds values for
  // them: pieuPoint sets neither, yet its block carries 1.00E-4 and 1.00E-8.
  d.Critere_Convergence_Haliko = "";
  d.YPMIN_Haliko = "";
  return d;
}

// A fresh writer for each call, so the bytes hold this one block and two results can be compared
// directly.
std::string ecrit(const DonneesHaliko& d) {
  TextWriter w;
  Ecrit_Haliko(d, w);
  return w.bytes();
}

// Every line gets its ending, the last one too, so an empty string in the list becomes a blank
// line of the block: "T" and "" give "T", CRLF, CRLF.
std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

// Hands the error back to the caller, for tests that expect a refusal or that need to see what
// became of a record already filled. The returned FileError tests true when the read failed.
FileError lit(const std::string& bytes, DonneesHaliko& d, SourceBloc source = SourceBloc::Projet) {
  TextReader r(decodeFileText(bytes));
  return Lit_Haliko(r, d, source);
}

// For blocks that must be accepted: reads into a new record. A failed read is reported with EXPECT
// because the ASSERT macros return without a value and cannot be used in a function that returns
// one; the record is handed back even then.
DonneesHaliko lit(const std::string& bytes, SourceBloc source = SourceBloc::Projet) {
  DonneesHaliko d;
  const FileError e = lit(bytes, d, source);
  EXPECT_FALSE(e) << e.description;
  return d;
}

}  // namespace

TEST(DonneesHaliko, ResetKeepsWhatTheValidationReadsBackOnlyInPart) {
  DonneesHaliko d = pieuPoint();
  d.Type_Section_Haliko = 1;
  // Slot 0 is filled as well, to show that the reset clears the base of layer 1 but not this one.
  d.Couches[0].Cote_Base_Haliko = "2.5";
  d.Couches[1].Ref_Sol_Haliko = 4;
  d.Couches[2].Module_Young_Couche_Haliko = "2E7";
  Efface_Haliko(d);

  // The first group is what the reset clears or puts back to a starting value. Some fields return
  // to a text rather than to empty, such as "0" for the head level and "50" for the step count.
  EXPECT_EQ(d.Nb_Couches_Haliko, 0);
  EXPECT_EQ(d.Titre_Haliko, "");
  EXPECT_EQ(d.Cote_Tete_Haliko, "0");
  EXPECT_EQ(d.Diametre_Haliko, "");
  EXPECT_EQ(d.Loi_Pointe_Haliko, 0);
  EXPECT_EQ(d.Ponderation_Haliko, "1");
  EXPECT_EQ(d.Critere_Convergence_Haliko, "1.00E-4");
  EXPECT_EQ(d.NPAS_Haliko, "50");
  EXPECT_EQ(d.YPMIN_Haliko, "1.00E-8");
  EXPECT_EQ(d.YPMAX_Haliko, "");
  EXPECT_EQ(d.Y_Pointe_Haliko[2], "");
  EXPECT_EQ(d.Tassement_Impose_Haliko[1], "");
  EXPECT_EQ(d.Couches[1].Cote_Base_Haliko, "");
  // Kept.
  EXPECT_EQ(d.Type_Section_Haliko, 1);
  EXPECT_EQ(d.Pieu_Courant_Haliko, 3);
  EXPECT_EQ(d.Avec_Tassement_Impose_Haliko, 1);
  EXPECT_EQ(d.Charge_Service_Haliko, "1200");
  EXPECT_EQ(d.Couches[0].Cote_Base_Haliko, "2.5");
  EXPECT_EQ(d.Couches[1].Ref_Sol_Haliko, 4);
  EXPECT_EQ(d.Couches[2].Module_Young_Couche_Haliko, "2E7");
  // The layer's curve outlives the reset although the layer count is now 0, so a count of 0 does
  // not mean that the slots are empty.
  EXPECT_EQ(d.Couches[1].Nb_Points_Courbe_Haliko, 3);
  EXPECT_EQ(d.Couches[1].Courbe_Qs_Haliko[3], "60");
  EXPECT_FALSE(d.Couches[2].Nb_Points_Courbe_Haliko);
}

TEST(BlocHaliko, WritesTheGoldenFiles) {
  struct Case {
    const char* fichier;
    // A pointer to the builder rather than a record, so each record is made when its case runs.
    DonneesHaliko (*donnees)();
  };
  const Case cases[] = {
      {"pieu_point.hlo", pieuPoint},
      {"pieu_pressio.hlo", pieuPressio},
      {"pieu_vide.hlo", pieuVide},
  };
  for (const auto& c : cases) EXPECT_EQ(ecrit(c.donnees()), fixture(c.fichier)) << c.fichier;
}

// The layouts the block's lines must keep, beyond the golden files: the tip stress in place of
// the tip curve and the imposed settlements only when given.
TEST(BlocHaliko, TipStressAndSettlementLinesFollowTheirLaws) {
  DonneesHaliko d = pieuPoint();
  d.Loi_Pointe_Haliko = kPointeSolsGranulaires;
  d.Contrainte_Pointe_Haliko = "1800";
  // The settlement values from pieuPoint stay in the record. The flag alone must keep them out of
  // the block.
  d.Avec_Tassement_Impose_Haliko = 0;
  const auto lines = TextReader::splitLines(ecrit(d));
  // Title, section, count, 2 + 3 lines of layer 1, 2 lines of layer 2.
  ASSERT_EQ(lines.size(), 15u);
  // Ten lines come before the tip law (3, then 5, then 2), which leaves five. The law number is
  // followed by the single stress 1800 where pieuPoint has its two curve points, and no settlement
  // line appears.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 10, lines.end()),
            (std::vector<std::string>{"-2 ", "1800", " 0  1", "1.00E-4  0  1200", "50 1.00E-8 0.012"}))
      << lines[10];
}

TEST(BlocHaliko, FilledBlocksReadBackAsWritten) {
  // pieuVide is left out because its empty yPMIN comes back as 1e-8, so it does not read back as
  // it was; EmptyValuesReadBackEmpty covers it.
  for (auto donnees : {pieuPoint, pieuPressio}) {
    const DonneesHaliko d = donnees();
    const DonneesHaliko relu = lit(ecrit(d));
    EXPECT_EQ(ecrit(relu), ecrit(d)) << d.Titre_Haliko;
    // Equal bytes alone would not show which law was understood, so the fields are compared too.
    // The friction law matters most here, as the reader works it out from the layer lines.
    EXPECT_EQ(relu.Loi_Frottement_Haliko, d.Loi_Frottement_Haliko) << d.Titre_Haliko;
    EXPECT_EQ(relu.Type_Section_Haliko, d.Type_Section_Haliko) << d.Titre_Haliko;
    EXPECT_EQ(relu.Couches[1], d.Couches[1]) << d.Titre_Haliko;
    EXPECT_EQ(relu.Couches[2].Nb_Points_Courbe_Haliko, d.Couches[2].Nb_Points_Courbe_Haliko) << d.Titre_Haliko;
    EXPECT_EQ(relu.Tassement_Impose_Haliko, d.Tassement_Impose_Haliko) << d.Titre_Haliko;
    EXPECT_EQ(relu.Pieu_Courant_Haliko, d.Pieu_Courant_Haliko) << d.Titre_Haliko;
  }
  // The modulus and the service load come back as their numbers.
  const DonneesHaliko p = lit(fixture("pieu_pressio.hlo"));
  EXPECT_EQ(p.Module_Young_Haliko, "0");
  EXPECT_EQ(p.Charge_Service_Haliko, "0");
  EXPECT_EQ(p.Couches[1].Ref_Sol_Haliko, 5);
}

// A pile given its values before its layers (its load, tip curve, settlement and settings)
// comes back from its side file with every one of them.
TEST(BlocHaliko, APileWithoutLayersReadsBackWhole) {
  DonneesHaliko d = pieuPoint();
  d.Nb_Couches_Haliko = 0;
  d.Inclinaison_Haliko = "5";
  d.NPAS_Haliko = "60";
  const std::string bytes = ecrit(d);
  // Read as a module file, so the pile number 3 in the block is not taken and the new record keeps
  // its own number, 1.
  DonneesHaliko relu = lit(bytes, SourceBloc::FichierModule);
  EXPECT_EQ(relu.Charge_Service_Haliko, "1200");
  EXPECT_EQ(relu.Famille_Haliko, 2);
  EXPECT_EQ(relu.Inclinaison_Haliko, "5");
  EXPECT_EQ(relu.Loi_Pointe_Haliko, 2);
  EXPECT_EQ(relu.Q_Pointe_Haliko[2], "1500");
  EXPECT_EQ(relu.Tassement_Impose_Haliko[1], "0.01");
  EXPECT_EQ(relu.NPAS_Haliko, "60");
  EXPECT_EQ(relu.Pieu_Courant_Haliko, 1);  // the pile it is read as
  // The pile number is part of the written block, so it must be set back to 3 before the two texts
  // can match.
  relu.Pieu_Courant_Haliko = d.Pieu_Courant_Haliko;
  EXPECT_EQ(ecrit(relu), bytes);
}

// Empty values keep the fields after them in their place and read back empty; an empty yPMIN
// reads back as 1e-8 and an empty yPMAX as the last tip displacement, or empty.
TEST(BlocHaliko, EmptyValuesReadBackEmpty) {
  const DonneesHaliko d = lit(fixture("pieu_vide.hlo"));
  EXPECT_EQ(d.Titre_Haliko, "");
  EXPECT_EQ(d.Cote_Tete_Haliko, "");
  EXPECT_EQ(d.Type_Section_Haliko, 0);
  EXPECT_EQ(d.Diametre_Haliko, "");
  EXPECT_EQ(d.Inclinaison_Haliko, "");
  EXPECT_EQ(d.Pieu_Courant_Haliko, 1);
  EXPECT_EQ(d.Loi_Frottement_Haliko, kPressiometrique);
  EXPECT_EQ(d.Couches[1].EM_Haliko, "");
  EXPECT_EQ(d.Couches[1].Qs_Limite_Haliko, "30");
  EXPECT_EQ(d.Couches[1].KFR_Haliko, "2");
  EXPECT_EQ(d.Contrainte_Pointe_Haliko, "");
  EXPECT_EQ(d.Critere_Convergence_Haliko, "");
  EXPECT_EQ(d.NPAS_Haliko, "50");
  // The spelling tells where the value came from: 1e-8 is the reader's own fallback, while a new
  // record's value is written 1.00E-8.
  EXPECT_EQ(d.YPMIN_Haliko, "1e-8");
  // This pile has no tip curve, so there is no last displacement to fall back on.
  EXPECT_EQ(d.YPMAX_Haliko, "");

  // The second half empties the first value of several lines in a point-by-point block. The value
  // after each gap must not slide into its place: the subdivision still reads 4, and the loads 800
  // and 45 stay with their points.
  DonneesHaliko vide = pieuPoint();
  vide.YPMAX_Haliko = "";
  vide.Couches[1].Cote_Base_Haliko = "";
  vide.Y_Pointe_Haliko[1] = "";
  vide.Couches[1].Courbe_Y_Haliko[2] = "";
  const DonneesHaliko relu = lit(ecrit(vide));
  EXPECT_EQ(relu.YPMAX_Haliko, "0.012");
  EXPECT_EQ(relu.Couches[1].Cote_Base_Haliko, "");
  EXPECT_EQ(relu.Couches[1].Subdivision_Haliko, "4");
  EXPECT_EQ(relu.Loi_Frottement_Haliko, kPointParPoint);
  EXPECT_EQ(relu.Y_Pointe_Haliko[1], "");
  EXPECT_EQ(relu.Q_Pointe_Haliko[1], "800");
  EXPECT_EQ(relu.Couches[1].Courbe_Y_Haliko[2], "");
  EXPECT_EQ(relu.Couches[1].Courbe_Qs_Haliko[2], "45");
}

// A block the program wrote, read and written again unchanged, gives the same bytes, whatever
// form the service load was typed in; a text that is no number reads as its leading number.
TEST(BlocHaliko, ServiceLoadSavedAgainToTheSameBytes) {
  // Each text is one that a conversion to a number and back could change: 1200.0 could lose its
  // decimal, 1.5E+03 its exponent, -0 its sign, and the empty text could become 0.
  for (const char* charge : {"", "1200.0", "1.5E+03", "-0"}) {
    DonneesHaliko d = pieuPressio();
    d.Charge_Service_Haliko = charge;
    const std::string premier = ecrit(d);
    const DonneesHaliko relu = lit(premier);
    EXPECT_EQ(relu.Charge_Service_Haliko, charge);
    EXPECT_EQ(ecrit(relu), premier) << charge;
  }
  DonneesHaliko d = pieuPressio();
  d.Charge_Service_Haliko = "12t";
  EXPECT_EQ(lit(ecrit(d)).Charge_Service_Haliko, "12");
}

TEST(BlocHaliko, ReaderCases) {
  // The closing lines shared by the cases: tip law 0 with its stress, then the settings. The last
  // line ends in a slash where yPMAX would stand.
  const std::vector<std::string> fin = {" 0 ", "2000", " 0  1", "1.00E-4  0 ", "50 1.00E-8 /"};
  // Takes the opening lines by value, so the closing ones can be appended to the copy.
  auto bloc = [&](std::vector<std::string> debut) {
    debut.insert(debut.end(), fin.begin(), fin.end());
    return crlf(debut);
  };
  struct Case {
    const char* what;
    std::string bytes;
    SourceBloc source;
    int loi;             // the friction law read
    std::string em;      // layer 1's EM
    std::string module;  // layer 1's pile modulus
    int couches;
    int pieu;            // read over a record of pile 7
    std::string inclinaison;
  };
  const Case cases[] = {
      {"older point-law line", bloc({"T", "0  0   0  0.5 /", " 1  0  2   0 ", "-5 3 / 2E7", ""}),
       SourceBloc::Projet, kPointParPoint, "", "2E7", 1, 2, "0"},
      {"point-law line", bloc({"T", "0  0   0  0.5 /", " 1  0  2   0 ", "-5 3 1 0 0 2E7", ""}),
       SourceBloc::Projet, kPointParPoint, "", "2E7", 1, 2, "0"},
      {"an EM of 1 stays the pressuremeter law", bloc({"T", "0  0   0  0.5 /", " 1  0  2   0 ", "-5 3 1 0 0  0 "}),
       SourceBloc::Projet, kPressiometrique, "1", "", 1, 2, "0"},
      {"a data file keeps the pile read into", bloc({"T", "0  0   0  0.5 /", " 1  0  2   0 ", "-5 3 9 20 1  0 "}),
       SourceBloc::FichierModule, kPressiometrique, "9", "", 1, 7, "0"},
      {"pile 0 keeps the pile", bloc({"T", "0  0   0  0.5 /", " 1  0  0   0 ", "-5 3 9 20 1  0 "}),
       SourceBloc::Projet, kPressiometrique, "9", "", 1, 7, "0"},
      {"no layer stops after line 3", crlf({"T", "0  0   0  0.5 /", " 0  0  2   0 "}), SourceBloc::Projet,
       kPointParPoint, "", "", 0, 7, ""},
      {"no layer reads the rest of its block", bloc({"T", "0  0   0  0.5 /", " 0  0  2   0 "}), SourceBloc::Projet,
       kPointParPoint, "", "", 0, 2, "0"},
      {"no layer in a data file keeps the pile read into", bloc({"T", "0  0   0  0.5 /", " 0  0  2   0 "}),
       SourceBloc::FichierModule, kPointParPoint, "", "", 0, 7, "0"},
  };
  for (const auto& c : cases) {
    DonneesHaliko d;
    // Differs from the 2 and the 0 found in the blocks and from a new record's 1, so the result
    // shows whether the block's number was taken.
    d.Pieu_Courant_Haliko = 7;
    TextReader r(decodeFileText(c.bytes));
    const FileError e = Lit_Haliko(r, d, c.source);
    ASSERT_FALSE(e) << c.what << ": " << e.description;
    // The reader must consume the block exactly. A line left over would be met by whatever reads
    // next from the same reader.
    EXPECT_TRUE(r.atEnd()) << c.what;
    EXPECT_EQ(d.Titre_Haliko, "T") << c.what;
    EXPECT_EQ(d.Diametre_Haliko, "0.5") << c.what;
    EXPECT_EQ(d.Loi_Frottement_Haliko, c.loi) << c.what;
    EXPECT_EQ(d.Couches[1].EM_Haliko, c.em) << c.what;
    EXPECT_EQ(d.Couches[1].Module_Young_Couche_Haliko, c.module) << c.what;
    EXPECT_EQ(d.Nb_Couches_Haliko, c.couches) << c.what;
    EXPECT_EQ(d.Pieu_Courant_Haliko, c.pieu) << c.what;
    EXPECT_EQ(d.Inclinaison_Haliko, c.inclinaison) << c.what;
  }
}

TEST(BlocHaliko, BlocksBeyondTheCapacitiesOrCutShortAreRefused) {
  const std::vector<std::string> bon = TextReader::splitLines(fixture("pieu_point.hlo"));
  auto avec = [&](size_t line, const std::string& text) {
    auto l = bon;
    l[line] = text;
    return crlf(l);
  };
  struct Case {
    const char* what;
    std::string bytes;
    int message;
    const char* detail;
  };
  const Case cases[] = {
      {"51 layers", avec(2, " 51  0  3   2 "), msg::kBlocCapacite, "3 : 51 (0-50)"},
      {"pile 11", avec(2, " 2  0  11   2 "), msg::kBlocCapacite, "3 : 11 (0-10)"},
      {"11 curve points", avec(4, " 11 "), msg::kBlocCapacite, "5 : 11 (0-10)"},
      {"11 tip points", avec(10, " 11 "), msg::kBlocCapacite, "11 : 11 (0-10)"},
      {"a text for the tip law", avec(10, "deux"), msg::kBlocPasUnNombre, "11 : « deux »"},
      {"a text for a layer's reference", crlf({"T", "0  0   0  0.5 /", " 1  0  1   0 ", "-5 3 9 20 1 cinq"}),
       msg::kBlocPasUnNombre, "4 : « cinq »"},
      {"cut in the curve", crlf({bon.begin(), bon.begin() + 6}), msg::kBlocFinDeFichier, ""},
      {"cut before the last line", crlf({bon.begin(), bon.end() - 1}), msg::kBlocFinDeFichier, ""},
      {"empty", "", msg::kBlocFinDeFichier, ""},
  };
  for (const auto& c : cases) {
    DonneesHaliko d = pieuPressio();
    const FileError e = lit(c.bytes, d);
    ASSERT_TRUE(e) << c.what;
    EXPECT_EQ(e.message, c.message) << c.what;
    EXPECT_EQ(e.detail, c.detail) << c.what;
    // The target held a full record before the read, and the whole of it must be unchanged. This
    // includes the block that lacks only its last line, so values read before the failure must not
    // show in the record.
    EXPECT_EQ(d, pieuPressio()) << c.what << ": data kept";
  }
}

// The project section fills the database's references of the module's rows and keeps the
// record whole when a block is refused.
TEST(SectionHaliko, ProjectSectionReadsTheReferencesAndThePile) {
  SectionHaliko section;
  soildb::BaseSols base;
  const std::string bytes = ecrit(pieuPressio());
  TextReader r(decodeFileText(bytes));
  ASSERT_FALSE(section.read(r, BlockReadContext{base, 1000, BlockSource::ProjectFile}));
  // Layer 1's reference from the block, now in the database under the module's row at the layer's
  // own index.
  EXPECT_EQ(base.Ref_Sols[kRefSolsHaliko][1], 5);
  // Matches the two layers read, and falls to 0 after the reset below.
  EXPECT_EQ(section.presence(), 2);
  EXPECT_EQ(section.currentPile(), 1);

  TextWriter w;
  section.write(w, BlockWriteContext{base});
  EXPECT_EQ(w.bytes(), bytes);

  // The next block names pile 3. Coming from a module file, it must fill the pile selected here
  // and leave the number at 6.
  section.setCurrentPile(6);
  TextReader fichier(decodeFileText(ecrit(pieuPoint())));
  ASSERT_FALSE(section.read(fichier, BlockReadContext{base, 1000, BlockSource::ModuleFile}));
  EXPECT_EQ(section.currentPile(), 6);
  section.reset();
  // The reset empties the pile's data but not the choice of pile, in line with what Efface_Haliko
  // keeps.
  EXPECT_EQ(section.currentPile(), 6);
  EXPECT_EQ(section.presence(), 0);
}
