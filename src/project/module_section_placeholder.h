#pragma once
// The section of a module whose data block GELVA cannot read or write yet: always absent, and
// a present block found in a file is stepped over and reported rather than misread.
#include "project/module_section.h"

namespace gelva {

class PlaceholderSection : public ModuleSection {
 public:
  explicit PlaceholderSection(ModuleId id) : id_(id) {}

  ModuleId module() const override { return id_; }
  int presence() const override { return 0; }
  void reset() override {}
  void write(TextWriter&, const BlockWriteContext&) const override {}
  // Skips to the next later module's header, or to the end of the blocks, and says so.
  std::optional<BlockReadError> read(TextReader& r, const BlockReadContext& context) override;

 protected:
  // The report of lines `first` to `next` - 1 stepped over.
  BlockReadError skippedNote(size_t first, size_t next) const;

 private:
  ModuleId id_;
};

}  // namespace gelva
