#pragma once
// The project save that every calculation makes before its run, in two steps: its questions
// (edits a window shows but has not stored, a project read only in part, files another program
// changed since, characters and module data the file cannot hold, the files of a module's
// removed piles that the save removes) before the run writes
// anything, then the save at its place in the run.
class QWidget;

namespace gelva {

// False when the user declined: the run stops with nothing written.
bool mayRunSave(QWidget* parent);
// The same questions but the edits a window shows, which the caller has stored: those of any save
// over the project's own file, and the piles' files of a module removed since the last save,
// which this save removes, named.
bool mayWriteBeforeRun(QWidget* parent);
// Writes the project and its database; false when that failed (reported): the run stops.
bool runSave(QWidget* parent);

}  // namespace gelva
