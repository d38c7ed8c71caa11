// The results window on the results of the solver modules, in the forms their solvers write
// them: HALIKO (500 increments of 201 levels, 12 MB), JORAVEN (200 loads of 51 levels),
// SARTOVINE (50 segments of 100 nodes), DORIMA (2,000 rows) and QUENDRA (a listing of 50,000
// lines), and four times each (HALIKO sixteen times too, above the size the heap keeps for
// reuse, weighed against reading its files into fresh memory). Opening is the module's fill of the window, its files read
// afresh, to its paint on the listing tab (the charts are drawn when their tab first shows);
// the step is the increment chooser for HALIKO, its tab shown, and ">>" for the others.
// The baseline is reading the same files and setting the first listing section into a plain
// text view. Also weighed: the heap the results keep in the window against the files, and the
// heap held at the end of an opening over a window already open against a first opening's.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <span>

#include "calc/dorima/section_dorima.h"
#include "calc/dorima/ui/affiche_resultats_dorima.h"
#include "calc/haliko/section_haliko.h"
#include "calc/haliko/ui/affiche_resultats_haliko.h"
#include "calc/joraven/ui/affiche_resultats_joraven.h"
#include "calc/quendra/ui/affiche_resultats_quendra.h"
#include "calc/sartovine/section_sartovine.h"
#include "calc/sartovine/ui/affiche_resultats_sartovine.h"
#include "charts/ui/vue_graphe.h"
#include "cpu_time.h"
#include "figure.h"
#include "fresh_read.h"
#include "frame/ui/session.h"
#include "project/module_descriptors.h"
#include "result_files.h"
#include "results/ui/form10.h"
#include "results/ui/results_routines.h"
#include "results_bench.h"

namespace gelva::bench {
namespace fs = std::filesystem;
using results::Form10;

namespace {

constexpr int kRounds = 7;
constexpr Targets kTargets{5, 3, 4.5, 6};
constexpr double kReopenTarget = 1.2;
// Sixteen times the input, above the size the heap keeps for reuse, against reading its bytes
// into fresh memory.
constexpr double kFreshReadTarget = 1.5;
constexpr int kTableTab = 0, kListingTab = 1, kIncrementTab = 7;
// What a step of the largest result may take, and the first showing of its table tab.
constexpr double kLargestStepSeconds = 0.016, kLargestTableSeconds = 0.020;
// The first showing of its chart tabs, which draws every chart of the window: within the time
// a window may take to answer.
constexpr double kLargestChartsSeconds = 0.100;

// One module's results at one size: the project they belong to and the files it reads.
struct Result {
  std::string project;
  Written files;
  std::function<void()> setData;  // the module's data as the calculation left them
};

size_t bytesOf(const Written& files) {
  size_t n = 0;
  for (const auto& f : files) n += fs::file_size(f);
  return n;
}

class ModuleBench {
 public:
  ModuleBench(const fs::path& folder, const fs::path& programFolder) : folder_(folder) {
    prepareSession(programFolder);
    plain_.show();
  }

  // The figures of a module's results at 1x, 4x and, when given, 16x; `stepTab` is the tab
  // the window's step shows.
  Figures figures(const std::string& what, const std::string& input, int module, results::RoutinesModule routines,
                  std::span<const Result> results, int stepTab);
  // A result whose listing holds a section far longer than the box shows: its opening against
  // reading its files into fresh memory, and the longest step of a round of its listing each way.
  Figures longListing(const std::string& what, int module, results::RoutinesModule routines, const Result& result);

