#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "base/text_reader.h"
#include "translation/language_tables.h"

// The language files shipped in data/langues: their form (line count, CR LF, code page), the
// entries other code relies on by number, and English files that keep the French numbering.

namespace {

const std::string kLanguageFolder = std::string(GELVA_DATA_DIR) + "/langues/";

std::string fileBytes(const std::string& name) {
  gelva::FileError error;
  auto bytes = gelva::readFileBytes(kLanguageFolder + name, &error);
  EXPECT_TRUE(bytes.has_value()) << name << ": " << error.description;
  return bytes.value_or(std::string());
}

std::vector<std::string> fileLines(const std::string& name) {
  gelva::FileError error;
  auto reader = gelva::TextReader::open(kLanguageFolder + name, &error);
  EXPECT_TRUE(reader.has_value()) << name << ": " << error.description;
  return reader ? reader->lines() : std::vector<std::string>();
}

// Entry k of a table is line k of its file.
std::string entry(const std::vector<std::string>& lines, size_t k) {
  return k >= 1 && k <= lines.size() ? lines[k - 1] : std::string();
}

struct FileForm {
  const char* name;
  size_t lines;
};

// Every line ends with CR LF, the file ends with one, and no lone CR or LF hides a line break
// that would shift the numbering of the following entries.
TEST(ShippedLanguageFiles, HaveOneEntryPerCrLfLine) {
  // The message file holds message 164 as well: the pile-group calculation refuses bad data
  // with it. Text 1049 and messages 165 and 166 serve the printing; 167 to 169 the project saves
  // and openings; 170 the figure number, 171 and 172 the help; 173 the result-file clean-up; 174
  // and 175 the profile import; 176 the CALVORIN sub-layer count; 177 a second CALVORIN run, 178
  // a settlement plan without levels; 179 to 182 the entry checks of the module windows, 183 to
  // 188 the refusal of a module data file; 189 a pile-parameter transfer without a pile row; 190
  // and 191 the SARTOVINE beam's axis and element counts; 192 a generator whose receiving window
  // was closed, 193 the embankment widths; 194 a HALIKO qs(y) curve with an empty point, 195 a
  // pile side file that cannot be read; 196 a database older than its project, 197 and 198 the
  // WINDAXEL pile's largest sizes; 199 to 201 the validation tool's failed runs, print and
  // promotion; 202 and 203 the combination charts' reading; 204 a JORAVEN pile's eleventh load
  // file; 205 to 207 the curve windows' unsaved project, unreadable table and closed data
  // window; 208 a preview page that could not be copied; 209 and 210 the questions before a
  // module is removed or emptied; 211 the DORIMA stress imports' bases left without a stress;
  // 214 to 216 a project open in another copy and files changed
  // by another program; 217 validation pairs whose report or marked copy would replace a file
  // the tool did not write; 218 a calculation ended by the emergency stop; 219 the files a
  // promotion made the references; 220 a value for a window closed meanwhile; 221 and 222
  // project names that are not UTF-8; 223 to 227 a save over a project another copy holds, a
  // folder where no lock can be made, files changed by another program, a lock taken over from
  // another machine and the new file an interrupted save left; 228 to 230 a grid row or column
  // holding values that its count leaves out, 231 a pile family that is neither 0 nor a letter,
  // 232 a calculation without a soil layer; 233 data a module window shows that its Valider has
  // not stored; 234 and 235 a SARTOVINE layer's Poisson's ratio out of its bounds; 236 the
  // question before a pile window is cleared; 237 the pile levels a HALIKO settlement import
  // empties, 238 a Q1 a DORIMA stress import replaces; 239 a module file about to replace the
  // module's data; 240 validation pairs not compared, kept from the references; 241 and 242 the
  // automatic QUENDRA assistant finding nothing to fill; 243 to 246 the chart formatting dialog's
  // refusals; 247 an increment the HALIKO increment chooser does not list; 248 and 249 the rows of a HALIKO
  // settlement grid missing or beyond the last layer; 250 and 251 module data that
  // the project leaves out for want of a layer, at Valider and at a save; 252 a project read only in
  // part about to be written over its file; 253 a module's data refused for having no soil layer,
  // naming the module; 259 to 261 the files of a name that a save would replace or remove, and
  // 262 the piles' files a module's removal leaves to the next save; 263 a dialog's transfer refused
  // over files it read and that were since removed or replaced; 264 and 265 a TARVELO ple*
  // refused for a pl* not positive under the footing and for zone points at one level; 266 and
  // 267 module data the project leaves out for want of a pile (QUENDRA), at Valider and at a
  // save; 268 a grid beside a layer or pile grid asked to insert or delete a row of its own, 269
  // an insertion that would push a filled row off the end of such a grid; 270 a file of the
  // lock's name that is not a lock, kept, the project left without a lock; 271 the question before
  // a paste drops the point-by-point curves of the layers it replaces; 272 the save before a
  // run that removes a removed module's piles' files; 273 a pile's side file that could not be
  // read about to be replaced; 274 a name typed with blanks that a save writes with "_"; 275 a
  // module file saved under the name its module's calculation writes its input to; 276 an
  // import refused over rows whose levels cannot all be read; 277 the results of a module
  // calculated in another unit than the project's now; 278 and 279 module data the project
  // leaves out for want of a beam segment (SARTOVINE), at Valider and at a save; 280 a SARTOVINE
  // load or detached node on a node or an element the beam does not have; 281 the question
  // before a CALVORIN validation leaves out the times and degrees of its hidden consolidation
  // tab. Text 1050 names a curve
  // of the load-combination chart, 1051 the abscissa along a SARTOVINE beam, 1052 is the QUENDRA
  // window's caption, 1053 the status hint of a cell filled by a chooser, 1054 the caption's name
  // of a new project, 1055 the word naming each JORAVEN load curve, 1056 the status hint of
  // DORIMA's import from HALIKO results; 1057 names the file filter of SARTOVINE's advanced mode,
  // 1058 opens the line of a printed page that names the file its values were read from; 1064
  // labels the field of the figure-number dialog. Every entry has its line.
  constexpr size_t texts = gelva::translation::LanguageTables::kLastText;
  constexpr size_t messages = gelva::translation::LanguageTables::kLastMessage;
  const FileForm files[] = {
      {"Francais.txt", texts}, {"FrancaisERR.txt", messages}, {"Anglais.txt", texts}, {"AnglaisERR.txt", messages}};
  for (const auto& f : files) {
    const std::string bytes = fileBytes(f.name);
    ASSERT_GE(bytes.size(), 2u) << f.name;
    size_t crlf = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << f.name << ": bare LF at byte " << i;
        ++crlf;
      } else if (bytes[i] == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << f.name << ": bare CR at byte " << i;
      }
    }
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << f.name;
    EXPECT_EQ(crlf, f.lines) << f.name;
    EXPECT_EQ(fileLines(f.name).size(), f.lines) << f.name;
  }
}

