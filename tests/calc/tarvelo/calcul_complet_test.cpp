#include <gtest/gtest.h>

#include "fixture_files.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <tuple>

#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/tarvelo/bloc_tarvelo.h"
#include "calc/tarvelo/formes_tarvelo.h"
#include "calc/tarvelo/calcul_complet.h"
#include "calc/tarvelo/libelles_resultats.h"
#include "calc/tarvelo/rapport_tvq.h"
#include "calc/tarvelo/tarvelo_essais.h"
#include "scratch_folder.h"

using namespace gelva;
using namespace gelva::tarvelo;
namespace fs = std::filesystem;

namespace {

class CalculComplet_ : public ::testing::Test {
 protected:

  ResultatCalculComplet calcule(EntreeCalculComplet e, bool validation = true) {
    e.options.Mode_Validation = validation;
    e.base = (dir_ / "essai").string();
    return CalculComplet(e);
  }
  std::string lit(const std::string& ext) {
    FileError err;
    return readFileBytes(dir_ / ("essai" + ext), &err).value_or("<absent>");
  }
  static std::string fixture(const std::string& name) { return gelva::testing::fixtureBytes("calc/tarvelo/" + name); }
  // The file written equals its golden file; with GELVA_WRITE_GOLDEN set in the environment
  // the golden file is written instead (to review).
  void golden(const std::string& ext, const std::string& name) {
    if (std::getenv("GELVA_WRITE_GOLDEN")) {
      ASSERT_FALSE(writeFileBytes(fs::path(GELVA_FIXTURES) / "calc/tarvelo" / name, lit(ext)));
      return;
    }
    EXPECT_EQ(lit(ext), fixture(name)) << name;
  }
  // Rows of the result table (lines starting with the row mark and a blank).
  std::vector<std::vector<std::string>> lignesTable() {
    std::vector<std::vector<std::string>> out;
    for (const std::string& l : TextReader::splitLines(decodeFileText(lit(".G01"))))
      if (l.rfind("1 ", 0) == 0) out.push_back(Champs::split(Trim(l)).all());
    return out;
  }

  gelva::testing::ScratchFolder scratch_;
  const fs::path dir_ = scratch_.path();
};

int numero(const MessageTarvelo& m) { return m.morceaux.empty() ? -1 : m.morceaux[0].numero; }

}  // namespace

TEST_F(CalculComplet_, LevelZdListingAndTableMatchTheGoldenFiles) {
  const ResultatCalculComplet r = calcule(essais::calculZd());
  EXPECT_TRUE(r.resultats);
  EXPECT_EQ(r.nbCas, 2);
  golden(".Gli", "calcul_zd.Gli");
  golden(".G01", "calcul_zd.G01");
  EXPECT_FALSE(fs::exists(dir_ / "essai.tvq"));  // validation run: no data file
  // The listing is French whatever the interface's texts name the category.
  EXPECT_NE(essais::textes().txt(854), "B - Sables et graves moyennement compacts");
  EXPECT_NE(decodeFileText(lit(".Gli")).find("Catégorie :\t\t\t\tB - Sables et graves moyennement compacts @"),
            std::string::npos);
}

// The time and the date of the table's title line, apart: the results caption shows both.
TEST(Horodatage, TimeThenDateWithABlankBetween) {
  EXPECT_TRUE(std::regex_match(horodatageMaintenant(), std::regex(R"(\d\d:\d\d:\d\d \d\d/\d\d/\d{4})")))
      << horodatageMaintenant();
}

TEST_F(CalculComplet_, DepthProfileListingAndTableMatchTheGoldenFiles) {
  const ResultatCalculComplet r = calcule(essais::calculProfil());
  EXPECT_TRUE(r.resultats);
  golden(".Gli", "calcul_profil.Gli");
  golden(".G01", "calcul_profil.G01");
  // The calculation leaves the typed level and its results.
  EXPECT_EQ(r.contexte.donnees.Cote_Zd_Tarvelo, -1);
}

