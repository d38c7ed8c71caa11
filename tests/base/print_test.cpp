#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "base/file_io.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/file_text.h"
#include "base/windows1252.h"
#include "scratch_folder.h"

using gelva::TextWriter;

TEST(PrintOperation, WritesItemsByTheFileRules) {
  struct Case {
    const char* name;
    TextWriter w;
    std::string bytes;
  };
  auto make = [](auto f) {
    TextWriter w;
    f(w);
    return w;
  };
  const Case cases[] = {
      {"text alone", make([](TextWriter& w) { w.text("DONNEES DORIMA").endLine(); }), "DONNEES DORIMA\r\n"},
      {"count, blank, text", make([](TextWriter& w) { w.number(5).text(" ").text("2.5").endLine(); }),
       " 5  2.5\r\n"},
      {"negative count", make([](TextWriter& w) { w.number(-5).endLine(); }), "-5 \r\n"},
      {"empty value between blanks", make([](TextWriter& w) {
         w.text("a").text(" ").number(std::optional<double>{}).text(" ").text("b").endLine();
       }),
       "a  b\r\n"},
      {"empty print", make([](TextWriter& w) { w.endLine(); }), "\r\n"},
      {"zones of 14 columns", make([](TextWriter& w) {
         w.text("ab").zone().number(1.5).zone().text("z").endLine();
       }),
       "ab            " " 1.5          " "z\r\n"},
      {"item filling its zone", make([](TextWriter& w) { w.text("12345678901234").zone().text("x").endLine(); }),
       "12345678901234              x\r\n"},
      {"line continued by a trailing separator", make([](TextWriter& w) {
         w.text("a").text(" ");
         w.text("b").endLine();
       }),
       "a b\r\n"},
      {"fraction without leading zero", make([](TextWriter& w) { w.number(0.5).number(-0.25).endLine(); }),
       " .5 -.25 \r\n"},
      {"single precision", make([](TextWriter& w) { w.numberSingle(1e-4f).endLine(); }), " 1E-04 \r\n"},
      {"accents in Windows-1252", make([](TextWriter& w) { w.line("Couche indépendante"); }),
       "Couche ind\xE9pendante\r\n"},
      {"zone after accents counts characters, not bytes", make([](TextWriter& w) {
         w.text("été").zone().text("x").endLine();
       }),
       "\xE9t\xE9" + std::string(11, ' ') + "x\r\n"},
      {"zone after a line break inside an item", make([](TextWriter& w) {
         w.text("a\r\nbc").zone().text("x").endLine();
       }),
       "a\r\nbc" + std::string(12, ' ') + "x\r\n"},
      {"row of fields, one filling its zone", make([](TextWriter& w) {
         w.fieldRow("1", {"-2.50", "12345678901234", "x"});
       }),
       "1" + std::string(13, ' ') + "-2.50" + std::string(9, ' ') + "12345678901234" + std::string(14, ' ') + "x\r\n"},
      {"row of more fields than one piece holds", make([](TextWriter& w) {
         w.fieldRow("", {"7", "7", "7", "7", "7", "7", "7", "7", "7", "7", "7", "7", "7", "7", "7", "7", "7"});
       }),
       [] {
         std::string row;
         for (int i = 0; i < 16; ++i) row += "7" + std::string(13, ' ');
         return row + "7\r\n";
       }()},
  };
  for (const auto& c : cases) EXPECT_EQ(c.w.bytes(), c.bytes) << c.name;
}

TEST(PrintOperation, SplitterReadsBackWhatThePrintWrote) {
  TextWriter w;
  w.text("/").text(" ").number(2.5).text("/").endLine();
  gelva::TextReader r(gelva::decodeFileText(w.bytes()));
  EXPECT_EQ(r.Lit_Ligne_Champs().all(), (std::vector<std::string>{"/", "2.5", "/"}));
}

TEST(Windows1252, RoundTripsFrenchText) {
  const std::string text = "é è à ç œ € °";
  const std::string bytes = gelva::toWindows1252(text);
  EXPECT_EQ(bytes, "\xE9 \xE8 \xE0 \xE7 \x9C \x80 \xB0");
  EXPECT_EQ(gelva::fromWindows1252(bytes), text);
  EXPECT_EQ(gelva::decodeFileText(bytes), text);  // not UTF-8: read as Windows-1252
  EXPECT_EQ(gelva::decodeFileText(text), text);   // valid UTF-8 stays UTF-8
  EXPECT_EQ(gelva::toWindows1252("日"), "?");
}

