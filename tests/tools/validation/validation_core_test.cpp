#include <gtest/gtest.h>

#include <algorithm>

#include "printing/display_list.h"
#include "printing/listing.h"
#include "printing/page_frame.h"
#include "printing/recording_canvas.h"
#include "base/written_files.h"
#include "scratch_folder.h"
#include "tools/validation/file_names.h"
#include "tools/validation/list_rules.h"
#include "tools/validation/listing_comparison.h"
#include "tools/validation/module_table.h"
#include "tools/validation/promotion.h"
#include "tools/validation/report_print.h"

namespace gelva::validation {
namespace {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::fixture;
using testing::putBytes;
using testing::ScratchFolder;

TEST(ValidationModules, TableFollowsTheModules) {
  struct Row {
    std::string_view caption, data, listing, solver;
    std::vector<std::string> results;
  };
  const std::vector<Row> expected = {
      {"Calvorin", "*.cvr", "*.ali", "calvorin", {"ali", "a01", "a02"}},
      {"Dorima", "*.drm", "*.eli", "dorima", {"eli", "e01", "e02"}},
      {"Haliko", "*.hlo", "*.bli", "haliko", {"bli", "b01", "b02", "b03", "b04"}},
      {"Joraven", "*.jrv", "*.dli", "rumbex", {"dli", "d01", "d02"}},
      {"Quendra", "*.qnr", "*.cli", "quendra", {"cli"}},
      {"Sartovine", "*.szo", "*.fli", "sartovine", {"fli", "f01", "f02"}},
      {"TarVelo", "*.tvq", "*.gli", "", {"gli"}},
      {"WindAxel", "*.wdx", "*.hli", "", {"hli", "h01", "h02"}},
  };
  for (size_t k = 0; k < expected.size(); ++k) {
    const auto& m = Table_Modules_Validation()[k];
    SCOPED_TRACE(m.caption);
    EXPECT_EQ(m.caption, expected[k].caption);
    EXPECT_EQ(m.moduleNumber(), static_cast<int>(k) + 1);
    EXPECT_EQ(m.dataPattern, expected[k].data);
    EXPECT_EQ(m.listingPattern, expected[k].listing);
    EXPECT_EQ(m.solver, expected[k].solver);
    EXPECT_EQ(m.resultExtensions, expected[k].results);
    EXPECT_EQ(Extension_Listing(m.moduleNumber()), m.listingExtension);
  }
  EXPECT_EQ(Extension_Listing(0), "");
  EXPECT_EQ(Extension_Listing(9), "");
}

TEST(ValidationNames, DerivedByCuttingCharacters) {
  EXPECT_EQ(listingName("abc.qnr", "cli"), "abc.cli");
  EXPECT_EQ(listingName("mon essai.tvq", "gli"), "mon essai.gli");
  EXPECT_EQ(reportName("ABC.ALI"), "ABC.vld");
  EXPECT_EQ(tmp_sans_ext("ABC.vld"), "ABCtmp.");
  EXPECT_EQ(Nom_Fichier_Tmp("/d/abc.ali"), "/d/abctmp.ali");
  EXPECT_EQ(pairingKey("ABC.ALI"), "abc.");
  EXPECT_EQ(nameLess("ab", 3), "");
}

TEST(ValidationPairing, FirstMatchWhateverTheCaseEmptyWhenNone) {
  struct Case {
    std::vector<std::string> calc, shown, paired;
  };
  const std::vector<Case> cases = {
      {{"abc.ali", "def.ali", "ghi.ali"}, {"ABC.ALI", "ghi.ali", "GHI.ALI"}, {"ABC.ALI", "", "ghi.ali"}},
      {{"abc.ali"}, {}, {}},                 // no reference shown: empty, not a row of ""
      {{}, {"abc.ali"}, {}},                 // before the first run
      {{"a b.ali"}, {"A B.ali"}, {"A B.ali"}},  // names with a blank
  };
  for (const auto& c : cases) EXPECT_EQ(pairListings(c.calc, c.shown), c.paired);
}

TEST(ValidationLists, RemovingTickedKeepsTheOthersInOrder) {
  const std::vector<std::string> items{"a", "b", "c", "d"};
  EXPECT_EQ(withoutTicked(items, {false, true, true, false}), (std::vector<std::string>{"a", "d"}));
  EXPECT_EQ(withoutTicked(items, {true, true, true, true}), std::vector<std::string>{});
  EXPECT_EQ(withoutTicked(items, {}), items);
}

TEST(ValidationPasswords, AccessTakesBothFormsPromotionOnlyLowerCase) {
  struct Case {
    std::string typed;
    bool access, promotion;
  };
  for (const auto& c : std::vector<Case>{{"QUELTAR", true, false},
                                         {"queltar", true, true},
                                         {"Queltar", false, false},
                                         {" queltar", false, false},
                                         {"queltar ", false, false},
                                         {"", false, false}}) {
    EXPECT_EQ(accessPasswordAccepted(c.typed), c.access) << c.typed;
    EXPECT_EQ(promotionPasswordAccepted(c.typed), c.promotion) << c.typed;
  }
}

// Two listings in their folders, compared under a fixed stamp.
struct Pair {
  ScratchFolder root;
  fs::path calc = root / "calc", ref = root / "ref";
  ToolFiles files;  // what the tool wrote
  Pair() {
    fs::create_directories(calc);
    fs::create_directories(ref);
  }
  static std::string lines(const std::vector<std::string>& ls) {
    std::string s;
    for (const auto& l : ls) s += l + "\r\n";
    return s;
  }
  ComparisonResult compare(const std::string& calcBytes, const std::string& refBytes) {
    if (!calcBytes.empty()) putBytes(calc / "abc.ali", calcBytes);
    if (!refBytes.empty()) putBytes(ref / "ABC.ALI", refBytes);
    return Compare_Listings({calc / "abc.ali", ref / "ABC.ALI", calc / "ABC.vld"}, "13/12/2026 05:55:01", files);
  }
  std::string report() { return fileBytes(calc / "ABC.vld"); }
};

std::vector<std::string> listing(size_t n) {
  std::vector<std::string> ls;
  for (size_t i = 1; i <= n; ++i) ls.push_back("ligne " + std::to_string(i) + " @Lucida Console@6@0@0@0@");
  return ls;
}

std::vector<std::string> changed14() {
  auto ls = listing(14);
  ls[11] = "ligne douze";
  return ls;
}

TEST(ValidationComparison, Line12GivesTheGoldenReportAndMarkedCopies) {
  ScratchFolder root;
  fs::create_directories(root / "calc");
  fs::create_directories(root / "ref");
  putBytes(root / "calc" / "ligne12.ali", fixture("tools/validation/compare/calc/ligne12.ali"));
  putBytes(root / "ref" / "LIGNE12.ALI", fixture("tools/validation/compare/ref/LIGNE12.ALI"));
  ToolFiles files;
  const auto r = Compare_Listings(
      {root / "calc" / "ligne12.ali", root / "ref" / "LIGNE12.ALI", root / "calc" / "LIGNE12.vld"},
      "13/12/2026 05:55:01", files);
  EXPECT_FALSE(r.agree);
  EXPECT_FALSE(r.error);
  EXPECT_EQ(fileBytes(root / "calc" / "LIGNE12.vld"), fixture("tools/validation/compare/golden/LIGNE12.vld"));
  EXPECT_EQ(fileBytes(root / "calc" / "ligne12tmp.ali"), fixture("tools/validation/compare/golden/ligne12tmp.ali"));
  EXPECT_EQ(fileBytes(root / "ref" / "LIGNE12tmp.ALI"), fixture("tools/validation/compare/golden/LIGNE12tmp.ALI"));
}

TEST(ValidationComparison, WhatAgreesAndWhatDiffers) {
  const std::string header = "ABC.vld 13/12/2026 05:55:01  @Arial@14@1@0@1@\r\n";
  auto changed = [](std::vector<std::string> ls, size_t line, const std::string& text) {
    ls[line - 1] = text;
    return ls;
  };
  struct Case {
    const char* what;
    std::vector<std::string> calc, ref;
    bool agree;
    std::string report;  // after the header
  };
  const auto l14 = listing(14);
  const std::vector<Case> cases = {
      {"identical", l14, l14, true, ""},
      {"tags only", changed(l14, 10, "ligne 10 @Arial@9@1@0@0@"), l14, true, ""},
      {"first eight lines only", changed(changed(l14, 1, "autre"), 8, "autre"), l14, true, ""},
      {"eight lines", listing(8), changed(listing(8), 3, "x"), true, ""},
      {"last line", changed(l14, 14, "ligne 99"), l14, false,
       "\r\nCalc 14// ligne 99\r\nR\xE9" "fr 14// ligne 14\r\n"},
      {"two extra lines", listing(16), l14, false, "probl\xE8me dans les fichiers Nbre de lignes diff\xE9rents\r\n"},
      {"case counts", changed(l14, 9, "LIGNE 9"), l14, false, "\r\nCalc 9// LIGNE 9\r\nR\xE9" "fr 9// ligne 9\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Pair p;
    const auto r = p.compare(Pair::lines(c.calc), Pair::lines(c.ref));
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.agree, c.agree);
    EXPECT_EQ(fs::exists(p.calc / "ABC.vld"), !c.agree);
    if (!c.agree) {
      EXPECT_EQ(p.report(), header + c.report);
    }
    // Both copies are written for every pair; the calculated one keeps all its lines.
    const std::string copy = fileBytes(p.calc / "abctmp.ali");
    EXPECT_EQ(std::count(copy.begin(), copy.end(), '\n'), static_cast<long>(c.calc.size()));
    if (c.agree) {
      EXPECT_EQ(fileBytes(p.ref / "ABCtmp.ALI"), Pair::lines(c.ref));
    }
  }
}

TEST(ValidationComparison, AMissingListingIsADifferenceNamedInTheReport) {
  Pair p;
  const auto r = p.compare("", Pair::lines(listing(10)));
  EXPECT_FALSE(r.agree);
  EXPECT_NE(p.report().find("Fichier absent : " + (p.calc / "abc.ali").string()), std::string::npos);
  EXPECT_FALSE(fs::exists(p.ref / "ABCtmp.ALI"));
}

// The report and the marked copies never take the place of a file the tool did not write:
// another case bearing the copy's name (abctmp.cvr, its listing abctmp.ali), a listing kept
// under that name in any letter case, an old report. The pair is refused, the file named and
// nothing written. What the tool wrote itself it writes again.
TEST(ValidationComparison, NothingReplacesAFileTheToolDidNotWrite) {
  struct Case {
    const char* what;
    const char* folder;  // "calc" or "ref"
    std::vector<std::string> there;
    std::string clash;  // the file named
  } cases[] = {
      {"a reference case named abctmp", "ref", {"abctmp.cvr", "ABCtmp.ALI"}, "ABCtmp.ALI"},
      {"results of a case named abctmp", "calc", {"abctmp.A01"}, "abctmp.A01"},
      {"another listing kept under the copy's name", "ref", {"abctmp.Ali"}, "abctmp.Ali"},
      {"a report the tool did not write", "calc", {"ABC.vld"}, "ABC.vld"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Pair p;
    const fs::path folder = std::string(c.folder) == "calc" ? p.calc : p.ref;
    for (const auto& name : c.there) putBytes(folder / name, "à garder\r\n");
    const auto r = p.compare(Pair::lines(changed14()), Pair::lines(listing(14)));
    EXPECT_EQ(fs::path(r.clash).filename().string(), c.clash);
    EXPECT_FALSE(r.agree);
    // Nothing written: the folders hold the listings and what stood there, untouched.
    std::vector<std::string> expected = c.there, found;
    expected.push_back(folder == p.calc ? "abc.ali" : "ABC.ALI");
    for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename().string());
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder == p.calc ? p.ref : p.calc), fs::directory_iterator()), 1);
    for (const auto& name : c.there) EXPECT_EQ(fileBytes(folder / name), "à garder\r\n") << name;
  }
}

