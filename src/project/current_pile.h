#pragma once
// The pile a module that keeps up to ten piles holds in its data (HALIKO, JORAVEN), and its side
// file. The project file holds that pile while it has a layer; a pile without one (its title,
// its load, its family typed first) lives in its side file, which every save of the project
// writes then, and which the opening reads when the project file holds no layer of it (the
// block of such a pile other than pile 1 in the project file names it current).
//
// A side file is written only with what the user typed or what was read for the pile: a blank
// pile the program started (a new pile, one without a file) writes none, and never over a file.
#include <optional>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "project/module_descriptors.h"

namespace gelva {

class ModuleSection;
class Projet;

// The side file of the module's current pile under the project's name, as it stands in any case
// of letters (Q_1.JRV beside Q.gvx), which the opening reads and the save writes over under its
// own name; "" for a module without piles or a project without a path.
std::string currentPileFile(const Projet& projet, ModuleId id);

// The current pile's block as its side file holds it (Windows-1252).
std::string currentPileBytes(const Projet& projet, ModuleId id);

// Whether the current pile holds what its side file does not, and so goes there when it is
// left or saved: the file is missing or holds other bytes, and the pile is not one that no
// file needs (a blank the program started, or a blank pile where no file stands). For a
// project without a path: whether the pile holds anything to keep.
bool pileToWrite(const Projet& projet, ModuleId id);

// Whether `file`, meant to hold the module's current pile, stands and cannot be read as that
// pile (damaged, or not readable): writing the pile there would replace what was never read.
bool pileFileUnread(const Projet& projet, ModuleId id, const std::string& file);
// The same for pile `pile` of the module, current or not.
bool pileFileUnread(const Projet& projet, ModuleId id, int pile, const std::string& file);

// A free name beside a pile file that cannot be read, to keep it under before it is replaced:
// quai_3.hlo gives quai_3.bak.hlo, then quai_3.bak2.hlo and so on.
std::string spareName(const std::string& file);

// Moves `file` to its spare name when it cannot be read as the module's current pile, so that
// the pile written there replaces nothing unread; nothing to do otherwise.
FileError setUnreadPileAside(const Projet& projet, ModuleId id, const std::string& file);
FileError setUnreadPileAside(const Projet& projet, ModuleId id, int pile, const std::string& file);

// Writes the current pile into its side file, replacing it whole; a side file that cannot be
// read is first kept under its spare name (the user agreed at the save's question).
FileError writeCurrentPile(const Projet& projet, ModuleId id);

// Whether the module's current pile is one the project file leaves out (it has no layer) and
// its side file does not hold: work not on disk, which the save writes. The modules whose pile
// is.
bool pileOutsideProject(const Projet& projet, ModuleId id);
std::vector<ModuleId> pilesOutsideProject(const Projet& projet);
// The save's part for them: each written into its side file; the first failure stops it.
FileError writePilesOutsideProject(const Projet& projet);
// Their side files that stand and cannot be read, which that part would replace: asked about
// before the save writes anything.
std::vector<std::string> unreadPilesOutsideProject(const Projet& projet);

// The side files under the project's name of the piles a switch left (Projet::pendingPiles)
// that stand and cannot be read as their piles: the save would replace them, so it asks first.
std::vector<std::string> unreadPendingPiles(const Projet& projet);

// The text a switch left (Projet::pendingPiles) for the pile whose side file under the
// project's name `file` is, in any case of letters: what a read of that file reads before the
// save writes it there; null for any other file.
const std::string* pendingPileText(const Projet& projet, const std::string& file);

// Whether the project file holds the module's block: while it has a layer, and for a pile other
// than pile 1 that holds data without a layer, whose block (its number on line 3) tells the
// opening which pile was current; the pile itself goes into its side file as well. Pile 1
// without a layer is left out, as the opening takes it from its side file.
bool blockInProjectFile(const ModuleSection& section);

// A project file that holds no pile of such a module with a layer: its current pile (pile 1 as
// at start-up, or the one whose block without a layer the file holds) is read from its side
// file, which holds what the project file could not. Returns what could not be read, to be
// said; nothing when there is no file.
std::optional<std::string> readPileLeftOut(Projet& projet, ModuleId id);

}  // namespace gelva
