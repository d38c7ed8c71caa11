/*
 * Derives the paths of the program's own files from the one stored folder; nothing here checks
 * that the folder or a file in it exists.
 */
#include "frame/program_files.h"

#include "base/number_forms.h"

namespace gelva::app {
namespace fs = std::filesystem;

ProgramFiles::ProgramFiles(fs::path programFolder) : Repertoire_Application(std::move(programFolder)) {}

fs::path ProgramFiles::Repertoire_Langues() const { return Repertoire_Application / "langues"; }

fs::path ProgramFiles::helpFile() const { return fs::path(helpFilePath(Repertoire_Application.string())); }

fs::path ProgramFiles::startPicture() const { return Repertoire_Application / "prive" / "Gelva image Complete.jpg"; }

std::string helpFilePath(std::string_view programFolder) {
  const std::string trimmed = Trim(programFolder);
  // The trimmed copy serves this test alone: C:/gelva gains a slash, C:/gelva/ does not.
  const bool endsWithSeparator = !trimmed.empty() && (trimmed.back() == '/' || trimmed.back() == '\\');
  return std::string(programFolder) + (endsWithSeparator ? "" : "/") + std::string(kHelpFileName);
}

}  // namespace gelva::app
