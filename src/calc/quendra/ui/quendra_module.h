#pragma once
// The QUENDRA module's one registration: everything it brings to the program.
namespace gelva {

class ModuleInstaller;

void installQuendra(ModuleInstaller& m);

}  // namespace gelva
