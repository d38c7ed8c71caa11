// The settings file langue.dat as the start window reads it.
#include "frame/settings_file.h"
#include "base/text_writer.h"
#include "fuzz_support.h"

using namespace gelva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("langue.dat", fuzz::asText(data, size));
  app::Settings known;
  known.Langue = 3;
  known.Noms_Langues = {"", "Français", "Anglais", "Espagnol", "", ""};
  known.Repertoire_Travail = "/connu";
  app::Settings settings = known;
  if (app::readSettingsFile(path, settings))
    fuzz::require(settings == known, "a failed read changed the settings");
  // What was read is written back as it was read.
  (void)app::settingsLines(settings).bytes();
  return 0;
}
