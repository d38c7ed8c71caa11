/*
 * Checks how the rows of up to three result tables end up in one point store: a first file, an
 * optional second and a combined one. Cases write small tables to a scratch folder, read them with
 * readCombination or reloadCombination, then look at store cells addressed as (curve, column,
 * point), at the labels and at the skipped lines. A reading fails without the combined table, so
 * the fixture writes one even where a case is about something else. Curve numbers run on from file
 * to file, and the expected store numbers rest on that.
 */
#include "tools/ostrival/curve_files.h"

#include <gtest/gtest.h>

#include "app/scratch_program_folder.h"
#include "tools/ostrival/chart_tables.h"

namespace gelva::ostrival {
namespace {

using testing::ScratchProgramFolder;

// A label is one of these prefixes, the curve's number in its own file, then " - " and its number
// in the store.
const CurveLabelTexts kTexts{"Fichier 1 : ", "Fichier 2 : ", "Combinaison : "};

// A result table: two title lines, then the given rows.
std::string table(const std::vector<std::string>& rows) {
  std::string s = "Titre\r\nColonnes\r\n";
  for (const auto& r : rows) s += r + "\r\n";
  return s;
}

// The combined table has to be named pieu.xy.D01, since the reading derives that name from
// pieu_01.D01. An empty b writes no second file and leaves its path empty.
struct Files {
  ScratchProgramFolder folder;
  std::string first, second;
  Files(const std::vector<std::string>& a, const std::vector<std::string>& b, const std::vector<std::string>& ab) {
    first = ScratchProgramFolder::writeAt(folder.root() / "pieu_01.D01", table(a)).string();
    second = b.empty() ? "" : ScratchProgramFolder::writeAt(folder.root() / "pieu_02.D01", table(b)).string();
    ScratchProgramFolder::writeAt(folder.root() / "pieu.xy.D01", table(ab));
  }
};

TEST(CurveFiles, CombinedNameFollowsTheFirstFile) {
  EXPECT_EQ(combinedFileName("/etudes/pieu_01.D01"), "/etudes/pieu.xy.D01");
  // The leading space is dropped, and the ending that is cut need not be digits.
  EXPECT_EQ(combinedFileName(" /a/b_xx.D01"), "/a/b.xy.D01");
  EXPECT_EQ(combinedFileName("x.D01"), ".xy.D01");
}

TEST(CurveFiles, CurvesNumberOnFromFileToFileWithTheirLabels) {
  // The first file ends at curve 3, so the second file's curves 1 and 2 become 4 and 5, and the
  // combined ones 6 and 7. The line that is no point takes no number.
  Files f({"1 0 1.5", "1 1 2.5", "2 0 3", "#zembo###", "3 0 4"}, {"1 0 5", "2 0 6"}, {"1 0 7", "2 0 8"});
  PointStore store;
  const auto r = readCombination(store, f.first, f.second, kTexts, true, 12.5);
  ASSERT_FALSE(r.error) << r.error.description;
  EXPECT_EQ(r.lastCurve, 7);
  EXPECT_EQ(r.labels, (std::vector<std::string>{"Fichier 1 : 1 - 1", "Fichier 1 : 2 - 2", "Fichier 1 : 3 - 3",
                                                "Fichier 2 : 1 - 4", "Fichier 2 : 2 - 5", "Combinaison : 1B1 - 6",
                                                "Combinaison : 2B2 - 7"}));
  EXPECT_EQ(store.at(1, 3, 2), 2.5f);
  EXPECT_EQ(store.at(5, 1, 1), 5.0f);  // the store number, not the file's
  EXPECT_EQ(store.at(7, 3, 1), 8.0f);
  EXPECT_EQ(store.Trace_Origine, 12.5);
  // The range is that of column 2, which holds only 0 and 1 in these tables.
  EXPECT_EQ(store.Trace_X_Min, 0);
  EXPECT_EQ(store.Trace_X_Max, 1);
}

TEST(CurveFiles, ShortLinesLongCurvesAndReturningNumbers) {
  std::vector<std::string> rows = {"1 2 3 4"};
  for (int i = 0; i < 520; ++i) rows.push_back("2 " + std::to_string(i) + " 1");
  rows.push_back("3 9 9");
  rows.push_back("2 7 7");  // curve 2 again: from point 1
  Files f(rows, {}, {"1 0 0"});
  PointStore store;
  const auto r = readCombination(store, f.first, "", kTexts, false, 0);
  ASSERT_FALSE(r.error);
  EXPECT_EQ(store.at(1, 4, 1), 4.0f);
  // The row has four values, so column 5 keeps the mark for no value.
  EXPECT_EQ(store.at(1, 5, 1), Marque_Sans_Valeur);
  // Point p was written with p - 1 in column 2; the 20 rows after the 500th are not kept.
  EXPECT_EQ(store.at(2, 2, 500), 499.0f);
  EXPECT_EQ(store.at(2, 2, 1), 7.0f);
  // The first file's labels end at the curve of its last line.
  EXPECT_EQ(r.labels.front(), "Fichier 1 : 1 - 1");
  EXPECT_EQ(r.labels[1], "Fichier 1 : 2 - 2");
  // The last line is of curve 2, so numbering goes on from 2 although a curve 3 came before it.
  EXPECT_EQ(r.labels[2], "Combinaison : 1B1 - 3");
}

// Values of more digits than single precision holds reach the store and the charts as the
// file gives them.
TEST(CurveFiles, ValuesKeepTheFilesDigits) {
  Files f({"1 0.5 2076.77262 4242.64069 -0.123456789"}, {}, {"1 0 0"});
  PointStore store;
  ASSERT_FALSE(readCombination(store, f.first, "", kTexts, true, 0).error);
  // Compared exactly as a double: passing through single precision would change the last digits.
  EXPECT_EQ(store.at(1, 3, 1), 2076.77262);
  EXPECT_EQ(store.at(1, 4, 1), 4242.64069);
  EXPECT_EQ(store.at(1, 5, 1), -0.123456789);
  const charts::TableNombres table = chartTable(store, {"Fichier 1 : 1 - 1"}, 3, 2.5);
  EXPECT_EQ(table.at(0, 0), 2076.77262);
  // Reference level 2.5 less the depth of 0.5.
  EXPECT_EQ(table.at(0, 1), 2.0);
  EXPECT_EQ(chartTable(store, {"Fichier 1 : 1 - 1"}, 5).at(0, 0), -0.12346);  // to five decimals
}

TEST(CurveFiles, MissingCombinedFileStopsTheReading) {
  // Files is not used here because it would write the combined table too.
  ScratchProgramFolder folder;
  const auto first = ScratchProgramFolder::writeAt(folder.root() / "p_01.D01", table({"1 0 1"}));
  PointStore store;
  const auto r = readCombination(store, first.string(), "", kTexts, true, 0);
  EXPECT_TRUE(r.error);
  EXPECT_NE(r.error.description.find("p.xy.D01"), std::string::npos);
}

TEST(CurveFiles, CurveNumbersOutsideTheStoreAreSkipped) {
  Files f({"-2 0 1", "1001 0 1", "1 5 6"}, {}, {"1 0 0"});
  PointStore store;
  const auto r = readCombination(store, f.first, "", kTexts, true, 0);
  ASSERT_FALSE(r.error);
  EXPECT_EQ(store.at(1, 2, 1), 5.0f);
  EXPECT_EQ(r.labels.size(), 2u);

  // Numbers beyond any integer, in a file read after another: the offset must not overflow.
  Files g({"1 0 1"}, {"1e300 0 2", "-1e300 0 3", "1 4 5"}, {"1 0 0"});
  const auto r2 = readCombination(store, g.first, g.second, kTexts, true, 0);
  ASSERT_FALSE(r2.error);
  // The offset is 1, so file curve 1 lands in curve 2, and at point 1: the two huge numbers used
  // up no point.
  EXPECT_EQ(store.at(2, 2, 1), 4.0f);
  EXPECT_EQ(store.at(2, 2, 2), Marque_Sans_Valeur);

  // A curve number below 1 in a later file does not reach the curves of the file before it.
  Files h({"1 0 1", "2 0 1"}, {"-1 6 6", "1 4 5"}, {"1 0 0"});
  const auto r3 = readCombination(store, h.first, h.second, kTexts, true, 0);
  ASSERT_FALSE(r3.error);
  // With an offset of 2, curve -1 would land on store curve 1 and replace its 0 with 6.
  EXPECT_EQ(store.at(1, 2, 1), 0.0f);
  EXPECT_EQ(store.at(3, 2, 1), 4.0f);
  EXPECT_EQ(r3.skippedLines, 1);
  EXPECT_EQ(static_cast<int>(r3.labels.size()), r3.lastCurve);
}

TEST(CurveFiles, SkippedPointLinesAreCounted) {
  std::vector<std::string> rows = {"abc 1 2", "0 5 5", "1001 0 1", "-3 0 1"};  // not points, then two skipped
  for (int i = 0; i < 503; ++i) rows.push_back("1 " + std::to_string(i) + " 1");  // three past the 500th
  Files f(rows, {"1000 0 1", "1000 0 2"}, {"1 0 0"});  // 1000 + 1 falls past the store
  PointStore store;
  const auto r = readCombination(store, f.first, f.second, kTexts, true, 0);
  ASSERT_FALSE(r.error);
  // Two numbers out of range, three rows past the 500th, and the second file's two. Neither "abc"
  // nor curve 0 counts.
  EXPECT_EQ(r.skippedLines, 2 + 3 + 2);
  EXPECT_EQ(store.at(1, 2, 500), 499.0f);
}

TEST(CurveFiles, ALoadingReplacesTheShownStoreOnlyWhenItSucceeds) {
  PointStore shown;
  Files a({"1 0 1", "1 2 3"}, {}, {"1 0 0"});
  ASSERT_FALSE(reloadCombination(shown, a.first, "", kTexts, true, 3).error);
  EXPECT_EQ(shown.at(1, 3, 2), 3.0f);
  EXPECT_EQ(shown.Trace_X_Max, 2);

  Files b({"1 7 8"}, {}, {"1 0 0"});
  ASSERT_FALSE(reloadCombination(shown, b.first, "", kTexts, true, 4).error);
  EXPECT_EQ(shown.at(1, 3, 1), 8.0f);
  EXPECT_EQ(shown.at(1, 3, 2), Marque_Sans_Valeur) << "nothing left of the first loading";
  EXPECT_EQ(shown.Trace_X_Min, 0);
  // 7 comes from the first file, while the combined row lies at 0.
  EXPECT_EQ(shown.Trace_X_Max, 7);
  EXPECT_EQ(shown.Trace_Origine, 4);

  // A one-line first file, then a value beyond single precision: the store shown stays.
  ScratchProgramFolder folder;
  const auto oneLine = ScratchProgramFolder::writeAt(folder.root() / "p_xx.D01", "Titre seul\r\n");
  ScratchProgramFolder::writeAt(folder.root() / "p.xy.D01", table({"1 0 0"}));
  const auto r = reloadCombination(shown, oneLine.string(), "", kTexts, true, 5);
  EXPECT_TRUE(r.error);
  EXPECT_NE(r.error.description.find("p_xx.D01"), std::string::npos);
  Files c({"1 0 1e39"}, {}, {"1 0 0"});
  EXPECT_TRUE(reloadCombination(shown, c.first, "", kTexts, true, 5).error);
  // This reading reports no error, yet having no points it must not replace the store either.
  Files none({"abc"}, {}, {"0 0 0"});  // no point line in any file
  const auto empty = reloadCombination(shown, none.first, "", kTexts, true, 5);
  EXPECT_FALSE(empty.error);
  EXPECT_TRUE(empty.labels.empty());
  // Still the second loading: the later attempts all asked for origin 5, and neither points nor
  // origin moved.
  EXPECT_EQ(shown.at(1, 3, 1), 8.0f);
  EXPECT_EQ(shown.Trace_Origine, 4);
}

}  // namespace
}  // namespace gelva::ostrival