// Accented letters are single Windows-1252 bytes, never UTF-8 sequences.
TEST(ShippedLanguageFiles, AreWindows1252) {
  for (const char* name : {"Francais.txt", "FrancaisERR.txt"}) {
    const std::string bytes = fileBytes(name);
    EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << name << " holds UTF-8 text";
    EXPECT_NE(bytes.find('\xE9'), std::string::npos) << name << " holds no Windows-1252 \"é\"";
  }
  const std::string interfaceBytes = fileBytes("Francais.txt");
  EXPECT_NE(interfaceBytes.find("\r\nCouche ind\xE9pendante\r\n"), std::string::npos);
  for (const char* name : {"Anglais.txt", "AnglaisERR.txt"}) {
    const std::string bytes = fileBytes(name);
    for (size_t i = 0; i < bytes.size(); ++i) {
      const unsigned char b = static_cast<unsigned char>(bytes[i]);
      // C2/C3 lead the UTF-8 forms of "°" and accented letters; the others are unused in 1252.
      EXPECT_TRUE(b != 0xC2 && b != 0xC3 && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
          << name << ": byte " << int(b) << " at " << i;
    }
  }
  EXPECT_NE(fileBytes("AnglaisERR.txt").find(" 45\xB0."), std::string::npos);
}

namespace {
size_t leadingBlanks(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? s.size() : first;
}
size_t trailingBlanks(const std::string& s) {
  const size_t last = s.find_last_not_of(' ');
  return last == std::string::npos ? s.size() : s.size() - 1 - last;
}
size_t count(const std::string& s, char c) { return size_t(std::count(s.begin(), s.end(), c)); }
}  // namespace

// The program joins entries with numbers and names ("La cote de la base de la couche " + n),
// takes "&" as an access key and "|" as a separator: a translation keeps all of them, entry by
// entry, and an entry the French leaves empty stays empty.
TEST(ShippedLanguageFiles, EnglishKeepsTheFrenchFormEntryByEntry) {
  const std::pair<const char*, const char*> pairs[] = {{"Francais.txt", "Anglais.txt"},
                                                       {"FrancaisERR.txt", "AnglaisERR.txt"}};
  for (const auto& [frenchName, englishName] : pairs) {
    const auto french = fileLines(frenchName);
    const auto english = fileLines(englishName);
    ASSERT_EQ(english.size(), french.size()) << englishName << ": every French entry needs its translation";
    for (size_t k = 1; k <= french.size(); ++k) {
      const std::string& f = french[k - 1];
      const std::string& e = english[k - 1];
      const std::string where = std::string(englishName) + " entry " + std::to_string(k);
      EXPECT_EQ(e.empty(), f.empty()) << where;
      EXPECT_EQ(leadingBlanks(e), leadingBlanks(f)) << where;
      EXPECT_EQ(trailingBlanks(e), trailingBlanks(f)) << where;
      for (char marker : {'&', '|', '%', '\t'})
        EXPECT_EQ(count(e, marker), count(f, marker)) << where << " '" << marker << "'";
      // French left untranslated shows up as its accented letters (the lines are read as UTF-8).
      for (const char* accent : {"\u00E9", "\u00E8", "\u00E0", "\u00E7", "\u00EA"})
        EXPECT_EQ(e.find(accent), std::string::npos) << where << ": " << e;
    }
  }
}

// An English file under modules/ translates the French file of its name line for line (the
// windows read both by line number), and the French one is there for every other language.
TEST(ShippedLanguageFiles, EnglishModuleFilesMatchTheFrenchLineForLine) {
  namespace fs = std::filesystem;
  const fs::path modules = fs::path(GELVA_DATA_DIR) / "modules";
  std::error_code ec;
  for (fs::directory_iterator it(modules / "Anglais", ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path french = modules / "Francais" / it->path().filename();
    gelva::FileError error;
    auto englishLines = gelva::TextReader::open(it->path(), &error);
    auto frenchLines = gelva::TextReader::open(french, &error);
    ASSERT_TRUE(englishLines && frenchLines) << french << ": " << error.description;
    EXPECT_EQ(englishLines->lines().size(), frenchLines->lines().size()) << it->path();
  }
}

TEST(ShippedLanguageFiles, InterfaceTextsCitedByNumber) {
  const auto lines = fileLines("Francais.txt");
  const struct {
    size_t entry;
    const char* text;  // UTF-8
  } cases[] = {
      {1, "GELVA"},
      {6, "Quitter"},
      {34, "Annuler"},
      {108, "Valider"},
      {246, "OK"},
      {182, "Calvorin"},
      {183, "Quendra"},
      {502, "-"},
      {503, "&Fichier"},
      {901, "GELVA"},
      {904, "Couche indépendante"},
  };
  for (const auto& c : cases) EXPECT_EQ(entry(lines, c.entry), c.text) << "entry " << c.entry;
  // Unused entries stay empty lines, so the numbering holds.
  EXPECT_EQ(entry(lines, 536), "");
}

TEST(ShippedLanguageFiles, MessagesUsedByTheFrameAreNotEmpty) {
  const auto lines = fileLines("FrancaisERR.txt");
  // 3 the title prefix of message boxes, 37 the title of warnings, 139 the decimal-separator
  // warning, 157 the closing question, 164 the refused pile-group calculation.
  for (size_t k : {1u, 2u, 3u, 37u, 139u, 157u, 164u}) {
    EXPECT_FALSE(entry(lines, k).empty()) << "message " << k;
  }
}

}  // namespace
