/*
 * Checks that a JORAVEN pile record survives being written as a text block and read back, and that
 * the reader warns, refuses or keeps old data where it should. Small builders fill records or
 * assemble raw block lines, which then pass through the writer or the reader to be compared with
 * stored fixtures or expected records. A block is nine head lines, the layers, then a load list
 * closed by 0. The last tests go through SectionJoraven and a whole project, to see the pile, the
 * database references and the warnings reach the caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_files.h"

#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/joraven/bloc_joraven.h"
#include "calc/joraven/section_joraven.h"
#include "module_sections.h"
#include "modules/module_file.h"
#include "project/block_reading.h"
#include "project/projet_fichier.h"
#include "scratch_folder.h"
#include "soildb/base_sols.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using namespace gelva::joraven;

namespace {

std::string fixture(const std::string& name) { return gelva::testing::fixtureBytes("calc/joraven/" + name); }

// Fills layer r, counted from 1, and leaves K, Em and Alpha to the caller, since the K mode
// decides which of them are written.
void couche(DonneesJoraven& d, size_t r, const std::string& base, int ref, const std::string& d1, const std::string& d2,
            const std::string& d3, const std::string& d4) {
  CoucheJoraven& c = d.Couches[r];
  c.Cote_Base_Couche_Joraven = base;
  c.Ref_Sol_Joraven = ref;
  c.Donnee1_Couche_Joraven = d1;
  c.Donnee2_Couche_Joraven = d2;
  c.Donnee3_Couche_Joraven = d3;
  c.Donnee4_Couche_Joraven = d4;
}

// Stores the couples of loading k from row 1 on, values in columns 1 and 2. An empty list still
// sets the type with a count of 0; rows beyond the new count keep what they held.
void chargement(DonneesJoraven& d, size_t k, int type, const std::vector<std::pair<std::string, std::string>>& couples) {
  d.Types_Couples_Joraven[k] = type;
  d.Nb_Couples_Joraven[k] = static_cast<int>(couples.size());
  for (size_t j = 0; j < couples.size(); ++j) {
    d.Couples_Joraven[k][j + 1][1] = couples[j].first;
    d.Couples_Joraven[k][j + 1][2] = couples[j].second;
  }
}

// Pile 2, K given, two layers, two load files and loadings of three types given out of type
// order, and a fourth loading with a type but no couple.
DonneesJoraven pieuCharges() {
  DonneesJoraven d;
  d.Titre_Joraven = "Pieu P2 - quai";
  d.Diametre_Joraven = "0.8";
  d.Inclinaison_Joraven = "5";
  d.Condition_Pied_Joraven = 1;
  d.Cote_Reference_Joraven = "2.5";
  d.Nb_Couches_Joraven = 2;
  d.Pieu_Courant_Joraven = 2;
  d.Indice_Famille_Joraven = 3;
  couche(d, 1, "-3", 5, "10", "0", "1", "0");
  d.Couches[1].K_Couche_Joraven = "12000";
  couche(d, 2, "-12", 0, "20", "0.5", "2", "0");
  d.Couches[2].K_Couche_Joraven = "30000";
  // One Windows path with an accent and one Unix path: the accent has to survive the code page
  // both ways, and neither separator may be altered.
  d.Fichiers_Charges_Joraven = {"C:\\études\\quai_a_xx", "/home/ing/quai_a_yy"};
  chargement(d, 1, kyw, {{"0.01", "0.002"}, {"0.02", "0.004"}});
  chargement(d, 2, kTM, {{"100", "50"}, {"200", "100"}, {"300", "150"}});
  chargement(d, 3, kTw, {{"150", "0.001"}});
  // A type without a couple writes no record, so this loading is gone when the block is read back.
  chargement(d, 4, kMy, {});
  d.Avec_Fichiers_Joraven = 1;
  d.Avec_Couples_Joraven = 1;
  d.Sans_Charges_Joraven = 0;
  return d;
}

// K computed, no load option although a loading and a file are held, an empty base level and
// empty Em and Alpha, no family.
DonneesJoraven pieuSansOptions() {
  DonneesJoraven d;
  d.Titre_Joraven = "Culée nord";
  d.Diametre_Joraven = "1.2";
  d.Inclinaison_Joraven = "0";
  d.Condition_Pied_Joraven = 2;
  d.Mode_K_Joraven = kKCalcule;
  d.Nb_Couches_Joraven = 2;
  d.Pieu_Courant_Joraven = 7;
  d.Indice_Famille_Joraven = -1;
  couche(d, 1, "", 3, "15", "0", "1", "0");
  d.Couches[1].Em_Couche_Joraven = "8000";
  d.Couches[1].Alpha_Couche_Joraven = "0.5";
  couche(d, 2, "-20", 0, "25", "1", "2", "0");
  d.Fichiers_Charges_Joraven = {"/home/ing/quai_b_xx"};
  // Held but not optioned: neither this couple nor the file above may reach the block, so neither
  // comes back on reading.
  chargement(d, 1, kTM, {{"1", "2"}});
  return d;
}

std::string ecrit(const DonneesJoraven& d) {
  TextWriter w;
  Ecrit_Joraven(d, w);
  return w.bytes();
}

// The block's lines as written, before the code page.
std::vector<std::string> lignes(const DonneesJoraven& d) {
  TextWriter w;
  Ecrit_Joraven(d, w);
  return TextReader::splitLines(w.content());
}

std::string ecritSansCharges(const DonneesJoraven& d) {
  TextWriter w;
  Ecrit_Joraven_Sans_Charges(d, w);
  return w.bytes();
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

FileError lit(const std::string& bytes, DonneesJoraven& d, SourceBloc source = SourceBloc::Projet,
              std::vector<std::string>* avertissements = nullptr) {
  TextReader r(decodeFileText(bytes));
  return Lit_Joraven(r, d, source, avertissements);
}

// For blocks expected to read. EXPECT is used because ASSERT returns without a value, which a
// function returning a record does not allow.
DonneesJoraven lit(const std::string& bytes) {
  DonneesJoraven d;
  const FileError e = lit(bytes, d);
  EXPECT_FALSE(e) << e.description;
  return d;
}

// Head and one K-given layer of a block, then the load list given.
std::string bloc(const std::vector<std::string>& liste, const std::string& marqueur = "1") {
  std::vector<std::string> l = {"T", marqueur, "0.5", "0", " 0 ", " 0 ", " 0 ", "1", " 1   1   0 ",
                                "-4  0", "10", "0", "5000", "1", "0"};
  l.insert(l.end(), liste.begin(), liste.end());
  return crlf(l);
}

// Builds n (T,M) couples: couplesTM(2) gives 2, 0, 1, 10, then 2, 0, 2, 20. After the opening 2, a
// 0 announces a couple and a 1 a load file. The second value is ten times the first, so a test can
// recognise the last couple read.
std::vector<std::string> couplesTM(int n, int premier = 1) {
  std::vector<std::string> l;
  for (int j = 0; j < n; ++j) {
    const std::string v = std::to_string(premier + j);
    l.insert(l.end(), {"2", "0", v, v + "0"});
  }
  return l;
}

}  // namespace

// The couple counts {0, 2, 3, 1, 0} outlive the reset although the types and couples go, so a
// count says nothing unless its loading has a type.
TEST(DonneesJoraven, ResetKeepsPileCountsAndReferences) {
  DonneesJoraven d = pieuCharges();
  Efface_Joraven(d);

  DonneesJoraven attendu;
  attendu.Pieu_Courant_Joraven = 2;
  attendu.Sans_Charges_Joraven = 0;
  attendu.Nb_Couples_Joraven = {0, 2, 3, 1, 0};
  attendu.Couches[1].Ref_Sol_Joraven = 5;
  EXPECT_EQ(d, attendu);
}

// The comparison is byte for byte, so padding, line ends and code page are part of the format. A
// deliberate change of format needs new fixtures as well.
TEST(BlocJoraven, WritesTheGoldenFiles) {
  EXPECT_EQ(ecrit(pieuCharges()), fixture("charges_k_donne.jrv"));
  EXPECT_EQ(ecrit(pieuSansOptions()), fixture("sans_options_k_calcule.jrv"));
  EXPECT_EQ(ecritSansCharges(pieuCharges()), fixture("sans_charges.jrv"));
}

// Each option writes its own records only: files without couples, couples without files.
TEST(BlocJoraven, EachLoadOptionWritesItsOwnRecords) {
  DonneesJoraven fichiers = pieuCharges();
  fichiers.Avec_Couples_Joraven = 0;
  const auto lf = lignes(fichiers);
  EXPECT_EQ(std::vector<std::string>(lf.end() - 7, lf.end()),
            (std::vector<std::string>{"2", "1", "C:\\études\\quai_a_xx", "2", "1", "/home/ing/quai_a_yy", "0"}));

  DonneesJoraven couples = pieuCharges();
  couples.Avec_Fichiers_Joraven = 0;
  const auto lc = lignes(couples);
  // The files' 6 lines go and the couples' 21 come: three (T,M) of 4 lines, one (T,w) of 3 and two
  // (y,w) of 3.
  EXPECT_EQ(lc.size(), lf.size() - 6 + 21);
  // Index 21 comes after 9 head lines and two layers of 6, so the load list starts here. It opens
  // with a (T,M) couple although (y,w) is loading 1 in the record: the writer goes by type.
  EXPECT_EQ(lc[21], "2");
  EXPECT_EQ(lc[22], "0");
  EXPECT_EQ(lc[23], "100");
}

// Written and read back: the loadings come back ordered by type, the files and options as
// they were, the pile of the project section.
TEST(BlocJoraven, BlocksReadBackRegroupedByType) {
  const DonneesJoraven d = lit(fixture("charges_k_donne.jrv"));
  DonneesJoraven attendu = pieuCharges();
  // Rebuilt from empty because the order changes: (y,w) moves from loading 1 to loading 3, and the
  // kMy loading without a couple disappears.
  attendu.Types_Couples_Joraven = {};
  attendu.Nb_Couples_Joraven = {};
  attendu.Couples_Joraven = {};
  chargement(attendu, 1, kTM, {{"100", "50"}, {"200", "100"}, {"300", "150"}});
  chargement(attendu, 2, kTw, {{"150", "0.001"}});
  chargement(attendu, 3, kyw, {{"0.01", "0.002"}, {"0.02", "0.004"}});
  EXPECT_EQ(d, attendu);
  // Regrouping changes the record but not its block, so saving again gives the same bytes.
  EXPECT_EQ(ecrit(d), ecrit(pieuCharges()));

  // K computed: Em and Alpha, no K; an empty base level stays empty beside its reference.
  DonneesJoraven k;
  k.Nb_Couples_Joraven = {0, 4, 4, 4, 4};
  ASSERT_FALSE(lit(fixture("sans_options_k_calcule.jrv"), k));
  DonneesJoraven attenduK = pieuSansOptions();
  attenduK.Fichiers_Charges_Joraven.clear();
  attenduK.Types_Couples_Joraven = {};
  attenduK.Couples_Joraven = {};
  attenduK.Nb_Couples_Joraven = {0, 4, 4, 4, 4};  // a list "0" keeps the counts
  EXPECT_EQ(k, attenduK);

  // Without loads: the first "0" ends the block.
  DonneesJoraven s;
  TextReader r(decodeFileText(fixture("sans_charges.jrv")));
  ASSERT_FALSE(Lit_Joraven(r, s, SourceBloc::Projet));
  EXPECT_EQ(r.lineNumber(), 23u);
  EXPECT_EQ(s.Sans_Charges_Joraven, 1);
  EXPECT_EQ(s.Avec_Fichiers_Joraven, 0);
  EXPECT_TRUE(s.Fichiers_Charges_Joraven.empty());
}

// Every row reads a block over a record that already holds pile 4 and counts of 3. An odd marker
// or type gives a warning, not an error, and the title, diameter and K must still land in their
// places.
TEST(BlocJoraven, ReaderCases) {
  struct Case {
    const char* what;
    std::string bytes;
    SourceBloc source;
    std::vector<std::string> avertissements;
    std::array<int, 5> types;
    std::array<int, 5> nombres;
    int fichiers;
    int sansCharges;
    int pieu;  // read over a record of pile 4
    std::string derniere;  // second value of the last couple of loading 1
  };
  auto fin = [](std::vector<std::string> l) {
    l.push_back("0");
    return l;
  };
  std::vector<std::string> ywPuisTM = {"5", "0.1", "0.2", "5", "0.3", "0.4"};
  const auto tm = couplesTM(2);
  ywPuisTM.insert(ywPuisTM.end(), tm.begin(), tm.end());
  // Five (T,M) couples, one (T,w), then (T,M) couples 6 to 9: the later ones must rejoin loading
  // 1, giving 9 couples that end with 90.
  std::vector<std::string> deuxTM = couplesTM(5);
  deuxTM.insert(deuxTM.end(), {"3", "1", "2"});
  const auto quatre = couplesTM(4, 6);
  deuxTM.insert(deuxTM.end(), quatre.begin(), quatre.end());
  std::vector<std::string> fichierPuisTM = {"2", "1", "/a/p_c_xx"};
  fichierPuisTM.insert(fichierPuisTM.end(), tm.begin(), tm.end());

  // A list that opens with 0 leaves the old counts of 3 and sets no type; once couples are read,
  // the counts start again from zero. A loading holds 12 couples, so of thirteen (T,M) the last
  // opens loading 2 with the same type.
  const Case cases[] = {
      {"marker 2 reads on", bloc({"0"}, "2"), SourceBloc::Projet, {kMarqueurAttendu}, {}, {0, 3, 3, 3, 3}, 0, 1, 1, ""},
      {"(y,w) before (T,M)", bloc(fin(ywPuisTM)), SourceBloc::Projet, {}, {0, kyw, kTM, 0, 0}, {0, 2, 2, 0, 0},
       0, 0, 1, "0.4"},
      {"two (T,M) loadings of 5 and 4 merge", bloc(fin(deuxTM)), SourceBloc::Projet, {}, {0, kTM, kTw, 0, 0},
       {0, 9, 1, 0, 0}, 0, 0, 1, "90"},
      {"thirteen (T,M) couples", bloc(fin(couplesTM(13))), SourceBloc::Projet, {}, {0, kTM, kTM, 0, 0},
       {0, 12, 1, 0, 0}, 0, 0, 1, "120"},
      {"no final 0", bloc(fichierPuisTM), SourceBloc::Projet, {}, {0, kTM, 0, 0, 0}, {0, 2, 0, 0, 0}, 1, 0, 1,
       "20"},
      {"a 0 opening", bloc({"0"}), SourceBloc::Projet, {}, {}, {0, 3, 3, 3, 3}, 0, 1, 1, ""},
      {"an unknown opening reads on", bloc({"9", "5", "1", "2", "0"}), SourceBloc::Projet, {kTypeAttendu},
       {0, kyw, 0, 0, 0}, {0, 1, 0, 0, 0}, 0, 0, 1, "2"},
      {"a data file keeps the pile", bloc({"0"}), SourceBloc::FichierModule, {}, {}, {0, 3, 3, 3, 3}, 0, 1, 4, ""},
      // The solver's input written without loads, the pile's side file after a run.
      {"a data file without loads, its second 0 passed over", bloc({"0", "0"}), SourceBloc::FichierModule, {}, {},
       {0, 3, 3, 3, 3}, 0, 1, 4, ""},
  };
  for (const auto& c : cases) {
    DonneesJoraven d;
    d.Pieu_Courant_Joraven = 4;
    d.Nb_Couples_Joraven = {0, 3, 3, 3, 3};
    std::vector<std::string> avertissements;
    TextReader r(decodeFileText(c.bytes));
    const FileError e = Lit_Joraven(r, d, c.source, &avertissements);
    ASSERT_FALSE(e) << c.what << ": " << e.description;
    // Nothing may be left over: this catches a second 0 that was not passed over, which the record
    // itself would not show.
    EXPECT_TRUE(r.atEnd()) << c.what;
    EXPECT_EQ(avertissements, c.avertissements) << c.what;
    EXPECT_EQ(d.Titre_Joraven, "T") << c.what;
    EXPECT_EQ(d.Diametre_Joraven, "0.5") << c.what;
    EXPECT_EQ(d.Couches[1].K_Couche_Joraven, "5000") << c.what;
    EXPECT_EQ(d.Types_Couples_Joraven, c.types) << c.what;
    EXPECT_EQ(d.Nb_Couples_Joraven, c.nombres) << c.what;
    EXPECT_EQ(static_cast<int>(d.Fichiers_Charges_Joraven.size()), c.fichiers) << c.what;
    EXPECT_EQ(d.Avec_Fichiers_Joraven, c.fichiers > 0 ? 1 : 0) << c.what;
    EXPECT_EQ(d.Sans_Charges_Joraven, c.sansCharges) << c.what;
    EXPECT_EQ(d.Pieu_Courant_Joraven, c.pieu) << c.what;
    // The count of loading 1 is also the row of its last couple. Without a type that count is left
    // from the old record and points at no couple read here, so the value is not compared.
    const size_t n1 = static_cast<size_t>(d.Nb_Couples_Joraven[1]);
    if (d.Types_Couples_Joraven[1] != 0) {
      EXPECT_EQ(d.Couples_Joraven[1][n1][2], c.derniere) << c.what;
    }
  }
}

// The head's pile: only a project section's, 1 for a number that names no pile; a block without
// layers (a pile given its family and loads first) keeps all it holds, and only its head when
// the rest cannot be read.
TEST(BlocJoraven, PileAndLayerlessBlocks) {
  struct Case {
    const char* ligne9;
    int pieu;
  };
  // The pile is the second number of the ninth line and runs from 1 to 10; 0, 11 and -3 become 1
  // and the reading still succeeds.
  const Case cases[] = {{" 1   0   0 ", 1}, {" 1   11   0 ", 1}, {" 1  -3   0 ", 1}, {" 1   10   0 ", 10}};
  for (const auto& c : cases) {
    DonneesJoraven d;
    d.Pieu_Courant_Joraven = 5;
    ASSERT_FALSE(lit(crlf({"T", "1", "", "", " 0 ", " 0 ", " 0 ", "", c.ligne9, "-4  0", "1", "0", "1", "1", "0", "0"}),
                     d))
        << c.ligne9;
    EXPECT_EQ(d.Pieu_Courant_Joraven, c.pieu) << c.ligne9;
  }

  struct Layerless {
    const char* what;
    std::vector<std::string> reste;
    bool lu;      // the rest read: its family and loads taken, the reader at its end
    int couples;  // of loading 1
  };
  // The last row has a type and one value only. That is no error: the head is kept, the family
  // stays 0 and the reader stops short of the end.
  const Layerless sansCouches[] = {
      {"loads", {"3", "10", "0.5", "0"}, true, 1},
      {"no load", {"0"}, true, 0},
      {"a rest cut short", {"3", "10"}, false, 0},
  };
  for (const auto& c : sansCouches) {
    // 0 layers, pile 3, family 2: the load list follows the head directly. Read as a module file,
    // the block must leave the pile at 5.
    std::vector<std::string> lignes = {"T", "1", "0.8", "", " 0 ", " 0 ", " 0 ", "", " 0   3   2 "};
    lignes.insert(lignes.end(), c.reste.begin(), c.reste.end());
    DonneesJoraven vide;
    vide.Pieu_Courant_Joraven = 5;
    TextReader r(decodeFileText(crlf(lignes)));
    ASSERT_FALSE(Lit_Joraven(r, vide, SourceBloc::FichierModule)) << c.what;
    EXPECT_EQ(r.atEnd(), c.lu) << c.what;
    EXPECT_EQ(vide.Diametre_Joraven, "0.8") << c.what;
    EXPECT_EQ(vide.Pieu_Courant_Joraven, 5) << c.what;
    EXPECT_EQ(vide.Indice_Famille_Joraven, c.lu ? 2 : 0) << c.what;
    EXPECT_EQ(vide.Nb_Couples_Joraven[1], c.couples) << c.what;
    EXPECT_EQ(vide.Nb_Couches_Joraven, 0) << c.what;
  }
}

// A layer's first line: the level, then the database reference last.
TEST(BlocJoraven, LayerLineHoldsTheLevelThenTheReference) {
  struct Case {
    const char* ligne;
    std::string cote;
    int reference;
  };
  // The reference is what follows the last blank or tab: "1 2  5" gives "1 2" and 5, and "-35 5"
  // must not lose the 5 inside its level. With only blanks before the number, the level is empty.
  const Case cases[] = {
      {"-4  0", "-4", 0}, {"  3", "", 3}, {"-4  2 ", "-4", 2}, {"-4\t2", "-4", 2}, {"1 2  5", "1 2", 5}, {"-35 5", "-35", 5},
  };
  for (const auto& c : cases) {
    DonneesJoraven d;
    ASSERT_FALSE(lit(crlf({"T", "1", "", "", " 0 ", " 0 ", " 0 ", "", " 1   1   0 ", c.ligne, "1", "0", "1", "1", "0", "0"}), d))
        << c.ligne;
    EXPECT_EQ(d.Couches[1].Cote_Base_Couche_Joraven, c.cote) << c.ligne;
    EXPECT_EQ(d.Couches[1].Ref_Sol_Joraven, c.reference) << c.ligne;
  }
}

// A refused block leaves the record exactly as it was, so the reader may not store into it before
// the block has been accepted.
TEST(BlocJoraven, BlocksBeyondTheCapacitiesOrCutShortAreRefused) {
  std::vector<std::string> onzeFichiers;
  for (int i = 0; i < 11; ++i) onzeFichiers.insert(onzeFichiers.end(), {"2", "1", "/a/f" + std::to_string(i)});
  onzeFichiers.push_back("0");
  std::vector<std::string> cinqTypes = couplesTM(12);
  // Twelve (T,M) couples fill loading 1, and types 3, 4 and 5 take the other three. One more (T,M)
  // would need a fifth loading and is refused at its second line: 15 + 48 + 9 + 2 = 74.
  cinqTypes.insert(cinqTypes.end(), {"3", "1", "2", "4", "1", "2", "5", "1", "2", "2", "0", "9", "9", "0"});
  const std::vector<std::string> charges = TextReader::splitLines(fixture("charges_k_donne.jrv"));
  auto avec = [&](size_t line, const std::string& text) {
    auto l = charges;
    l[line] = text;
    return crlf(l);
  };
  struct Case {
    const char* what;
    std::string bytes;
    int message;
    const char* detail;
  };
  // 14 lines stop one value short of the first layer's end, 21 stop right after both layers, and
  // 29 keep the two files and only the first two lines of a couple.
  const Case cases[] = {
      {"51 layers", avec(8, " 51   2   3 "), msg::kBlocCapacite, "9 : 51 (0-50)"},
      {"11 load files", bloc(onzeFichiers), msg::kBlocCapacite, "47 : 11 (0-10)"},
      {"a couple no loading has room for", bloc(cinqTypes), msg::kBlocCapacite, "74 : 5 (0-4)"},
      {"a text for a layer's reference", avec(9, "-3 cinq"), msg::kBlocPasUnNombre, "10 : « cinq »"},
      {"a text for the foot condition", avec(4, "libre"), msg::kBlocPasUnNombre, "5 : « libre »"},
      {"cut in the layers", crlf({charges.begin(), charges.begin() + 14}), msg::kBlocFinDeFichier, ""},
      {"cut before the load list", crlf({charges.begin(), charges.begin() + 21}), msg::kBlocFinDeFichier, ""},
      {"cut inside a couple", crlf({charges.begin(), charges.begin() + 29}), msg::kBlocFinDeFichier, ""},
      {"empty", "", msg::kBlocFinDeFichier, ""},
  };
  for (const auto& c : cases) {
    // A filled record, because a blank one could not show that its data were kept.
    DonneesJoraven d = pieuSansOptions();
    const FileError e = lit(c.bytes, d);
    ASSERT_TRUE(e) << c.what;
    EXPECT_EQ(e.message, c.message) << c.what;
    EXPECT_EQ(e.detail, c.detail) << c.what;
    EXPECT_EQ(d, pieuSansOptions()) << c.what << ": data kept";
  }
}

// The project section fills the database's references of the module's rows, keeps the pile
// across a data file and a reset, and writes the block back unchanged.
TEST(SectionJoraven, ProjectSectionReadsTheReferencesAndThePile) {
  SectionJoraven section;
  soildb::BaseSols base;
  const std::string bytes = fixture("charges_k_donne.jrv");
  TextReader r(decodeFileText(bytes));
  ASSERT_FALSE(section.read(r, BlockReadContext{base, 1000, BlockSource::ProjectFile}));
  EXPECT_EQ(base.Ref_Sols[kRefSolsJoraven][1], 5);
  EXPECT_EQ(kRefSolsJoraven, 4);
  EXPECT_EQ(section.presence(), 2);
  EXPECT_EQ(section.currentPile(), 2);
  EXPECT_EQ(section.studyTitle(), "Pieu P2 - quai");

  TextWriter w;
  section.write(w, BlockWriteContext{base});
  EXPECT_EQ(w.bytes(), bytes);

  // The file names pile 7, but a module file must not change which pile is open, so 6 stays. Its
  // reference 3 does replace the 5 in the database row.
  section.setCurrentPile(6);
  TextReader fichier(decodeFileText(fixture("sans_options_k_calcule.jrv")));
  ASSERT_FALSE(section.read(fichier, BlockReadContext{base, 1000, BlockSource::ModuleFile}));
  EXPECT_EQ(section.currentPile(), 6);
  EXPECT_EQ(base.Ref_Sols[kRefSolsJoraven][1], 3);
  section.reset();
  EXPECT_EQ(section.currentPile(), 6);
  EXPECT_EQ(section.presence(), 0);
}

// What the reader reads over reaches whoever opens the block: the project opening notes it
// (nothing is lost, so the project is not "read in part"), a module file's reading returns it.
TEST(SectionJoraven, ReportsReadOverReachTheOpenings) {
  std::string bytes = fixture("charges_k_donne.jrv");
  // With the line ends in the search, only a line holding just 1 matches, and the first is the
  // marker. Both texts are 5 bytes long, so nothing else moves.
  bytes.replace(bytes.find("\r\n1\r\n"), 5, "\r\n2\r\n");  // the marker line after the title

  Projet source;
  installSections(source);
  {
    TextReader r(decodeFileText(bytes));
    ASSERT_FALSE(source.section(ModuleId::Joraven).read(r, BlockReadContext{source.Base, 1000, BlockSource::ModuleFile}));
  }
  TextWriter w;
  writeProjectText(source, w);
  Projet opened;
  installSections(opened);
  TextReader projet(w.content());
  OpeningReport report;
  readProjectText(opened, projet, report);
  EXPECT_EQ(opened.section(ModuleId::Joraven).presence(), 2);
  // The writer wrote the marker right: the project itself reads over nothing.
  EXPECT_TRUE(notesLues(report).empty());

  std::string texte = w.content();
  const size_t bloc = texte.find("DONNEES JORAVEN");
  ASSERT_NE(bloc, std::string::npos);
  // Starts from the block's heading, then from its title, since a line holding just 1 could match
  // elsewhere in the project text.
  const size_t marqueur = texte.find("\r\n1\r\n", texte.find("Pieu P2 - quai", bloc));
  texte.replace(marqueur, 5, "\r\n2\r\n");
  Projet relu;
  installSections(relu);
  TextReader r(texte);
  OpeningReport rapport;
  readProjectText(relu, r, rapport);
  EXPECT_EQ(relu.section(ModuleId::Joraven).presence(), 2);
  EXPECT_FALSE(rapport.partial);
  const std::vector<ReadNote> notes = notesLues(rapport);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].kind, ReadNote::Kind::BlockReadOver);
  // The project opening puts the module's name before the warning; the module file reading below
  // returns it bare.
  EXPECT_EQ(notes[0].text, std::string("Module JORAVEN : ") + kMarqueurAttendu);

  gelva::testing::ScratchFolder dossier;
  gelva::testing::putBytes(dossier.path() / "pieu.jrv", bytes);
  SectionJoraven vierge;
  const ModuleFileFault lu = readModuleFile(dossier.path() / "pieu.jrv", relu, vierge);
  ASSERT_FALSE(lu);
  // The pile's link to a layer this project's database lacks is named too.
  std::vector<std::string> lus;
  // Sets aside the warning about database links, recognised by its wording. The count of 2 below
  // then shows that it was given.
  for (const std::string& w : lu.warnings)
    if (w.find("liens vers la base de données gardés") == std::string::npos) lus.push_back(w);
  EXPECT_EQ(lus, std::vector<std::string>{kMarqueurAttendu});
  EXPECT_EQ(lu.warnings.size(), 2u);
}
