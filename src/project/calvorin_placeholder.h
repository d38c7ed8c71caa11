#pragma once
// The CALVORIN section until GELVA reads CALVORIN blocks: a present block is stepped over by
// its counts and reported, and the sub-layer lines it leaves after the title block are
// stepped over too, so the sections after it and the title block are read from their own
// lines.
#include "project/module_section_placeholder.h"

namespace gelva {

class CalvorinPlaceholder : public PlaceholderSection {
 public:
  CalvorinPlaceholder() : PlaceholderSection(ModuleId::Calvorin) {}

  void reset() override { tail_ = 0; }
  std::optional<BlockReadError> read(TextReader& r, const BlockReadContext& context) override;
  void readProjectTail(TextReader& r) override;
  size_t projectTailLineCount() const override { return tail_; }

 private:
  size_t tail_ = 0;  // sub-layer lines of the block last stepped over
};

}  // namespace gelva
