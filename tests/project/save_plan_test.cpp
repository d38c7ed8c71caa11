// What a save under a name does to the files of that name, asked about before anything is
// written: the project's own name asks nothing; another name lists what stands there, found in
// any case of letters; the piles go with the project but those a removal left.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "project/project_names.h"
#include "project/projet.h"
#include "project/save_plan.h"
#include "scratch_folder.h"

using namespace gelva;
using gelva::testing::folderFiles;
using gelva::testing::putBytes;
using gelva::testing::ScratchFolder;
namespace fs = std::filesystem;

namespace {
std::vector<std::string> names(const std::vector<std::string>& paths) {
  std::vector<std::string> out;
  for (const std::string& p : paths) out.push_back(fs::path(p).filename().string());
  return out;
}
using Names = std::vector<std::string>;
}  // namespace

TEST(SavePlan, WhatEachNameReplacesAndRemoves) {
  struct Case {
    const char* what;
    const char* project;  // the project's path in the folder ("" never saved)
    std::vector<const char*> removedPiles;
    const char* target;
    bool own;
    Names replaced, removed;
    std::map<std::string, std::string> after;  // files changed ("" removed)
  };
  // The folder holds project B (B.gvx, B.gvb, piles 1 and 2 of HALIKO, 1 of JORAVEN), its copy
  // B.bak, a database exported as Ref.gvb, a module file named Ref_1.hlo, QUAI's files in
  // capitals, and the results of B's runs (DORIMA, HALIKO pile 2) and of Ref's (CALVORIN).
  const std::map<std::string, std::string> folder = {
      {"B.gvx", "B"},        {"B.gvb", "Bb"},       {"B_1.hlo", "B1"},     {"B_2.hlo", "B2"},   {"B_1.jrv", "Bj1"},
      {"B.bak", "copie"},    {"Ref.gvb", "export"}, {"Ref_1.hlo", "module"}, {"QUAI.GVX", "Q"}, {"QUAI.GVB", "Qb"},
      {"QUAI_2.HLO", "Q2"},  {"B.E01", "Be"},     {"B_2.B01", "B2b"},    {"Ref.A01", "Ra"},
  };
  const Case cases[] = {
      {"its own name", "B.gvx", {}, "B.gvx", true, {"B.gvb"}, {}, {}},
      {"its own name, a pile removed", "B.gvx", {"B_2.hlo"}, "B.gvx", true, {"B.gvb"}, {"B_2.hlo"}, {{"B_2.hlo", ""}}},
      // Another project's results go with it: the next opening would take them for this one's.
      {"another project, from a project never saved", "", {}, "B.gvx", false, {"B.gvx", "B.gvb"},
       {"B_1.jrv", "B_1.hlo", "B_2.hlo", "B.E01", "B_2.B01"},
       {{"B_1.jrv", ""}, {"B_1.hlo", ""}, {"B_2.hlo", ""}, {"B.E01", ""}, {"B_2.B01", ""}}},
      {"another project in capitals", "", {}, "b.GVX", false, {"B.gvx", "B.gvb"},
       {"B_1.jrv", "B_1.hlo", "B_2.hlo", "B.E01", "B_2.B01"},
       {{"B_1.jrv", ""}, {"B_1.hlo", ""}, {"B_2.hlo", ""}, {"B.E01", ""}, {"B_2.B01", ""}}},
      {"a name whose database and pile stand", "B.gvx", {}, "Ref.gvx", false, {"Ref.gvb", "Ref_1.hlo"}, {"Ref.A01"},
       {{"Ref_1.hlo", "B1"}, {"Ref_2.hlo", "B2"}, {"Ref_1.jrv", "Bj1"}, {"Ref.A01", ""}}},
      {"a removed pile goes with no save under another name", "B.gvx", {"B_1.hlo"}, "Ref.gvx", false, {"Ref.gvb"},
       {"Ref_1.hlo", "Ref.A01"}, {{"Ref_1.hlo", ""}, {"Ref_2.hlo", "B2"}, {"Ref_1.jrv", "Bj1"}, {"Ref.A01", ""}}},
      {"companions in capitals", "B.gvx", {}, "QUAI.gvx", false, {"QUAI.GVX", "QUAI.GVB", "QUAI_2.HLO"}, {},
       {{"QUAI_1.hlo", "B1"}, {"QUAI_2.HLO", "B2"}, {"QUAI_1.jrv", "Bj1"}}},
      {"a copy under another extension shares its base's files", "B.bak", {"B_2.hlo"}, "B.bak", false, {"B.gvb"},
       {"B_2.hlo"}, {{"B_2.hlo", ""}}},
      {"a new name that holds nothing", "B.gvx", {}, "Neuf.gvx", false, {}, {},
       {{"Neuf_1.hlo", "B1"}, {"Neuf_2.hlo", "B2"}, {"Neuf_1.jrv", "Bj1"}}},
  };
  for (const Case& c : cases) {
    ScratchFolder dir;
    for (const auto& [name, bytes] : folder) putBytes(dir / name, bytes);
    Projet p;
    if (*c.project) p.setPath((dir / c.project).string());
    for (const char* pile : c.removedPiles) p.removedPiles.add((dir / pile).string());
    const SavePlan plan = planSave(p, (dir / c.target).string());
    EXPECT_EQ(plan.ownNames, c.own) << c.what;
    EXPECT_EQ(names(plan.replaced), c.replaced) << c.what;
    EXPECT_EQ(names(plan.removed), c.removed) << c.what;
    // The side files as planned; the project file and database are Sauvegarde's.
    p.setPath(plan.project);
    EXPECT_FALSE(carrySides(p, plan)) << c.what;
    std::map<std::string, std::string> expected = folder;
    for (const auto& [name, bytes] : c.after) {
      if (bytes.empty())
        expected.erase(name);
      else
        expected[name] = bytes;
    }
    EXPECT_EQ(folderFiles(dir.path()), expected) << c.what;
    EXPECT_TRUE(p.removedPiles.empty()) << c.what;
  }
}

