#pragma once
// What a save of the project under a name does to the files of that name: the project file and
// the database it writes, and the piles' side files it carries there from the project's name or
// removes there. Each is the file that stands, in any case of letters. The files of the name
// that stand and are not the project's own are asked about before anything is written.
#include <string>
#include <vector>

#include "base/file_error.h"
#include "project/module_descriptors.h"

namespace gelva {

class Projet;

struct SavePlan {
  std::string project;   // the project file written
  std::string database;  // its companion database
  // A pile's side file: `from` copied over `to`; no `from`: `to` removed; `pending`: the text
  // a pile switch left for it (Projet::pendingPiles) written there.
  struct Side {
    std::string from;
    std::string to;
    bool pending = false;
    ModuleId module = ModuleId::Haliko;
    int pile = 0;
  };
  std::vector<Side> sides;
  // The sides come from the project's base name, another than the plan's.
  bool otherBase = false;
  // The name's files are the project's own: its own name, whose base no other project file
  // claims (a copy of a project under another extension, A.bak beside A.gvx, shares A.gvb and
  // A's piles with it).
  bool ownNames = false;
  // The files of the name that stand and that the save writes over, and removes; under
  // another project's names (not `ownNames` over the project's own file), also those it writes
  // there that do not stand yet, which would become that project's.
  std::vector<std::string> replaced;
  std::vector<std::string> removed;
  std::vector<std::string> created;
  // Under another base name, the result files that stand under it: another project's runs,
  // which the next opening would take for this project's. Named among `removed`, and removed
  // once the project is written there.
  std::vector<std::string> results;
};

// The plan of a save of `projet` under `target` (its ".gvx" already given): under its own base
// name, the side files of its removed piles are removed; under another, each of its piles is
// copied there (but those removed) and the side files there that are not its piles' removed.
// Under either, the piles a switch left are written from their texts, never copied.
SavePlan planSave(const Projet& projet, const std::string& target);

// The files a calculation writes beside the project under its base name (its input, which may
// be a pile's side file, and its results), added to the plan of the save before the run: under
// another project's names, each is named with the files the save replaces or creates there.
void addRunFiles(SavePlan& plan, const std::vector<std::string>& files);

// After the project and its database were written under the plan's name: its side files as
// planned, and the other runs' results there removed. A target whose copy failed is removed, so
// that it holds no other project's pile; the pile (but the one shown, the module's data) waits
// with its text in Projet::pendingPiles for the next save, and the first such failure is
// returned, the others still carried. The removed piles whose files are gone, or left under the
// name the project left, are no longer kept.
FileError carrySides(Projet& projet, const SavePlan& plan);

// Then the piles a switch left, each into its side file under the plan's name (one under the
// project's own name that cannot be read kept first under its spare name, as the save's question
// said); each written no longer waits. The first failure is returned, the others still written.
FileError writePendingPiles(Projet& projet, const SavePlan& plan);

}  // namespace gelva