TEST_F(CalculComplet_, DetailedDepthProfileNearASlopeMatchesTheGoldenFiles) {
  const ResultatCalculComplet r = calcule(essais::calculDetaille());
  EXPECT_TRUE(r.resultats);
  golden(".Gli", "calcul_detaille.Gli");
  golden(".G01", "calcul_detaille.G01");
  EXPECT_EQ(r.contexte.donnees.Distance_Talus_Tarvelo, 3);  // the typed distance again
}

// In English the listing carries no French text: its heads (columns kept in line), the footing,
// class, category and ple* texts, the warnings, in the language of the result table.
TEST_F(CalculComplet_, EnglishListingsMatchTheGoldenFiles) {
  const struct {
    EntreeCalculComplet (*entree)();
    const char* golden;
  } cases[] = {{essais::calculZd, "calcul_zd_en.Gli"},
               {essais::calculProfil, "calcul_profil_en.Gli"},
               {essais::calculDetaille, "calcul_detaille_en.Gli"}};
  for (const auto& c : cases) {
    EntreeCalculComplet e = c.entree();
    e.options.langue = translation::ListingLanguage::English;
    EXPECT_TRUE(calcule(e).resultats) << c.golden;
    golden(".Gli", c.golden);
  }
}

// A load lighter than the soil it replaces settles nothing: sc, and the total, are written
// 0.00E+00 m, in the scientific form of every other settlement of the listing.
TEST_F(CalculComplet_, ANoneSettlementIsWrittenInScientificForm) {
  EntreeCalculComplet e = essais::calculZd();
  e.donnees.Cas_Charges[5] = {"0", "1", "0", "1", "0", "0", "0", "0", "0"};
  ASSERT_TRUE(calcule(e).resultats);
  const std::string gli = decodeFileText(lit(".Gli"));
  EXPECT_NE(gli.find("sc =            0.00E+00 m @"), std::string::npos) << gli;
  EXPECT_EQ(gli.find("0.00 m @"), std::string::npos) << gli;
}

// In a project in MN and MPa the listing names those units beside the values, held in them,
// where a project in kN and kPa names kN and kPa (the golden files).
TEST_F(CalculComplet_, TheListingNamesTheProjectsUnit) {
  EntreeCalculComplet e = essais::calculZd();
  e.options.Unites_Projet = 1;
  ASSERT_TRUE(calcule(e).resultats);
  const std::string mega = decodeFileText(lit(".Gli"));
  for (const char* unite : {"Ple* = 957.04 MPa ; ", "        (MPa)", "G = 20 MN/m3", " MN.m\tExcentrement e :",
                            "Charge appliquée :\t\tQ = 824 MN", "=192.31 MPa", "(MPa)   (MPa)"})
    EXPECT_NE(mega.find(unite), std::string::npos) << unite;
  for (const char* unite : {"kPa", "kN"}) EXPECT_EQ(mega.find(unite), std::string::npos) << unite;
}

