#pragma once
// Where each calculation module's identity lives: its number, names, project-file header, data
// files, solver, result letter, window and the main window's entries that reach it. Every other
// list of modules in the program derives from this table.
#include <array>
#include <optional>
#include <string_view>

namespace gelva {

// Module numbers as Module_Courant holds them; also the order of the project file's sections.
enum class ModuleId : int { Calvorin = 1, Dorima, Haliko, Joraven, Quendra, Sartovine, Tarvelo, Windaxel };

inline constexpr int kModuleCount = 8;

// Captions and their interface-text entries of one main-window entry.
struct ModuleEntry {
  std::string_view name;     // objectName
  std::string_view caption;  // design caption
  int textEntry;             // interface-text entry that replaces it
};

struct ModuleDescriptor {
  ModuleId id;
  std::string_view name;        // "CALVORIN"
  std::string_view header;      // its header line in the project file
  std::string_view extension;   // of the module data file proposed under the project's base name
  std::string_view openFilter;  // file-dialog filters of its data files
  std::string_view saveFilter;
  std::string_view solver;      // solver program in the program folder; empty: calculated in GELVA
  char resultLetter;            // of its result files
  std::string_view window;      // objectName of its window
  std::string_view captionRoutine;  // the caption table its window applies when it loads
  ModuleEntry show;             // "Modules" menu entry that shows the window
  ModuleEntry menu;             // the module's own menu, shown while its window is active
  ModuleEntry fresh, open, save, remove;  // that menu's entries
  std::string_view toolKey;     // module tool-bar button: key (objectName "Toolbar2_" + key)
  std::string_view toolCaption;
  ModuleEntry toolTip;          // name: the tip's design text
};

// The eight modules in number order.
extern const std::array<ModuleDescriptor, kModuleCount> kModules;
using ModuleInfo = ModuleDescriptor;

// 0 for CALVORIN ... 7 for WINDAXEL.
inline constexpr int moduleIndex(ModuleId id) { return static_cast<int>(id) - 1; }
inline constexpr int moduleNumber(ModuleId id) { return static_cast<int>(id); }
const ModuleDescriptor& moduleInfo(ModuleId id);
// The module of a number 1..8; nothing for any other number (0, the combination charts' 9).
std::optional<ModuleId> moduleOfNumber(int number);
// The module whose window has this objectName.
std::optional<ModuleId> moduleOfWindow(std::string_view window);

// The order of the module resets at an opening, and the order in which an opening shows the
// windows of the modules present.
extern const std::array<ModuleId, kModuleCount> kResetOrder;
extern const std::array<ModuleId, kModuleCount> kDisplayOrder;

}  // namespace gelva