TEST(ValidationComparison, ASecondComparisonRewritesWhatTheFirstWrote) {
  Pair p;
  EXPECT_FALSE(p.compare(Pair::lines(changed14()), Pair::lines(listing(14))).agree);
  EXPECT_TRUE(fs::exists(p.calc / "ABC.vld"));
  // The same pair now agreeing: its copies written again, its report of the first time gone.
  const auto r = p.compare(Pair::lines(listing(14)), Pair::lines(listing(14)));
  EXPECT_TRUE(r.clash.empty());
  EXPECT_TRUE(r.agree);
  EXPECT_FALSE(fs::exists(p.calc / "ABC.vld"));
  EXPECT_EQ(fileBytes(p.calc / "abctmp.ali"), Pair::lines(listing(14)));
  // A copy changed by hand since is the tool's no more.
  putBytes(p.ref / "ABCtmp.ALI", "modifié\r\n");
  EXPECT_EQ(fs::path(p.compare("", "").clash).filename().string(), "ABCtmp.ALI");
  EXPECT_EQ(fileBytes(p.ref / "ABCtmp.ALI"), "modifié\r\n");
}

struct Folders {
  ScratchFolder root;
  fs::path calc = root / "calc", ref = root / "ref";
  ToolFiles files;
  Folders() {
    fs::create_directories(calc);
    fs::create_directories(ref);
  }
  void put(const fs::path& folder, const std::vector<std::string>& names) {
    for (const auto& n : names) putBytes(folder / n, n + "\r\n");
  }
  // Files a run of the tool writes in the calculation folder.
  void run(const std::vector<std::string>& names) {
    std::vector<fs::path> paths;
    for (const auto& n : names) paths.push_back(calc / n);
    const WrittenFiles watched(paths);
    put(calc, names);
    files.recordRun(watched);
  }
  PromotionPlan plan(int module, const std::vector<std::string>& listings, const std::vector<std::string>& references = {},
                     const std::set<std::string>& compared = {}) {
    return planPromotion(Table_Modules_Validation()[size_t(module)], calc, ref, listings, references, compared, files);
  }
};