 private:
  Form10* open(int module) {
    Form10* w = results::afficheResultats(module, nullptr);
    if (!w) {
      std::cerr << "the results window did not open\n";
      std::exit(2);
    }
    return w;
  }
  static void forget() {
    Form10::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

  fs::path folder_;
  QPlainTextEdit plain_;
};

Figures ModuleBench::figures(const std::string& what, const std::string& input, int module,
                             results::RoutinesModule routines, std::span<const Result> results, int stepTab) {
  Session& s = Session::instance();
  s.routinesResultats().enregistre(module, routines);
  auto use = [&s](const Result& r) {
    s.projet.Chemin_Projet = r.project;
    r.setData();
  };

  // The heap held at the end of a first opening, then at the end of an opening over that
  // window, both from the heap without a window.
  use(results[0]);
  open(module);
  forget();
  const size_t before = heapInUse();
  Form10* w = open(module);
  const size_t first = heapInUse() - std::min(before, heapInUse());
  w = open(module);
  const size_t again = heapInUse() - std::min(before, heapInUse());
  const double reopen = static_cast<double>(again) / static_cast<double>(std::max<size_t>(first, 1));
  w->resize(1200, 800);
  paint(w);
  plain_.resize(w->ongletListing().RichTextBox1()->size());
  // The heap the results keep in the window, laid out and painted, against their files.
  w->releaseResults();
  settle(w->ongletListing().RichTextBox1());
  const size_t empty = heapInUse();
  results[0].setData();
  s.routinesResultats().routines(module)->remplit(*w);
  w->acheveGraphes();  // the charts too, drawn when first shown
  paint(w);
  settle(w->ongletListing().RichTextBox1());
  const double memory =
      static_cast<double>(heapInUse() - std::min(empty, heapInUse())) / static_cast<double>(bytesOf(results[0].files));

  // Each opening fills the window from files read afresh, as a new window would.
  std::vector<Subject> subjects(results.size());
  QTextEdit* box = w->ongletListing().RichTextBox1();
  for (size_t n = 0; n < results.size(); ++n) {
    const Result& r = results[n];
    Subject& sub = subjects[n];
    sub.prepare = [w, use, &r] {
      use(r);
      w->releaseResults();
      // On the listing tab with "1" in its section box, as every module's opening leaves it:
      // each opening is timed alike, the fill and what it changes on screen (HALIKO's step
      // leaves the window on its increment tab).
      w->SSTab1()->setCurrentIndex(kListingTab);
      w->ongletListing().Text1()->setText("1");
    };
    sub.open = [w, box, module, &s] {
      s.routinesResultats().routines(module)->remplit(*w);
      w->SSTab1()->setCurrentIndex(kListingTab);
      paint(box);
    };
    if (stepTab == kIncrementTab) {
      // The next increment drawn, its chart in view.
      sub.beforeStep = [w] {
        w->SSTab1()->setCurrentIndex(kIncrementTab);
        paint(w);
      };
      sub.step = [w] {
        QComboBox* increments = w->ongletIncrements().Combo17();
        increments->setCurrentIndex((increments->currentIndex() + 1) % std::max(1, increments->count()));
        paint(w->graphe("MSChart10"));
      };
    } else {
      sub.step = [w, box] {
        w->ongletListing().Command6_Click();
        paint(box);
      };
    }
    // The largest result is weighed against reading its bytes into fresh memory, as much of it
    // as its opening is given: both pay the pages of the moment.
    if (n == 2) {
      sub.baseline = [&r] {
        for (const auto& f : r.files) (void)freshRead(f);
      };
    } else {
      sub.baseline = readAndShow(plain_, r.files, r.files.front());
    }
    sub.box = box;
    sub.bytes = bytesOf(r.files);
  }
  for (int i = 0; i < kRounds; ++i)
    for (Subject& sub : subjects) sub.round();
  // The largest result opened afresh, then its listing's ">>" and the first showing of its
  // table tab, each timed to its paint: what the engineer waits for at each.
  std::vector<double> largestSteps, largestTables, largestProfiles;
  if (subjects.size() > 2)
    for (int i = 0; i < kRounds; ++i) {
      Subject& largest = subjects[2];
      largest.prepare();
      largest.open();
      settle(box);
      largestSteps.push_back(timed([w, box] {
        w->ongletListing().Command6_Click();
        paint(box);
      }));
      settle(box);
      largestTables.push_back(timed([w] {
        w->SSTab1()->setCurrentIndex(kTableTab);
        paint(w);
      }));
      // Its charts are drawn when a chart tab first shows.
      largestProfiles.push_back(timed([w] {
        w->SSTab1()->setCurrentIndex(kIncrementTab);
        paint(w);
      }));
    }
  forget();
  Figures out = figuresOf(what, input, subjects[0], subjects[1], memory, kTargets);
  if (subjects.size() > 2) {
    out.push_back({what + ", opening 16 times as many " + input + ", to reading its files into fresh memory",
                   pairedRatio(subjects[2].opens, subjects[2].baselines), kFreshReadTarget,
                   ms(median(subjects[2].opens)) + " against " + ms(median(subjects[2].baselines)) + " (" +
                       std::to_string(subjects[2].bytes) + " bytes)"});
    out.push_back({what + ", listing's \">>\" over 16 times as many " + input + ", to " + ms(kLargestStepSeconds),
                   median(largestSteps) / kLargestStepSeconds, 1, ms(median(largestSteps))});
    out.push_back({what + ", first showing of the table of 16 times as many " + input + ", to " +
                       ms(kLargestTableSeconds),
                   median(largestTables) / kLargestTableSeconds, 1, ms(median(largestTables))});
    out.push_back({what + ", first showing of the increment profiles of 16 times as many " + input +
                       " (every chart drawn), to " + ms(kLargestChartsSeconds),
                   median(largestProfiles) / kLargestChartsSeconds, 1, ms(median(largestProfiles))});
  }
  out.push_back({what + ", heap held opening it over itself, to opening it once", reopen, kReopenTarget,
                 std::to_string(first / 1024) + " KiB, then " + std::to_string(again / 1024) + " KiB"});
  return out;
}

Figures ModuleBench::longListing(const std::string& what, int module, results::RoutinesModule routines,
                                 const Result& result) {
  Session& s = Session::instance();
  s.routinesResultats().enregistre(module, routines);
  s.projet.Chemin_Projet = result.project;
  result.setData();
  Form10* w = open(module);
  w->resize(1200, 800);
  paint(w);
  results::OngletListing& listing = w->ongletListing();
  QTextEdit* box = listing.RichTextBox1();
  std::vector<double> opens, reads, forwards, backwards;
  for (int i = 0; i < kRounds; ++i) {
    w->releaseResults();
    w->SSTab1()->setCurrentIndex(kListingTab);
    listing.Text1()->setText("1");
    settle(box);
    opens.push_back(timed([&] {
      s.routinesResultats().routines(module)->remplit(*w);
      w->SSTab1()->setCurrentIndex(kListingTab);
      paint(&listing);
    }));
    settle(box);
    reads.push_back(timed([&] {
      for (const auto& f : result.files) (void)freshRead(f);
    }));
    // A round of the sections each way, each step to its paint: the longest of each.
    for (auto* times : {&forwards, &backwards}) {
      double longest = 0;
      for (size_t k = 0; k < listing.listing().sections.size(); ++k) {
        longest = std::max(longest, timed([&] {
                             if (times == &forwards) listing.Command6_Click();
                             else listing.Command7_Click();
                             paint(&listing);
                           }));
        settle(box);
      }
      times->push_back(longest);
    }
  }
  forget();
  return {{what + ", opening, to reading its files into fresh memory", pairedRatio(opens, reads), kFreshReadTarget,
           ms(median(opens)) + " against " + ms(median(reads)) + " (" + std::to_string(bytesOf(result.files)) +
               " bytes)"},
          {what + ", longest \">>\" of a round of its sections, to " + ms(kLargestStepSeconds),
           median(forwards) / kLargestStepSeconds, 1, ms(median(forwards))},
          {what + ", longest \"<<\" of a round of its sections, to " + ms(kLargestStepSeconds),
           median(backwards) / kLargestStepSeconds, 1, ms(median(backwards))}};
}

template <class Section>
Section& section(ModuleId id) {
  Session& s = Session::instance();
  if (!s.projet.sectionAs<Section>(id)) s.projet.replaceSection(std::make_unique<Section>());
  return *s.projet.sectionAs<Section>(id);
}

}  // namespace

Figures moduleResultsFigures(const fs::path& folder, const fs::path& programFolder) {
  ModuleBench bench(folder, programFolder);
  Figures out;
  auto add = [&out](Figures f) {
    for (Figure& x : f) out.push_back(std::move(x));
  };
  auto project = [&folder](const char* name) { return (folder / (std::string(name) + ".gvx")).string(); };
  auto base = [&folder](const char* name) { return folder / name; };

  {
    const int increments[] = {500, 2000, 8000};
    const char* const names[] = {"haliko", "haliko4", "haliko16"};
    Result r[3];
    for (int n = 0; n < 3; ++n) {
      const char* name = names[n];
      r[n] = {project(name), halikoResults(base(name), increments[n], 201), [k = increments[n]] {
                auto& d = section<haliko::SectionHaliko>(ModuleId::Haliko).donnees();
                d.Pieu_Courant_Haliko = 1;
                d.NPAS_Haliko = std::to_string(k - 1);
                d.Nb_Couches_Haliko = 1;
                d.Cote_Tete_Haliko = "0";
              }};
    }
    add(bench.figures("Results window, HALIKO result of 500 increments of 201 levels", "increments",
                      moduleNumber(ModuleId::Haliko), haliko::routinesHaliko(), r, kIncrementTab));
    // The sixteen-times result with a listing that ends in a line for each level of 7,000
    // increments, 1.4 million accented lines (130 MB), as a solver's detailed listing is.
    Result detailed = r[2];
    detailed.project = project("haliko_detail");
    detailed.files = halikoResults(base("haliko_detail"), increments[2], 201, 1400000);
    add(bench.longListing("Results window, HALIKO result of 8,000 increments whose listing holds a section of 1.4 "
                          "million lines",
                          moduleNumber(ModuleId::Haliko), haliko::routinesHaliko(), detailed));
    for (const auto& f : detailed.files) fs::remove(f);
  }
  {
    Result r[2];
    for (int n = 0; n < 2; ++n) {
      const char* name = n == 0 ? "joraven" : "joraven4";
      r[n] = {project(name), joravenResults(base(name), n == 0 ? 200 : 800, 51), [] {}};
    }
    const joraven::SourceChoix choice = [] { return joraven::ChoixResultats{1, "", true, "0"}; };
    add(bench.figures("Results window, JORAVEN result of 200 loads of 51 levels", "loads",
                      moduleNumber(ModuleId::Joraven), joraven::routinesJoraven(choice), r, kListingTab));
  }
  {
    Result r[2];
    for (int n = 0; n < 2; ++n) {
      const char* name = n == 0 ? "sartovine" : "sartovine4";
      const int segments = n == 0 ? 50 : 200;
      r[n] = {project(name), sartovineResults(base(name), segments, 100), [segments] {
                section<sartovine::SectionSartovine>(ModuleId::Sartovine).donnees().Nb_Lignes_Grille2_Sartovine =
                    segments;
              }};
    }
    add(bench.figures("Results window, SARTOVINE result of 50 segments of 100 nodes", "segments",
                      moduleNumber(ModuleId::Sartovine), sartovine::routinesSartovine(), r, kListingTab));
  }
  {
    Result r[2];
    for (int n = 0; n < 2; ++n) {
      const char* name = n == 0 ? "dorima" : "dorima4";
      r[n] = {project(name), dorimaResults(base(name), n == 0 ? 2000 : 8000),
              [] { section<dorima::SectionDorima>(ModuleId::Dorima).donnees().Nb_Couches_Dorima = 1; }};
    }
    add(bench.figures("Results window, DORIMA result of 2,000 rows", "rows", moduleNumber(ModuleId::Dorima),
                      dorima::routinesDorima(), r, kListingTab));
  }
  {
    Result r[2];
    for (int n = 0; n < 2; ++n) {
      const char* name = n == 0 ? "quendra" : "quendra4";
      r[n] = {project(name), quendraResults(base(name), 50, n == 0 ? 50000 : 200000), [] {}};
    }
    add(bench.figures("Results window, QUENDRA listing of 50,000 lines", "lines", moduleNumber(ModuleId::Quendra),
                      quendra::routinesQuendra(), r, kListingTab));
  }
  return out;
}

}  // namespace gelva::bench
