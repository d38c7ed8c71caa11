#pragma once
// The project file (.gvx): for each module in file order its header line, "1" and its data
// block when present or "0", then the four title lines, then the lines a module keeps after
// them. The companion database file is written and read beside it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/projet.h"
#include "base/file_error.h"
#include "soildb/fichier_base.h"

namespace gelva {
class TextReader;
class TextWriter;

// Something an opening could not read as it should.
struct ReadNote {
  enum class Kind {
    BlockNotRead,     // a module's block failed or was stepped over: that module is absent
    UnknownSection,   // a present block under a header no module owns: stepped over
    DatabaseMissing,  // no companion database: the database is empty, the unit 1000
    DatabaseUnread,   // a companion database that stands could not be read (no permission): as DatabaseMissing, and what it holds would be lost by a save over it
    DatabaseDamaged,  // the companion database was read only as far as its first fault
    DatabaseOutOfStep,  // a save of the pair stopped half-way: the two may not belong together
    BlockReadOver,    // a module's block was read, over something it did not expect
    TitleNotRead,     // the file ends before the title block, or within it: what is missing stays empty
    LinksToCheck,     // a module's block read whole, its links to the database kept as read: to check
    PileNotRead,      // the side file of a pile the project file holds none of could not be read
  };
  Kind kind;
  std::optional<ModuleId> module;
  size_t line = 0;   // line of the project file where it was found; 0 for the database file
  std::string text;  // ready to show
};

struct [[nodiscard]] OpeningReport {
  FileError error;       // the project file could not be read: nothing was changed
  bool notAProject = false;  // with the error: the file has not the form of a project file
  bool partial = false;  // something was left out: a plain save would lose it
  bool outOfStep = false;  // the project and its database may not belong together
  // With outOfStep: the files the interrupted save wrote and did not put in place, each with
  // the file it was to replace, so that the user can take them back.
  struct LeftOver {
    std::string written;
    std::string file;
  };
  std::vector<LeftOver> leftOver;
  std::vector<ReadNote> notes;
  soildb::DatabaseRead database;
};

// The project file's text.
void writeProjectText(const Projet& projet, TextWriter& w);

// Writes the project file named by Chemin_Projet and the companion database: both are written
// in full before either replaces its old file, so a failed save changes neither. While the two
// are put in place the save marker stands beside the project. Nothing happens when
// Chemin_Projet is "". Sets Fichier_Base and Repertoire_Courant, clears partlyRead and records
// the files as seen, and the project as saved, once both are in place.
FileError Sauvegarde(Projet& projet);

// The marker beside a project that a save leaves while it puts the project and its database in
// place ("<project file>.saving"): an opening that finds it reports that the two may be out of
// step. An ordinary copy of the pair has none.
std::string saveMarkerOf(const std::string& chemin);

// The project's files (its file, then its database) that changed on disk since this copy last
// read or wrote them: another program saved over them meanwhile. A file that has gone counts as
// unchanged, nothing being lost by writing it again; nothing is known of a path other than the
// one the files were seen under.
std::vector<std::string> changedSinceSeen(const Projet& projet);

// After the database was written by itself to `path` (its export): when that is the project's
// own database file, the file is recorded as seen, so that the next save does not take it for
// another program's change.
void noteDatabaseWritten(Projet& projet, const std::string& path);

// What a save would write now: the project file's text and its database's.
std::string contentToSave(const Projet& projet);
// Whether the project holds work that its files do not: it differs from what it was when last
// read, written or emptied, a pile its file leaves out is not in its side file, or a pile a
// switch left waits for its side file.
bool hasUnsavedChanges(const Projet& projet);
// The project as it stands counts as saved (a project just emptied for a new one).
void markSaved(Projet& projet);

// Reads a project file's lines into a project that has just been reset. A header is matched
// with its blanks trimmed; a block that fails is reported with its module's name and the
// following modules are read from their own header lines.
void readProjectText(Projet& projet, TextReader& r, OpeningReport& report);

// Reads the companion database named after Chemin_Projet, then the project file's lines.
OpeningReport Ouverture(Projet& projet, TextReader& projectFile);

// Opens the project file `chemin`: when it can be read and has the form of a project file
// (hasProjectForm), resets the database (layer 0 named
// `nomIndependante`), the title block, the unit and every module, points the paths at it and
// runs Ouverture; when it cannot, reports the error and changes nothing.
// Repertoire_Courant becomes the project's folder; the files are recorded as seen as they stood
// before they were read.
OpeningReport iniGenerale(Projet& projet, const std::string& chemin,
                          std::string_view nomIndependante = soildb::kCoucheIndependante);

}  // namespace gelva
