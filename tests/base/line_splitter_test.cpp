/*
 * Checks how a line is cut into fields and how a text is cut into lines. Champs::split numbers the
 * fields from 1 and gives each as text or, through num, as a number; fieldOf must agree with it
 * index by index. TextReader hands out lines in order: Lit_Ligne_Champs takes the next one already
 * split, while readItemText and readItemNumber take one item at a time, so each call depends on
 * those before it.
 */
#include <gtest/gtest.h>

#include "base/champs.h"
#include "base/number_forms.h"
#include "base/text_reader.h"

using gelva::Champs;
using gelva::TextReader;

struct SplitCase {
  const char* name;
  std::string line;
  std::vector<std::string> fields;
};

TEST(LineSplitter, CutsAtRunsOfBlanksAndTabs) {
  const SplitCase cases[] = {
      {"trailing blank gives an empty field", " 1000  5 ", {"1000", "5", ""}},
      {"tab separates", "a\tb", {"a", "b"}},
      {"slash placeholders", "/ 2.5 /", {"/", "2.5", "/"}},
      {"comma belongs to the field", "1,5 2", {"1,5", "2"}},
      {"empty line", "", {""}},
      {"leading blanks give no field", "   x y", {"x", "y"}},
      {"two blanks read as one separator", "a  b", {"a", "b"}},
      {"mixed blanks and tabs", " \t a \t\t b\t", {"a", "b", ""}},
      {"no-break space and quotes stay in the field", "\"a\xC2\xA0" "b\";c", {"\"a\xC2\xA0" "b\";c"}},
  };
  for (const auto& c : cases) {
    Champs f = Champs::split(c.line);
    EXPECT_EQ(f.all(), c.fields) << c.name;
    // Index 0 and the index just past the last field both give an empty string, not an error.
    EXPECT_EQ(f(f.count() + 1), "") << c.name;
    EXPECT_EQ(f(0), "") << c.name;
    // One field picked out of the line is the same field.
    for (size_t i = 0; i <= f.count() + 1; ++i) EXPECT_EQ(gelva::fieldOf(c.line, i), f(i)) << c.name << " " << i;
  }
}

TEST(LineSplitter, CommaDecimalReadsAsItsLeadingNumber) {
  Champs f = Champs::split("1,5 2");
  EXPECT_EQ(f.num(1), 1.0);
  EXPECT_EQ(f.num(2), 2.0);
  // A line of two fields has no field 7: it reads as empty text, hence as 0.
  EXPECT_EQ(f.num(7), 0.0);
}

TEST(LineSplitter, AtEndOfFileGivesOneEmptyField) {
  TextReader r("a b\r\n");
  EXPECT_EQ(r.Lit_Ligne_Champs().all(), (std::vector<std::string>{"a", "b"}));
  // The only line is used up, so each further read acts like splitting an empty line. A field
  // count of 0 never signals the end here.
  for (int i = 0; i < 3; ++i) {
    Champs f = r.Lit_Ligne_Champs();
    EXPECT_EQ(f.count(), 1u);
    EXPECT_EQ(f(1), "");
    EXPECT_EQ(f.num(1), 0.0);
  }
}

TEST(LineSplitter, KeepsEveryFieldOfALongLine) {
  std::string line;
  for (int i = 1; i <= 150; ++i) line += std::to_string(i) + " ";
  Champs f = Champs::split(line);
  // Each of the 150 numbers is followed by a blank, and the last blank opens an empty field 151.
  ASSERT_EQ(f.count(), 151u);
  EXPECT_EQ(f(1), "1");
  EXPECT_EQ(f(100), "100");
  EXPECT_EQ(f(150), "150");
  EXPECT_EQ(f(151), "");
  EXPECT_EQ(f(1000), "");
}

TEST(TextReaderLines, AcceptsEveryLineEnd) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nc", {"a", "", "c"}},
      {"", {}},
      {"\r\n", {""}},
      {" x  \r\n", {" x  "}},
      {"a\n\rb", {"a", "", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(TextReader::splitLines(c.text), c.lines);
}

// Long texts are searched many bytes at a time: a line end, a CR LF cut between two blocks
// included, ends its line wherever it stands.
TEST(TextReaderLines, LineEndsAtEveryPlaceOfALongText) {
  const std::string ends[] = {"\r\n", "\n", "\r", "\n\r"};
  // The first line end moves over offsets 55 to 139, so it crosses 64 and 128.
  for (size_t at = 55; at < 140; ++at)
    for (const std::string& end : ends) {
      std::string text = std::string(at, 'x') + end + std::string(70, 'y') + end + "z";
      std::vector<std::string> want = {std::string(at, 'x')};
      // Only CR followed by LF counts as one end; LF then CR makes two, with an empty line between
      // them.
      if (end == "\n\r") want.push_back("");
      want.push_back(std::string(70, 'y'));
      if (end == "\n\r") want.push_back("");
      want.push_back("z");
      EXPECT_EQ(TextReader::splitLines(text), want) << at << " " << end.size();
    }
}

TEST(TextReaderLines, ListInputReadsSingleItems) {
  TextReader r("  v2.0 du 07/11\r\n 2 \r\n3,4\r\n\"a, b\"\r\n");
  EXPECT_EQ(r.readItemText(), "v2.0 du 07/11");
  EXPECT_EQ(r.readItemNumber(), 2.0);
  // A comma ends an item here, though Champs::split keeps it in the field: "3,4" serves two reads.
  // Quotes protect the comma of the next line.
  EXPECT_EQ(r.readItemNumber(), 3.0);
  EXPECT_EQ(r.readItemNumber(), 4.0);
  EXPECT_EQ(r.readItemText(), "a, b");
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(r.readItemText(), "");
}
