#pragma once
// What a calculation module brings to the program, installed by the one registration file in
// the module's folder (calc/<module>/ui/<module>_module.cpp), for example:
//
//   void installTarvelo(ModuleInstaller& m) {
//     m.section(ModuleId::Tarvelo, [] { return std::make_unique<SectionTarvelo>(); });
//     m.window(ModuleId::Tarvelo, [] { return new FrmTarvelo; });
//     results::install(m, ModuleId::Tarvelo, routinesTarvelo());
//     scene3d::install(m, ModuleId::Tarvelo, builderTarvelo(m.record<SectionTarvelo>(ModuleId::Tarvelo)));
//   }
//
// The frame installs what it knows (the section and the window); the results window and the
// 3D scene take theirs through their own install functions (results/ui/results_routines.h,
// scene3d/ui/scene_install.h). The composition root names each registration once in its list
// of modules; the session runs the list when it is installed, so what a hook captures of the
// session lives as long as it.
#include <functional>
#include <memory>

#include "frame/ui/module_windows.h"
#include "project/projet.h"
#include "project/section_factories.h"

namespace gelva {

class Session;

class ModuleInstaller {
 public:
  explicit ModuleInstaller(Session& session) : session_(session) {}

  Session& session() { return session_; }
  Projet& projet();
  // The module's record as the session's project holds it at each call (what a scene builder
  // reads); none while the project holds another section in its place.
  template <class Section>
  std::function<const typename Section::Donnees*()> record(ModuleId id) {
    Projet& p = projet();
    return [&p, id]() -> const typename Section::Donnees* {
      auto* s = p.sectionAs<Section>(id);
      return s ? &s->donnees() : nullptr;
    };
  }

  // The module's project section: made fresh for each use (a module file read on its own,
  // ...) and put into the project now in place of its placeholder.
  void section(ModuleId id, SectionFactory make);
  // The module's window, shown by its menu entry, its tool-bar button and a project opening.
  void window(ModuleId id, ModuleWindows::Factory make);

 private:
  Session& session_;
};

// A module's registration: one function in the module's folder, named in the composition
// root's list of modules.
using ModuleRegistration = void (*)(ModuleInstaller&);

}  // namespace gelva