// ASCII is passed over thirty-two and eight bytes at a time: a code-page byte at each place in
// and around a block must still be decoded, and a stray UTF-8 byte after a long ASCII run still
// found.
TEST(Windows1252, DecodesCodePageBytesAroundAsciiBlocks) {
  const std::string run = "0123456789ABCDEFGHIJ0123456789ABCDEFGHIJ0123456789ABCDEFGHIJ0123456789ABCDEFGHIJ";
  for (size_t at = 0; at <= run.size(); ++at) {
    const std::string bytes = run.substr(0, at) + "\xE9" + run.substr(at);
    const std::string text = run.substr(0, at) + "é" + run.substr(at);
    EXPECT_EQ(gelva::fromWindows1252(bytes), text) << at;
    EXPECT_EQ(gelva::decodeFileText(bytes), text) << at;  // a lone 0xE9 is not UTF-8
    EXPECT_EQ(gelva::decodeFileText(text), text) << at;
    EXPECT_EQ(gelva::toWindows1252(text), bytes) << at;
  }
  EXPECT_EQ(gelva::fromWindows1252(run), run);
  EXPECT_EQ(gelva::fromWindows1252(""), "");
  EXPECT_EQ(gelva::fromWindows1252(run + "\x81"), run + "\uFFFD");  // unassigned in the code page
}

// Every byte value decodes to the same character, whichever way it is decoded and wherever it
// stands: alone, first or last, on either side of the eight-, sixteen-, thirty-two- and
// sixty-four-byte blocks the ASCII runs are passed over by, and next to another of its kind. The five bytes the code
// page leaves unassigned read as U+FFFD.
TEST(Windows1252, DecodesEveryByteValueAtEveryEdgeOfABuffer) {
  const char* const k80To9F[32] = {
      "\u20AC", "\uFFFD", "\u201A", "\u0192", "\u201E", "\u2026", "\u2020", "\u2021",
      "\u02C6", "\u2030", "\u0160", "\u2039", "\u0152", "\uFFFD", "\u017D", "\uFFFD",
      "\uFFFD", "\u2018", "\u2019", "\u201C", "\u201D", "\u2022", "\u2013", "\u2014",
      "\u02DC", "\u2122", "\u0161", "\u203A", "\u0153", "\uFFFD", "\u017E", "\u0178"};
  auto character = [&](unsigned b) -> std::string {
    if (b < 0x80) return std::string(1, static_cast<char>(b));
    if (b < 0xA0) return k80To9F[b - 0x80];
    return {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};  // U+00A0..U+00FF
  };
  const std::string ascii = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  auto decodings = [](const std::string& bytes) {
    std::string inPlace = bytes;
    gelva::decodeWindows1252InPlace(inPlace);
    return std::vector<std::string>{gelva::fromWindows1252(bytes), inPlace, gelva::decodeFileText(std::string(bytes))};
  };
  for (unsigned b = 0; b <= 0xFF; ++b) {
    const std::string byte(1, static_cast<char>(b)), text = character(b);
    for (size_t at : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{15}, size_t{16}, size_t{17},
                      size_t{31}, size_t{32}, size_t{33}, size_t{40}, size_t{63}, size_t{64}, size_t{65},
                      ascii.size() - 1, ascii.size()}) {
      for (size_t length : {at, ascii.size()}) {
        const std::string before = ascii.substr(0, at), after = ascii.substr(at, length - at);
        for (const std::string& decoded : decodings(before + byte + after))
          EXPECT_EQ(decoded, before + text + after) << std::hex << b << std::dec << " at " << at << " of " << length;
        for (const std::string& decoded : decodings(before + byte + byte + after))
          EXPECT_EQ(decoded, before + text + text + after) << std::hex << b << " twice" << std::dec << " at " << at;
      }
    }
  }
  // All of them in a row, then backwards.
  std::string bytes, text;
  for (unsigned b = 0; b <= 0xFF; ++b) bytes += static_cast<char>(b), text += character(b);
  for (const std::string& decoded : decodings(bytes)) EXPECT_EQ(decoded, text);
  std::reverse(bytes.begin(), bytes.end());
  std::string backwards;
  for (unsigned b = 0x100; b-- > 0;) backwards += character(b);
  for (const std::string& decoded : decodings(bytes)) EXPECT_EQ(decoded, backwards);
}

