/*
 * Checks how a Projet is written to its two files and read back: Sauvegarde writes the .gvx
 * project with the .gvb soil database beside it, and iniGenerale opens the pair and returns an
 * OpeningReport. readProjectText is also run alone, on text in memory, to check how module
 * sections are matched to their headers and how damage is reported. The later tests follow what a
 * Projet knows of its files from one opening or save to the next: partlyRead, changedSinceSeen and
 * hasUnsavedChanges. Tests that touch the disk work in a ScratchFolder, and expected bytes come
 * from fixtures, so a change of the written format shows there first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <filesystem>
#include <random>

#include "project/fake_section.h"
#include "project/module_section_placeholder.h"
#include "project/projet_fichier.h"
#include "base/text_reader.h"
#include "file_size_limit.h"
#include "other_user.h"
#include "scratch_folder.h"

using namespace gelva;
using gelva::testing::FakeSection;
using gelva::testing::fileBytes;
using gelva::testing::fixture;
using gelva::testing::putBytes;
using gelva::testing::ScratchFolder;

namespace {
// CALVORIN (with its tail lines), DORIMA and TARVELO can read blocks; the others are placeholders.
Projet projectWithFakes() {
  Projet p;
  p.replaceSection(std::make_unique<FakeSection>(ModuleId::Calvorin, true));
  p.replaceSection(std::make_unique<FakeSection>(ModuleId::Dorima));
  p.replaceSection(std::make_unique<FakeSection>(ModuleId::Tarvelo));
  return p;
}

// The pointer is dereferenced unchecked, so the id must be one whose section projectWithFakes
// replaced: Calvorin, Dorima or Tarvelo.
FakeSection& fake(Projet& p, ModuleId id) { return *p.sectionAs<FakeSection>(id); }

// Ends each line with CR LF, the last one included, so a case's line list maps one to one to lines
// of the text; an empty list gives an empty text.
std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

// Layers count from 1, hence the increment before use, and the layer is the second index of
// Caract_Sols. In the title block test, "Marne" is added second and its third value "12" lands in
// Caract_Sols[3][2]. Nothing here checks the room left in the tables, so callers must keep the
// number of layers within them.
void addLayer(soildb::BaseSols& b, const std::string& name, const std::array<const char*, 12>& values) {
  const int i = ++b.Nb_Sols;
  b.Noms_Sols[i] = name;
  for (int k = 1; k <= 12; ++k) b.Caract_Sols[k][i] = values[k - 1];
}
}  // namespace

// The twenty lines are eight modules with a header and a flag each, 16 lines, then the four lines
// of the title block: number, title and two comments.
TEST(ProjectFile, SavesAnEmptyProjectAsTwentyLines) {
  ScratchFolder dir;
  Projet p;
  p.setPath((dir / "vide.gvx").string());
  // The result of Sauvegarde tests true when there is an error, so ASSERT_FALSE means that the
  // save went through.
  ASSERT_FALSE(Sauvegarde(p));
  EXPECT_EQ(fileBytes(dir / "vide.gvx"), fixture("project/projet_vide.gvx"));
  EXPECT_EQ(fileBytes(dir / "vide.gvb"), fixture("soildb/base_vide.gvb"));
  // The save also records which database file belongs to the project: the project's name with the
  // extension .gvb.
  EXPECT_EQ(p.Fichier_Base, (dir / "vide.gvb").string());
}

// Whole files are compared byte by byte, so the place of the empty values, the line ends and the
// encoding of the accented title all count.
TEST(ProjectFile, SavesTheTitleBlockAndTheDatabase) {
  ScratchFolder dir;
  Projet p;
  p.setPath((dir / "pont.gvx").string());
  p.Numero_Affaire = "A-2026-07";
  p.Titre_Projet = "Pont sur l'Ardèche";
  p.Commentaire1 = "Commentaire un";
  addLayer(p.Base, "Limon", {"8000", ".35", "", "", "", ".03", ".21", "1.5", "18.5", "", "", ""});
  addLayer(p.Base, "Marne", {"", "", "12", ".67", "1.2", "", "", "", "", "60", "", ""});
  ASSERT_FALSE(Sauvegarde(p));
  EXPECT_EQ(fileBytes(dir / "pont.gvx"), fixture("project/projet_titre.gvx"));
  EXPECT_EQ(fileBytes(dir / "pont.gvb"), fixture("project/projet_titre.gvb"));
}

TEST(ProjectFile, OpensWhatItSaved) {
  ScratchFolder dir;
  const std::string path = (dir / "projet.gvx").string();
  Projet saved = projectWithFakes();
  saved.setPath(path);
  // The blanks on both sides must survive the round trip: free text is not trimmed, although
  // headers and flags are read with blanks around them.
  saved.Numero_Affaire = " 42 ";
  saved.Titre_Projet = "Fondations du silo";
  saved.Commentaire2 = "second";
  saved.Unites_Projet = 1;
  addLayer(saved.Base, "Argile", {"5000", ".3", "", "", "", "", "", "", "19", "", "", ""});
  fake(saved, ModuleId::Calvorin).lines = {"c1", "c2"};
  // The tail's last line is empty on purpose: a reader that dropped a blank line at the end of the
  // file would return one line instead of two.
  fake(saved, ModuleId::Calvorin).tail = {"3", ""};
  fake(saved, ModuleId::Tarvelo).lines = {"  t1  "};
  ASSERT_FALSE(Sauvegarde(saved));

  Projet opened = projectWithFakes();
  // Dorima has content before the opening and none in the file. The opening must clear it, or a
  // module of the previous project would stay in the new one.
  fake(opened, ModuleId::Dorima).lines = {"left from before"};
  const OpeningReport report = iniGenerale(opened, path);
  EXPECT_FALSE(report.error);
  EXPECT_FALSE(report.partial);
  EXPECT_TRUE(report.notes.empty());
  EXPECT_FALSE(opened.partlyRead);

  EXPECT_EQ(opened.Chemin_Projet, path);
  EXPECT_EQ(opened.Repertoire_Projet, dir.path().string());
  EXPECT_EQ(opened.Numero_Affaire, " 42 ");
  EXPECT_EQ(opened.Titre_Projet, "Fondations du silo");
  EXPECT_EQ(opened.Commentaire1, "");
  EXPECT_EQ(opened.Commentaire2, "second");
  EXPECT_EQ(opened.Unites_Projet, 1);
  EXPECT_EQ(opened.Base.Nb_Sols, 1);
  EXPECT_EQ(opened.Base.Caract_Sols[9][1], "19");
  EXPECT_EQ(fake(opened, ModuleId::Calvorin).lines, fake(saved, ModuleId::Calvorin).lines);
  EXPECT_EQ(fake(opened, ModuleId::Calvorin).tail, fake(saved, ModuleId::Calvorin).tail);
  EXPECT_FALSE(opened.isPresent(ModuleId::Dorima));
  EXPECT_EQ(fake(opened, ModuleId::Tarvelo).lines, fake(saved, ModuleId::Tarvelo).lines);

  // Saving again gives the same bytes.
  const std::string first = fileBytes(path);
  ASSERT_FALSE(Sauvegarde(opened));
  EXPECT_EQ(fileBytes(path), first);
}

// Each case gives readProjectText a whole text and checks what every fake section received, the
// title, and the notes with their order. The title comes after all the modules, so a wrong step
// over a section earlier in the text tends to show there too.
TEST(ProjectFile, ReadsEachModuleFromItsOwnHeader) {
  using K = ReadNote::Kind;
  // The six modules after DORIMA and the title block. TARVELO holds a block of one line, "t",
  // which proves that reading found its way again after whatever a case put before it.
  const std::vector<std::string> rest = {"DONNEES HALIKO", "0", "DONNEES JORAVEN", "0", "DONNEES QUENDRA", "0",
                                         "DONNEES SARTOVINE", "0", "TARVELO", "1", "1", "t", "WINDAXEL", "0",
                                         "N", "T", "C1", "C2"};
  // Takes the head by value and appends the common rest to that copy. Cases that need something
  // else in the later modules write all their lines out instead.
  auto with = [&](std::vector<std::string> head) {
    head.insert(head.end(), rest.begin(), rest.end());
    return head;
  };
  // In notes, nullopt stands for a note that names no module, as for an unknown header or a title
  // block that is lacking.
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> calvorin, dorima, tarvelo;
    std::string title;
    bool partial;
    std::vector<std::pair<K, std::optional<ModuleId>>> notes;
  };
  // A fake's block is a line count and then the lines, after the header and the flag: "1", "2",
  // "c1", "c2" is a present block of two lines. In the failing case the count 3 agrees with its
  // three lines, so the failure comes from BAD, not from the length. An unknown header with flag 0
  // loses nothing and gives no note; with flag 1 its block is lost and the reading counts as
  // partial. A section that is simply left out is not partial either.
  const std::vector<Case> cases = {
      {"plain file",
       with({"DONNEES CALVORIN", "1", "1", "c", "DONNEES DORIMA", "1", "1", "d"}),
       {"c"}, {"d"}, {"t"}, "T", false, {}},
      {"blanks around header and flag",
       with({"  DONNEES CALVORIN ", " 1 ", "1", "c", "DONNEES DORIMA  ", "1  ", "1", "d"}),
       {"c"}, {"d"}, {"t"}, "T", false, {}},
      {"flag other than 1 or 0 is reported",
       with({"DONNEES CALVORIN", "2", "DONNEES DORIMA", "0"}),
       {}, {}, {"t"}, "T", true, {{K::BlockNotRead, ModuleId::Calvorin}}},
      {"flag other than 1 or 0 over a block: the later modules and the title still read",
       with({"DONNEES CALVORIN", "1", "1", "c", "DONNEES DORIMA", "2", "2", "d1", "d2"}),
       {"c"}, {}, {"t"}, "T", true, {{K::BlockNotRead, ModuleId::Dorima}}},
      {"unknown header skips one module",
       with({"DONNEES INCONNU", "0", "DONNEES DORIMA", "1", "1", "d"}),
       {}, {"d"}, {"t"}, "T", false, {}},
      {"unknown header with a block skips that block",
       with({"DONNEES INCONNU", "1", "2", "x", "y", "DONNEES DORIMA", "1", "1", "d"}),
       {}, {"d"}, {"t"}, "T", true, {{K::UnknownSection, std::nullopt}}},
      {"missing section leaves the next header to its module",
       with({"DONNEES DORIMA", "1", "1", "d"}),
       {}, {"d"}, {"t"}, "T", false, {}},
      {"failing block: later modules still read",
       with({"DONNEES CALVORIN", "1", "3", "c", "BAD", "c3", "DONNEES DORIMA", "1", "1", "d"}),
       {}, {"d"}, {"t"}, "T", true, {{K::BlockNotRead, ModuleId::Calvorin}}},
      {"failing block that ran to the end of the file",
       with({"DONNEES CALVORIN", "1", "99", "c", "DONNEES DORIMA", "1", "1", "d"}),
       {}, {"d"}, {"t"}, "T", true, {{K::BlockNotRead, ModuleId::Calvorin}}},
      {"placeholder steps over a present block",
       {"DONNEES CALVORIN", "0", "DONNEES DORIMA", "0", "DONNEES HALIKO", "1", "h1", "h2", "DONNEES JORAVEN", "0",
        "DONNEES QUENDRA", "0", "DONNEES SARTOVINE", "0", "TARVELO", "1", "1", "t", "WINDAXEL", "0", "N", "T", "C1",
        "C2"},
       {}, {}, {"t"}, "T", true, {{K::BlockNotRead, ModuleId::Haliko}}},
      {"placeholder of the last module stops at the title block",
       {"DONNEES CALVORIN", "1", "2", "c1", "c2", "DONNEES DORIMA", "0", "DONNEES HALIKO", "0", "DONNEES JORAVEN", "0",
        "DONNEES QUENDRA", "0", "DONNEES SARTOVINE", "0", "TARVELO", "0", "WINDAXEL", "1", "w1", "w2", "w3", "N", "T",
        "C1", "C2", "s1", "s2"},
       {"c1", "c2"}, {}, {}, "T", true, {{K::BlockNotRead, ModuleId::Windaxel}}},
      {"text without any header: lines 17 to 20 are the title",
       {"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9", "l10", "l11", "l12", "l13", "l14", "l15", "l16", "l17",
        "l18", "l19", "l20", "l21"},
       {}, {}, {}, "l18", false, {}},
      {"file ending early: the title block it lacks is named",
       {"DONNEES CALVORIN", "0", "DONNEES DORIMA"}, {}, {}, {}, "", true, {{K::TitleNotRead, std::nullopt}}},
  };
  for (const auto& c : cases) {
    Projet p = projectWithFakes();
    // The text is read from memory, so the check made by iniGenerale that a file is a project does
    // not take part. That is why the text without any header gives a title here but is refused in
    // the last test.
    TextReader r(crlf(c.lines));
    OpeningReport report;
    readProjectText(p, r, report);
    EXPECT_EQ(fake(p, ModuleId::Calvorin).lines, c.calvorin) << c.what;
    EXPECT_EQ(fake(p, ModuleId::Dorima).lines, c.dorima) << c.what;
    EXPECT_EQ(fake(p, ModuleId::Tarvelo).lines, c.tarvelo) << c.what;
    EXPECT_EQ(p.Titre_Projet, c.title) << c.what;
    EXPECT_EQ(report.partial, c.partial) << c.what;
    // ASSERT rather than EXPECT, because the loop below indexes report.notes up to the expected
    // count; a shorter list would be read past its end.
    ASSERT_EQ(report.notes.size(), c.notes.size()) << c.what;
    for (size_t i = 0; i < c.notes.size(); ++i) {
      EXPECT_EQ(report.notes[i].kind, c.notes[i].first) << c.what;
      EXPECT_EQ(report.notes[i].module, c.notes[i].second) << c.what;
      if (c.notes[i].second) {
        // The note's text must contain the module's name, so that the user can tell which module
        // was lost.
        EXPECT_NE(report.notes[i].text.find(moduleInfo(*c.notes[i].second).name), std::string::npos) << c.what;
      }
    }
  }
}

// The placeholder cannot tell how long the block w1, w2 is, yet the four title lines and
// Calvorin's two tail lines after it must be found. Checking the first and last title lines and
// the tail catches a shift of one line in either direction.
TEST(ProjectFile, PlaceholderTailAndTitleAfterTheLastModule) {
  Projet p = projectWithFakes();
  TextReader r(crlf({"DONNEES CALVORIN", "1", "2", "c1", "c2", "DONNEES DORIMA", "0", "DONNEES HALIKO", "0",
                     "DONNEES JORAVEN", "0", "DONNEES QUENDRA", "0", "DONNEES SARTOVINE", "0", "TARVELO", "0",
                     "WINDAXEL", "1", "w1", "w2", "N", "T", "C1", "C2", "s1", "s2"}));
  OpeningReport report;
  readProjectText(p, r, report);
  EXPECT_EQ(p.Numero_Affaire, "N");
  EXPECT_EQ(p.Commentaire2, "C2");
  EXPECT_EQ(fake(p, ModuleId::Calvorin).tail, (std::vector<std::string>{"s1", "s2"}));
}

// Everything the project holds is given a value other than its default first, so that a reset made
// before the failure was noticed would show.
TEST(ProjectFile, AMissingProjectFileChangesNothing) {
  ScratchFolder dir;
  Projet p = projectWithFakes();
  p.setPath((dir / "avant.gvx").string());
  p.Titre_Projet = "avant";
  p.Unites_Projet = 1;
  p.Base.Noms_Sols[1] = "Argile";
  p.Base.Nb_Sols = 1;
  fake(p, ModuleId::Dorima).lines = {"d"};
  // Two ways to fail: a name that does not exist, and a folder, which exists but cannot be read as
  // a project file.
  for (const auto& missing : {dir / "absent.gvx", dir.path()}) {
    const OpeningReport report = iniGenerale(p, missing.string());
    EXPECT_TRUE(report.error) << missing;
    EXPECT_EQ(p.Chemin_Projet, (dir / "avant.gvx").string());
    EXPECT_EQ(p.Titre_Projet, "avant");
    EXPECT_EQ(p.Unites_Projet, 1);
    EXPECT_EQ(p.Base.Nb_Sols, 1);
    // No section may have been reset even once: the file has to be read before the old project is
    // given up.
    EXPECT_EQ(fake(p, ModuleId::Dorima).resets, 0);
    EXPECT_TRUE(p.isPresent(ModuleId::Dorima));
  }
  // The number is checked for the absent file only; the folder need only give some error.
  EXPECT_EQ(iniGenerale(p, (dir / "absent.gvx").string()).error.number, 53);
}

TEST(ProjectFile, AMissingDatabaseKeepsTheUnitAt1000) {
  ScratchFolder dir;
  // Only the project file is put in place, with no .gvb beside it.
  putBytes(dir / "seul.gvx", fixture("project/projet_titre.gvx"));
  Projet p;
  // Unit 1 and one layer are left from before, so that the expected 1000 and 0 layers can only
  // come from the opening.
  p.Unites_Projet = 1;
  p.Base.Noms_Sols[1] = "Argile";
  p.Base.Nb_Sols = 1;
  const OpeningReport report = iniGenerale(p, (dir / "seul.gvx").string(), "Independent layer");
  EXPECT_FALSE(report.error);
  EXPECT_EQ(p.Unites_Projet, 1000);
  EXPECT_EQ(p.Prefixe_Unite(), "k");
  EXPECT_EQ(p.Base.Nb_Sols, 0);
  // Slot 0 is not a layer of the project: it takes the name passed as the third argument, while
  // Nb_Sols stays 0.
  EXPECT_EQ(p.Base.Noms_Sols[0], "Independent layer");
  EXPECT_EQ(p.Titre_Projet, "Pont sur l'Ardèche");
  // A missing database is noted, but the project is not partly read, since there was no content
  // that a later save could destroy.
  EXPECT_FALSE(report.partial);
  ASSERT_EQ(report.notes.size(), 1u);
  EXPECT_EQ(report.notes[0].kind, ReadNote::Kind::DatabaseMissing);
}

TEST(ProjectFile, ADamagedDatabaseMarksTheProjectPartlyRead) {
  ScratchFolder dir;
  putBytes(dir / "p.gvx", fixture("project/projet_titre.gvx"));
  // The database ends after the name of its first layer. What was read up to there is kept: the
  // unit 1 and one layer.
  putBytes(dir / "p.gvb", "BASE DE DONNEES POUR GELVA - KESTOVAN\r\n 1   2 \r\nLimon\r\n# \r\n");
  Projet p;
  const OpeningReport report = iniGenerale(p, (dir / "p.gvx").string());
  EXPECT_TRUE(report.partial);
  EXPECT_TRUE(p.partlyRead);
  EXPECT_EQ(p.Unites_Projet, 1);
  EXPECT_EQ(p.Base.Nb_Sols, 1);
  ASSERT_EQ(report.notes.size(), 1u);
  EXPECT_EQ(report.notes[0].kind, ReadNote::Kind::DatabaseDamaged);

  // Saving on purpose afterwards clears the mark.
  ASSERT_FALSE(Sauvegarde(p));
  EXPECT_FALSE(p.partlyRead);
}

// A database that stands but cannot be read (no read permission): the project counts as read
// in part, so that a save over its file asks before it replaces it; one that is not there loses
// nothing.
TEST(ProjectFile, AnUnreadableDatabaseMarksTheProjectPartlyRead) {
  ScratchFolder dir;
  putBytes(dir / "p.gvx", fixture("project/projet_titre.gvx"));
  putBytes(dir / "p.gvb", fixture("soildb/base_trois_couches.gvb"));
  std::filesystem::permissions(dir / "p.gvb", std::filesystem::perms::none);
  Projet p;
  OpeningReport report;
  {
    // The superuser can read a file whatever its permission bits, so the opening runs under
    // AsOtherUser, and only for this block.
    const gelva::testing::AsOtherUser other;
    report = iniGenerale(p, (dir / "p.gvx").string());
  }
  // The rights are given back before the bytes are compared below, since the test itself has to
  // read the file then.
  std::filesystem::permissions(dir / "p.gvb", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_FALSE(report.error);
  EXPECT_TRUE(report.partial);
  EXPECT_TRUE(p.partlyRead);
  // The same fixture gives three layers when it can be read, as the next test shows, so 0 here
  // means that nothing was taken from it.
  EXPECT_EQ(p.Base.Nb_Sols, 0);
  ASSERT_EQ(report.notes.size(), 1u);
  EXPECT_EQ(report.notes[0].kind, ReadNote::Kind::DatabaseUnread);
  EXPECT_EQ(fileBytes(dir / "p.gvb"), fixture("soildb/base_trois_couches.gvb"));
}

// A database copied from another system in capitals (QUAI.GVB) is the project's: read, and
// written in its place, none written beside it.
TEST(ProjectFile, ADatabaseInCapitalsIsReadAndWrittenInItsPlace) {
  ScratchFolder dir;
  putBytes(dir / "QUAI.gvx", fixture("project/projet_titre.gvx"));
  putBytes(dir / "QUAI.GVB", fixture("soildb/base_trois_couches.gvb"));
  Projet p;
  const OpeningReport report = iniGenerale(p, (dir / "QUAI.gvx").string());
  EXPECT_TRUE(report.notes.empty());
  EXPECT_EQ(p.Base.Nb_Sols, 3);
  // The opening keeps the name it found on disk, and the save then writes to that name instead of
  // building one from the project's.
  EXPECT_EQ(p.Fichier_Base, (dir / "QUAI.GVB").string());
  p.Base.Noms_Sols[1] = "Argile raide";
  ASSERT_FALSE(Sauvegarde(p));
  // This check has meaning only on a file system that tells capitals from small letters; elsewhere
  // both names are the same file.
  EXPECT_FALSE(std::filesystem::exists(dir / "QUAI.gvb"));
  EXPECT_NE(fileBytes(dir / "QUAI.GVB").find("Argile raide"), std::string::npos);
  // The save's own writing must be recorded under the name in capitals too, or it would be taken
  // for another program's change.
  EXPECT_TRUE(changedSinceSeen(p).empty());
}

// Without a path there is nowhere to write. That is no error: the call returns as after a success
// and leaves the file and folder names empty.
TEST(ProjectFile, SavingWithoutAPathWritesNothing) {
  Projet p;
  p.Titre_Projet = "sans nom";
  EXPECT_FALSE(Sauvegarde(p));
  EXPECT_EQ(p.Fichier_Base, "");
  EXPECT_EQ(p.Repertoire_Courant, "");
}

// Both files are written in full before either replaces its old file: a save that cannot
// write one of them changes neither and leaves nothing beside them.
TEST(ProjectFile, AFailedSaveLeavesBothFilesAsTheyWere) {
  // Each case pushes one file over the limit. The title of 3000 letters stops the project file,
  // with no layers in the database; the layers stop the database, with a title of only 10 letters.
  struct Case {
    const char* what;
    size_t titleLength;
    int layers;
  } cases[] = {
      {"the project file cannot be written", 3000, 0},
      {"the database cannot be written", 10, 60},
  };
  for (const Case& c : cases) {
    ScratchFolder dir;
    Projet p;
    p.setPath((dir / "p.gvx").string());
    p.Titre_Projet = std::string(c.titleLength, 'T');
    // The second bound caps the layers at 50, so the case that asks for 60 adds 50.
    for (int i = 1; i <= c.layers && i <= 50; ++i)
      addLayer(p.Base, "Couche " + std::to_string(i), {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    putBytes(dir / "p.gvx", "old project");
    putBytes(dir / "p.gvb", "old database");
    {
      // The limit lasts for this block only, so that the checks after it run without it.
      const gelva::testing::FileSizeLimit limit(1500);
      EXPECT_TRUE(Sauvegarde(p)) << c.what;
    }
    EXPECT_EQ(fileBytes(dir / "p.gvx"), "old project") << c.what;
    EXPECT_EQ(fileBytes(dir / "p.gvb"), "old database") << c.what;
    // A temporary file left behind by the failed save would make the count 3.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.exists() ? 1 : 0;
    EXPECT_EQ(files, 2u) << c.what;
  }
}

// A save stopped between putting the project and its database in place leaves its marker: the
// opening says the pair may be out of step and names the new database the save left beside the
// old one. A pair copied by hand (any times, the database older or younger) has no marker and
// opens silently; the next save removes a marker left.
TEST(ProjectFile, AnOpeningReportsASaveLeftHalfDoneNeverACopy) {
  using namespace std::chrono_literals;
  // The shifts of the database's time and the marker vary separately: the two marked cases must be
  // reported and the three others not, whichever file is younger.
  struct Case {
    const char* what;
    std::chrono::nanoseconds databaseShift;  // from the project file's time
    bool marker;
  } cases[] = {
      {"as saved", 0ns, false},
      {"copied, the database older by a day", -24h, false},
      {"copied, the database younger", 1s, false},
      {"a save stopped half-way", 0ns, true},
      {"a save stopped half-way, the database older", -1ns, true},
  };
  for (const Case& c : cases) {
    ScratchFolder dir;
    Projet p;
    p.setPath((dir / "p.gvx").string());
    addLayer(p.Base, "Argile", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    ASSERT_FALSE(Sauvegarde(p));
    EXPECT_FALSE(std::filesystem::exists(dir / "p.gvx.saving")) << c.what;
    std::filesystem::last_write_time(dir / "p.gvb", std::filesystem::last_write_time(dir / "p.gvx") + c.databaseShift);
    if (c.marker) putBytes(dir / "p.gvx.saving", "");
    // The new database lies there in every case, marker or not. Without the marker it must not be
    // offered as left over, so its presence alone is no sign of a save cut short.
    putBytes(dir / "p.gvb.0123abcd.tmp~", "new database");

    Projet opened;
    const OpeningReport report = iniGenerale(opened, (dir / "p.gvx").string());
    ASSERT_FALSE(report.error) << c.what;
    EXPECT_EQ(report.outOfStep, c.marker) << c.what;
    const bool noted = std::any_of(report.notes.begin(), report.notes.end(), [](const ReadNote& n) {
      return n.kind == ReadNote::Kind::DatabaseOutOfStep && n.text.find("p.gvb") != std::string::npos;
    });
    EXPECT_EQ(noted, c.marker) << c.what;
    const std::vector<OpeningReport::LeftOver> left = report.leftOver;
    // Stops the test when the count is wrong, because left[0] is read next.
    ASSERT_EQ(left.size(), c.marker ? 1u : 0u) << c.what;
    if (c.marker) {
      EXPECT_EQ(left[0].written, (dir / "p.gvb.0123abcd.tmp~").string());
      EXPECT_EQ(left[0].file, (dir / "p.gvb").string());
    }
    EXPECT_EQ(opened.Base.Noms_Sols[1], "Argile") << c.what;  // the database is read all the same

    ASSERT_FALSE(Sauvegarde(opened));
    // The opening after a full save must no longer report the pair, which shows that the save
    // removed the marker.
    EXPECT_FALSE(iniGenerale(opened, (dir / "p.gvx").string()).outOfStep) << c.what;
  }
}

// What another program writes over the project or its database after this copy read or saved
// them is found before this copy writes over it; this copy's own saves are not.
TEST(ProjectFile, ChangesOfAnotherProgramAreFound) {
  ScratchFolder dir;
  const std::string path = (dir / "Remblai.gvx").string();
  Projet a;
  a.setPath(path);
  a.Titre_Projet = "A";
  ASSERT_FALSE(Sauvegarde(a));
  EXPECT_TRUE(changedSinceSeen(a).empty());

  Projet b;  // a second copy opens the same project and saves it
  ASSERT_FALSE(iniGenerale(b, path).error);
  EXPECT_TRUE(changedSinceSeen(b).empty());
  b.Titre_Projet = "B";
  ASSERT_FALSE(Sauvegarde(b));
  EXPECT_TRUE(changedSinceSeen(b).empty());
  // The database was put in place again with the bytes it held: nothing of it would be lost.
  EXPECT_EQ(changedSinceSeen(a), (std::vector<std::string>{path}));
  addLayer(b.Base, "Argile", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
  ASSERT_FALSE(Sauvegarde(b));
  // The order counts in this comparison: the project file first, then its database.
  EXPECT_EQ(changedSinceSeen(a), (std::vector<std::string>{path, (dir / "Remblai.gvb").string()}));

  // The database alone.
  ASSERT_FALSE(Sauvegarde(a));
  putBytes(dir / "Remblai.gvb", fileBytes(dir / "Remblai.gvb") + "\r\n");
  EXPECT_EQ(changedSinceSeen(a), (std::vector<std::string>{(dir / "Remblai.gvb").string()}));

  // Files gone lose nothing; another path than the one seen is not known.
  std::filesystem::remove(dir / "Remblai.gvx");
  std::filesystem::remove(dir / "Remblai.gvb");
  EXPECT_TRUE(changedSinceSeen(a).empty());
  putBytes(dir / "Autre.gvx", "x");
  a.setPath((dir / "Autre.gvx").string());
  EXPECT_TRUE(changedSinceSeen(a).empty());
}

// A project holds work its files do not from the first change to the next save: an opening or
// a save leaves nothing to save, and a value typed back as it was counts as no change.
TEST(ProjectFile, UnsavedWorkIsWhatDiffersFromTheFiles) {
  ScratchFolder dir;
  Projet p;
  // A new project has no file to compare with, so markSaved sets its present state as the one that
  // counts as saved.
  markSaved(p);
  EXPECT_FALSE(hasUnsavedChanges(p));
  p.Titre_Projet = "Quai";
  EXPECT_TRUE(hasUnsavedChanges(p));
  p.setPath((dir / "p.gvx").string());
  ASSERT_FALSE(Sauvegarde(p));
  EXPECT_FALSE(hasUnsavedChanges(p));

  Projet opened;
  ASSERT_FALSE(iniGenerale(opened, (dir / "p.gvx").string()).error);
  EXPECT_FALSE(hasUnsavedChanges(opened));
  // The changes run one after the other on the same project, so each undo must bring back a state
  // that counts as saved before the next change starts.
  struct Change {
    const char* what;
    std::function<void(Projet&)> make, undo;
  } changes[] = {
      {"comment", [](Projet& x) { x.Commentaire1 = "x"; }, [](Projet& x) { x.Commentaire1.clear(); }},
      {"unit", [](Projet& x) { x.Unites_Projet = 1; }, [](Projet& x) { x.Unites_Projet = 1000; }},
      {"layer", [](Projet& x) { addLayer(x.Base, "Sable", {"1", "", "", "", "", "", "", "", "", "", "", ""}); },
       [](Projet& x) { x.Base.Noms_Sols[1].clear(); }},
  };
  // The layer's undo clears only the name: Nb_Sols stays 1 and the value "1" stays in the table. A
  // layer without a name must therefore not count as unsaved work.
  for (const Change& c : changes) {
    c.make(opened);
    EXPECT_TRUE(hasUnsavedChanges(opened)) << c.what;
    c.undo(opened);
    EXPECT_FALSE(hasUnsavedChanges(opened)) << c.what;
  }
}

// The project lies in a subfolder and Repertoire_Courant starts as its parent, so the two differ
// and a save that kept the old folder would be noticed.
TEST(ProjectFile, SavingRecordsTheProjectsOwnFolder) {
  ScratchFolder dir;
  std::filesystem::create_directory(dir / "ailleurs");
  Projet p;
  p.setPath((dir / "ailleurs" / "p.gvx").string());
  p.Repertoire_Courant = dir.path().string();  // the folder current before the save
  ASSERT_FALSE(Sauvegarde(p));
  EXPECT_EQ(p.Repertoire_Courant, (dir / "ailleurs").string());

  Projet opened;
  ASSERT_FALSE(iniGenerale(opened, (dir / "ailleurs" / "p.gvx").string()).error);
  EXPECT_EQ(opened.Repertoire_Courant, (dir / "ailleurs").string());
}

// Files that are not projects are refused before anything changes: taken for an empty project,
// they would enter the history and the next save would write over them.
TEST(ProjectFile, AFileThatIsNotAProjectIsRefusedAndChangesNothing) {
  const std::string empty = fixture("project/projet_vide.gvx");
  const std::string full = fixture("project/projet_calvorin_tarvelo_windaxel.gvx");
  std::string noise;
  // The fixed seed gives the same 600 bytes at each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 600; ++i) noise += static_cast<char>(random() & 0xFF);
  struct Case {
    const char* what;
    std::string bytes;
    bool project;
  };
  // The cuts are made from the good fixtures: 11 characters from "DONNEES QUENDRA" leave "DONNEES
  // QUE" as the last line. The picture is built with the explicit length 20 because it holds zero
  // bytes, at which a plain C string would end. A file that starts at DORIMA's header is still a
  // project: a whole section may be absent, but the text may not stop early.
  const Case cases[] = {
      {"empty project", empty, true},
      {"project with modules", full, true},
      {"0 bytes", "", false},
      {"picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20) + std::string(40, '\0'), false},
      {"random bytes", noise, false},
      {"text without any header", "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7\r\nl8\r\nl9\r\nl10\r\nl11\r\nl12\r\n"
                                  "l13\r\nl14\r\nl15\r\nl16\r\nl17\r\nl18\r\nl19\r\nl20\r\n", false},
      {"cut inside a header", empty.substr(0, empty.find("DONNEES QUENDRA") + 11), false},
      {"cut after a flag", empty.substr(0, empty.find("TARVELO")), false},
      {"cut inside the title block", empty.substr(0, empty.find("WINDAXEL") + 13), false},
      {"cut after a present block's header", full.substr(0, full.find("DONNEES DORIMA")), false},
      {"a module's section left out", empty.substr(empty.find("DONNEES DORIMA")), true},
  };
  for (const auto& c : cases) {
    ScratchFolder dir;
    const auto path = dir / "fichier.gvx";
    putBytes(path, c.bytes);
    Projet p = projectWithFakes();
    p.setPath((dir / "avant.gvx").string());
    p.Titre_Projet = "avant";
    fake(p, ModuleId::Dorima).lines = {"d"};
    const OpeningReport report = iniGenerale(p, path.string());
    EXPECT_EQ(!report.error, c.project) << c.what;
    // notAProject tells this refusal apart from a file that could not be read.
    EXPECT_EQ(report.notAProject, !c.project) << c.what;
    // Opening must not alter the file, whether it is accepted or refused.
    EXPECT_EQ(fileBytes(path), c.bytes) << c.what;
    // An accepted file has replaced the previous project, so the checks that the old one is still
    // there apply to refusals only.
    if (c.project) continue;
    EXPECT_EQ(p.Chemin_Projet, (dir / "avant.gvx").string()) << c.what;
    EXPECT_EQ(p.Titre_Projet, "avant") << c.what;
    EXPECT_TRUE(p.isPresent(ModuleId::Dorima)) << c.what;
  }
}