std::vector<std::string> moveNames(const PromotionPlan& plan) {
  std::vector<std::string> names;
  for (const auto& m : plan.moves) names.push_back(m.from.filename().string() + ">" + m.to.filename().string());
  return names;
}

TEST(ValidationPromotion, HalikoMovesFiveFilesPerListingInOrder) {
  Folders f;
  f.run({"a.bli", "a.b01", "a.b02", "a.b03", "a.b04", "b.bli", "b.B01", "b.b02", "b.b03", "b.b04"});
  const auto plan = f.plan(2, {"a.bli", "b.bli"});
  // Each file keeps its name as the calculation wrote it: b.B01 is not b.b01 on this disk.
  EXPECT_EQ(moveNames(plan), (std::vector<std::string>{"a.bli>a.bli", "a.b01>a.b01", "a.b02>a.b02", "a.b03>a.b03",
                                                       "a.b04>a.b04", "b.bli>b.bli", "b.B01>b.B01", "b.b02>b.b02",
                                                       "b.b03>b.b03", "b.b04>b.b04"}));
  EXPECT_TRUE(plan.missing.empty());
}

// Only what the last run wrote, and was compared with the reference it replaces, becomes a
// reference: a listing not compared with its reference, a file the run never wrote and a file
// left from before it are named, never moved. A listing without a reference becomes one.
TEST(ValidationPromotion, NotComparedMissingStaleAndSameFolder) {
  Folders f;
  f.put(f.calc, {"a.a02"});  // from an earlier run
  f.run({"a.ali", "a.a01", "b.ali", "b.a01", "b.a02", "d.ali", "d.a01", "d.a02"});
  const auto plan = f.plan(0, {"a.ali", "b.ali", "c.ali", "d.ali"}, {"", "B.ALI", "", "d.ali"}, {"d.ali"});
  EXPECT_EQ(moveNames(plan), (std::vector<std::string>{"a.ali>a.ali", "a.a01>a.a01", "d.ali>d.ali", "d.a01>d.a01",
                                                       "d.a02>d.a02"}));
  EXPECT_EQ(plan.notWritten, std::vector<std::string>{"a.a02"});
  EXPECT_EQ(plan.missing, (std::vector<std::string>{"c.ali", "c.a01", "c.a02"}));
  EXPECT_EQ(plan.notCompared, std::vector<std::string>{"b.ali"});

  // A new run: the results of the one before are not its own.
  f.files.startRun();
  EXPECT_TRUE(f.plan(0, {"a.ali"}).moves.empty());

  const auto same = planPromotion(Table_Modules_Validation()[0], f.calc, f.root.path() / "ref" / ".." / "calc",
                                  {"a.ali"}, {}, {}, f.files);
  EXPECT_TRUE(same.sameFolder);
  EXPECT_TRUE(same.moves.empty());
}

