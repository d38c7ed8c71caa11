#include <gtest/gtest.h>

#include <tuple>

#include <filesystem>
#include <fstream>
#include <random>

#include "results/module_numbers.h"
#include "results/result_curves.h"
#include "results/result_grid.h"
#include "results/result_sections.h"
#include "scratch_folder.h"

using namespace gelva;
using namespace gelva::results;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {
std::vector<Lines> linesOf(const ResultTable& t) {
  std::vector<Lines> out;
  for (const auto& s : t.sections) out.emplace_back(s.lines.begin(), s.lines.end());
  return out;
}
}  // namespace

TEST(ResultSections, CutAtEverySeparator) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Lines> sections;
  } cases[] = {
      {"no separator", "T1\r\nT2\r\n1 2\r\n", {{"T1", "T2", "1 2"}}},
      {"two separators",
       "A1\r\nA2\r\n1\r\n#zembo###\r\nB1\r\nB2\r\n#zembo###\r\nC1\r\nC2\r\n3\r\n4\r\n",
       {{"A1", "A2", "1"}, {"B1", "B2"}, {"C1", "C2", "3", "4"}}},
      // The digit before the separator is no line of the section before it.
      {"digit before the separator", "A1\r\nA2\r\n1 2.5\r\n1#zembo###\r\nB1\r\nB2\r\n",
       {{"A1", "A2", "1 2.5"}, {"B1", "B2"}}},
      {"separator first", "#zembo###\nB1\nB2\n", {{}, {"B1", "B2"}}},
      {"LF and CR ends, no final end", "T1\nT2\r1 2", {{"T1", "T2", "1 2"}}},
      {"lone CRs, LF CR and CR LF", "a\r\rb\n\rc\r\n", {{"a", "", "b", "", "c"}}},
      {"a final lone CR", "a\rb\r", {{"a", "b"}}},
      // "#" is reserved: inside a line it reads as a line end.
      {"hash inside a line", "T1\r\nx#y\r\n", {{"T1", "x", "y"}}},
      {"empty lines kept", "T1\r\n\r\n\r\n", {{"T1", "", ""}}},
      {"empty file", "", {{}}},
      {"hash ending the text", "a#", {{"a", ""}}},
      // The separator's last "#" characters may be line ends, and so may its first.
      {"separator completed by its line end", "a\r\n#zembo##\r\nb\r\nc\r\n", {{"a"}, {"c"}}},
      {"separator after a line end", "T\r\nx\r\nzembo###\r\ny\r\n", {{"T"}, {"y"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(linesOf(parseResultTable(c.text)), c.sections) << c.name;
}

// The cut as the reading rule states it: the text joined with "#" for every line end, one
// before it and one after an unended last line; cut at each separator found from the left; a
// section's lines are the texts between two "#" of its piece.
std::vector<Lines> cutByTheRule(const std::string& text) {
  std::string joined = "#";
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    joined += text[i] == '\r' || text[i] == '\n' ? '#' : text[i];
  }
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') joined += '#';
  std::vector<Lines> sections;
  auto addPiece = [&sections](const std::string& piece) {
    Lines lines;
    size_t hash = piece.find('#');
    while (hash != std::string::npos) {
      const size_t next = piece.find('#', hash + 1);
      if (next != std::string::npos) lines.push_back(piece.substr(hash + 1, next - hash - 1));
      hash = next;
    }
    sections.push_back(lines);
  };
  size_t from = 0;
  for (size_t cut; (cut = joined.find(Marqueur_Section, from)) != std::string::npos; from = cut + Marqueur_Section.size())
    addPiece(joined.substr(from, cut - from));
  addPiece(joined.substr(from));
  return sections;
}

TEST(ResultSections, CutAsTheRuleSaysOnAnyText) {
  // Texts made of the separator, its pieces, line ends and row characters, in every order,
  // short and over several blocks of the search.
  const std::string pieces[] = {"#zembo###", "#", "zembo", "#zembo#", "\r\n", "\n", "\r", "1 2.5", "ab", "z"};
  std::mt19937 random(20261214);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int count = static_cast<int>(random() % 40);
    for (int k = 0; k < count; ++k) text += pieces[random() % std::size(pieces)];
    ASSERT_EQ(linesOf(parseResultTable(text)), cutByTheRule(text)) << text;
  }
}

// Field 1 is what tells the curve or increment of a row: lines in a row that share it make a
// run, read once as a number, whatever blanks stand before it or after it.
TEST(ResultSections, FirstFieldRunsAndTheirNumbers) {
  const ResultTable t = parseResultTable(
      "  12  3\n12\t7\n\t12\n7\n1234567890 x\n1.5 2\n1.5\n-3 4\n12a 1\n\n  \n000000042\n42\n9\n123\n1234\n");
  std::vector<std::tuple<std::string, double, size_t, size_t>> runs;
  for (const ResultSection::Run& r : t.sections.at(0).firstFieldRuns())
    runs.emplace_back(std::string(r.field), r.value, r.first, r.end);
  using R = std::tuple<std::string, double, size_t, size_t>;
  EXPECT_EQ(runs, (std::vector<R>{{"12", 12, 0, 3},         {"7", 7, 3, 4},    {"1234567890", 1234567890, 4, 5},
                                  {"1.5", 1.5, 5, 7},       {"-3", -3, 7, 8},  {"12a", 12, 8, 9},
                                  {"", 0, 9, 11},           {"000000042", 42, 11, 12}, {"42", 42, 12, 13},
                                  {"9", 9, 13, 14},         {"123", 123, 14, 15}, {"1234", 1234, 15, 16}}));
  for (size_t i = 0; i < 16; ++i)
    for (const auto& [field, value, first, end] : runs)
      if (i >= first && i < end) {
        EXPECT_EQ(t.sections[0].firstFieldValue(i), value) << i;
      }
}

TEST(ResultSections, CountLinesForTheGrid) {
  struct Case {
    std::string text;
    int section;
    int table;
  } cases[] = {
      {"T1\nT2\n1\n2\n3\n4\n", 6, 5},
      {"T1\nT2\n", 2, 1},
      {"T1\nT2\n1\n2\n1#zembo###\nX\n", 4, 3},
      {"T1\nT2\n1\n2\n#zembo###\nX\n", 4, 3},
  };
  for (const auto& c : cases) {
    const ResultTable t = parseResultTable(c.text);
    const ResultSection& s = t.sections.at(0);
    EXPECT_EQ(Compte_Lignes_Section(s), c.section) << c.text;
    EXPECT_EQ(Compte_Lignes_Tableau(s), c.table) << c.text;
  }
}

TEST(ResultSections, SplitRowsIntoFields) {
  struct Case {
    std::string line;
    std::vector<std::string> fields;
  } cases[] = {
      {"12  3.5\t-7", {"12", "3.5", "-7"}},
      {"  \t 1 \t 2", {"1", "2"}},
      {"1 2 ", {"1", "2", ""}},
      {"", {""}},
      {" \t ", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(Decoupe_Champs(c.line).all(), c.fields) << c.line;
  // No limit on the number of fields.
  std::string wide;
  for (int i = 1; i <= 150; ++i) wide += std::to_string(i) + " ";
  Champs f = Decoupe_Champs(wide);
  EXPECT_EQ(f(150), "150");
  EXPECT_EQ(f(151), "");
}

TEST(ResultSections, ReadFilesAndReportUnreadableOnes) {
  FileError err;
  ResultTable t = Lit_Sections_Resultats(GELVA_FIXTURES "/results/efforts.A01", &err);
  EXPECT_FALSE(err);
  ASSERT_EQ(t.sections.size(), 2u);
  EXPECT_EQ(t.sections[0].caption(), "Pieu 1 : efforts et d\xC3\xA9placements - Calcul du 12/03/2024");
  EXPECT_EQ(t.sections[0].dataRowCount(), 3u);
  EXPECT_EQ(t.sections[1].line(3), "  1  0.00  99  0  0");
  EXPECT_EQ(t.section(2), nullptr);

  // A missing file after a good one gives nothing of the good one.
  t = Lit_Sections_Resultats(GELVA_FIXTURES "/results/absent.A01", &err);
  EXPECT_EQ(err.number, 53);
  EXPECT_TRUE(t.empty());
  t = Lit_Sections_Resultats(GELVA_FIXTURES "/results", &err);
  EXPECT_TRUE(err);
  EXPECT_TRUE(t.empty());
}

// The window's caption joins the two title lines; a blank one leaves no dash behind.
TEST(ResultSections, CaptionOfTheTitleLines) {
  const std::pair<std::string, std::string> cases[] = {
      {"Semelle S2\r\nCalcul du 14/12/2026\r\n1 2\r\n", "Semelle S2 - Calcul du 14/12/2026"},
      {"\r\n14/12/2026 20:00:36\r\n1 2\r\n", "14/12/2026 20:00:36"},
      {"Semelle S2\r\n  \r\n", "Semelle S2"},
      {"Semelle S2\r\n", ""},
  };
  for (const auto& [text, caption] : cases) {
    const ResultTable t = parseResultTable(text);
    ASSERT_FALSE(t.sections.empty()) << text;
    EXPECT_EQ(t.sections[0].caption(), caption) << text;
  }
}

TEST(ResultSections, ReadTenThousandRows) {
  const gelva::testing::ScratchFolder scratch;
  const fs::path path = scratch / "long.A01";
  {
    std::ofstream out(path, std::ios::binary);
    out << "Titre\r\nSous-titre\r\n";
    for (int r = 1; r <= 10000; ++r) out << " 1  " << r << "  " << r * 0.5 << "\r\n";
    out << "1#zembo###\r\nFin\r\nFin\r\n 2  1  1\r\n";
  }
  FileError err;
  ResultTable t = Lit_Sections_Resultats(path, &err);
  ASSERT_FALSE(err);
  ASSERT_EQ(t.sections.size(), 2u);
  const ResultSection& s = t.sections[0];
  EXPECT_EQ(Compte_Lignes_Section(s), 10002);
  EXPECT_EQ(Compte_Lignes_Tableau(s), 10001);
  EXPECT_EQ(Decoupe_Champs(s.line(3)).num(2), 1);
  EXPECT_EQ(Decoupe_Champs(s.line(10002)).num(2), 10000);
  EXPECT_EQ(Decoupe_Champs(s.line(10002)).num(3), 5000);
  EXPECT_EQ(t.sections[1].line(3), " 2  1  1");

  ResultGrid grid = Remplit_Grille_Section(t, 0, {"N", "z", "v"}, 3, kCalvorin);
  ASSERT_EQ(grid.rowCount(), 10001u);
  EXPECT_EQ(grid.row(grid.dataRowCount() - 1), (std::vector<std::string>{"1", "10000", "5000"}));

  CurveArrays curves = Charge_Colonnes_Resultats(t, 0, {}, {}, kCalvorin);
  const ChartTable& q1 = curves.quantity(1);
  ASSERT_EQ(q1.size(), 10000u);  // the curve's rows
  EXPECT_EQ(q1[9999][0], 5000);
  EXPECT_EQ(q1[9999][1], 10000);
}

// The longest lines past a section's titles are noted as the table is cut: the first of them, as
// many as asked up to the number noted, as a walk of the lines finds them.
TEST(ResultSections, NoteTheirLongestLinesAsTheyAreCut) {
  std::mt19937 random(20261216);
  for (int round = 0; round < 500; ++round) {
    std::string text;
    const int lines = static_cast<int>(random() % 700);
    for (int k = 0; k < lines; ++k)
      text += random() % 50 == 0 ? std::string("#zembo###\n") : std::string(random() % 4, 'x') + "\n";
    for (const ResultSection& s : parseResultTable(text).sections) {
      for (const size_t count : {size_t{1}, size_t{3}, SectionLines::kLongestNoted}) {
        std::vector<size_t> walked;
        size_t greatest = 0;
        for (size_t i = SectionLines::kLongestNotedFrom; i < s.lines.size(); ++i) {
          const size_t n = s.lines[i].size();
          if (n < greatest) continue;
          if (n > greatest) greatest = n, walked.clear();
          if (walked.size() < count) walked.push_back(i);
        }
        ASSERT_EQ(s.lines.longestLines(SectionLines::kLongestNotedFrom, count), walked) << text;
      }
    }
  }
}
