/*
 * Checks a whole run, in which the defined cases of a record are calculated one after another into
 * the listing and two tables. Calcule_Windaxel keeps the three texts in memory, where they are
 * compared with golden files, and Lance_Calcul_Windaxel writes them to disk, where they must equal
 * the texts in memory byte for byte. Other tests cover how a stored case becomes the working
 * criterion of the walk, and what is left on disk when there is no case or a file cannot be
 * opened.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/text_reader.h"
#include "calc/windaxel/calcul_windaxel.h"
#include "windaxel_exemples.h"
#include "scratch_folder.h"

using namespace gelva;
using namespace gelva::windaxel;
using namespace gelva::windaxel::exemples;
namespace fs = std::filesystem;

namespace {

// Fascicule 62, a bored pile: case 1 stops on a load, case 3 is a length.
DonneesWindaxel runFascicule() {
  DonneesWindaxel d = pieuTroisCouches();
  d.Discretisation = 1;
  cas(d, 1, "1", "1", "1200");
  // Case 2 is left undefined on purpose, so the run has to skip a gap and still name this case 3.
  cas(d, 3, "2", "0", "10");
  return d;
}

// DTU 13.2, a square displacement pile with a profile correction: case 1 stops on a stress,
// case 2 is a length.
DonneesWindaxel runDtu() {
  DonneesWindaxel d = pieuTroisCouches();
  d.Titre_Pieu = "Pieu carré refoulant";
  d.Forme_Pieu = 1;
  // A side of 0.4 m: perimeter 4 x 0.4 = 1.6 and section 0.4 x 0.4 = 0.16. The diameter is set to
  // 0 because shape 1 is given by these two values.
  d.Perimetre_Pieu = 1.6;
  d.Section_Pieu = 0.16;
  d.Diametre_Pieu = 0;
  d.Pieu_Refoulant = 1;
  d.Code_Calcul = 1;
  // Over the 11.5 m of case 2, 23 steps are 0.5 m each.
  d.Nb_Pas = 23;
  d.Correction_Profile = 1;
  d.Rho_p = 0.5;
  d.Rho_s = 1;
  cas(d, 1, "0", "5", "3000");
  cas(d, 2, "2", "0", "11.5");
  return d;
}

std::vector<std::string> lignes(const TextWriter& w) { return TextReader::splitLines(w.content()); }

using gelva::testing::ScratchFolder;

std::string contenu(const fs::path& p) {
  FileError e;
  // A file that cannot be read gives "<absent>" and an empty file gives "", so the tests can tell
  // a missing table from an emptied one.
  return readFileBytes(p, &e).value_or("<absent>");
}

}  // namespace

TEST(RunWindaxel, TwoCasesUnderFascicule62MatchTheGoldenFiles) {
  SortiesWindaxel s;
  Calcule_Windaxel(runFascicule(), optionsFixes(), s);
  EXPECT_EQ(s.casCalcules, (std::vector<int>{1, 3}));
  compareGolden("fascicule.Hli", s.hli.bytes());
  compareGolden("fascicule.H01", s.h01.bytes());
  compareGolden("fascicule.H02", s.h02.bytes());
}

TEST(RunWindaxel, TwoCasesUnderDtuMatchTheGoldenFiles) {
  SortiesWindaxel s;
  Calcule_Windaxel(runDtu(), optionsFixes(), s);
  EXPECT_EQ(s.casCalcules, (std::vector<int>{1, 2}));
  compareGolden("dtu.Hli", s.hli.bytes());
  compareGolden("dtu.H01", s.h01.bytes());
  compareGolden("dtu.H02", s.h02.bytes());
}

// In English the listing carries no French text: its heads, rules and combinations, and the
// DTU's cube-root stop, in the language of the result table.
TEST(RunWindaxel, EnglishListingsMatchTheGoldenFiles) {
  const struct {
    DonneesWindaxel (*donnees)();
    const char* golden;
  } cases[] = {{runFascicule, "fascicule_en.Hli"}, {runDtu, "dtu_en.Hli"}};
  for (const auto& c : cases) {
    OptionsCalculWindaxel o = optionsFixes();
    // The wording of the case heading is an option apart from the language, so both are set for a
    // listing without French.
    o.texteCas = "Calculation case No. ";
    o.langue = translation::ListingLanguage::English;
    SortiesWindaxel s;
    Calcule_Windaxel(c.donnees(), o, s);
    compareGolden(c.golden, s.hli.bytes());
  }
}

// In a project in MN and MPa the listing names those units, as a project in kN and kPa names
// its own: the stop on a stress (Fascicule 62 case 1 stops on a load, DTU case 1 on a stress)
// and the column heads; nothing else changes.
TEST(RunWindaxel, TheListingNamesTheProjectsUnit) {
  const struct {
    DonneesWindaxel (*donnees)();
    const char* golden;
    const char* arret;
  } cases[] = {{runFascicule, "fascicule.Hli", " MN."}, {runDtu, "dtu.Hli", " MPa."}};
  for (const auto& c : cases) {
    OptionsCalculWindaxel o = optionsFixes();
    o.Unites_Projet = 1;
    SortiesWindaxel s;
    Calcule_Windaxel(c.donnees(), o, s);
    std::string mega = s.hli.bytes();
    EXPECT_NE(mega.find(c.arret), std::string::npos) << c.golden;
    EXPECT_NE(mega.find(" (MPa)"), std::string::npos) << c.golden;
    EXPECT_NE(mega.find(" (MN)"), std::string::npos) << c.golden;
    // No kilo unit may be left in the text, otherwise the change back below would hide a place
    // that was missed.
    EXPECT_EQ(mega.find("kPa"), std::string::npos) << c.golden;
    EXPECT_EQ(mega.find("kN"), std::string::npos) << c.golden;
    // Turns the mega units back into kilo units. Only two characters are replaced, so "MPa"
    // becomes "kPa" by its first two letters, and the length of the text stays the same. A place
    // once changed no longer matches, so the search moves on and ends.
    for (const auto& [m, k] : {std::pair{"MPa", "kP"}, std::pair{"MN", "kN"}})
      for (size_t at = mega.find(m); at != std::string::npos; at = mega.find(m, at)) mega.replace(at, 2, k);
    SortiesWindaxel kilo;
    Calcule_Windaxel(c.donnees(), optionsFixes(), kilo);
    // Equality to the byte means that the figures are the same in both units and only the names
    // differ.
    EXPECT_EQ(mega, kilo.hli.bytes()) << c.golden;
  }
}

TEST(RunWindaxel, SectionsFollowTheDefinedCases) {
  SortiesWindaxel s;
  std::vector<std::pair<int, int>> avancement;
  OptionsCalculWindaxel o = optionsFixes();
  o.avancement = [&](int numero, int pourcent) { avancement.emplace_back(numero, pourcent); };
  Calcule_Windaxel(runFascicule(), o, s);
  const auto hli = lignes(s.hli);
  std::vector<std::string> entetes;
  int separateurs = 0;
  for (const auto& l : hli) {
    if (l.rfind("Cas de calcul n°", 0) == 0) entetes.push_back(l);
    if (l == "#zembo###") ++separateurs;
  }
  // The headings carry the case numbers 1 and 3, not the ranks 1 and 2 in which the cases were
  // run.
  EXPECT_EQ(entetes, (std::vector<std::string>{"Cas de calcul n°1 @Arial@12@1@0@1@",
                                               "Cas de calcul n°3 @Arial@12@1@0@1@"}));
  // The separator stands between two sections, so two cases give one, and none comes before the
  // first.
  EXPECT_EQ(separateurs, 1);
  EXPECT_EQ(lignes(s.h02)[0] != "#zembo###", true);
  // Progress is reported in ten steps, from case 1 at 10 % to case 10 at 100 %, though only two
  // cases are calculated here.
  ASSERT_EQ(avancement.size(), 10u);
  EXPECT_EQ(avancement.front(), std::make_pair(1, 10));
  EXPECT_EQ(avancement.back(), std::make_pair(10, 100));
}

TEST(RunWindaxel, CaseDefinitionAndWorkingCriterion) {
  struct Cas {
    const char* nom;
    CasPieu c;
    int code;
    bool defini;
    int critere, combinaison;
    float valeur;
  };
  // Kind 0 is a stress, 1 a load and 2 a length. A case counts as defined when its kind is known
  // and its value is not empty, so "abc" is defined and gives a limit of 0, while an empty text is
  // not. Combination 5 belongs to the other rule, so under code 0 it becomes 0. Blanks around a
  // value are ignored: " 2500 " gives 2500.
  const Cas cases[] = {
      {"load, fundamental", {"1", "1", "1500"}, 0, true, 1, 1, 1500},
      {"stress, DTU ELS", {"0", "6", " 2500 "}, 1, true, 0, 6, 2500},
      {"length: no combination", {"2", "0", "12"}, 0, true, 2, 0, 12},
      {"combination of the other rule", {"1", "5", "900"}, 0, true, 1, 0, 900},
      {"value not a number", {"1", "1", "abc"}, 0, true, 1, 1, 0},
      {"empty value", {"1", "1", ""}, 0, false, 0, 0, 0},
      {"never stored", {"", "", ""}, 0, false, 0, 0, 0},
      {"unknown kind", {"7", "1", "5"}, 0, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(casDefini(c.c), c.defini) << c.nom;
    // appliqueCas is called for defined cases only, so the criterion columns of the last three
    // rows are not compared.
    if (!c.defini) continue;
    DonneesWindaxel d;
    d.Code_Calcul = c.code;
    d.Cas_Pieu[4] = c.c;
    // The argument is the index in Cas_Pieu, not the case number; index 9 is case 1.
    appliqueCas(d, 4);
    EXPECT_EQ(d.Critere_Arret, c.critere) << c.nom;
    EXPECT_EQ(d.Combinaison, c.combinaison) << c.nom;
    EXPECT_EQ(d.Valeur_Critere, c.valeur) << c.nom;
  }
}

TEST(RunWindaxel, WritesTheFilesUnderTheGivenNames) {
  const ScratchFolder scratch;
  const fs::path& dossier = scratch.path();
  const FichiersWindaxel f = FichiersWindaxel::depuisBase(dossier / "Projet essai");
  EXPECT_EQ(f.hli.filename(), "Projet essai.Hli");
  // The files are written as the rows are made: a run of many steps goes out in many pieces,
  // over files longer than it from an earlier run.
  DonneesWindaxel longue = runFascicule();
  // Over the 10 m of case 3 the step becomes 2.5 mm, which makes 4000 rows for that case alone.
  longue.Nb_Pas = 4000;
  // Short, long, short: the third run writes over longer files, so anything left behind from the
  // second would show at the end.
  for (const DonneesWindaxel& d : {runFascicule(), longue, runFascicule()}) {
    const RapportWindaxel r = Lance_Calcul_Windaxel(d, optionsFixes(), f);
    ASSERT_FALSE(r.erreur) << r.erreur.description;
    EXPECT_EQ(r.nbCas, 2);
    // The same run in memory gives the text expected on disk.
    SortiesWindaxel s;
    Calcule_Windaxel(d, optionsFixes(), s);
    EXPECT_EQ(contenu(f.hli), s.hli.bytes()) << d.Nb_Pas;
    EXPECT_EQ(contenu(f.h01), s.h01.bytes()) << d.Nb_Pas;
    EXPECT_EQ(contenu(f.h02), s.h02.bytes()) << d.Nb_Pas;
  }
  // Two empty texts would also compare equal, so this makes sure that something was written.
  ASSERT_GT(contenu(f.h01).size(), 0u);
}

TEST(RunWindaxel, NoDefinedCaseLeavesNoStaleTable) {
  const ScratchFolder scratch;
  const fs::path& dossier = scratch.path();
  const FichiersWindaxel f = FichiersWindaxel::depuisBase(dossier / "p");
  // The first run fills the files, so there is an old table for the second one to clear.
  ASSERT_FALSE(Lance_Calcul_Windaxel(runFascicule(), optionsFixes(), f).erreur);
  ASSERT_NE(contenu(f.h01), "");
  // The example pile without stored cases: the run succeeds with a count of 0, and the files stay
  // in place but are emptied.
  const RapportWindaxel r = Lance_Calcul_Windaxel(pieuTroisCouches(), optionsFixes(), f);
  ASSERT_FALSE(r.erreur);
  EXPECT_EQ(r.nbCas, 0);
  EXPECT_EQ(contenu(f.hli), "");
  EXPECT_EQ(contenu(f.h01), "");
  EXPECT_EQ(contenu(f.h02), "");
}

TEST(RunWindaxel, ValidationFormStartsWithOneDataPart) {
  const ScratchFolder scratch;
  const fs::path& dossier = scratch.path();
  // The three names are given one by one here, in the order listing, H01, H02, and need not share
  // a base name.
  const FichiersWindaxel f{dossier / "a.lis", dossier / "a.t1", dossier / "a.t2"};
  DonneesWindaxel d = runFascicule();
  appliqueCas(d, 9);
  ASSERT_FALSE(Lance_Calcul_Windaxel(d, optionsFixes(), f, true).erreur);
  const std::string hli = contenu(f.hli);
  EXPECT_EQ(hli.rfind("DONNEES @Arial@16@1@0@1@\r\n", 0), 0u);
  SortiesWindaxel s;
  Calcule_Windaxel(d, optionsFixes(), s);
  // Only the end of the file is compared, since the length of the data part is not fixed here;
  // after it must come the listing of a plain run, unchanged.
  EXPECT_EQ(hli.substr(hli.size() - s.hli.bytes().size()), s.hli.bytes());
}

TEST(RunWindaxel, UnwritableFolderIsReported) {
  const FichiersWindaxel f = FichiersWindaxel::depuisBase("/nonexistent-gelva-folder/p");
  const RapportWindaxel r = Lance_Calcul_Windaxel(runFascicule(), optionsFixes(), f);
  // The failure comes back in the report.
  EXPECT_TRUE(r.erreur);
}

// A table that cannot be opened stops the run before any file of the earlier run is touched.
TEST(RunWindaxel, AFileThatCannotBeOpenedLeavesTheEarlierRunWhole) {
  const ScratchFolder scratch;
  const FichiersWindaxel f = FichiersWindaxel::depuisBase(scratch.path() / "p");
  ASSERT_FALSE(Lance_Calcul_Windaxel(runFascicule(), optionsFixes(), f).erreur);
  const std::string hli = contenu(f.hli), h02 = contenu(f.h02);
  fs::remove(f.h01);
  // A folder under that name makes the opening fail for this file alone, while the other two could
  // still be opened and emptied.
  fs::create_directories(f.h01);  // a folder where the table goes
  DonneesWindaxel d = runFascicule();
  // The title differs from the first run's, so this run does not ask for the same output again.
  d.Titre_Pieu = "Autre pieu";
  const RapportWindaxel r = Lance_Calcul_Windaxel(d, optionsFixes(), f);
  EXPECT_TRUE(r.erreur);
  // These two hold only if the files are all opened before any of them is cleared or written.
  EXPECT_EQ(contenu(f.hli), hli);
  EXPECT_EQ(contenu(f.h02), h02);
}
