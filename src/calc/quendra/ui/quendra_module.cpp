#include "calc/quendra/ui/quendra_module.h"

#include "calc/quendra/section_quendra.h"
#include "frame/ui/module_installer.h"

namespace gelva {

void installQuendra(ModuleInstaller& m) {
  constexpr ModuleId kId = ModuleId::Quendra;
  m.section(kId, [] { return std::make_unique<quendra::SectionQuendra>(); });
}

}  // namespace gelva
