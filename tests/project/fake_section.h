#pragma once
// A small module section for the project-file tests: its block is a count line and that many
// text lines; a line "BAD" makes the reader fail. With a tail it also keeps one line per
// block line after the title block, as CALVORIN does.
#include <string>
#include <vector>

#include "project/module_section.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

namespace gelva::testing {

class FakeSection : public ModuleSection {
 public:
  explicit FakeSection(ModuleId id, bool withTail = false) : id_(id), withTail_(withTail) {}

  std::vector<std::string> lines;
  std::vector<std::string> tail;
  int resets = 0;

  ModuleId module() const override { return id_; }
  int presence() const override { return static_cast<int>(lines.size()); }
  void reset() override {
    lines.clear();
    tail.clear();
    ++resets;
  }
  void write(TextWriter& w, const BlockWriteContext&) const override {
    w.number(static_cast<double>(lines.size())).endLine();
    for (const auto& l : lines) w.line(l);
  }
  std::optional<BlockReadError> read(TextReader& r, const BlockReadContext&) override {
    const int n = static_cast<int>(Val(r.readLine()));
    for (int i = 0; i < n; ++i) {
      std::string l;
      if (!r.readLine(l)) return BlockReadError{"fin du fichier dans le bloc", false};
      if (l == "BAD") return BlockReadError{"ligne illisible", false};
      lines.push_back(l);
    }
    return std::nullopt;
  }
  void writeProjectTail(TextWriter& w) const override {
    if (withTail_)
      for (const auto& t : tail) w.line(t);
  }
  void readProjectTail(TextReader& r) override {
    if (!withTail_) return;
    tail.assign(lines.size(), "");
    for (auto& t : tail) r.readLine(t);
  }
  size_t projectTailLineCount() const override { return withTail_ ? lines.size() : 0; }

 private:
  ModuleId id_;
  bool withTail_;
};

}  // namespace gelva::testing
