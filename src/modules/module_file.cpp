#include "modules/module_file.h"

#include "base/file_io.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "project/projet.h"

namespace gelva {

BlockForm moduleFileForm(ModuleId id) { return id == ModuleId::Calvorin ? BlockForm::Solver : BlockForm::Project; }

FileError writeModuleFile(const std::filesystem::path& path, const Projet& projet, ModuleId id) {
  TextWriter w;
  projet.section(id).write(w, BlockWriteContext{projet.Base, projet.Unites_Projet, moduleFileForm(id)});
  return saveText(path, w);
}

namespace {
FileError readInto(const TextReader& file, ModuleSection& section, soildb::BaseSols& base, int units) {
  TextReader r = file;
  const BlockReadContext context{base, units, BlockSource::ModuleFile, r.lineCount() + 1};
  if (auto error = section.read(r, context)) return FileError::badFormat(error->message);
  return {};
}
}  // namespace

FileError readModuleFile(const std::filesystem::path& path, Projet& projet, ModuleSection& blank,
                         const std::function<void()>& beforeReplace) {
  FileError error;
  const auto file = TextReader::open(path, &error);
  if (!file) return error;
  soildb::BaseSols scratch = projet.Base;
  if (FileError e = readInto(*file, blank, scratch, projet.Unites_Projet)) return e;
  if (beforeReplace) beforeReplace();
  ModuleSection& section = projet.section(blank.module());
  section.reset();
  // The same lines read the same way a second time.
  return readInto(*file, section, projet.Base, projet.Unites_Projet);
}

}  // namespace gelva
