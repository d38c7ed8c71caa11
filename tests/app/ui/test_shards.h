#pragma once
// A long ui test program run as several shards side by side, none of its cells left out: the
// build gives each shard its number and their count (GELVA_UI_SHARD, GELVA_UI_SHARDS) and each
// shard runs every n-th cell (a test function, or a row of its data), in the program's order,
// skipping the others in its init(). Without them the program runs whole.
#include <QtTest>
#include <cstdlib>

namespace gelva::testing {

inline int shardSetting(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// Whether the cell about to run is another shard's. Call it once per cell, from init().
inline bool anotherShardsCell() {
  static int cell = -1;
  static const int shards = shardSetting("GELVA_UI_SHARDS", 1), shard = shardSetting("GELVA_UI_SHARD", 0);
  ++cell;
  return shards > 1 && cell % shards != shard;
}

}  // namespace gelva::testing

// The init() of a sharded test class.
#define GELVA_SHARDED_INIT() \
  void init() {              \
    if (gelva::testing::anotherShardsCell()) QSKIP("another shard's cell"); \
  }
