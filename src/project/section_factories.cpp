/*
 * Keeps one maker per module in a table indexed by moduleIndex, and answers with a placeholder
 * section wherever that table gives nothing fitting.
 */
#include "project/section_factories.h"

#include "project/calvorin_placeholder.h"
#include "project/module_section_placeholder.h"

namespace gelva {

std::unique_ptr<ModuleSection> placeholderSection(ModuleId id) {
  if (id == ModuleId::Calvorin) return std::make_unique<CalvorinPlaceholder>();
  return std::make_unique<PlaceholderSection>(id);
}

void SectionFactories::enregistre(ModuleId id, SectionFactory make) {
  table_[static_cast<size_t>(moduleIndex(id))] = std::move(make);
}

bool SectionFactories::has(ModuleId id) const { return bool(table_[static_cast<size_t>(moduleIndex(id))]); }

std::unique_ptr<ModuleSection> SectionFactories::make(ModuleId id) const {
  const SectionFactory& f = table_[static_cast<size_t>(moduleIndex(id))];
  std::unique_ptr<ModuleSection> made = f ? f() : nullptr;
  // A maker that returns null, or a section of another module, counts as none, so the result still
  // belongs to id.
  return made && made->module() == id ? std::move(made) : placeholderSection(id);
}

}  // namespace gelva