// The listing's values stand where the lines around them put theirs: a value that follows tabs
// (the slope, the soil class) stands at the tab stop, no blank after the tab; the heads of the
// result rows end each over the end of its value, their units too.
TEST_F(CalculComplet_, ValuesAndHeadsStandInTheirColumns) {
  using translation::ListingLanguage;
  const struct {
    ListingLanguage langue;
    std::vector<std::string> tetes;  // after the level's
  } langues[] = {{ListingLanguage::French, {"Ple*", "De", "Kp", "IDB", "q ELU", "q ELS", "Tassement"}},
                 {ListingLanguage::English, {"Ple*", "De", "Kp", "IDB", "q ULS", "q SLS", "Settlement"}}};
  // Where each run of characters other than blanks ends.
  const auto fins = [](const std::string& ligne) {
    std::vector<size_t> out;
    for (size_t i = 0; i < ligne.size(); ++i)
      if (ligne[i] != ' ' && (i + 1 == ligne.size() || ligne[i + 1] == ' ')) out.push_back(i + 1);
    return out;
  };
  for (const auto& l : langues)
    for (EntreeCalculComplet (*entree)() : {essais::calculZd, essais::calculProfil}) {
      EntreeCalculComplet e = entree();
      e.options.langue = l.langue;
      ASSERT_TRUE(calcule(e).resultats);
      const std::vector<std::string> lignes = TextReader::splitLines(decodeFileText(lit(".Gli")));
      for (const std::string& ligne : lignes) EXPECT_EQ(ligne.find("\t "), std::string::npos) << ligne;
      // Each case's head, over its first row (a level whose ple* the profile cannot give is
      // written with asterisks, as the rows' format gives them, and is not looked at).
      int vues = 0;
      for (size_t tete = 0; tete + 3 < lignes.size(); ++tete) {
        if (lignes[tete].find(" " + l.tetes[0]) == std::string::npos ||
            lignes[tete].find(l.tetes.back()) == std::string::npos)
          continue;
        const std::string& unites = lignes[tete + 1];
        size_t r = tete + 3;
        while (r + 1 < lignes.size() && lignes[r].find('*') != std::string::npos) ++r;
        const std::string& rangee = lignes[r];
        if (rangee.empty() || rangee[0] == '_') continue;
        ++vues;
        std::vector<size_t> attendues = fins(rangee);
        ASSERT_EQ(attendues.size(), l.tetes.size() + 1) << rangee;
        attendues.erase(attendues.begin());  // the level's
        // A head as wide as its field keeps a blank before it, and ends past it by as much.
        constexpr size_t kLargeurs[] = {10, 6, 6, 6, 8, 8, 10};
        size_t pos = 0;
        for (size_t k = 0; k < l.tetes.size(); ++k) {
          pos = lignes[tete].find(l.tetes[k], pos);
          ASSERT_NE(pos, std::string::npos) << l.tetes[k];
          pos += l.tetes[k].size();
          const size_t deborde = l.tetes[k].size() < kLargeurs[k] ? 0 : l.tetes[k].size() + 1 - kLargeurs[k];
          EXPECT_EQ(pos, attendues[k] + deborde) << l.tetes[k] << "\n" << lignes[tete] << "\n" << rangee;
        }
        const std::vector<size_t> finsUnites = fins(unites);
        for (size_t k : {0u, 1u, 4u, 5u, 6u})
          EXPECT_NE(std::find(finsUnites.begin(), finsUnites.end(), attendues[k]), finsUnites.end())
              << k << "\n" << unites << "\n" << rangee;
      }
      EXPECT_GT(vues, 0);
    }
}

TEST_F(CalculComplet_, WritesTheDataFileAndSavesTheProjectOutsideValidation) {
  int sauvegardes = 0;
  EntreeCalculComplet e = essais::calculZd();
  e.sauvegardeProjet = [&] { return ++sauvegardes > 0; };
  ResultatCalculComplet r = calcule(e, false);
  EXPECT_TRUE(r.resultats);
  EXPECT_EQ(sauvegardes, 1);
  EXPECT_NE(lit(".tvq").find("@Gelva1.2@"), std::string::npos);

  // A project that could not be saved stops the run: no result file is written over.
  const std::string gli = lit(".Gli"), g01 = lit(".G01");
  e.sauvegardeProjet = [] { return false; };
  e.donnees.Cas_Charges[9][kQv] = "123";
  r = calcule(e, false);
  EXPECT_FALSE(r.resultats);
  EXPECT_EQ(r.nbCas, 0);
  EXPECT_EQ(lit(".Gli"), gli);
  EXPECT_EQ(lit(".G01"), g01);
}

