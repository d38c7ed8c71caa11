#include "calc/joraven/ui/joraven_module.h"

#include "calc/joraven/section_joraven.h"
#include "calc/joraven/ui/form20.h"
#include "frame/ui/module_installer.h"

namespace gelva {

void installJoraven(ModuleInstaller& m) {
  constexpr ModuleId kId = ModuleId::Joraven;
  m.section(kId, [] { return std::make_unique<joraven::SectionJoraven>(); });
  m.window(kId, [] { return new Form20; });
}

}  // namespace gelva
