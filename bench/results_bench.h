#pragma once
// What the results-window figures share: the heap in use, painting and timing a change, the
// plain text view of the baseline, and the figures of one result at 1x and 4x its input.
#include <QPlainTextEdit>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "figure.h"

class QTextEdit;
class QWidget;

namespace gelva::bench {

// The session as the program has it in French over the program folder, with dialogs that never
// block.
void prepareSession(const std::filesystem::path& programFolder);

// Heap in use, in bytes.
size_t heapInUse();
// The widget painted, as the screen shows it after the change.
void paint(QWidget* w);
// Lets the box finish laying out its whole text (it lays out the part in view first and the
// rest while it waits), so that one timed run leaves nothing to the next.
void settle(QTextEdit* box);
double timed(const std::function<void()>& f);

// The first section of a listing file as the plain view is given it.
QString firstSectionText(const std::filesystem::path& listing);

// One result the window shows: how it opens, steps, and what the plain view does with the
// same files (reading them, showing the first listing section).
struct Subject {
  std::function<void()> prepare;     // before each opening, untimed
  std::function<void()> beforeStep;  // before each step, untimed
  std::function<void()> open, step, baseline;
  QTextEdit* box = nullptr;
  size_t bytes = 0;
  std::vector<double> opens, steps, baselines;

  // One round: opening, baseline and step, each timed to its paint. What the box lays out
  // after showing the part in view is done between runs, outside the times.
  void round();
};

// The baseline of a result: its files read, the first section of its listing set into the
// plain view in one call, painted.
std::function<void()> readAndShow(QPlainTextEdit& plain, const std::vector<std::filesystem::path>& files,
                                  const std::filesystem::path& listing);

// The median of the ratios of the rounds, each taken between runs made one after the other, as
// the machine's load was for both.
double pairedRatio(const std::vector<double>& a, const std::vector<double>& b);

struct Targets {
  double open = 3, step = 3, growth = 4.5, memory = 6;
};

// The figures of a subject and of four times its input: opening and step against the
// baseline, the 4x opening and step against the 1x ones, and the heap the window keeps
// against the files' size (`memory`, a ratio already).
Figures figuresOf(const std::string& what, const std::string& input, Subject& one, Subject& four, double memory,
                  const Targets& targets = {});

}  // namespace gelva::bench
