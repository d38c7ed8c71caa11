#pragma once
// The project: its paths, title block, working unit, soil-layer database and the sections of
// the eight calculation modules, in file order.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_identity.h"
#include "project/module_section.h"
#include "project/pending_piles.h"
#include "project/pile_links.h"
#include "project/removed_piles.h"
#include "soildb/base_sols.h"

namespace gelva {

class Projet {
 public:
  // An empty project: no path, empty title block, unit 1000, every module absent and a
  // placeholder until the program's modules put in their own sections.
  Projet();
  Projet(Projet&&) = default;
  Projet& operator=(Projet&&) = default;

  // Paths. The base name is Chemin_Projet less its extension (see baseName).
  std::string Chemin_Projet;      // "" until the project is saved or opened
  std::string Chemin_Ouverture;   // the file last chosen for opening
  std::string Repertoire_Projet;  // folder of Chemin_Projet, no trailing separator
  std::string Repertoire_Courant; // current folder after the last open or save
  std::string Fichier_Base;       // companion database: base name + ".gvb"

  // Title block.
  std::string Numero_Affaire;
  std::string Titre_Projet;
  std::string Commentaire1;
  std::string Commentaire2;

  // Working unit factor: 1000 for kN and kPa, 1 for MN and MPa.
  int Unites_Projet = 1000;
  // "M" when the unit is 1, else "k"; follows the factor so the two never disagree.
  std::string Prefixe_Unite() const { return Unites_Projet == 1 ? "M" : "k"; }

  soildb::BaseSols Base;
  // Where the links of the piles kept in side files went since those files were written.
  LiensPieux liensPieux;

  // Set when the last opening could not read everything: a plain save would lose data.
  bool partlyRead = false;

  // A file as this copy last read or wrote it: the file itself and a digest of its bytes, which
  // tells a file another program changed from one put in place again with the same bytes.
  struct SeenFile {
    std::optional<FileIdentity> identity;
    std::optional<std::size_t> digest;
  };
  // The project file and its database as this copy last read or wrote them, for the project
  // path `chemin`: a file that differs from them later was changed by another program.
  struct FilesSeen {
    std::string chemin;
    SeenFile project;
    SeenFile database;
  };
  FilesSeen seen;

  // The piles' side files of the modules removed since the last save (ModuleCommands).
  RemovedPiles removedPiles;
  // The piles a switch left, whose side files the next save writes.
  PendingPiles pendingPiles;

  // What the project's files held, as a save would write them, when the project was last read,
  // written or emptied: the project differs from it when it holds work not saved.
  std::string savedContent;

  // Points every path at `chemin`: Chemin_Projet, Chemin_Ouverture, Repertoire_Projet and
  // Fichier_Base.
  void setPath(const std::string& chemin);

  // The module sections, in file order. Replacing one puts a module's real section in place
  // of its placeholder (or of an older section) and returns the one it replaces.
  ModuleSection& section(ModuleId id) { return *sections_[static_cast<size_t>(moduleIndex(id))]; }
  const ModuleSection& section(ModuleId id) const { return *sections_[static_cast<size_t>(moduleIndex(id))]; }
  template <class T>
  T* sectionAs(ModuleId id) { return dynamic_cast<T*>(&section(id)); }
  std::unique_ptr<ModuleSection> replaceSection(std::unique_ptr<ModuleSection> section);

  bool isPresent(ModuleId id) const { return section(id).presence() > 0; }
  // The modules present, and a pile module whose pile holds more than a blank one (a pile
  // without layer read from its side file), in the order an opening shows their windows.
  std::vector<ModuleId> modulesToShow() const;
  // The modules whose data a save leaves out (ModuleSection::holdsDataLeftOut), in file order.
  std::vector<ModuleId> modulesLeftOut() const;

  // The new-project reset: empties the database (layer 0 named `nomIndependante`) and what
  // the piles' side files keep of an earlier one, the title block, partlyRead, the removed
  // piles and the piles left to the save, sets the unit to 1000. Paths and modules are left as they are.
  void Efface_Projet(std::string_view nomIndependante = soildb::kCoucheIndependante);
  // Empties every module as a program started afresh holds it (ModuleSection::startAfresh), in
  // the order of an opening: nothing of the project left stays, not even what a module's reset
  // keeps.
  void resetModules();

 private:
  std::array<std::unique_ptr<ModuleSection>, kModuleCount> sections_;
};

// Chemin less its last four characters (".gvx"); a path whose file name does not end with a
// three-letter extension is kept whole, so the companion files stay beside it.
std::string baseName(const std::string& chemin);
// The companion database of the project file `chemin`: its base name and ".gvb", the file that
// stands in any case of letters (companionFile).
std::string databaseFileOf(const std::string& chemin);
// The folder of a path, without a trailing separator.
std::string folderOf(const std::string& chemin);

}  // namespace gelva
