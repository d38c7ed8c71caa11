#pragma once
// The project save that every calculation makes before its run, in two steps: its questions
// (edits a window shows but has not stored, a project read only in part, files another program
// changed since, characters and module data the file cannot hold, the files of a module's
// removed piles that the save removes, an input file that is not the project's) before the run
// writes anything, then the save at its place in the run.
#include <string>
#include <vector>

class QWidget;

namespace gelva {

// False when the user declined: the run stops with nothing written. `runFiles`: the files the
// run writes under the project's base name, its input first, then its results (filesOfRun); in a
// copy of a project under another extension (A.bak beside A.gvx) they are that project's, and the
// question about its files names them with the others. Under its own names, an input that
// stood there when the project took them (CalculatedResults::disown) is named by the same
// question before anything else.
bool mayRunSave(QWidget* parent, const std::vector<std::string>& runFiles);
// The same questions but the edits a window shows, which the caller has stored: those of any save
// over the project's own file, and the piles' files of a module removed since the last save,
// which this save removes, named.
bool mayWriteBeforeRun(QWidget* parent, const std::vector<std::string>& runFiles);
// The files a solver run writes for its input `input`: the input and each result, named from
// the input's base name and `suffixes` (".A01", "_2.D01"), as they stand in any case of letters.
std::vector<std::string> filesOfRun(const std::string& input, const std::vector<std::string>& suffixes);
// Writes the project and its database; false when that failed (reported): the run stops.
bool runSave(QWidget* parent);

}  // namespace gelva