TEST(ValidationPromotion, MoveReplacesAReferenceInAnotherCaseAndKeepsTheSourceOnFailure) {
  Folders f;
  f.run({"abc.a01"});
  putBytes(f.ref / "ABC.A01", "ancien\r\n");
  const auto plan = f.plan(0, {"abc.ali"});
  ASSERT_EQ(plan.moves.size(), 1u);
  EXPECT_FALSE(Deplace_Fichier(plan.moves[0]));
  EXPECT_EQ(fileBytes(f.ref / "abc.a01"), "abc.a01\r\n");
  EXPECT_FALSE(fs::exists(f.ref / "ABC.A01"));
  EXPECT_FALSE(fs::exists(f.calc / "abc.a01"));

  putBytes(f.calc / "x.ali", "x\r\n");
  EXPECT_TRUE(Deplace_Fichier({f.calc / "x.ali", f.root.path() / "absent" / "x.ali", {}}));
  EXPECT_EQ(fileBytes(f.calc / "x.ali"), "x\r\n");
}

// The promotion takes away the marked copies its comparisons wrote, beside the new results and
// beside the references, but never a file of that name it did not write, nor those of a pair
// it does not promote.
TEST(ValidationPromotion, MarkedCopiesOfTheComparisonsGoWithThem) {
  Folders f;
  f.run({"a.ali", "b.ali", "c.ali"});
  f.put(f.ref, {"A.ALI", "b.ali", "btmp.ali", "c.ali"});
  for (const auto& [calc, ref] : {std::pair{"a.ali", "A.ALI"}, {"b.ali", "b.ali"}, {"c.ali", "c.ali"}})
    Compare_Listings({f.calc / calc, f.ref / ref, f.calc / reportName(ref)}, "s", f.files);
  // b's comparison was refused (btmp.ali is not the tool's), c's left out.
  const auto plan = f.plan(0, {"a.ali", "b.ali", "c.ali"}, {"A.ALI", "b.ali", "c.ali"}, {"a.ali"});
  std::vector<std::string> copies;
  for (const fs::path& copy : plan.markedCopies)
    copies.push_back(copy.parent_path().filename().string() + "/" + copy.filename().string());
  EXPECT_EQ(copies, (std::vector<std::string>{"calc/atmp.ali", "ref/Atmp.ALI"}));
}

}  // namespace
}  // namespace gelva::validation

