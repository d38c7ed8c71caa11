// The results window where the engineer waits: opening a long listing section and stepping to
// the next, and opening and stepping a WINDAXEL result of ten cases. The baseline of each is
// reading the same files and setting the shown text into a plain text view in one call, both
// painted. Four times the input is timed in the same rounds, and the heap the window keeps is
// weighed against the files' size. A damaged listing (an endless line, fonts of any size) is
// weighed against the same characters in a listing's lines, and the longest the window goes
// without answering while it lays it out against 100 ms.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "frame/ui/session.h"
#include "base/file_io.h"
#include "base/text_writer.h"
#include "calc/windaxel/calcul_windaxel.h"
#include "calc/windaxel/ui/resultats_windaxel.h"
#include "cpu_time.h"
#include "figure.h"
#include "printing/listing.h"
#include "results_bench.h"
#include "results/ui/form10.h"
#include "results/ui/results_routines.h"
#include "windaxel_bench.h"

namespace gelva::bench {
namespace fs = std::filesystem;
using results::Form10;

namespace {

constexpr int kCalvorin = 1;
constexpr int kWindaxel = 8;
constexpr int kRounds = 9;

// A listing of `sections` sections of `lines` lines, as a calculation writes them: a titled
// head, column heads every 50 lines, rows of numbers.
std::string listingBytes(int sections, int lines) {
  TextWriter w;
  for (int s = 0; s < sections; ++s) {
    if (s > 0) w.line("#zembo###");
    w.line("Incrément n° " + std::to_string(s + 1) + " @Arial@12@1@0@1@");
    for (int r = 1; r < lines; ++r) {
      if (r % 50 == 1) {
        w.line("   Point         Cote        Contrainte    Tassement     Degré @Arial@10@1@0@0@");
        continue;
      }
      w.text("   ").number(r).zone().fixed(-0.05 * r, 2).zone().fixed(12.5 + r % 97, 3).zone();
      w.fixed(0.001 * (r % 311), 4).zone().fixed((r % 100) / 100.0, 2).endLine();
    }
  }
  return w.bytes();
}

// A damaged listing: titles of 99999 and 1e308 points and a line of 200,000 characters among
// ordinary rows; or, `damaged` false, the same characters in lines of a listing's length and
// fonts. Both hold the same bytes, but for their tags.
std::string damagedListingBytes(bool damaged) {
  constexpr size_t kLong = 200000, kRows = 2000;
  std::string s;
  auto line = [&s](const std::string& text, const char* tag) { s += text + (*tag ? " " : "") + tag + "\r\n"; };
  line("RESULTATS", damaged ? "@Arial@99999@1@0@1@" : "@Arial@16@1@0@1@");
  line("Cote du titre", damaged ? "@Arial@1e308@1@0@0@" : "@Arial@12@1@0@0@");
  const std::string chunk = "0.125-3.5+12.75";
  std::string endless;
  while (endless.size() < kLong) endless += chunk;
  if (damaged) {
    line(endless, "@Arial@10@0@0@0@");
  } else {
    for (size_t i = 0; i < endless.size(); i += 90) line(endless.substr(i, 90), "@Arial@10@0@0@0@");
  }
  for (size_t r = 1; r <= kRows; ++r) line("   " + std::to_string(r) + "      0.50     12.500    -3.25", "");
  return s;
}

class Bench {
 public:
  Bench(const fs::path& folder, const fs::path& programFolder) : folder_(folder) {
    prepareSession(programFolder);
    plain_.show();
  }

  Figures listing();
  Figures damagedListing();
  Figures windaxel();

 private:
  Form10* open(int module, results::RoutinesModule routines) {
    Session& s = Session::instance();
    s.routinesResultats().enregistre(module, std::move(routines));
    Form10* w = results::afficheResultats(module, nullptr);
    if (!w) {
      std::cerr << "the results window did not open\n";
      std::exit(2);
    }
    w->resize(1200, 800);
    QApplication::processEvents();
    plain_.resize(w->ongletListing().RichTextBox1()->size());
    return w;
  }

