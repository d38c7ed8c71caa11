#pragma once
// The piles a switch left (HALIKO's and JORAVEN's piles not shown) whose side files the next save
// writes: each held as the bytes its side file will hold. Nothing on disk changes before the
// user saves; until then every reader of a pile's side file reads its text here first.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "project/module_descriptors.h"

namespace gelva {

class PendingPiles {
 public:
  using Key = std::pair<ModuleId, int>;  // module, pile

  // Pile `pile` of the module left with these bytes for its side file.
  void put(ModuleId module, int pile, std::string bytes) { texts_[{module, pile}] = std::move(bytes); }
  // The pile shown again, or written: its text no longer waits.
  void drop(ModuleId module, int pile) { texts_.erase({module, pile}); }
  // The module emptied or removed: its piles left go with it.
  void dropModule(ModuleId module) {
    std::erase_if(texts_, [module](const auto& entry) { return entry.first.first == module; });
  }
  // The bytes waiting for that pile's side file; null when its file on disk is the pile.
  const std::string* text(ModuleId module, int pile) const {
    const auto it = texts_.find({module, pile});
    return it == texts_.end() ? nullptr : &it->second;
  }
  std::string* text(ModuleId module, int pile) {
    const auto it = texts_.find({module, pile});
    return it == texts_.end() ? nullptr : &it->second;
  }
  // Whether a pile of the module waits.
  bool holds(ModuleId module) const {
    return std::any_of(texts_.begin(), texts_.end(), [module](const auto& entry) { return entry.first.first == module; });
  }
  bool empty() const { return texts_.empty(); }
  const std::map<Key, std::string>& all() const { return texts_; }
  void clear() { texts_.clear(); }

 private:
  std::map<Key, std::string> texts_;
};

}  // namespace gelva
