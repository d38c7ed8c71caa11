/*
 * Checks that importing a database file returns the layers read, along with a flag telling whether
 * the file's units factor differs from the project's.
 */
#include <gtest/gtest.h>

#include "soildb/importe_base.h"
#include "scratch_folder.h"

using namespace gelva::soildb;
using gelva::testing::fixture;
using gelva::testing::putBytes;
using gelva::testing::ScratchFolder;

TEST(ImporteBase, ReturnsTheRowsAndWhetherTheUnitsDiffer) {
  ScratchFolder dir;
  putBytes(dir / "mn.gvb", fixture("soildb/base_trois_couches.gvb"));  // factor 1
  struct Case {
    int projectUnits;
    bool differ;
  };
  // The file's factor is 1 in both passes, so only the project at 1000 differs; the values come
  // back as written, unconverted, either way.
  for (const Case c : {Case{1000, true}, Case{1, false}}) {
    const DatabaseImport imp = Importe_Base(dir / "mn.gvb", c.projectUnits);
    EXPECT_EQ(imp.unitsDiffer, c.differ) << c.projectUnits;
    EXPECT_TRUE(imp.read.complete);
    EXPECT_EQ(imp.read.unites, 1);
    ASSERT_EQ(imp.read.layers.size(), 3u);
    EXPECT_EQ(imp.read.layers[1].nom, "Sable compacté");
    EXPECT_EQ(imp.read.layers[1].caract[0], "3E+04");
    EXPECT_EQ(imp.read.layers[1].caract[2], "");
  }
}

// Without a file there is no factor to compare, so only the error is raised.
TEST(ImporteBase, AMissingFileIsReportedWithoutAUnitsWarning) {
  ScratchFolder dir;
  const DatabaseImport imp = Importe_Base(dir / "absent.gvb", 1);
  EXPECT_TRUE(imp.read.error);
  EXPECT_FALSE(imp.unitsDiffer);
  EXPECT_TRUE(imp.read.layers.empty());
}
