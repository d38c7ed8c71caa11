#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "base/written_files.h"
#include "scratch_folder.h"

using namespace gelva;
using gelva::testing::putBytes;
using gelva::testing::ScratchFolder;
namespace fs = std::filesystem;

// A run counts a result as written only when a file under its name is not one that stood
// there before: times alone cannot tell, since another machine's clock may date a file ahead.
TEST(WrittenFiles, OnlyWhatTheRunWroteCounts) {
  using namespace std::chrono_literals;
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> before;  // the folder as the run finds it
    std::function<void(const fs::path&)> run;     // what the run does there
    bool written;
  };
  const Case cases[] = {
      {"nothing before, nothing written", [](const fs::path&) {}, [](const fs::path&) {}, false},
      {"nothing before, the file written", [](const fs::path&) {}, [](const fs::path& d) { putBytes(d / "p.Ali", "x"); },
       true},
      {"an earlier run's file left as it was", [](const fs::path& d) { putBytes(d / "p.Ali", "x"); },
       [](const fs::path&) {}, false},
      {"an earlier file dated a day ahead, left as it was",
       [](const fs::path& d) {
         putBytes(d / "p.Ali", "x");
         fs::last_write_time(d / "p.Ali", fs::file_time_type::clock::now() + 24h);
       },
       [](const fs::path&) {}, false},
      {"an earlier file written over with the same bytes", [](const fs::path& d) { putBytes(d / "p.Ali", "x"); },
       [](const fs::path& d) { putBytes(d / "p.Ali", "x"); }, true},
      {"an earlier file replaced by a rename",
       [](const fs::path& d) { putBytes(d / "p.Ali", "x"); },
       [](const fs::path& d) {
         putBytes(d / "nouveau", "y");
         fs::rename(d / "nouveau", d / "p.Ali");
       },
       true},
      {"written in another letter case beside the old file", [](const fs::path& d) { putBytes(d / "p.Ali", "x"); },
       [](const fs::path& d) { putBytes(d / "P.ALI", "y"); }, true},
      {"the earlier file deleted", [](const fs::path& d) { putBytes(d / "p.Ali", "x"); },
       [](const fs::path& d) { fs::remove(d / "p.Ali"); }, false},
  };
  for (const Case& c : cases) {
    ScratchFolder dir;
    c.before(dir.path());
    const WrittenFiles watch({dir / "p.Ali"});
    // A write in the same clock tick as the one before would leave the change time as it was.
    std::this_thread::sleep_for(20ms);
    c.run(dir.path());
    EXPECT_EQ(!watch.firstNotWritten().has_value(), c.written) << c.what;
  }
}

TEST(WrittenFiles, NamesTheFirstFileNotWritten) {
  ScratchFolder dir;
  putBytes(dir / "p.A01", "old");
  const WrittenFiles watch({dir / "p.Ali", dir / "p.A01", dir / "p.A02"});
  putBytes(dir / "p.Ali", "new");
  EXPECT_EQ(watch.firstNotWritten(), dir / "p.A01");
  putBytes(dir / "p.A01", "newer");
  EXPECT_EQ(watch.firstNotWritten(), dir / "p.A02");
  putBytes(dir / "p.a02", "new");
  EXPECT_EQ(watch.firstNotWritten(), std::nullopt);
}
