/*
 * Fills a scratch folder with files for each case and checks which one the search picks, or that
 * it picks none.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "frame/help_file.h"
#include "scratch_folder.h"

using gelva::app::findHelpFile;

// A PDF wins over an HLP and an HTML over an HLP; another base name or the .htm ending does not
// count.
TEST(HelpFile, FindsTheHelpFileInTheFormPreferredWhateverItsCase) {
  struct Case {
    std::vector<const char*> files;
    const char* found;  // nullptr: none
  } cases[] = {
      {{"aide_geLva.HLP"}, "aide_geLva.HLP"},
      {{"AIDE_GELVA.hlp", "aide_geLva.html"}, "aide_geLva.html"},
      {{"aide_gelva.PDF", "aide_geLva.HLP"}, "aide_gelva.PDF"},
      {{"aide.html", "aide_geLva.htm"}, nullptr},
      {{}, nullptr},
  };
  for (const Case& c : cases) {
    gelva::testing::ScratchFolder dir;
    // The temporary stream closes at the end of the statement, so each file is complete before the
    // search.
    for (const char* f : c.files) std::ofstream(dir / f) << "x";
    const auto found = findHelpFile(dir.path());
    if (!c.found)
      EXPECT_FALSE(found) << c.files.size();
    else
      EXPECT_EQ(found.value_or("").filename().string(), c.found);
  }
}
