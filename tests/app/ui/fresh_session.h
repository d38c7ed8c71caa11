#pragma once
// The session a ui test starts from: emptied, over the test's program folder, in French, with
// scripted dialogs. Returns those dialogs, which the session owns.
#include <memory>

#include "app/scratch_program_folder.h"
#include "app/ui/scripted_dialogs.h"
#include "app/ui/session.h"
#include "translation/french_tables.h"

namespace gelva::testing {

inline ScriptedDialogs* freshSession(const ScratchProgramFolder& folder) {
  Session::reset();
  Session& s = Session::instance();
  s.setProgramFolder(folder.program());
  s.setLanguage(frenchTables());
  auto dialogs = std::make_unique<ScriptedDialogs>();
  ScriptedDialogs* scripted = dialogs.get();
  s.setDialogs(std::move(dialogs));
  return scripted;
}

}  // namespace gelva::testing