// A file's bytes decode alike whether they are kept or handed over: UTF-8 with or without its
// byte order mark, and Windows-1252.
TEST(Windows1252, DecodingBytesHandedOverReadsAsDecodingThemKept) {
  const std::string french = "Couche indépendante, σ = 2 kPa";
  for (const std::string& bytes : {french, "\xEF\xBB\xBF" + french, gelva::toWindows1252("Couche indépendante"),
                                   std::string("\xEF\xBB\xBF"), std::string()}) {
    const std::string kept = gelva::decodeFileText(std::string_view(bytes));
    EXPECT_EQ(gelva::decodeFileText(std::string(bytes)), kept) << bytes;
  }
  EXPECT_EQ(gelva::decodeFileText("\xEF\xBB\xBF" + french), french);
  EXPECT_EQ(gelva::decodeFileText(gelva::toWindows1252("Couche indépendante")), "Couche indépendante");
}

// A file's bytes given a block at a time decode as the whole bytes do, wherever the blocks
// end: inside a byte order mark, inside a character, before a byte that makes UTF-8 read so far
// Windows-1252 after all, or a character cut by the end.
TEST(Windows1252, DecodingBlockByBlockReadsAsDecodingTheWhole) {
  const std::string utf8 = "Degr\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82 \xCF\x83";
  const std::string cases[] = {
      "",
      "\xEF\xBB",
      "\xEF\xBB\xBF",
      "\xEF\xBB\xBF" + utf8,
      utf8,
      gelva::toWindows1252("Couche ind\xC3\xA9pendante, \xE2\x82\xAC"),
      utf8 + " puis \xE9",         // UTF-8 until a code-page byte late in the file
      "\xEF\xBB\xBF" + utf8 + "\xE9",  // the same after a byte order mark
      utf8 + "\xE2\x82",             // a character the end cuts
      "\xC3",
      "\xE9t\xE9",
      "\xF0\x9F\x99\x82\xF0\x9F",
  };
  // Each read gives the bytes up to the next end, as much as the room takes; `expected` the
  // size said beforehand, which a file growing meanwhile passes.
  auto inBlocks = [](const std::string& bytes, std::vector<size_t> ends, size_t expected = 0) {
    ends.push_back(bytes.size());
    size_t from = 0, next = 0;
    const auto text = gelva::FileText::decode(expected, [&](char* into, size_t room) -> long {
      while (next < ends.size() && ends[next] <= from) ++next;
      if (next == ends.size()) return 0;
      const size_t n = std::min(room, ends[next] - from);
      std::memcpy(into, bytes.data() + from, n);
      from += n;
      return static_cast<long>(n);
    });
    return text ? std::string(text->view()) : std::string("(failed)");
  };
  for (const std::string& bytes : cases) {
    const std::string whole = gelva::decodeFileText(std::string_view(bytes));
    EXPECT_EQ(inBlocks(bytes, {}), whole) << bytes;
    for (size_t cut = 0; cut <= bytes.size(); ++cut) EXPECT_EQ(inBlocks(bytes, {cut}), whole) << bytes << " cut at " << cut;
    for (size_t step : {1, 2, 3, 5}) {
      std::vector<size_t> ends;
      for (size_t end = step; end < bytes.size(); end += step) ends.push_back(end);
      EXPECT_EQ(inBlocks(bytes, ends), whole) << bytes << " in blocks of " << step;
      EXPECT_EQ(inBlocks(bytes, ends, bytes.size()), whole) << bytes << " in blocks of " << step << ", size told";
    }
  }
  // A large text widened where it lies, accents dense past the room it was given, in blocks of
  // any size; a read that fails gives nothing.
  std::string large;
  for (int i = 0; large.size() < 3000000; ++i) large += i % 3 ? "Incr\xE9ment d\xE9plac\xE9 \x80\r\n" : "1 2.5 3\r\n";
  const std::string whole = gelva::decodeFileText(std::string_view(large));
  EXPECT_EQ(inBlocks(large, {}, large.size()), whole);
  EXPECT_EQ(inBlocks(large, {1, 100000, 100001, 2999999}, 1000), whole);
  EXPECT_FALSE(gelva::FileText::decode(10, [](char*, size_t) -> long { return -1; }));
}

