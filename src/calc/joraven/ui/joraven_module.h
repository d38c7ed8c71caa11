#pragma once
// The JORAVEN module's one registration: everything it brings to the program.
namespace gelva {

class ModuleInstaller;

void installJoraven(ModuleInstaller& m);

}  // namespace gelva
