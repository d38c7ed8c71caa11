#pragma once
// The DORIMA module's one registration: everything it brings to the program.
namespace gelva {

class ModuleInstaller;

void installDorima(ModuleInstaller& m);

}  // namespace gelva