// The files of an earlier run stay whole whatever stops the next one; a run that goes through
// replaces them.
TEST_F(CalculComplet_, ARefusedOrFailedRunLeavesTheEarlierResultFilesWhole) {
  const std::string gli = "listing d'avant\r\n", g01 = "table d'avant\r\n";
  struct Case {
    const char* name;
    std::function<void(EntreeCalculComplet&)> change;
  };
  const Case cases[] = {
      {"input error", [](EntreeCalculComplet& e) { e.donnees.Cote_Zd_Tarvelo = 1; }},
      {"no defined case",
       [](EntreeCalculComplet& e) {
         for (auto& cas : e.donnees.Cas_Charges) cas = {"1", "", "", "", "", "", "", "", ""};
       }},
      {"second case refused", [](EntreeCalculComplet& e) { e.donnees.Cas_Charges[6] = e.donnees.Cas_Charges[9];
                                                            e.donnees.Cas_Charges[6][kE] = "0.8"; }},
      {"level below the profile", [](EntreeCalculComplet& e) {
         e.donnees.Cote_Zd_Tarvelo = -25;
         e.donnees.Cote_TN_Tarvelo = e.donnees.Cote_TN_Final_Tarvelo = 0;
       }},
  };
  for (const Case& c : cases) {
    gelva::testing::putBytes(dir_ / "essai.Gli", gli);
    gelva::testing::putBytes(dir_ / "essai.G01", g01);
    EntreeCalculComplet e = essais::calculZd();
    c.change(e);
    const ResultatCalculComplet r = calcule(e);
    EXPECT_FALSE(r.resultats) << c.name;
    EXPECT_EQ(lit(".Gli"), gli) << c.name;
    EXPECT_EQ(lit(".G01"), g01) << c.name;
  }
  EXPECT_TRUE(calcule(essais::calculZd()).resultats);
  golden(".Gli", "calcul_zd.Gli");
}

TEST_F(CalculComplet_, RefusalsBeforeAnyCase) {
  {  // an input error: one box, the fault's, ending with message 141; nothing written
    EntreeCalculComplet e = essais::calculZd();
    e.donnees.Cote_Zd_Tarvelo = 1;  // above the ground
    const ResultatCalculComplet r = calcule(e);
    EXPECT_FALSE(r.resultats);
    EXPECT_EQ(r.Erreur_Saisie, 1);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(numero(r.messages[0]), 141);
    EXPECT_EQ(r.messages[0].morceaux.back().numero, 141);
    EXPECT_EQ(lit(".Gli"), "<absent>");
  }
  {  // a project never saved
    EntreeCalculComplet e = essais::calculZd();
    e.options.Mode_Validation = false;
    const ResultatCalculComplet r = CalculComplet(e);
    EXPECT_FALSE(r.resultats);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(numero(r.messages[0]), 35);
  }
  {  // no defined case: text 839, no result file
    EntreeCalculComplet e = essais::calculZd();
    for (auto& cas : e.donnees.Cas_Charges) cas = {"1", "", "", "", "", "", "", "", ""};
    const ResultatCalculComplet r = calcule(e);
    EXPECT_FALSE(r.resultats);
    EXPECT_EQ(r.nbCas, 0);
    ASSERT_FALSE(r.messages.empty());
    EXPECT_EQ(r.messages.back().titre, TitreMessage::Aucun);
    EXPECT_EQ(numero(r.messages.back()), 839);
    EXPECT_EQ(lit(".Gli"), "<absent>");
    EXPECT_EQ(lit(".G01"), "<absent>");
  }
}

TEST_F(CalculComplet_, CasesAreTakenFromCaseOneToCaseTen) {
  EntreeCalculComplet e = essais::calculZd();
  const CasCharges cas = e.donnees.Cas_Charges[9];
  for (auto& c : e.donnees.Cas_Charges) c = {};
  e.donnees.Cas_Charges[0] = cas;  // case 10 only
  ResultatCalculComplet r = calcule(e);
  EXPECT_EQ(r.nbCas, 1);
  EXPECT_EQ(lit(".Gli").rfind("Cas de calcul n\xB0 " "10 @Arial@12@1@0@1@\r\n\r\nDONNEES", 0), 0u);
  EXPECT_EQ(lit(".Gli").find("#zembo###"), std::string::npos);
  EXPECT_EQ(lit(".G01").find("#zembo###"), std::string::npos);

  // A refused case stops the run; the files keep the run before.
  const std::string avant = lit(".Gli");
  e.donnees.Cas_Charges[9] = cas;
  e.donnees.Cas_Charges[6] = cas;
  e.donnees.Cas_Charges[6][kE] = "0.8";  // B' = 1.5 - 1.6
  r = calcule(e);
  EXPECT_FALSE(r.resultats);
  EXPECT_EQ(r.casEnErreur, 4);
  EXPECT_EQ(r.Erreur_Calcul_Tarvelo, kSemelleNulle);
  EXPECT_EQ(lit(".Gli"), avant);
  bool messageDuCas4 = false;
  for (const auto& m : r.messages) messageDuCas4 |= m.cas == 4 && numero(m) == 880;
  EXPECT_TRUE(messageDuCas4);
}