  fs::path folder_;
  QPlainTextEdit plain_;
};

Figures Bench::listing() {
  constexpr int kLines = 20000;
  const fs::path files[] = {folder_ / "long.Ali", folder_ / "quadruple.Ali"};
  if (writeFileBytes(files[0], listingBytes(2, kLines)) || writeFileBytes(files[1], listingBytes(2, 4 * kLines))) {
    std::cerr << "cannot write the listings\n";
    std::exit(2);
  }
  Form10* w = open(kCalvorin, {});
  QTextEdit* box = w->ongletListing().RichTextBox1();

  // The heap the shown listing keeps, laid out whole, against its file.
  settle(box);
  const size_t before = heapInUse();
  w->ongletListing().setListing(printing::Charge_Listing(files[0], nullptr));
  w->ongletListing().Affiche_Increment(0);
  paint(box);
  settle(box);
  const double memory =
      static_cast<double>(heapInUse() - std::min(before, heapInUse())) / static_cast<double>(fs::file_size(files[0]));

  Subject subjects[2];
  for (int n = 0; n < 2; ++n) {
    const fs::path file = files[n];
    subjects[n].open = [w, box, file] {
      w->ongletListing().setListing(printing::Charge_Listing(file, nullptr));
      w->ongletListing().Affiche_Increment(0);
      paint(box);
    };
    // Opened first untimed, so the other result's rows are not what is timed.
    subjects[n].prepare = subjects[n].open;
    subjects[n].step = [w, box] {
      w->ongletListing().Command6_Click();
      paint(box);
    };
    subjects[n].baseline = readAndShow(plain_, {file}, file);
    subjects[n].box = box;
    subjects[n].bytes = fs::file_size(file);
  }
  for (int i = 0; i < kRounds; ++i)
    for (Subject& s : subjects) s.round();
  Form10::unload();
  QApplication::processEvents();
  return figuresOf("Results window, listing section of 20,000 lines", "lines", subjects[0], subjects[1], memory);
}

Figures Bench::damagedListing() {
  const fs::path files[] = {folder_ / "endommage.Ali", folder_ / "ordinaire.Ali"};
  for (int n = 0; n < 2; ++n)
    if (writeFileBytes(files[n], damagedListingBytes(n == 0))) {
      std::cerr << "cannot write the listings\n";
      std::exit(2);
    }
  Form10* w = open(kCalvorin, {});
  QTextEdit* box = w->ongletListing().RichTextBox1();
  auto show = [w, box](const fs::path& file) {
    w->ongletListing().setListing(printing::Charge_Listing(file, nullptr));
    w->ongletListing().Affiche_Increment(0);
    paint(box);
  };
  // The longest the window goes without answering while the box lays out the rest of the
  // text after its first paint: each turn of its event loop, until the text stands still.
  auto longestWait = [box] {
    double longest = 0;
    QElapsedTimer since;
    since.start();
    int still = 0;
    for (qreal height = -1; still < 100 && since.elapsed() < 20000;) {
      longest = std::max(longest, timed([] { QApplication::processEvents(); }));
      const qreal now = box->document()->documentLayout()->documentSize().height();
      still = now == height ? still + 1 : 0;
      height = now;
    }
    return longest;
  };
  std::vector<double> opens[2], waits[2], ratios;
  for (int i = 0; i < kRounds; ++i)
    for (int n = 0; n < 2; ++n) {
      show(files[1 - n]);  // the other first, untimed
      settle(box);
      opens[n].push_back(timed([&] { show(files[n]); }));
      waits[n].push_back(longestWait());
      if (n == 1) ratios.push_back(opens[0].back() / std::max(opens[1].back(), 1e-9));
    }
  Form10::unload();
  QApplication::processEvents();
  constexpr double kAnswerSeconds = 0.1;
  return {
      {"Results window, a damaged listing (a line of 200,000 characters, fonts of 99999 and 1e308 points), "
       "opening, to the same characters in a listing's lines",
       median(ratios), 3, ms(median(opens[0])) + " against " + ms(median(opens[1]))},
      {"Results window, the same, longest wait while the rest is laid out, to 100 ms",
       median(waits[0]) / kAnswerSeconds, 1,
       ms(median(waits[0])) + " (the same characters in a listing's lines: " + ms(median(waits[1])) + ")"},
  };
}

Figures Bench::windaxel() {
  Session& s = Session::instance();
  s.projet.Chemin_Projet = (folder_ / "pieu.gvx").string();
  // Two results side by side: each opening reads its own files.
  const windaxel::FichiersWindaxel files[] = {windaxel::FichiersWindaxel::depuisBase(folder_ / "pieu"),
                                              windaxel::FichiersWindaxel::depuisBase(folder_ / "quadruple")};
  Subject subjects[2];
  double memory = 0;
  for (int n = 0; n < 2; ++n) {
    const windaxel::FichiersWindaxel& f = files[n];
    if (windaxel::Lance_Calcul_Windaxel(windaxelPile(n == 0 ? 1000 : 4000), windaxelOptions(), f).erreur) {
      std::cerr << "WINDAXEL calculation failed\n";
      std::exit(2);
    }
    for (const fs::path& p : {f.hli, f.h01, f.h02}) subjects[n].bytes += fs::file_size(p);
  }
  // The project names the first result; the window opened on it is weighed.
  const size_t before = heapInUse();
  Form10* w = open(kWindaxel, windaxel::routinesWindaxel());
  QTextEdit* box = w->ongletListing().RichTextBox1();
  paint(box);
  settle(box);
  memory = static_cast<double>(heapInUse() - std::min(before, heapInUse())) / static_cast<double>(subjects[0].bytes);

  for (int n = 0; n < 2; ++n) {
    const windaxel::FichiersWindaxel f = files[n];
    const std::string project = (folder_ / (n == 0 ? "pieu.gvx" : "quadruple.gvx")).string();
    subjects[n].open = [w, box, project] {
      Session::instance().projet.Chemin_Projet = project;
      w->ongletListing().Text1()->setText("1");
      windaxel::Affiche_Resultats_Windaxel(*w);
      paint(box);
    };
    subjects[n].prepare = subjects[n].open;
    subjects[n].step = [w, box] {
      w->ongletListing().Command6_Click();
      paint(box);
    };
    subjects[n].baseline = readAndShow(plain_, {f.hli, f.h01, f.h02}, f.hli);
    subjects[n].box = box;
  }
  for (int i = 0; i < kRounds; ++i)
    for (Subject& subject : subjects) subject.round();
  Form10::unload();
  QApplication::processEvents();
  return figuresOf("Results window, WINDAXEL result of 10 cases of 1,000 steps", "steps", subjects[0], subjects[1],
                   memory);
}

}  // namespace

Figures resultsFigures(const fs::path& folder, const fs::path& programFolder) {
  Bench bench(folder, programFolder);
  Figures out = bench.listing();
  for (Figure& f : bench.damagedListing()) out.push_back(std::move(f));
  for (Figure& f : bench.windaxel()) out.push_back(std::move(f));
  return out;
}

}  // namespace gelva::bench
