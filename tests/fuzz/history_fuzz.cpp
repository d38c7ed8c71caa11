// The history file historiq.dat as the main window reads it for its menu.
#include "frame/history_file.h"
#include "fuzz_support.h"

using namespace gelva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto path = fuzz::putFile("historiq.dat", fuzz::asText(data, size));
  FileError error;
  app::History history = app::readHistory(path, &error);
  if (error) fuzz::require(history == app::History{}, "a failed read gave entries");
  (void)history.captions();
  app::History recorded = history;
  if (app::recordInHistory(recorded, "/connu", "/connu/projet.gvx"))
    fuzz::require(recorded.entry(2).folder == history.lines[0], "recording lost the previous entry");
  return 0;
}