// The case tab shown when the run starts stays shown, with that slot's own figures: its case's
// as its listing gives them (cases 1 and 5 of the level-Zd listing), or the evaluation of an
// empty slot, whatever slot the run visits last. An empty slot has no eccentricity: B' = B, the
// ple* and De of case 5 (e = 0, only its e' differs).
TEST_F(CalculComplet_, TheSlotShownKeepsItsOwnFigures) {
  struct Attendu {
    const char *ple, *De, *kp, *qRef, *qELU, *qELS, *sc, *sd, *s;
  };
  const Attendu cas1{"957.04", "0.84", "1.22", "192.31", "604.95", "409.97", "1.40E-03", "3.63E-03", "5.03E-03"};
  const Attendu cas5{"971.00", "0.83", "1.20", "95.24", "354.33", "242.89", "6.61E-04", "1.58E-03", "2.24E-03"};
  const auto commeCas1 = [](int slot) {
    return [slot](DonneesTarvelo& d) { d.Cas_Charges[static_cast<size_t>(slot)] = d.Cas_Charges[9]; };
  };
  const struct {
    const char* nom;
    std::function<void(DonneesTarvelo&)> change;
    int onglet;
    bool calcule;
    Attendu attendu;
  } cas[] = {
      {"case 1 shown", [](DonneesTarvelo&) {}, 9, true, cas1},
      {"case 5 shown", [](DonneesTarvelo&) {}, 5, true, cas5},
      {"empty case 3 shown, case 10 as case 1", commeCas1(0), 7, false, cas5},
      {"empty case 1 shown, its load in case 10",
       [&](DonneesTarvelo& d) {
         commeCas1(0)(d);
         d.Cas_Charges[9] = {};
       },
       9, false, cas5},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    EntreeCalculComplet e = essais::calculZd();
    k.change(e.donnees);
    e.ongletCas = k.onglet;
    const ResultatCalculComplet r = calcule(e);
    ASSERT_TRUE(r.resultats);
    EXPECT_EQ(r.ongletCalcule, k.calcule);
    const ResultatsTarvelo& v = r.etatOnglet;
    const LibellesResultats l = libellesResultats(v, true, true);
    EXPECT_EQ(l.ple, k.attendu.ple);
    EXPECT_EQ(l.De, k.attendu.De);
    if (!k.calcule) {
      EXPECT_DOUBLE_EQ(v.Largeur_Reduite_Tarvelo, e.donnees.Largeur_B_Tarvelo);
      continue;
    }
    EXPECT_EQ(l.kp, k.attendu.kp);
    EXPECT_EQ(l.qRef, k.attendu.qRef);
    EXPECT_EQ(l.qELU, k.attendu.qELU);
    EXPECT_EQ(l.qELS, k.attendu.qELS);
    EXPECT_EQ(l.sc, k.attendu.sc);
    EXPECT_EQ(l.sd, k.attendu.sd);
    EXPECT_EQ(l.s, k.attendu.s);
  }
}

