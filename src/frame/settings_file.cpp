/*
 * Carries the settings between memory and a text file whose lines are known only by their order.
 * Both ways of reading share one line parser, so it and settingsLines must keep the same order.
 * Recording a working folder is a read, a change of one value and a full rewrite.
 */
#include "frame/settings_file.h"

#include "base/file_io.h"
#include "frame/user_file_text.h"
#include "base/text_reader.h"
#include "base/windows1252.h"
#include "base/text_writer.h"

namespace gelva::app {
namespace fs = std::filesystem;

namespace {

// Each line the text has replaces its value, taken whole.
void readSettingsText(TextReader& reader, Settings& settings) {
  // Filled as a copy and moved back at the end, so the caller's settings change in one step.
  Settings read = settings;
  std::string line;
  if (reader.readLine(line)) read.Libelle_Version = line;
  // Assigning a string switches the variant from its number to its text form, which settingsLines
  // then writes as a plain line.
  if (reader.readLine(line)) read.Langue = line;
  for (size_t k = 1; k <= 5; ++k)
    if (reader.readLine(line)) read.Noms_Langues[k] = line;
  if (reader.readLine(line)) read.Repertoire_Travail = line;
  settings = std::move(read);
}

}  // namespace

FileError readSettingsFile(const fs::path& path, Settings& settings) {
  FileError error;
  auto reader = TextReader::open(path, &error);
  if (!reader) return error;
  readSettingsText(*reader, settings);
  return {};
}

SettingsOnDisk readSettingsOnDisk(const ProgramFiles& files) {
  SettingsOnDisk onDisk;
  onDisk.path = settingsReadPath(files);
  onDisk.bytes = readFileBytes(onDisk.path, nullptr);  // a missing file keeps the defaults
  if (onDisk.bytes) {
    // Parses the bytes already held instead of opening the file again, so the values and the bytes
    // kept for comparison come from the same read.
    TextReader reader(decodeFileText(*onDisk.bytes));
    readSettingsText(reader, onDisk.settings);
  }
  return onDisk;
}

TextWriter settingsLines(const Settings& settings) {
  TextWriter w;
  w.line(settings.Libelle_Version);
  if (const int* n = std::get_if<int>(&settings.Langue))
    w.number(*n).endLine();
  else
    w.line(std::get<std::string>(settings.Langue));
  for (size_t k = 1; k <= 5; ++k) w.line(settings.Noms_Langues[k]);
  w.line(settings.Repertoire_Travail);
  return w;
}

FileError writeSettingsFile(const fs::path& path, const Settings& settings) {
  return saveUserFile(path, settingsLines(settings));
}

fs::path settingsReadPath(const ProgramFiles& files) {
  return files.userFiles().readPath(std::string(kSettingsFileName));
}

fs::path settingsWritePath(const ProgramFiles& files) {
  return files.userFiles().writePath(std::string(kSettingsFileName));
}

FileError recordWorkingFolder(const ProgramFiles& files, Settings& settings, const std::string& folder) {
  // A missing or short file keeps the values in memory for its missing lines.
  (void)readSettingsFile(settingsReadPath(files), settings);
  // Set after the read, which would otherwise put the file's old folder back over the new one.
  settings.Repertoire_Travail = folder;
  std::error_code ec;
  fs::current_path(folder, ec);  // a folder picked from the list; a failure changes nothing else
  return writeSettingsFile(settingsWritePath(files), settings);
}

}  // namespace gelva::app
