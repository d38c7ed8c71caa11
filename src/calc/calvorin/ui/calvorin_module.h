#pragma once
// The CALVORIN module's one registration: everything it brings to the program.
namespace gelva {

class ModuleInstaller;

void installCalvorin(ModuleInstaller& m);

}  // namespace gelva
