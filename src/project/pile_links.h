#pragma once
// The database links of the piles kept in side files beside the project (HALIKO's and
// JORAVEN's piles not shown). They number the database's layers as they stood when the file
// was written: a store of the database window that moves or removes layers reaches them as it
// reaches the pile shown. The files themselves change only when the project is saved: until
// then each keeps here, with its bytes as they stood, where its layer numbers went; a pile
// switch reads it through that, and the save writes it again so. A side file written since (a
// calculation's input, a pile left by a switch and then saved) was written from the module's
// data, which follow the database already: what was kept for it lapses. A pile left by a switch
// and not yet saved (Projet::pendingPiles) follows in its text at each store.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/file_error.h"
#include "project/module_descriptors.h"

namespace gelva {

class Projet;
class SectionFactories;

class LiensPieux {
 public:
  // A layer a pile's side file linked to, that the database's store made the independent layer
  // (removed, or one the database lacked and the store brought another soil to).
  struct Retire {
    ModuleId module;
    int pile = 0;
    int ligne = 0;
    int couche = 0;  // the layer, in the database before the store
  };

  // The database's store moved its layers by `correspondance` (old layer -> new, 0 removed):
  // the side files of the piles of every module that keeps some (a section with a current
  // pile) under the project's name follow it. Returns their rows whose link became 0.
  // The piles a switch left (Projet::pendingPiles) follow in their texts at once.
  std::vector<Retire> suit(Projet& projet, const SectionFactories& sections, const std::vector<int>& correspondance);

  // What side file `fichier` of pile `pile` reads its links through: where they went since it
  // was written, while it holds the bytes it held then; nothing (null) for a file that holds
  // the database's numbers.
  const std::vector<int>* suite(ModuleId module, int pile, const std::filesystem::path& fichier) const;

  // Writes again, through the module's block reader and writer, each side file under the
  // project's name that holds the numbers of an earlier database, so that it holds the
  // database's; the files written and those written otherwise since are forgotten. The first
  // file that cannot be read or written is returned, the others still written; a file that
  // cannot be is kept for the next save.
  FileError ecrit(const Projet& projet, const SectionFactories& sections);

  // Nothing kept: a project opened or created.
  void efface() { fichiers_.clear(); }
  bool vide() const { return fichiers_.empty(); }

 private:
  struct Fichier {
    std::string octets;         // the side file as it stood when the first store moved its links
    std::vector<int> suite;     // where its layer numbers went since
  };
  std::map<std::pair<ModuleId, int>, Fichier> fichiers_;
};

}  // namespace gelva
