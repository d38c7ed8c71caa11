/*
 * Runs and weighs the rounds of the results-window benchmarks. A Subject carries its actions as
 * functions; each round times opening, baseline and step one after the other and appends one value
 * to each of three lists. figuresOf later pairs those lists by index, within a subject and between
 * the 1x and 4x subjects, so both must have gone through the same rounds.
 */
#include "results_bench.h"

#include <malloc.h>

#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "base/file_io.h"
#include "cpu_time.h"
#include "frame/ui/scripted_dialogs.h"
#include "frame/ui/session.h"
#include "printing/listing.h"
#include "translation/language_files.h"

namespace gelva::bench {

void prepareSession(const std::filesystem::path& programFolder) {
  Session& s = Session::instance();
  s.setProgramFolder(programFolder);
  translation::LoadedLanguage french = translation::loadLanguage(programFolder, 1);
  s.Dossier_Langue = QString::fromStdString(french.files.Dossier_Langue);
  s.setLanguage(std::move(french.load.tables));
  s.setDialogs(std::make_unique<ScriptedDialogs>());
}

size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  // glibc counts blocks it maps directly apart from those in its arenas; without the second term
  // large buffers would be missed.
  return m.uordblks + m.hblkhd;
}

void paint(QWidget* w) {
  QApplication::processEvents();
  // Unlike update(), this paints before returning, so the painting falls inside a timed run.
  w->repaint();
}

void settle(QTextEdit* box) {
  if (!box) return;
  (void)box->document()->size();
  QApplication::processEvents();
}

double timed(const std::function<void()>& f) {
  const double start = cpuSeconds();
  f();
  return cpuSeconds() - start;
}

QString firstSectionText(const std::filesystem::path& listing) {
  const printing::Listing l = printing::Charge_Listing(listing, nullptr);
  return l.empty() ? QString() : QString::fromStdString(l.sections.at(0).text("\n"));
}

void Subject::round() {
  if (prepare) prepare();
  // Layout left over from the preparation is finished here, or it would count in the opening.
  settle(box);
  opens.push_back(timed(open));
  settle(box);
  baselines.push_back(timed(baseline));
  if (beforeStep) beforeStep();
  steps.push_back(timed(step));
  settle(box);
}

std::function<void()> readAndShow(QPlainTextEdit& plain, const std::vector<std::filesystem::path>& files,
                                  const std::filesystem::path& listing) {
  // Parsed once, outside the timed function, and shared by its copies. The plain view is held by
  // reference and must outlive the function.
  auto text = std::make_shared<QString>(firstSectionText(listing));
  return [&plain, files, text] {
    for (const auto& f : files) (void)readFileBytes(f, nullptr);
    plain.setPlainText(*text);
    paint(&plain);
  };
}

double pairedRatio(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> ratios;
  // Rounds beyond the shorter list are dropped, and the floor keeps a zero time from dividing.
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) ratios.push_back(a[i] / std::max(b[i], 1e-9));
  return median(ratios);
}

Figures figuresOf(const std::string& what, const std::string& input, Subject& one, Subject& four, double memory,
                  const Targets& targets) {
  // The times shown are medians.
  const double open = median(one.opens), step = median(one.steps), baseline = median(one.baselines);
  const double open4 = median(four.opens), step4 = median(four.steps);
  // In the two growth figures the 1x subject is the divisor, so a cost proportional to the input
  // gives about 4.
  return {
      {what + ", opening, to reading its files and setting the text shown", pairedRatio(one.opens, one.baselines),
       targets.open, ms(open) + " against " + ms(baseline) + " (" + std::to_string(one.bytes) + " bytes)"},
      {what + ", step, to the same", pairedRatio(one.steps, one.baselines), targets.step, ms(step)},
      {what + ", opening 4 times as many " + input + ", to opening it", pairedRatio(four.opens, one.opens), targets.growth,
       ms(open4)},
      {what + ", step over 4 times as many " + input + ", to the step", pairedRatio(four.steps, one.steps), targets.growth,
       ms(step4)},
      {what + ", heap the window keeps, to the files' size", memory, targets.memory, ""},
  };
}

}  // namespace gelva::bench
