/*
 * Passes a module's section and window factories to the session's registries.
 */
#include "frame/ui/module_installer.h"

#include "frame/ui/session.h"

namespace gelva {

Projet& ModuleInstaller::projet() { return session_.projet; }

void ModuleInstaller::section(ModuleId id, SectionFactory make) {
  // Registered first, because the next line asks the registry to make the section.
  session_.sections().enregistre(id, std::move(make));
  session_.projet.replaceSection(session_.sections().make(id));
}

void ModuleInstaller::window(ModuleId id, ModuleWindows::Factory make) {
  session_.moduleWindows().enregistre(moduleNumber(id), std::move(make));
}

}  // namespace gelva
