#include "modules/module_file.h"

#include "base/file_filters.h"
#include "base/file_io.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "project/current_pile.h"
#include "project/block_reading.h"
#include "project/project_names.h"
#include "project/projet.h"

namespace gelva {

BlockForm moduleFileForm(ModuleId id) { return id == ModuleId::Calvorin ? BlockForm::Solver : BlockForm::Project; }

NameWritten moduleFileName(ModuleId id, std::string_view chosenPath) {
  const ModuleDescriptor& m = moduleInfo(id);
  // The proposed extension first, then each "*.ext" of the save filter's patterns.
  const std::vector<std::string> patterns = filterPatterns(m.saveFilter);
  std::vector<std::string_view> extensions{m.extension};
  for (std::string_view pattern : patterns)
    if (pattern.substr(0, 2) == "*.") extensions.push_back(pattern.substr(2));
  return savedFileName(chosenPath, extensions);
}

FileError writeModuleFile(const std::filesystem::path& path, const Projet& projet, ModuleId id) {
  TextWriter w;
  projet.section(id).write(w, BlockWriteContext{projet.Base, projet.Unites_Projet, moduleFileForm(id)});
  return saveText(path, w);
}

namespace {
std::optional<BlockReadError> readInto(const TextReader& file, ModuleSection& section, soildb::BaseSols& base,
                                       int units, std::vector<std::string>* warnings = nullptr) {
  TextReader r = file;
  const BlockReadContext context{base, units, BlockSource::ModuleFile, r.lineCount() + 1, warnings};
  auto error = section.read(r, context);
  // A module that reads no data file yet steps over the lines: nothing was read.
  if (error && error->skipped) {
    error->reason = kBlocNonLu;
    error->detail.clear();
  }
  return error;
}
}  // namespace

ModuleFileFault readModuleFile(const std::filesystem::path& path, Projet& projet, ModuleSection& blank,
                               const std::function<void()>& beforeReplace) {
  ModuleFileFault fault;
  // A pile a switch left is read as the save will write it, not as its older file stands.
  const std::string* waiting = pendingPileText(projet, path.string());
  const auto file = waiting ? std::optional<TextReader>(TextReader(decodeFileText(std::string_view(*waiting))))
                            : TextReader::open(path, &fault.error);
  if (!file) return fault;
  soildb::BaseSols scratch = projet.Base;
  if ((fault.refused = readInto(*file, blank, scratch, projet.Unites_Projet))) return fault;
  if (beforeReplace) beforeReplace();
  ModuleSection& section = projet.section(blank.module());
  section.reset();
  // The same lines read the same way a second time.
  fault.refused = readInto(*file, section, projet.Base, projet.Unites_Projet, &fault.warnings);
  return fault;
}

}  // namespace gelva
