#pragma once
// The WINDAXEL module's one registration: everything it brings to the program.
namespace gelva {

class ModuleInstaller;

void installWindaxel(ModuleInstaller& m);

}  // namespace gelva
