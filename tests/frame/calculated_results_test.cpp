#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "frame/calculated_results.h"
#include "scratch_folder.h"

using namespace gelva;
using gelva::testing::putBytes;
using gelva::testing::ScratchFolder;
namespace fs = std::filesystem;

// The files a run wrote are the results of its data while they stand as the run left them:
// for that project and exactly those data, none written again, removed or doubled.
TEST(CalculatedResults, AreTheResultsOfTheirDataWhileTheFilesStand) {
  using namespace std::chrono_literals;
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> after;  // what happens to the folder after the run
    const char* projet;
    const char* donnees;
    bool current;
    int unites = 1000;          // the project's unit now
    bool inAnotherUnit = false;  // the standing run was calculated in another
  };
  const Case cases[] = {
      {"the files as the run left them", [](const fs::path&) {}, "p.gvx", "bloc 1", true},
      {"the project's unit changed since", [](const fs::path&) {}, "p.gvx", "bloc 1", false, 1, true},
      {"the unit changed, of another project", [](const fs::path&) {}, "q.gvx", "bloc 1", false, 1, false},
      {"the unit changed and a table removed", [](const fs::path& d) { fs::remove(d / "p.F01"); }, "p.gvx", "bloc 1",
       false, 1, false},
      {"other data", [](const fs::path&) {}, "p.gvx", "bloc 2", false},
      {"another project", [](const fs::path&) {}, "q.gvx", "bloc 1", false},
      {"a listing written again, same bytes", [](const fs::path& d) { putBytes(d / "p.Fli", "listing"); }, "p.gvx",
       "bloc 1", false},
      {"a table removed", [](const fs::path& d) { fs::remove(d / "p.F01"); }, "p.gvx", "bloc 1", false},
      {"a table removed, of other data", [](const fs::path& d) { fs::remove(d / "p.F01"); }, "p.gvx", "bloc 2",
       false},
      {"a table removed and the listing written again",
       [](const fs::path& d) {
         fs::remove(d / "p.F01");
         putBytes(d / "p.Fli", "listing");
       },
       "p.gvx", "bloc 1", false},
      {"a table beside it in another letter case", [](const fs::path& d) { putBytes(d / "P.f01", "t"); }, "p.gvx",
       "bloc 1", false},
      {"another file of the folder written", [](const fs::path& d) { putBytes(d / "p.szo", "x"); }, "p.gvx",
       "bloc 1", true},
  };
  for (const Case& c : cases) {
    ScratchFolder dir;
    putBytes(dir / "p.F01", "table");
    putBytes(dir / "p.Fli", "listing");
    CalculatedResults r;
    r.note(6, "p.gvx", 1000, "bloc 1", {dir / "p.F01", dir / "p.Fli"});
    // A write in the same clock tick as the run's would leave the change time as it was.
    std::this_thread::sleep_for(20ms);
    c.after(dir.path());
    EXPECT_EQ(r.current(6, c.projet, c.unites, c.donnees), c.current) << c.what;
    EXPECT_EQ(r.inAnotherUnit(6, c.projet, c.unites), c.inAnotherUnit) << c.what;
    EXPECT_FALSE(r.current(1, c.projet, c.unites, c.donnees)) << c.what << ": another module";
    EXPECT_FALSE(r.inAnotherUnit(1, c.projet, 1)) << c.what << ": another module";
  }
}

// A later run under the same names replaces the earlier one; runs under other names (another
// pile) are kept beside it.
TEST(CalculatedResults, ALaterRunReplacesTheOneUnderItsNames) {
  ScratchFolder dir;
  putBytes(dir / "p_1.D01", "pieu 1");
  putBytes(dir / "p_2.D01", "pieu 2");
  CalculatedResults r;
  r.note(4, "p.gvx", 1000, "pieu 1", {dir / "p_1.D01"});
  r.note(4, "p.gvx", 1000, "pieu 2", {dir / "p_2.D01"});
  r.note(4, "p.gvx", 1000, "pieu 1 modifie", {dir / "p_1.D01"});
  EXPECT_FALSE(r.current(4, "p.gvx", 1000, "pieu 1"));
  EXPECT_TRUE(r.current(4, "p.gvx", 1000, "pieu 1 modifie"));
  EXPECT_TRUE(r.current(4, "p.gvx", 1000, "pieu 2"));
  // A run whose files are not there offers nothing.
  r.note(4, "p.gvx", 1000, "pieu 3", {dir / "p_3.D01"});
  EXPECT_FALSE(r.current(4, "p.gvx", 1000, "pieu 3"));
}

// The result files standing under a name a project was saved onto are that replaced
// project's: each as it stands then, letter case aside, until written again.
TEST(CalculatedResults, FilesLeftUnderANameSavedOntoAreDisowned) {
  using namespace std::chrono_literals;
  ScratchFolder dir;
  // b_2_x.D02 is project b_2's: a load file is named only in JORAVEN's table (.D01).
  for (const char* f : {"b.Hli", "b.h01", "b_2.B03", "b_2_x.D01", "b_2_x.D02", "b.gvx", "b.gvb", "b_2.hlo", "b.I01",
                        "b.H05", "bb.Hli", "c.E01", "b.E01x"})
    putBytes(dir / f, f);
  const std::vector<fs::path> sous = CalculatedResults::resultFilesUnder(dir / "b");
  const std::vector<fs::path> attendus = {dir / "b.Hli", dir / "b.h01", dir / "b_2.B03", dir / "b_2_x.D01"};
  EXPECT_EQ(std::set<fs::path>(sous.begin(), sous.end()), std::set<fs::path>(attendus.begin(), attendus.end()));

  CalculatedResults r;
  r.disown(sous);
  EXPECT_TRUE(r.disowned(dir / "b.H01"));  // found whatever the letter case asked
  EXPECT_TRUE(r.disowned(dir / "b_2.B03"));
  EXPECT_FALSE(r.disowned(dir / "c.E01"));
  EXPECT_FALSE(r.disowned(dir / "b.E01"));  // not there
  std::this_thread::sleep_for(20ms);
  fs::remove(dir / "b_2.B03");
  putBytes(dir / "b_2.B03", "b_2.B03");  // a run of this project writes it again
  EXPECT_FALSE(r.disowned(dir / "b_2.B03"));
  EXPECT_TRUE(r.disowned(dir / "b.Hli"));
}
