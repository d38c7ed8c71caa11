#pragma once
// The SARTOVINE module's one registration: everything it brings to the program.
namespace gelva {

class ModuleInstaller;

void installSartovine(ModuleInstaller& m);

}  // namespace gelva