TEST_F(CalculComplet_, ProfileLevelsAreCountedFromTheTopLevel) {
  struct Case {
    double b;  // B' = b
    double increments;  // step b / 2 / increments
    const char* fond;   // last profile level
    double z0;
    std::vector<std::string> niveaux;
  };
  std::vector<std::string> quarante;
  for (int k = 0; k <= 40; ++k) quarante.push_back(F2(-0.05 * k));
  const Case cases[] = {
      // z0 -1, zEnd -9.55 + 7.5 = -2.05, step 0.25: -2.25 lies below zEnd.
      {5, 10, "-9.55", -1, {"-1.00", "-1.25", "-1.50", "-1.75", "-2.00"}},
      // 41 levels of 0.05 (a single-precision step) from 0 down to exactly -2.
      {2, 20, "-5", 0, quarante},
  };
  for (const Case& k : cases) {
    DonneesTarvelo d = essais::profil(k.b, k.z0 - 0.5, {{"5", "1000"}, {"-1", "1000"}, {k.fond, "1200"}});
    d.Cote_TN_Tarvelo = d.Cote_TN_Final_Tarvelo = k.z0;
    d.Cas_Charges[9][kQv] = "10";
    d.Nb_Increments_Tarvelo = k.increments;
    d.Option_Calcul_Tarvelo = 1;
    const ResultatCalculComplet r = calcule(essais::entree(d));
    ASSERT_TRUE(r.resultats) << k.fond;
    const auto rows = lignesTable();
    ASSERT_EQ(rows.size(), k.niveaux.size()) << k.fond;
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i][1], k.niveaux[i]) << k.fond << " " << i;
  }
}

TEST_F(CalculComplet_, TableRowsAlwaysSplitIntoTheirColumns) {
  ResultatsTarvelo r;
  r.Ple_Etoile_Tarvelo = 12345678.9;  // fills its 10 columns
  r.Encastrement_De_Tarvelo = 0.5;
  r.Kp_Tarvelo = 1.2f;
  r.IDB_Tarvelo = 1;
  r.Q_ELU_Tarvelo = 123456.789;  // fills its 8 columns
  r.Q_ELS_Tarvelo = -1;
  r.Tassement_Sc_Tarvelo = 0.01;
  EXPECT_EQ(ligneResultat(r, -2.5, true),
            "1  -2.50 12345678.90  0.50  1.20  1.00 123456.79   -1.00  1.00E-02");
  EXPECT_EQ(ligneResultat(r, -2.5, false), " -2.5012345678.90  0.50  1.20  1.00123456.79   -1.00  1.00E-02");
  r.Ple_Etoile_Tarvelo = -9999;
  EXPECT_EQ(Champs::split(Trim(ligneResultat(r, -2.5, true))).count(), 9u);
  EXPECT_EQ(ligneResultat(r, -2.5, false), " -2.50************************************  1.00E-02");
}

TEST_F(CalculComplet_, DetailedLevelZdListingWritesNoTableRow) {
  EntreeCalculComplet e = essais::calculZd();
  e.donnees.Type_Impression_Tarvelo = 2;
  const ResultatCalculComplet r = calcule(e);
  EXPECT_TRUE(r.resultats);
  EXPECT_EQ(lit(".G01"),
            "Semelle S1\r\n10:00:0012/12/2026\r\n1#zembo###\r\nSemelle S1\r\n10:00:0012/12/2026\r\n");
  EXPECT_NE(lit(".Gli").find("Cote de la base Zd = -1.20 @Arial@10@1@0@1@\r\n" + std::string(30, '_')),
            std::string::npos);
}

