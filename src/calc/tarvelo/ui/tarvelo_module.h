#pragma once
// The TARVELO module's one registration: everything it brings to the program.
namespace gelva {

class ModuleInstaller;

void installTarvelo(ModuleInstaller& m);

}  // namespace gelva
