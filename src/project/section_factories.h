#pragma once
// How a fresh section of each module is made: the module's own once its registration has
// installed it, else the placeholder that steps over its block and reports it.
#include <array>
#include <functional>
#include <memory>

#include "project/module_section.h"

namespace gelva {

using SectionFactory = std::function<std::unique_ptr<ModuleSection>()>;

// The section a module has until its own is installed.
std::unique_ptr<ModuleSection> placeholderSection(ModuleId id);

class SectionFactories {
 public:
  // Registers (or replaces, or with an empty function removes) how the module's section is made.
  void enregistre(ModuleId id, SectionFactory make);
  bool has(ModuleId id) const;
  // A new, reset section of the module.
  std::unique_ptr<ModuleSection> make(ModuleId id) const;

 private:
  std::array<SectionFactory, kModuleCount> table_;
};

}  // namespace gelva