TEST_F(CalculComplet_, GuardedProfileCases) {
  {  // a slope of angle 0 leaves the distance alone down the profile
    EntreeCalculComplet e = essais::calculDetaille();
    e.donnees.Pente_Talus_Tarvelo = 0;
    const ResultatCalculComplet r = calcule(e);
    EXPECT_TRUE(r.resultats);
    EXPECT_EQ(r.contexte.donnees.Distance_Talus_Tarvelo, 3);
    for (const auto& row : lignesTable()) EXPECT_EQ(row[5], "1.00") << row[1];  // IDB: no reduction
  }
  {  // far too many levels for the step: refused with a message, no row
    DonneesTarvelo d = essais::profil(0.02, -0.01, {{"0", "1000"}, {"-10", "1000"}});
    d.Nb_Increments_Tarvelo = 100;
    d.Option_Calcul_Tarvelo = 1;
    const ResultatCalculComplet r = calcule(essais::entree(d));
    EXPECT_TRUE(lignesTable().empty());
    bool message = false;
    for (const auto& m : r.messages) message |= m.morceaux[0].texte.find("pas du calcul") != std::string::npos;
    EXPECT_TRUE(message);
  }
  {  // a row of pl* 0 outside the zone has no Em/pl* ratio
    DonneesTarvelo d = essais::profil(1, -1, {{"0", "0"}, {"-1", "1000"}, {"-2", "1200"}, {"-4", "1400"}});
    const ResultatCalculComplet r = calcule(essais::entree(d));
    EXPECT_TRUE(r.resultats);
    // Each value right-aligned in its column, the layer's name two blanks after the ratio.
    EXPECT_NE(lit(".Gli").find("     0            0        10000    ******  Couche ind"), std::string::npos);
  }
}

TEST_F(CalculComplet_, ALevelTheProfileCannotGiveIsWrittenWithAsterisks) {
  // In case 3 the profile starts too low for the first four levels: asterisks, not the
  // values of the level calculated before.
  calcule(essais::calculProfil());
  const auto rows = lignesTable();
  ASSERT_EQ(rows.size(), 11u + 15u);
  for (size_t i = 11; i < 15; ++i) EXPECT_EQ(rows[i][2], "******") << rows[i][1];
  EXPECT_EQ(rows[15][1], "-0.36");
  EXPECT_NE(rows[15][2], "******");
}

// Down a depth profile the load cases meet the same levels: each case is still written as a
// run of that case alone writes it, whatever the cases before it worked out at those levels
// (same or another reduced width, least-squares line or geometric mean, a DTU footing).
TEST_F(CalculComplet_, EachCaseDownAProfileIsWrittenAsIfItRanAlone) {
  struct Variante {
    const char* nom;
    std::function<void(DonneesTarvelo&)> change;
  } variantes[] = {
      {"profil", [](DonneesTarvelo&) {}},
      {"détaillé près d'un talus", [](DonneesTarvelo& d) {
         d.Talus_Tarvelo = true;
         d.Distance_Talus_Tarvelo = 3;
         d.Pente_Talus_Tarvelo = 20;
         d.Discretisation_Tarvelo = 1;
         d.Type_Impression_Tarvelo = 2;
       }},
      {"DTU", [](DonneesTarvelo& d) { d.Calcul_DTU_Tarvelo = true; }},
  };
  // Slots from the first case written to the last: B' 2, 1.6, 2 again, 1.6 again.
  const std::pair<int, const char*> cas[] = {{9, "0"}, {8, "0.2"}, {7, "0"}, {6, "0.2"}};
  auto sections = [](const std::string& texte, const std::string& separateur) {
    std::vector<std::string> out;
    size_t debut = 0;
    for (size_t p; (p = texte.find(separateur, debut)) != std::string::npos; debut = p + separateur.size())
      out.push_back(texte.substr(debut, p - debut));
    out.push_back(texte.substr(debut));
    return out;
  };
  for (const Variante& v : variantes) {
    SCOPED_TRACE(v.nom);
    EntreeCalculComplet e = essais::calculProfil();
    v.change(e.donnees);
    const CasCharges charge = e.donnees.Cas_Charges[9];
    for (auto& c : e.donnees.Cas_Charges) c = {};
    for (const auto& [slot, excentrement] : cas) {
      e.donnees.Cas_Charges[slot] = charge;
      e.donnees.Cas_Charges[slot][kE] = excentrement;
    }
    ASSERT_TRUE(calcule(e).resultats);
    const std::vector<std::string> listing = sections(lit(".Gli"), "#zembo###\r\n");
    const std::vector<std::string> tableau = sections(lit(".G01"), "1#zembo###\r\n");
    ASSERT_EQ(listing.size(), std::size(cas));
    ASSERT_EQ(tableau.size(), std::size(cas));
    for (size_t i = 0; i < std::size(cas); ++i) {
      SCOPED_TRACE(i);
      EntreeCalculComplet seul = e;
      for (auto& c : seul.donnees.Cas_Charges) c = {};
      seul.donnees.Cas_Charges[cas[i].first] = e.donnees.Cas_Charges[cas[i].first];
      ASSERT_TRUE(calcule(seul).resultats);
      EXPECT_EQ(listing[i], lit(".Gli"));
      EXPECT_EQ(tableau[i], lit(".G01"));
    }
  }
}

