/*
 * Checks how a module block is found and passed over in a text file: which lines count as headers,
 * where the placeholder section leaves the reader, and how seekLine moves it. The reader's line
 * number, counted from 1, is what the last two tests rely on.
 */
#include <gtest/gtest.h>

#include "project/module_section_placeholder.h"
#include "base/text_reader.h"
#include "soildb/base_sols.h"

using namespace gelva;

TEST(ModuleSection, RecognisesHeaderLines) {
  struct Case {
    const char* line;
    std::optional<ModuleId> module;
  };
  // Outer spaces are accepted, but a doubled inner space or lower case is not. The prefix is part
  // of the match: TARVELO stands without it, and WINDAXEL is refused with it.
  const Case cases[] = {
      {"DONNEES CALVORIN", ModuleId::Calvorin}, {"   DONNEES SARTOVINE  ", ModuleId::Sartovine},
      {"TARVELO", ModuleId::Tarvelo},           {"DONNEES WINDAXEL", std::nullopt},
      {"DONNEES  DORIMA", std::nullopt},        {"donnees haliko", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(moduleOfHeader(c.line), c.module) << c.line;
}

TEST(PlaceholderSection, StepsOverAPresentBlockAndSaysSo) {
  soildb::BaseSols base;
  struct Case {
    const char* what;
    ModuleId module;
    BlockSource source;
    size_t blocksEnd;
    size_t nextLine;  // where the reader stands afterwards
  };
  // Lines: 1-2 a block, 3 the HALIKO header, 4-5 more lines.
  const Case cases[] = {
      {"project file: stops at a later header", ModuleId::Dorima, BlockSource::ProjectFile, 6, 3},
      {"an earlier header is part of the block", ModuleId::Joraven, BlockSource::ProjectFile, 5, 5},
      {"module file: the block is the whole file", ModuleId::Quendra, BlockSource::ModuleFile,
       std::numeric_limits<size_t>::max(), 6},
  };
  for (const auto& c : cases) {
    TextReader r("a\r\nb\r\nDONNEES HALIKO\r\nc\r\nd\r\n");
    PlaceholderSection section(c.module);
    const auto error = section.read(r, BlockReadContext{base, 1000, c.source, c.blocksEnd});
    // Stepping over is reported as an error too; the skipped flag marks it.
    ASSERT_TRUE(error.has_value()) << c.what;
    EXPECT_TRUE(error->skipped) << c.what;
    EXPECT_NE(error->message.find(moduleInfo(c.module).name), std::string::npos) << c.what;
    EXPECT_EQ(r.lineNumber(), c.nextLine) << c.what;
    EXPECT_EQ(section.presence(), 0) << c.what;
  }
}

TEST(ModuleSection, SeekLineGoesBackwardsAndForwards) {
  TextReader r("1\n2\n\n4\n");
  seekLine(r, 4);
  EXPECT_EQ(r.readLine(), "4");
  seekLine(r, 2);
  EXPECT_EQ(r.readLine(), "2");
  EXPECT_EQ(r.readLine(), "");
  EXPECT_EQ(r.lineNumber(), 4u);
}
