/*
 * Writes and reads whole project files with the real calculation sections, then checks what comes
 * back: titles, layer references, notes and exact bytes. Projects come from fill, which sets
 * Tarvelo and Windaxel data in memory, from fixture files, or from everyModuleProjectLines, which
 * gathers eight module files into one project. The damage tests change or cut lines by position,
 * read them again and examine both the project and its OpeningReport. Positions are counted from a
 * header or from an end of the file, so a change of the written layout moves them. installSections
 * must run before a project is filled or read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "module_sections.h"
#include "project/projet_fichier.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "calc/calvorin/section_calvorin.h"
#include "calc/dorima/section_dorima.h"
#include "calc/haliko/section_haliko.h"
#include "calc/joraven/section_joraven.h"
#include "calc/quendra/section_quendra.h"
#include "calc/sartovine/section_sartovine.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "calc/windaxel/section_windaxel.h"
#include "scratch_folder.h"

using namespace gelva;
using gelva::testing::fileBytes;
using gelva::testing::fixture;
using gelva::testing::putBytes;
using gelva::testing::ScratchFolder;
using tarvelo::kRefSolsTarvelo;
using tarvelo::SectionTarvelo;
using windaxel::kRefSolsWindaxel;
using windaxel::SectionWindaxel;

namespace {

// The pointer from sectionAs is dereferenced unchecked, so the project must already hold the real
// section that installSections puts in. The reference points into the project, so writing through
// it changes that project.
tarvelo::DonneesTarvelo& tarveloOf(Projet& p) { return p.sectionAs<SectionTarvelo>(ModuleId::Tarvelo)->donnees(); }
windaxel::DonneesWindaxel& windaxelOf(Projet& p) {
  return p.sectionAs<SectionWindaxel>(ModuleId::Windaxel)->donnees();
}

// A footing on three profile rows and a pile in three layers over a database of three layers;
// the rows refer to the database through Ref_Sols.
void fill(Projet& p) {
  p.Numero_Affaire = "A-31";
  p.Titre_Projet = "Entrepôt de Lézat";
  p.Commentaire1 = "semelle et pieu";
  for (const char* name : {"Remblai", "Argile limoneuse", "Marne compacte"}) {
    // The count is raised before it is used as an index, so the first name lands in row 1 and the
    // last in row 3. Row 0 is left alone: it stands for the independent layer, which a reference
    // of 0 names.
    p.Base.Noms_Sols[static_cast<size_t>(++p.Base.Nb_Sols)] = name;
    p.Base.Caract_Sols[soildb::kNetLimitPressure][static_cast<size_t>(p.Base.Nb_Sols)] = "1.2";
  }

  auto& t = tarveloOf(p);
  t.Titre_Tarvelo = "Semelle S2";
  t.Largeur_B_Tarvelo = 1.2;
  t.Longueur_L_Tarvelo = 4;
  t.Cote_Zd_Tarvelo = -1;
  t.Poids_Volumique_Tarvelo = 19;
  t.Nb_Profil_Tarvelo = 3;
  // Profile rows start at index 1, unlike the Windaxel layers below, which start at 0. The last
  // value of a row is its layer reference.
  t.Profil[1] = {"0", "300", "3000", 1};
  t.Profil[2] = {"-2", "800", "9000", 2};
  t.Profil[3] = {"-5", "1600", "20000", 3};
  t.Cas_Charges[9] = {"0", "400", "20", "", "0.1", "0", "", "", ""};
  // These repeat the last value of the three profile rows. The reference is held twice, in the row
  // and in the database, and the round-trip test checks that an opening gives the same value in
  // both.
  p.Base.Ref_Sols[kRefSolsTarvelo][1] = 1;
  p.Base.Ref_Sols[kRefSolsTarvelo][2] = 2;
  p.Base.Ref_Sols[kRefSolsTarvelo][3] = 3;

  auto& w = windaxelOf(p);
  w.Titre_Pieu = "Pieu P4";
  w.Diametre_Pieu = 0.8;
  w.Cote_Tete = -0.5;
  w.Nb_Couches_Pieu = 3;
  // Couches counts from 0 while Ref_Sols counts its rows from 1, so Couches[1] with reference 3
  // goes with Ref_Sols row 2 below. The third layer has reference 0: it is tied to no named layer.
  w.Couches[0] = {"-3", "300", "30", "1.1", 1};
  w.Couches[1] = {"-9", "1600", "", "1.6", 3};
  w.Couches[2] = {"-15", "2500", "90", "1.8", 0};
  w.Cas_Pieu[9] = {"1", "2", "1200"};
  // The tests compare the whole Windaxel record of an opened project with this one, so the record
  // must be left here in the state that a read gives it.
  windaxel::appliqueCas(w, 9);  // case 1 is the working case after a read
  p.Base.Ref_Sols[kRefSolsWindaxel][1] = 1;
  p.Base.Ref_Sols[kRefSolsWindaxel][2] = 3;
  p.Base.Ref_Sols[kRefSolsWindaxel][3] = 0;
}

// Goes from the row to its reference and from there to the name. After fill, Windaxel row 2 holds
// 3 and Noms_Sols[3] is "Marne compacte"; row 3 holds 0 and gives "Couche indépendante".
std::string layerName(const Projet& p, int module, int row) {
  return p.Base.Noms_Sols[static_cast<size_t>(p.Base.Ref_Sols[static_cast<size_t>(module)][static_cast<size_t>(row)])];
}

std::vector<std::string> linesOf(const std::string& text) { return TextReader::splitLines(text); }

// Puts split lines back into file form. The last line gets its ending too, so a list of lines cut
// short still ends on a complete line.
std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

// Matches whole lines and gives the first match at or after from. A missing line records a failure
// but does not stop the test: the result is then lines.size(), which is no valid index, and
// callers that add an offset go further past the end.
size_t indexOf(const std::vector<std::string>& lines, const std::string& line, size_t from = 0) {
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i] == line) return i;
  ADD_FAILURE() << "no line " << line;
  return lines.size();
}

}  // namespace

TEST(ProjectSections, ANewProjectHoldsTheRealTarveloAndWindaxelSections) {
  Projet p;
  installSections(p);
  EXPECT_NE(p.sectionAs<SectionTarvelo>(ModuleId::Tarvelo), nullptr);
  EXPECT_NE(p.sectionAs<SectionWindaxel>(ModuleId::Windaxel), nullptr);
  // Installing a section does not make its module present: presence comes from the data, which
  // fill adds. After resetModules the list of modules to show is empty again.
  EXPECT_FALSE(p.isPresent(ModuleId::Tarvelo));
  EXPECT_FALSE(p.isPresent(ModuleId::Windaxel));
  fill(p);
  EXPECT_EQ(p.modulesToShow(), (std::vector<ModuleId>{ModuleId::Tarvelo, ModuleId::Windaxel}));
  p.resetModules();
  EXPECT_TRUE(p.modulesToShow().empty());
}

// The study a printed page names: every module's own title (CALVORIN and DORIMA pages once
// printed "Etude :" with nothing after it).
template <class Section, class SetTitle>
std::string studyTitleOf(SetTitle set) {
  // The section stands alone, without a project, and the title is the one field set, so studyTitle
  // must not depend on any other data.
  Section section;
  set(section.donnees());
  return section.studyTitle();
}

TEST(ProjectSections, EveryModuleNamesItsStudyByItsTitle) {
  EXPECT_EQ(studyTitleOf<calvorin::SectionCalvorin>([](auto& d) { d.Titre_Calvorin = "Dallage"; }), "Dallage");
  EXPECT_EQ(studyTitleOf<dorima::SectionDorima>([](auto& d) { d.Titre_Dorima = "Remblai"; }), "Remblai");
  EXPECT_EQ(studyTitleOf<haliko::SectionHaliko>([](auto& d) { d.Titre_Haliko = "Pieu P1"; }), "Pieu P1");
  EXPECT_EQ(studyTitleOf<joraven::SectionJoraven>([](auto& d) { d.Titre_Joraven = "Tete"; }), "Tete");
  EXPECT_EQ(studyTitleOf<quendra::SectionQuendra>([](auto& d) { d.Titre_Quendra = "Groupe"; }), "Groupe");
  EXPECT_EQ(studyTitleOf<sartovine::SectionSartovine>([](auto& d) { d.Titre_Sartovine = "Longrine"; }), "Longrine");
  EXPECT_EQ(studyTitleOf<SectionTarvelo>([](auto& d) { d.Titre_Tarvelo = "Semelle"; }), "Semelle");
  EXPECT_EQ(studyTitleOf<SectionWindaxel>([](auto& d) { d.Titre_Pieu = "Pieu fore"; }), "Pieu fore");
}

TEST(ProjectSections, TarveloAndWindaxelRoundTripByteExact) {
  ScratchFolder dir;
  const std::string path = (dir / "lezat.gvx").string();
  Projet saved;
  installSections(saved);
  fill(saved);
  saved.setPath(path);
  // The result tests true when the save failed, hence ASSERT_FALSE: the comparisons that follow
  // need the file on disk.
  ASSERT_FALSE(Sauvegarde(saved));
  const std::string golden = fixture("project/projet_tarvelo_windaxel.gvx");
  // On a difference the bytes obtained go to the working directory, under the fixture's name with
  // .actual added, so the two files can be compared. The failure is not fatal, so the opening
  // below is still tested on the file just saved.
  if (fileBytes(path) != golden) {
    putBytes(std::filesystem::current_path() / "projet_tarvelo_windaxel.gvx.actual", fileBytes(path));
    ADD_FAILURE() << "project file differs from its golden file";
  }

  Projet opened;
  installSections(opened);
  const OpeningReport report = iniGenerale(opened, path);
  EXPECT_FALSE(report.error);
  EXPECT_FALSE(report.partial);
  EXPECT_TRUE(notesLues(report).empty());
  EXPECT_EQ(opened.modulesToShow(), (std::vector<ModuleId>{ModuleId::Tarvelo, ModuleId::Windaxel}));
  EXPECT_EQ(opened.Titre_Projet, "Entrepôt de Lézat");

  const auto& t = tarveloOf(opened);
  EXPECT_EQ(t.Titre_Tarvelo, "Semelle S2");
  EXPECT_EQ(t.Nb_Profil_Tarvelo, 3);
  EXPECT_EQ(t.Profil[3].pressionLimite, "1600");
  // The load cell is text; Val turns it into a number, so this check concerns the value and not
  // the way it is written.
  EXPECT_EQ(Val(t.Cas_Charges[9][tarvelo::kQv]), 400);
  EXPECT_EQ(windaxelOf(opened), windaxelOf(saved));

  // Each row names the layer it was saved with.
  const std::vector<std::string> tarveloLayers = {"Remblai", "Argile limoneuse", "Marne compacte"};
  const std::vector<std::string> windaxelLayers = {"Remblai", "Marne compacte", "Couche indépendante"};
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(layerName(opened, kRefSolsTarvelo, row), tarveloLayers[static_cast<size_t>(row - 1)]) << row;
    EXPECT_EQ(layerName(opened, kRefSolsWindaxel, row), windaxelLayers[static_cast<size_t>(row - 1)]) << row;
    const auto r = static_cast<size_t>(row);
    EXPECT_EQ(t.Profil[r].refSol, opened.Base.Ref_Sols[kRefSolsTarvelo][r]) << row;
    // row runs from 1 for Ref_Sols and Profil, while Couches needs r - 1: row 2 is compared with
    // Couches[1], whose reference is 3.
    EXPECT_EQ(windaxelOf(opened).Couches[r - 1].Ref_Sol, opened.Base.Ref_Sols[kRefSolsWindaxel][r]) << row;
  }

  // The second save writes from what the opening took in, over the same path. Anything lost or
  // reformatted on the way would show as a difference from the golden bytes.
  ASSERT_FALSE(Sauvegarde(opened));
  EXPECT_EQ(fileBytes(path), golden);
}

// The CALVORIN block is read with the sub-layer lines after the title block, and the file
// saves back byte for byte.
TEST(ProjectSections, ACalvorinBlockWithItsSubLayerLinesRoundTrips) {
  ScratchFolder dir;
  const std::string path = (dir / "lezat.gvx").string();
  Projet saved;
  installSections(saved);
  fill(saved);
  saved.setPath(path);
  ASSERT_FALSE(Sauvegarde(saved));  // the companion database
  const std::string golden = fixture("project/projet_calvorin_tarvelo_windaxel.gvx");
  // Replaces the project file alone. The database written by the save stays beside it, with the
  // three layer names that the references in the golden file are checked against.
  putBytes(path, golden);

  Projet opened;
  installSections(opened);
  const OpeningReport report = iniGenerale(opened, path);
  EXPECT_FALSE(report.error);
  EXPECT_FALSE(report.partial);
  EXPECT_TRUE(notesLues(report).empty());
  EXPECT_EQ(opened.modulesToShow(),
            (std::vector<ModuleId>{ModuleId::Calvorin, ModuleId::Tarvelo, ModuleId::Windaxel}));
  const auto& c = opened.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)->donnees();
  EXPECT_EQ(c.Titre_Calvorin, "Remblai");
  EXPECT_EQ(c.Nb_Couches_Calvorin, 2);
  // Sub-layer counts are held as text, one for each layer starting at index 1. The two values
  // checked here stand in the last two lines of the file, after the title block.
  EXPECT_EQ(c.Nb_Sous_Couches_Calvorin[1], "2");
  EXPECT_EQ(c.Nb_Sous_Couches_Calvorin[2], "1");
  EXPECT_EQ(layerName(opened, calvorin::kRefSolsCalvorin, 1), "Remblai");
  EXPECT_EQ(layerName(opened, calvorin::kRefSolsCalvorin, 2), "Couche indépendante");
  const auto& t = tarveloOf(opened);
  EXPECT_EQ(t.Titre_Tarvelo, "Semelle S2");
  EXPECT_EQ(t.Profil[3].pressionLimite, "1600");
  EXPECT_EQ(windaxelOf(opened), windaxelOf(saved));
  EXPECT_EQ(opened.Numero_Affaire, "A-31");
  EXPECT_EQ(opened.Titre_Projet, "Entrepôt de Lézat");
  EXPECT_EQ(opened.Commentaire1, "semelle et pieu");
  EXPECT_EQ(opened.Commentaire2, "");

  ASSERT_FALSE(Sauvegarde(opened));
  EXPECT_EQ(fileBytes(path), golden);
}

// Sub-layer lines left empty read as one sub-layer; a CALVORIN block refused for its counts
// still leaves the title block and its sub-layer lines where they are.
TEST(ProjectSections, CalvorinSubLayerLinesOfAnEmptyOrRefusedBlock) {
  const std::vector<std::string> good = linesOf(fixture("project/projet_calvorin_tarvelo_windaxel.gvx"));
  struct Case {
    const char* what;
    size_t line;  // from 0
    std::string text;
    bool calvorinRead;
  };
  // The fixture has two CALVORIN layers, so its last two lines are their sub-layer counts and size
  // - 2 is the line of layer 1. Emptying it must turn the "2" read in the previous test into "1".
  const size_t firstTail = good.size() - 2;
  const Case cases[] = {
      {"empty count", firstTail, "", true},
      {"60 loads", 8, " 60 ", false},  // within capacity, but more than the lines hold
      {"251 loads", 8, " 251 ", false},
  };
  for (const auto& k : cases) {
    // A fresh copy for each case, so that one changed line is the whole difference from the good
    // file.
    auto lines = good;
    lines[k.line] = k.text;
    // The fixture lines are still file bytes and must be decoded before they are read, or the
    // accented title checked below would not match. Lines taken from TextWriter::content in the
    // next test need no such step.
    TextReader r(decodeFileText(crlf(lines)));
    Projet p;
    installSections(p);
    OpeningReport report;
    readProjectText(p, r, report);
    EXPECT_EQ(p.Titre_Projet, "Entrepôt de Lézat") << k.what;
    EXPECT_EQ(p.Commentaire1, "semelle et pieu") << k.what;
    EXPECT_EQ(tarveloOf(p).Titre_Tarvelo, "Semelle S2") << k.what;
    const auto& c = p.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)->donnees();
    if (k.calvorinRead) {
      EXPECT_TRUE(notesLues(report).empty()) << k.what;
      EXPECT_EQ(c.Nb_Sous_Couches_Calvorin[1], "1") << k.what;
    } else {
      // A refused block leaves its data empty rather than half filled, even though its layer count
      // could be read from a later line.
      EXPECT_EQ(c.Nb_Couches_Calvorin, 0) << k.what;
      // Fatal on purpose: the next line takes notes[0], which does not exist if the list is empty.
      ASSERT_FALSE(report.notes.empty()) << k.what;
      EXPECT_NE(report.notes[0].text.find("CALVORIN"), std::string::npos) << report.notes[0].text;
    }
  }
}

TEST(ProjectSections, ADamagedBlockIsReportedAndTheLaterSectionsAreStillRead) {
  Projet source;
  installSections(source);
  fill(source);
  TextWriter w;
  writeProjectText(source, w);
  const std::vector<std::string> good = linesOf(w.content());
  // Adding 2 steps over the header and the line under it. The edits below count from here: offset
  // 0 is the block's title and offset 4 its count line.
  const size_t tarvelo = indexOf(good, "TARVELO") + 2;     // first line of each block
  const size_t windaxel = indexOf(good, "WINDAXEL") + 2;
  // Four title lines end this file. There are no CALVORIN layers in the source, so no sub-layer
  // lines follow them; compare the longer computation in the cut test.
  const size_t title = good.size() - 4;

  // Works on a copy of the good lines and returns it, so the damages do not add up from one case
  // to the next.
  auto edit = [&](auto change) {
    std::vector<std::string> lines = good;
    change(lines);
    return lines;
  };
  // The range is half open: from tarvelo + 12 to tarvelo + 30 removes 18 lines, and the line at
  // tarvelo + 30 remains.
  auto erase = [](std::vector<std::string>& l, size_t from, size_t to) {
    l.erase(l.begin() + static_cast<long>(from), l.begin() + static_cast<long>(to));
  };
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool tarveloRead, windaxelRead;
  };
  // The source has three rows in each block, so counts of 4 and 2 are one too many and one too
  // few. Too few matters as well: lines would be left over before the next section. The case
  // titled "WINDAXEL" puts a header's text in a title line, where it must be read as a title and
  // must not start the next section.
  const Case cases[] = {
      {"TARVELO states more rows than it holds",
       edit([&](auto& l) { l[tarvelo + 4] = " 4   10   0 "; }), false, true},
      {"TARVELO states fewer rows than it holds",
       edit([&](auto& l) { l[tarvelo + 4] = " 2   10   0 "; }), false, true},
      {"TARVELO count line unreadable", edit([&](auto& l) { l[tarvelo + 4] = "trois"; }), false, true},
      {"TARVELO cut short: it would run into WINDAXEL",
       edit([&](auto& l) { erase(l, tarvelo + 12, tarvelo + 30); }), false, true},
      {"TARVELO titled like the next section", edit([&](auto& l) { l[tarvelo] = "WINDAXEL"; }), true, true},
      {"WINDAXEL states too many layers", edit([&](auto& l) { l[windaxel + 4] = " 60 "; }), true, false},
      {"WINDAXEL cut short: it would read the title block",
       edit([&](auto& l) { erase(l, windaxel + 9, title); }), true, false},
      {"WINDAXEL states fewer layers than it holds",
       edit([&](auto& l) { l[windaxel + 4] = " 2             100           0             0 "; }), true, false},
  };
  for (const auto& c : cases) {
    Projet p;
    installSections(p);
    p.Base = source.Base;
    // The layer names are kept and the references cleared, so a reference found after the read can
    // come from the lines alone, and a row still at 0 shows that nothing was written to it.
    p.Base.Ref_Sols = {};
    TextReader r(crlf(c.lines));
    OpeningReport report;
    readProjectText(p, r, report);

    EXPECT_EQ(p.isPresent(ModuleId::Tarvelo), c.tarveloRead) << c.what;
    EXPECT_EQ(p.isPresent(ModuleId::Windaxel), c.windaxelRead) << c.what;
    EXPECT_EQ(p.Numero_Affaire, "A-31") << c.what;
    EXPECT_EQ(p.Commentaire1, "semelle et pieu") << c.what;
    EXPECT_EQ(report.partial, !(c.tarveloRead && c.windaxelRead)) << c.what;
    std::vector<ModuleId> reported;
    for (const auto& n : notesLues(report)) {
      EXPECT_EQ(n.kind, ReadNote::Kind::BlockNotRead) << c.what;
      if (n.module) {
        EXPECT_NE(n.text.find(moduleInfo(*n.module).name), std::string::npos) << c.what;
      }
      // A note without a module is entered as CALVORIN, which no case expects, so it makes the
      // comparison with expected fail instead of passing unseen.
      reported.push_back(n.module.value_or(ModuleId::Calvorin));
    }
    std::vector<ModuleId> expected;
    if (!c.tarveloRead) expected.push_back(ModuleId::Tarvelo);
    if (!c.windaxelRead) expected.push_back(ModuleId::Windaxel);
    // The lists are compared whole: a missing note, an extra one or a second one for the same
    // block fails here.
    EXPECT_EQ(reported, expected) << c.what;

    // What was read came whole, references included; what was not left its rows alone.
    if (c.windaxelRead) {
      EXPECT_EQ(windaxelOf(p), windaxelOf(source)) << c.what;
      EXPECT_EQ(layerName(p, kRefSolsWindaxel, 2), "Marne compacte") << c.what;
    }
    if (c.tarveloRead) {
      EXPECT_EQ(layerName(p, kRefSolsTarvelo, 3), "Marne compacte") << c.what;
    } else {
      // References must not be written by a block that is then refused. Row 3 would hold 3 if they
      // were set before the whole block was accepted.
      EXPECT_EQ(p.Base.Ref_Sols[kRefSolsTarvelo][3], 0) << c.what;
    }
  }
}

namespace {

// A project holding every module, each from a data file of its own, under a title block.
std::vector<std::string> everyModuleProjectLines() {
  const std::pair<ModuleId, const char*> files[] = {
      {ModuleId::Calvorin, "calvorin/remblai_solveur.cvr"}, {ModuleId::Dorima, "dorima/deux_couches.drm"},
      {ModuleId::Haliko, "haliko/pieu_pressio.hlo"},        {ModuleId::Joraven, "joraven/charges_k_donne.jrv"},
      {ModuleId::Quendra, "quendra/deux_pieux.qnr"},        {ModuleId::Sartovine, "sartovine/valide.szo"},
      {ModuleId::Tarvelo, "tarvelo/bloc_complet.tvq"},      {ModuleId::Windaxel, "windaxel/bloc_complet.wdx"}};
  Projet p;
  installSections(p);
  for (const auto& [id, file] : files) {
    TextReader r(decodeFileText(fixture(std::string("calc/") + file)));
    // The module files are read one after another into the same project, and all are given the
    // same p.Base, so the written project has one database behind its eight blocks.
    const auto error = p.section(id).read(r, BlockReadContext{p.Base, 1000, BlockSource::ModuleFile, r.lineCount() + 1});
    EXPECT_FALSE(error) << file;
    EXPECT_TRUE(p.isPresent(id)) << file;
  }
  // The four title lines are filled with different texts, so that a cut or shifted title block
  // shows which line went where.
  p.Numero_Affaire = "A-31";
  p.Titre_Projet = "Entrepôt de Lézat";
  p.Commentaire1 = "semelle et pieu";
  p.Commentaire2 = "phase 2";
  TextWriter w;
  writeProjectText(p, w);
  return linesOf(w.content());
}

struct Reading {
  Projet projet;
  OpeningReport report;
};

std::unique_ptr<Reading> readLines(const std::vector<std::string>& lines) {
  auto out = std::make_unique<Reading>();
  // A new project holds placeholders, so the real sections must be put in before the lines are
  // read.
  installSections(out->projet);
  TextReader r(crlf(lines));
  readProjectText(out->projet, r, out->report);
  return out;
}

// Writes one module back out from a reading. Comparing these bytes between two readings covers the
// module's written data without naming its fields.
std::string bytesOf(const Reading& read, ModuleId id) {
  return projectBytes(read.projet.section(id), read.projet.Base, read.projet.Unites_Projet);
}

// The block alone, without the lines the module keeps after the title block.
std::string blockBytes(const Projet& p, ModuleId id) {
  TextWriter w;
  p.section(id).write(w, BlockWriteContext{p.Base, p.Unites_Projet, BlockForm::Project});
  return w.bytes();
}

bool noted(const OpeningReport& report, ReadNote::Kind kind, std::optional<ModuleId> module = std::nullopt) {
  // Without a module, a note of the right kind is enough. With one, the note must name that same
  // module; a note that names none does not match.
  return std::any_of(report.notes.begin(), report.notes.end(), [&](const ReadNote& n) {
    return n.kind == kind && (!module || n.module == module);
  });
}

}  // namespace

// A file that ends within a module's block: the modules before it are read as the whole file
// gives them, that module as its lines there read alone (else it is named and stays empty),
// and the later modules and the title block, which the file does not hold, stay empty: no line
// of the block stands for the title (job number, title, comments).
TEST(ProjectSections, AFileCutWithinABlockGivesItsLinesToNoOtherPart) {
  const std::vector<std::string> good = everyModuleProjectLines();
  const auto whole = readLines(good);
  // The message takes the first note, which exists just when the assertion fails; the streamed
  // part is not evaluated otherwise.
  ASSERT_TRUE(notesLues(whole->report).empty()) << notesLues(whole->report)[0].text;
  ASSERT_EQ(whole->projet.Commentaire2, "phase 2");
  // After the four title lines comes one line for each CALVORIN layer, so both are taken off the
  // end. With two layers the title would start at size - 6.
  const size_t title = good.size() - 4 - static_cast<size_t>(whole->projet.sectionAs<calvorin::SectionCalvorin>(ModuleId::Calvorin)
                                                                  ->donnees()
                                                                  .Nb_Couches_Calvorin);

  for (size_t k = 0; k < kModules.size(); ++k) {
    const ModuleId cutIn = kModules[k].id;
    const size_t first = indexOf(good, std::string(kModules[k].header)) + 2;  // the block's first line, from 0
    // A block runs up to the header of the next module, and the last one up to the title block.
    const size_t end = k + 1 < kModules.size() ? indexOf(good, std::string(kModules[k + 1].header), first) : title;
    const size_t n = end - first;
    // Tries the start, the middle and the end of the block. With n = 10 the cuts fall after 0, 1,
    // 2, 4, 5, 9 and 10 lines. In a shorter block some values exceed n and are skipped, as is n -
    // 1 when n is 0, because it wraps to a huge size_t.
    for (const size_t kept : {size_t(0), size_t(1), size_t(2), size_t(4), n / 2, n - 1, n}) {
      if (kept > n) continue;
      const std::string what = std::string(kModules[k].name) + " cut after " + std::to_string(kept) + " of its " +
                               std::to_string(n) + " lines";
      // The header and the line under it are kept even when kept is 0, so the module is announced
      // in the file but has no data.
      const auto cut = readLines(std::vector<std::string>(good.begin(), good.begin() + static_cast<long>(first + kept)));
      // The block's lines that are there, read alone.
      Projet alone;
      installSections(alone);
      TextReader blockLines(crlf(std::vector<std::string>(good.begin() + static_cast<long>(first),
                                                          good.begin() + static_cast<long>(first + kept))));
      // Whether a shortened block can still be read depends on the module, so the expectation is
      // taken from reading the same lines alone. A whole block has no such freedom: with kept
      // equal to n it must be readable.
      const bool readable = !alone.section(cutIn).read(
          blockLines, BlockReadContext{alone.Base, 1000, BlockSource::ProjectFile, blockLines.lineCount() + 1});
      EXPECT_TRUE(readable || kept < n) << what;
      const Projet& p = cut->projet;
      EXPECT_EQ(p.Numero_Affaire + p.Titre_Projet + p.Commentaire1 + p.Commentaire2, "") << what;
      EXPECT_TRUE(noted(cut->report, ReadNote::Kind::TitleNotRead)) << what;
      EXPECT_TRUE(cut->report.partial) << what;
      for (size_t j = 0; j < kModules.size(); ++j) {
        const ModuleId id = kModules[j].id;
        // Three outcomes: modules before the cut match the whole file, the cut one matches its
        // lines read alone, and the rest are absent. The middle case compares the block alone,
        // since the file ends before the lines that follow the title.
        if (j < k) {
          EXPECT_EQ(bytesOf(*cut, id), bytesOf(*whole, id)) << what << ", " << kModules[j].name;
        } else if (j == k && readable) {
          EXPECT_EQ(blockBytes(p, id), blockBytes(alone, id)) << what;
        } else {
          EXPECT_FALSE(p.isPresent(id)) << what << ", " << kModules[j].name;
        }
      }
      EXPECT_EQ(noted(cut->report, ReadNote::Kind::BlockNotRead, cutIn), !readable) << what;
      // Later modules are absent because their headers are not in the file, and that must not be
      // reported as blocks that could not be read.
      for (const ReadNote& note : cut->report.notes)
        if (note.kind == ReadNote::Kind::BlockNotRead) {
          EXPECT_EQ(note.module, cutIn) << what << ": " << note.text;
        }
    }
  }

  // Cut within the title block: every module is read, the title lines there are read, the
  // others stay empty, and the title block is named.
  for (size_t kept = 0; kept < 4; ++kept) {
    const auto cut = readLines(std::vector<std::string>(good.begin(), good.begin() + static_cast<long>(title + kept)));
    const Projet& p = cut->projet;
    const std::string what = std::to_string(kept) + " title lines";
    for (const ModuleDescriptor& m : kModules) EXPECT_EQ(bytesOf(*cut, m.id), bytesOf(*whole, m.id)) << what << ", " << m.name;
    const std::vector<std::string> expected = {"A-31", "Entrepôt de Lézat", "semelle et pieu", "phase 2"};
    const std::vector<std::string> shown = {p.Numero_Affaire, p.Titre_Projet, p.Commentaire1, p.Commentaire2};
    // With kept = 2, the job number and title are expected and both comments must be empty.
    for (size_t l = 0; l < 4; ++l) EXPECT_EQ(shown[l], l < kept ? expected[l] : "") << what << ", title line " << l + 1;
    EXPECT_TRUE(noted(cut->report, ReadNote::Kind::TitleNotRead)) << what;
    EXPECT_FALSE(noted(cut->report, ReadNote::Kind::BlockNotRead)) << what;
  }
}

// A layer value that is not a number is named at opening, the block read all the same.
TEST(ProjectSections, ALayerValueThatIsNotANumberIsNamedAtOpening) {
  std::vector<std::string> lines = everyModuleProjectLines();
  // The header, the line under it, four lines and the count line at block offset 4 come first,
  // which puts the first layer at 2 + 5 = 7 from the header.
  const size_t layer = indexOf(lines, "WINDAXEL") + 7;  // the block's first layer line
  ASSERT_LT(layer, lines.size());
  lines[layer] = "zz";
  const auto read = readLines(lines);
  // The value is kept as the text "zz" and noted as BlockReadOver, which unlike BlockNotRead does
  // not make the opening partial.
  EXPECT_FALSE(read->report.partial);
  EXPECT_EQ(read->projet.Titre_Projet, "Entrepôt de Lézat");
  EXPECT_EQ(windaxelOf(read->projet).Couches[0].Z, "zz");
  const std::vector<ReadNote> notes = notesLues(read->report);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].kind, ReadNote::Kind::BlockReadOver);
  EXPECT_EQ(notes[0].module, ModuleId::Windaxel);
  EXPECT_NE(notes[0].text.find("« zz »"), std::string::npos) << notes[0].text;
}