// A case entered as Q and delta runs with its delta, whether the window's entry mode is still
// known or the case comes back from the data file, which keeps the delta but not the mode: Qv
// and Qh floored from Q and delta would give another angle. Any other case runs with the angle
// of its Qv and Qh. On
// a clay (i = (1 - delta/90)^2), q ELU is q0 + (q ELU of the vertical load - q0) i.
TEST_F(CalculComplet_, ACaseRunsWithItsStoredDeltaTypedOrReadAgain) {
  struct Case {
    const char* name;
    CasCharges cas;
    const char* delta;  // the listing's, in degrees
  } cases[] = {
      {"Q 100 and delta 10 typed", {"1", "98", "17", "100", "", "", "10", "", ""}, "10"},
      // Not entered as Q and delta (Q 400 and 0 floor to Qh 0): the angle of Qv and Qh.
      {"a delta line of 0 beside Qh", {"", "400", "20", "400", "", "", "0", "", ""}, "2"},
      {"a delta line of 0 beside Qv 400 and Qh 100", {"", "400", "100", "412", "", "", "0", "", ""}, "14"},
      {"Qv 100 and Qh 50 typed", {"0", "100", "50", "111", "", "", "26", "", ""}, "26"},
  };
  const std::regex deltaListing("Delta = (-?[0-9]+)\xC2\xB0");
  const std::regex idbListing("IDB = ([0-9.]+)");
  auto valeurs = [&] {
    const std::string gli = decodeFileText(lit(".Gli"));
    std::smatch d, i;
    EXPECT_TRUE(std::regex_search(gli, d, deltaListing));
    EXPECT_TRUE(std::regex_search(gli, i, idbListing));
    const std::vector<std::vector<std::string>> rangs = lignesTable();
    EXPECT_EQ(rangs.size(), 1u);
    return std::tuple{d.empty() ? "" : d[1].str(), i.empty() ? -1 : Val(i[1].str()),
                      rangs.empty() ? -1 : Val(rangs[0].at(6))};
  };
  DonneesTarvelo semelle = essais::profil(2, -1, {{"0", "300"}, {"-1", "600"}, {"-3", "900"}, {"-6", "1200"}});
  calcule(essais::entree(semelle));
  const double qVertical = std::get<2>(valeurs());
  const double q0 = 20 * (0 - -1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DonneesTarvelo tape = semelle;
    tape.Cas_Charges[9] = c.cas;
    ASSERT_TRUE(calcule(essais::entree(tape)).resultats);
    const auto tapees = valeurs();
    // The study saved, then read afresh from its file.
    TextWriter w;
    Ecrit_Tarvelo(tape, w);
    const fs::path tvq = dir_ / "semelle.tvq";
    ASSERT_FALSE(writeFileBytes(tvq, w.bytes()));
    FileError err;
    TextReader r(decodeFileText(readFileBytes(tvq, &err).value_or("")));
    DonneesTarvelo relu;
    Efface_Tarvelo(relu);
    ASSERT_FALSE(Lit_Tarvelo(r, relu));
    ASSERT_TRUE(calcule(essais::entree(relu)).resultats);
    EXPECT_EQ(valeurs(), tapees);
    const double delta = Val(c.delta);
    const double i = (1 - delta / 90) * (1 - delta / 90);
    EXPECT_EQ(std::get<0>(tapees), c.delta);
    EXPECT_NEAR(std::get<1>(tapees), i, 0.005);
    EXPECT_NEAR(std::get<2>(tapees), q0 + (qVertical - q0) * i, 0.015);
  }
}