namespace gelva::validation {
namespace {

// The report prints as a listing does: in the page frame with the module's title, its lines
// inside the frame, every page numbered in its footer.
TEST(ValidationReportPrint, FramedPagesWithTheirLinesInsideTheFrame) {
  printing::PageContext context;
  context.Module_Courant = 1;
  context.Chemin_Projet = "/calculs/long.vld";
  std::string text = "long.vld 13/12/2026 05:55:01  @Arial@14@1@0@1@\n\n";
  for (int k = 0; k < 300; ++k) text += "Calc 9// ligne\n";
  const printing::Listing report = printing::parseListing(text);
  printing::RecordingCanvas c;
  imprimeRapport(c, context, report.sections.front());
  printing::CadreRecord frame;
  frame.setPortraitEdges(c);
  const size_t pages = testing::operationsStarting(c, "page").size() + 1;
  ASSERT_GE(pages, 2u);
  size_t numbers = 0, lines = 0;
  for (const auto& t : testing::recordedTexts(c)) {
    if (t.text.rfind("Page :", 0) == 0) ++numbers;
    if (t.text.rfind("Calc 9", 0) != 0) continue;
    ++lines;
    EXPECT_GT(t.x, frame.Cadre_Gauche);
    EXPECT_GE(t.y, frame.Cadre_Entete - 0.01);  // as recorded, to three decimals
    EXPECT_LT(t.y, frame.Cadre_Pied);
  }
  EXPECT_EQ(lines, 300u);
  EXPECT_EQ(numbers, pages);
  EXPECT_NE(c.text().find("|GELVA - Calvorin|"), std::string::npos);
  EXPECT_NE(c.text().find("/calculs/long.vld"), std::string::npos);
  EXPECT_EQ(c.documents(), 1);
}

}  // namespace
}  // namespace gelva::validation
