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
  if (app::recordInHistory(recorded, "/connu", "/connu/projet.gvx")) {
    fuzz::require(recorded.entry(1).path == "/connu/projet.gvx", "the recorded project is not entry 1");
    // The former entry 1 follows unless it named the same project, which the menu names once.
    const app::HistoryEntry former = history.entry(1);
    if (former.path != "/connu/projet.gvx")
      fuzz::require(recorded.entry(2).folder == former.folder, "recording lost the previous entry");
    for (int k = 2; k <= 4; ++k)
      fuzz::require(recorded.entry(k).path != "/connu/projet.gvx", "the recorded project is named twice");
  }
  return 0;
}