TEST(Windows1252, NamesTheCharactersItWouldLose) {
  const struct {
    const char* text;
    const char* lost;
  } cases[] = {
      {"Pont sur l'Ardèche € œ « »", ""},
      {"q ≤ 2 ω, ω ≤ 3", "≤ω"},
      {"日本 ?", "日本"},
      {"\xE9t\xE9", ""},  // already code-page bytes: written as they are
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gelva::charactersOutsideWindows1252(c.text), c.lost) << c.text;
    // Exactly these become "?".
    const std::string text = c.text, encoded = gelva::toWindows1252(text);
    EXPECT_EQ(std::count(encoded.begin(), encoded.end(), '?') > std::count(text.begin(), text.end(), '?'),
              *c.lost != 0)
        << c.text;
  }
}

// Result files are written over in place and cut to length: what was there before never
// shows through, whatever the lengths.
TEST(FileIo, WritingOverAFileLeavesExactlyTheNewBytes) {
  namespace fs = std::filesystem;
  const gelva::testing::ScratchFolder scratch;
  const fs::path file = scratch.path() / "calcul.Gli";
  gelva::FileError err;
  for (const std::string& bytes : {std::string(100000, 'a'), std::string(" \r\n"), std::string(5000, 'b'),
                                   std::string(), std::string("fin\r\n")}) {
    ASSERT_FALSE(gelva::writeFileBytes(file, bytes));
    EXPECT_EQ(*gelva::readFileBytes(file, &err), bytes) << bytes.size();
    gelva::TextWriter w;
    w.text("été ").asciiLine(bytes.substr(0, 10));
    ASSERT_FALSE(gelva::saveText(file, w, false));
    EXPECT_EQ(*gelva::readFileBytes(file, &err), "\xE9t\xE9 " + bytes.substr(0, 10) + "\r\n");
  }
  // A file in a folder that is not there is reported, not created.
  EXPECT_EQ(gelva::writeFileBytes(scratch.path() / "aucun" / "calcul.Gli", "x").number, 76);
  EXPECT_FALSE(fs::exists(scratch.path() / "aucun"));
}

// A file's text is read where its bytes were read: whether its decoding grows it by little or
// by more than the room kept for it, or not at all, the text is what the decoding of the bytes
// gives. A file the system gives no size for (a running process's status) is read to its end.
TEST(FileIo, ReadsAFilesTextAsItsBytesDecode) {
  namespace fs = std::filesystem;
  const gelva::testing::ScratchFolder scratch;
  const fs::path file = scratch.path() / "calcul.Bli";
  const std::string rows = std::string(3000, 'x') + "\r\n";
  for (const std::string& bytes : {std::string(), std::string("\xE9"), rows + "Degr\xE9\r\n" + rows,
                                   std::string(5000, '\xE9'), std::string(70000, '\x80'),
                                   std::string("\xEF\xBB\xBF") + "Degr\xC3\xA9", std::string("\xEF\xBB\xBF\xE9"),
                                   // a character across the end of the block the reading goes by, and
                                   // UTF-8 found to be Windows-1252 a block later
                                   std::string((1 << 16) - 1, 'x') + "\xC3\xA9",
                                   "\xC3\xA9" + std::string(1 << 17, 'x') + "\xE9"}) {
    ASSERT_FALSE(gelva::writeFileBytes(file, bytes));
    gelva::FileError err;
    const auto text = gelva::readFileText(file, &err);
    ASSERT_TRUE(text) << bytes.size();
    EXPECT_EQ(*text, gelva::decodeFileText(std::string_view(bytes))) << bytes.size();
  }
  gelva::FileError err;
  EXPECT_FALSE(gelva::readFileText(scratch.path() / "aucun.Bli", &err));
  EXPECT_EQ(err.number, 53);
  const auto status = gelva::readFileBytes("/proc/self/status", &err);
  ASSERT_TRUE(status);
  EXPECT_EQ(fs::file_size("/proc/self/status"), 0u);
  EXPECT_TRUE(status->starts_with("Name:")) << *status;
  EXPECT_NE(status->find("\nPid:"), std::string::npos);
}