// A removed pile whose file cannot go stays the project's no more: the next save tries again.
TEST(SavePlan, ARemovedPileThatCouldNotGoStaysRemoved) {
  ScratchFolder dir;
  fs::create_directories(dir / "B_3.hlo" / "dans");  // a folder: it cannot be removed as a file
  Projet p;
  p.setPath((dir / "B.gvx").string());
  p.removedPiles.add((dir / "B_3.hlo").string());
  const SavePlan plan = planSave(p, p.Chemin_Projet);
  EXPECT_FALSE(carrySides(p, plan));  // the pile stays on disk, to be removed again
  EXPECT_TRUE(fs::exists(dir / "B_3.hlo"));
  EXPECT_TRUE(p.removedPiles.holds((dir / "B_3.hlo").string()));
}

// A pile whose side file cannot be carried to the new name (a folder stands there, empty or
// not) is not lost: the failure is returned, the pile's text waits for the next save, which
// writes it there; the piles carried and the name left are as they were.
TEST(SavePlan, APileThatCannotBeCarriedWaitsForTheNextSave) {
  for (const bool full : {false, true}) {
    ScratchFolder dir;
    putBytes(dir / "B_1.hlo", "B1");
    putBytes(dir / "B_2.hlo", "B2");
    putBytes(dir / "B_3.jrv", "Bj3");
    fs::create_directories(dir / "N_2.hlo");
    if (full) putBytes(dir / "N_2.hlo" / "dans", "autre");
    Projet p;
    p.setPath((dir / "B.gvx").string());
    const SavePlan plan = planSave(p, (dir / "N.gvx").string());
    p.setPath(plan.project);
    const FileError e = carrySides(p, plan);
    ASSERT_TRUE(e) << full;
    EXPECT_NE(e.description.find("N_2.hlo"), std::string::npos) << e.description;
    ASSERT_TRUE(p.pendingPiles.text(ModuleId::Haliko, 2)) << full;
    EXPECT_EQ(*p.pendingPiles.text(ModuleId::Haliko, 2), "B2");
    EXPECT_FALSE(p.pendingPiles.text(ModuleId::Haliko, 1));
    EXPECT_EQ(fs::is_directory(dir / "N_2.hlo"), full);
    const std::map<std::string, std::string> carried = folderFiles(dir.path());
    EXPECT_EQ(carried.at("N_1.hlo"), "B1");
    EXPECT_EQ(carried.at("N_3.jrv"), "Bj3");
    EXPECT_EQ(carried.at("B_2.hlo"), "B2");

    fs::remove_all(dir / "N_2.hlo");
    EXPECT_FALSE(writePendingPiles(p, planSave(p, p.Chemin_Projet)));
    EXPECT_EQ(folderFiles(dir.path()).at("N_2.hlo"), "B2");
    EXPECT_TRUE(p.pendingPiles.empty());
  }
}
