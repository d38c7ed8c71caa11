#pragma once

namespace gelva {
class ModuleWindows;
// Registers the window of every module that has one; the others stay inert.
void registerModuleWindows(ModuleWindows& windows);
}  // namespace gelva