TEST(FileIo, AtomicWriteReplacesAndReportsFailures) {
  namespace fs = std::filesystem;
  const gelva::testing::ScratchFolder scratch;
  const fs::path& dir = scratch.path();
  fs::path file = dir / "projet.gvx";
  ASSERT_FALSE(gelva::writeFileAtomic(file, "old"));
  ASSERT_FALSE(gelva::writeFileAtomic(file, "new\r\n"));
  gelva::FileError err;
  EXPECT_EQ(*gelva::readFileBytes(file, &err), "new\r\n");
  // Nothing beside it: the temporary file went with the rename.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  // The error names the file the user chose, never the temporary file written on its way.
  const gelva::FileError missing = gelva::writeFileAtomic(dir / "missing" / "x.gvx", "x");
  EXPECT_EQ(missing.number, 76);
  EXPECT_EQ(missing.description.substr(missing.description.size() - 5), "x.gvx") << missing.description;
  gelva::TextWriter w;
  w.line("x");
  const gelva::FileError text = gelva::saveText(dir / "missing" / "y.gvx", w);
  EXPECT_EQ(text.description.find(".tmp~"), std::string::npos) << text.description;
  EXPECT_FALSE(gelva::readFileBytes(dir / "none.gvx", &err));
  EXPECT_EQ(err.number, 53);
}

// A writer that streams into a file leaves in it the bytes it would have held, whatever the
// buffer size: a flush never splits a character nor loses the column of the print zones.
TEST(FileIo, StreamedWriterLeavesTheBytesOfTheWholeText) {
  namespace fs = std::filesystem;
  const gelva::testing::ScratchFolder scratch;
  const fs::path file = scratch.path() / "calcul.Hli";
  auto write = [](TextWriter& w) {
    for (int i = 0; i < 300; ++i) {
      w.text("Côte ").number(i * 0.25).zone().text("é").zone().fixed(-i / 3.0, 2).endLine();
      w.fieldRow("1", {"-2.50", "été", "12.00"});
      w.text("a\r\nb").zone().line("ça");
      w.asciiLine("#zembo###");
    }
  };
  TextWriter whole;
  write(whole);
  for (size_t buffer : {size_t{1}, size_t{7}, size_t{100}, size_t{4096}, TextWriter::kStreamBuffer}) {
    ASSERT_FALSE(gelva::writeFileBytes(file, std::string(200000, 'x')));
    gelva::OutputFile out(file);
    ASSERT_FALSE(out.error());
    TextWriter w;
    w.streamTo(out.stream(), buffer);
    write(w);
    EXPECT_LT(w.content().size(), std::max<size_t>(buffer, 64) + 100) << buffer;
    w.flush();
    ASSERT_FALSE(out.finish());
    gelva::FileError err;
    EXPECT_EQ(*gelva::readFileBytes(file, &err), whole.bytes()) << buffer;
  }
}

// A file opened for writing and left without a byte keeps what it held (a run stopped before
// its first row); one written to and left unfinished is cut to what was written.
TEST(FileIo, UnfinishedOutputFileKeepsOrCuts) {
  namespace fs = std::filesystem;
  const gelva::testing::ScratchFolder scratch;
  const fs::path file = scratch.path() / "calcul.H01";
  ASSERT_FALSE(gelva::writeFileBytes(file, "ancien contenu\r\n"));
  { gelva::OutputFile untouched(file); }
  gelva::FileError err;
  EXPECT_EQ(*gelva::readFileBytes(file, &err), "ancien contenu\r\n");
  {
    gelva::OutputFile written(file);
    written.stream() << "neuf";
  }
  EXPECT_EQ(*gelva::readFileBytes(file, &err), "neuf");
  gelva::OutputFile missing(scratch.path() / "aucun" / "x.H01");
  EXPECT_EQ(missing.error().number, 76);
  EXPECT_EQ(missing.finish().number, 76);
}
