#pragma once
// The HALIKO module's one registration: everything it brings to the program.
namespace gelva {

class ModuleInstaller;

void installHaliko(ModuleInstaller& m);

}  // namespace gelva
