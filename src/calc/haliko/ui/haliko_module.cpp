#include "calc/haliko/ui/haliko_module.h"

#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/form16.h"
#include "frame/ui/module_installer.h"

namespace gelva {

void installHaliko(ModuleInstaller& m) {
  constexpr ModuleId kId = ModuleId::Haliko;
  m.section(kId, [] { return std::make_unique<haliko::SectionHaliko>(); });
  m.window(kId, [] { return new Form16; });
}

}  // namespace gelva
