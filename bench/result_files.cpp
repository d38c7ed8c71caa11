/*
 * Makes up solver tables and listings from simple formulas, so that their size depends only on the
 * arguments and the same arguments give the same bytes. Each generator builds its texts in memory
 * through Text, which ends lines with CR LF, then saves them and returns their paths, or the first
 * path for the combination tables. Sections are cut by a separator line, and listing heads carry a
 * font tag at their end. A file that cannot be written ends the program, so a caller that gets
 * paths back can read them.
 */
#include "result_files.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "base/file_io.h"
#include "printing/font_tag.h"

namespace gelva::bench {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSeparator = "#zembo###";
constexpr std::string_view kMarker = "*** Sortie de programme de substitution (banc) ***";

// A number in its shortest form.
std::string numberText(double v) {
  char buf[32];
  // The shortest form of a double takes at most 24 characters, so the buffer always suffices and
  // the error code is not looked at.
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// Lines joined with CR LF, numbers in their shortest form.
class Text {
 public:
  Text& line(std::string_view l) {
    bytes_ += l;
    bytes_ += "\r\n";
    return *this;
  }
  // A row of numbers separated by blanks.
  Text& row(std::initializer_list<double> values) {
    bool first = true;
    for (double v : values) {
      if (!first) bytes_ += ' ';
      first = false;
      bytes_ += numberText(v);
    }
    bytes_ += "\r\n";
    return *this;
  }
  Text& separator() { return line(kSeparator); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The ending is appended as text, since replacing the extension would not give names such as
// "_1.B01" and would cut a base that contains a dot.
fs::path with(const fs::path& base, const std::string& ending) { return fs::path(base.string() + ending); }

void save(const fs::path& path, const Text& t) {
  // writeFileBytes gives a true value on failure.
  if (writeFileBytes(path, t.bytes())) {
    std::cerr << "cannot write " << path << "\n";
    std::exit(2);
  }
}

// A listing of a few short sections, each headed in its own font.
Text listing(const std::string& module, const std::vector<std::string>& sections) {
  const std::string bold = Fabrique_Balise("Arial", 12, 1, 0, 1);
  const std::string plain = Fabrique_Balise("Courier New", 10, 0, 0, 1);
  Text t;
  t.line(kMarker);
  t.line(module + bold);
  // The separator comes before each section, so the marker and module name form a part of their
  // own: two sections make three parts.
  for (const std::string& s : sections) t.separator().line(s + bold).line("Valeurs" + plain).line("1 2 3 4" + plain);
  return t;
}

}  // namespace

Written halikoResults(const fs::path& base, int increments, int levels, int detailedLines) {
  // Titles with accents, as the solver writes them: the files are read as Windows-1252.
  Text b02;
  // A \x escape takes in every hexadecimal digit after it. These work because the next letter is
  // never one of a to f; otherwise the literal must be split.
  b02.line("\"Pieu de banc\", pieu 1").line("Incr\xE9ment Profondeur D\xE9placement Dsol Frot Qs Sig Cote");
  const double charge = 2000, longueur = levels - 1;
  for (int k = 1; k <= increments; ++k) {
    // The share of the load reached, up to exactly 1 at the last increment.
    const double part = static_cast<double>(k) / increments;
    for (int i = 0; i < levels; ++i) {
      const double z = i;
      // Falls linearly with depth but stays above zero at the bottom. With 10 increments and 11
      // levels, increment 5 gives 0.01 * 11 = 0.11 at the top and 0.01 at level 10.
      const double dep = 0.001 * part * charge / 100 * (1 + longueur - z);
      b02.row({static_cast<double>(k), z, dep, dep / 2, part * 10 * z, part * 5 * z,
               part * charge * (1 - z / (2 * longueur + 1)), -z});
    }
  }
  b02.separator().line("Tassement en t\xEAte").line("Incr\xE9ment Charge D\xE9placement");
  for (int k = 1; k <= increments; ++k) b02.row({static_cast<double>(k), charge * k / increments, 0.001 * k});
  Text b01;
  b01.line("Pieu de banc").line("Courbe charge-deplacement en tete");
  for (int k = 1; k <= 4; ++k) b01.line(std::to_string(500 * k) + " " + std::to_string(0.005 * k) + " Q" + std::to_string(k));
  const Written files = {with(base, "_1.Bli"), with(base, "_1.B01"), with(base, "_1.B02")};
  // The listing's last section a line an increment.
  Text bli = listing("HALIKO", {"Couches", "Incr\xE9ments"});
  for (int k = 1; k <= increments; ++k)
    bli.line("Incr\xE9ment " + std::to_string(k) + " : d\xE9placement en t\xEAte " +
             numberText(0.001 * k) + " m");
  if (detailedLines > 0) {
    bli.separator().line("R\xE9sultats d\xE9taill\xE9s" + Fabrique_Balise("Arial", 12, 1, 0, 1));
    bli.line("Titre : R\xE9sultats d\xE9taill\xE9s du pieu de banc");
    for (int i = 0; i < detailedLines; ++i) {
      const int k = i / levels + 1, z = i % levels;
      bli.line("Incr\xE9ment " + std::to_string(k) + " niveau " + std::to_string(z) + " : d\xE9placement " +
               numberText(0.001 * k / (1 + z)) + " m, frottement mobilis\xE9 " + numberText(0.25 * z) + " kPa");
    }
  }
  save(files[0], bli);
  save(files[1], b01);
  save(files[2], b02);
  return files;
}

Written joravenResults(const fs::path& base, int loads, int levels) {
  Text d01;
  d01.line("Pieu de banc").line("Efforts et deplacements");
  for (int n = 1; n <= loads; ++n) {
    const double a = 100 + n, b = 10 + n;
    for (int i = 0; i < levels; ++i) {
      // Divided by the number of levels and not by the last index, so it never reaches zero: with
      // 51 levels it ends at 1/51.
      const double p = i, reste = 1 - p / levels;
      d01.row({static_cast<double>(n), p, 0.001 * a * reste, -0.0001 * b * reste, b * reste - a * p * reste, a * reste,
               10 * a * reste * reste, 1000 + 100 * p, 0});
    }
  }
  d01.separator().line("Section 2").line("Efforts en tete");
  const Written files = {with(base, "_1.Dli"), with(base, "_1.D01")};
  save(files[0], listing("JORAVEN", {"Pieu", "Chargements"}));
  save(files[1], d01);
  return files;
}

Written sartovineResults(const fs::path& base, int segments, int nodesPerSegment) {
  Text f01;
  f01.line("Poutre de banc").line("Efforts et deplacements le long de la poutre");
  // Must be at least 1, as the phase is divided by it. Both ends are written, so 4 segments of 5
  // nodes give 21 rows.
  const int nodes = segments * nodesPerSegment;
  for (int i = 0; i <= nodes; ++i) {
    // Half a sine wave: no deflection at the two ends, to rounding, and -0.001 in the middle.
    const double phase = 3.14159265358979 * i / nodes, w = -0.001 * std::sin(phase);
    f01.row({1, 0.1 * i, w, 0.0001 * std::cos(phase), 10 * std::sin(phase), 5 * std::cos(phase), 20 + std::sin(phase),
             w * 0.9});
  }
  const Written files = {with(base, ".Fli"), with(base, ".F01")};
  save(files[0], listing("SARTOVINE", {"Poutre"}));
  save(files[1], f01);
  return files;
}

Written dorimaResults(const fs::path& base, int rows) {
  Text e01, e02;
  e01.line("Pieu de banc").line("Frottement negatif");
  e02.line("Pieu de banc").line("Tassements");
  for (int courbe = 1; courbe <= 2; ++courbe)
    for (int i = 1; i <= rows / 2; ++i) {
      // The level is negative downwards and the depth positive. Row 20 has z = -1 and sigma0 = 20,
      // so q is 10 on the first curve and 8 on the second. An odd `rows` loses one, by the integer
      // halving.
      const double z = -0.05 * i, profondeur = -z, sigma0 = 10 + 10 * profondeur;
      const double q = sigma0 * (courbe == 1 ? 0.5 : 0.4);
      e01.row({static_cast<double>(courbe), z, sigma0, sigma0 * 1.2, q, q * profondeur, q / 2, 0.001 * profondeur * courbe,
               q / 10});
      e02.row({static_cast<double>(courbe), z, 0.01 * profondeur / courbe});
    }
  const Written files = {with(base, ".eli"), with(base, ".E01"), with(base, ".E02")};
  save(files[0], listing("DORIMA", {"Couches"}));
  save(files[1], e01);
  save(files[2], e02);
  return files;
}

Written quendraResults(const fs::path& base, int piles, int lines) {
  const std::string title = Fabrique_Balise("Arial", 12, 1, 0, 1);
  const std::string table = Fabrique_Balise("Courier New", 10, 0, 0, 1);
  Text cli;
  cli.line(kMarker).line("QUENDRA" + title).line("Groupe de banc");
  cli.separator().line("Pieux" + table).line("Pieu X Y Liaison Famille");
  // Ten piles to a row of the grid, 1.5 apart: pile 12 stands at (3, 1.5).
  for (int i = 1; i <= piles; ++i) cli.row({static_cast<double>(i), 1.5 * (i % 10), 1.5 * (i / 10), 1, 1});
  // A load case adds its separator, two heads and a row per pile, hence piles + 3. The count is
  // tested before a section and none is cut short, so the total can pass `lines`: 10 piles and 100
  // lines give 7 cases. With `lines` at piles + 5 or below there is none.
  for (int j = 1, written = piles + 5; written < lines; ++j, written += piles + 3) {
    cli.separator().line("Cas de charge " + std::to_string(j) + table).line("Pieu Effort normal");
    for (int i = 1; i <= piles; ++i) cli.row({static_cast<double>(i), 1000.0 * j / piles + i});
  }
  const Written files = {with(base, ".Cli")};
  save(files[0], cli);
  return files;
}

fs::path combinationFiles(const fs::path& base, int loads, int levels) {
  for (const char* ending : {"_xx.D01", "_yy.D01", ".xy.D01"}) {
    Text t;
    // Apart from this second line, which holds the ending, the three files are identical.
    t.line("Pieu de banc").line(ending);
    for (int n = 1; n <= loads; ++n)
      for (int i = 0; i < levels; ++i) {
        // Levels are 0.5 apart, so 51 of them reach 25.
        const double p = 0.5 * i, reste = 1 - static_cast<double>(i) / levels;
        t.row({static_cast<double>(n), p, 0.001 * n * reste, -0.0001 * n * reste, n * reste - p * reste, n * reste,
               10 * n * reste * reste, 1000 + 100 * p, 0});
      }
    save(with(base, ending), t);
  }
  return with(base, "_xx.D01");
}

}  // namespace gelva::bench
