#include "project/pile_links.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "base/file_io.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "project/pile_count.h"
#include "project/project_names.h"
#include "project/projet.h"
#include "project/section_factories.h"
#include "soildb/layer_references.h"

namespace gelva {

namespace {

// The modules that keep piles in side files: a section that holds a current pile.
std::vector<ModuleId> modulesAPieux(const Projet& projet) {
  std::vector<ModuleId> out;
  for (const ModuleDescriptor& m : kModules)
    if (projet.section(m.id).currentPile() != 0) out.push_back(m.id);
  return out;
}

std::filesystem::path fichierPieu(const Projet& projet, ModuleId module, int pile) {
  return pileFileOf(baseName(projet.Chemin_Projet), pile, moduleInfo(module).extension);
}

bool identite(const std::vector<int>& suite) {
  for (size_t k = 0; k < suite.size(); ++k)
    if (suite[k] != static_cast<int>(k)) return false;
  return true;
}

// A side file's block read into a new section of its module, its links through `suite`; the
// layer references it read are left in `base`.
std::unique_ptr<ModuleSection> lit(const std::string& octets, ModuleId module, int pile, const std::vector<int>* suite,
                                   const Projet& projet, const SectionFactories& sections, soildb::BaseSols& base) {
  std::unique_ptr<ModuleSection> section = sections.make(module);
  if (!section) return nullptr;
  section->setCurrentPile(pile);
  const TextReader fichier(decodeFileText(std::string_view(octets)));
  TextReader r = fichier;
  BlockReadContext contexte{base, projet.Unites_Projet, BlockSource::ModuleFile, r.lineCount() + 1};
  contexte.suiteLiens = suite;
  if (section->read(r, contexte)) return nullptr;
  return section;
}

}  // namespace

std::vector<LiensPieux::Retire> LiensPieux::suit(Projet& projet, const SectionFactories& sections,
                                                 const std::vector<int>& correspondance) {
  std::vector<Retire> retires;
  if (projet.Chemin_Projet.empty() || identite(correspondance)) return retires;
  for (const ModuleId module : modulesAPieux(projet))
    for (int pile = 1; pile <= kNbPieux; ++pile) {
      const auto cle = std::pair{module, pile};
      if (std::string* texte = projet.pendingPiles.text(module, pile)) {
        // Written from the module's data, which followed the database until the switch: its
        // text follows now, and its file, which the save replaces, no longer counts.
        fichiers_.erase(cle);
        soildb::BaseSols avantStore = projet.Base;
        const auto telle = lit(*texte, module, pile, nullptr, projet, sections, avantStore);
        soildb::BaseSols lue = projet.Base;
        const auto section = lit(*texte, module, pile, &correspondance, projet, sections, lue);
        if (!telle || !section) continue;
        const int n = moduleNumber(module);
        for (int r = 1; r <= std::min(telle->layerRows(), soildb::kMaxSols); ++r) {
          const int ref = avantStore.Ref_Sols[static_cast<size_t>(n)][static_cast<size_t>(r)];
          if (ref >= 1 && soildb::suitCouche(correspondance, ref) == 0) retires.push_back({module, pile, r, ref});
        }
        TextWriter w;
        section->write(w, BlockWriteContext{lue, projet.Unites_Projet, BlockForm::Project});
        *texte = toWindows1252(w.content());
        continue;
      }
      const std::optional<std::string> octets = readFileBytes(fichierPieu(projet, module, pile), nullptr);
      if (!octets) {
        fichiers_.erase(cle);
        continue;
      }
      // A file written since the last store holds the database's numbers as they were then.
      auto it = fichiers_.find(cle);
      if (it != fichiers_.end() && it->second.octets != *octets) {
        fichiers_.erase(it);
        it = fichiers_.end();
      }
      const std::vector<int>* avant = it == fichiers_.end() ? nullptr : &it->second.suite;
      soildb::BaseSols lue = projet.Base;
      const auto section = lit(*octets, module, pile, avant, projet, sections, lue);
      // A file the module cannot read is left as it is: the switch to its pile says so.
      if (!section) continue;
      const int n = moduleNumber(module);
      // The pile shown is the module's data, not its file, which may be older.
      const bool montre = pile == projet.section(module).currentPile();
      for (int r = 1; r <= std::min(section->layerRows(), soildb::kMaxSols) && !montre; ++r) {
        const int ref = lue.Ref_Sols[static_cast<size_t>(n)][static_cast<size_t>(r)];
        if (ref >= 1 && soildb::suitCouche(correspondance, ref) == 0) retires.push_back({module, pile, r, ref});
      }
      std::vector<int> suite = avant ? *avant : correspondance;
      if (avant)
        for (int& k : suite) k = soildb::suitCouche(correspondance, k);
      if (identite(suite))
        fichiers_.erase(cle);
      else
        fichiers_[cle] = Fichier{*octets, std::move(suite)};
    }
  return retires;
}

const std::vector<int>* LiensPieux::suite(ModuleId module, int pile, const std::filesystem::path& fichier) const {
  const auto it = fichiers_.find({module, pile});
  if (it == fichiers_.end()) return nullptr;
  const std::optional<std::string> octets = readFileBytes(fichier, nullptr);
  return octets && *octets == it->second.octets ? &it->second.suite : nullptr;
}

FileError LiensPieux::ecrit(const Projet& projet, const SectionFactories& sections) {
  FileError premiere;
  for (auto it = fichiers_.begin(); it != fichiers_.end();) {
    const auto [module, pile] = it->first;
    const std::filesystem::path chemin = fichierPieu(projet, module, pile);
    FileError erreur;
    const std::optional<std::string> octets = readFileBytes(chemin, &erreur);
    if (!octets || *octets != it->second.octets) {
      // Gone, or written since from the module's data: nothing left to follow.
      it = fichiers_.erase(it);
      continue;
    }
    soildb::BaseSols lue = projet.Base;
    const auto section = lit(*octets, module, pile, &it->second.suite, projet, sections, lue);
    if (section) {
      TextWriter w;
      // A pile's side file holds the block of the project file.
      section->write(w, BlockWriteContext{lue, projet.Unites_Projet, BlockForm::Project});
      erreur = saveText(chemin, w);
    } else {
      erreur = FileError::badFormat(chemin.string());
    }
    if (erreur) {
      if (!premiere) premiere = erreur;
      ++it;
    } else {
      it = fichiers_.erase(it);
    }
  }
  return premiere;
}

}  // namespace gelva
