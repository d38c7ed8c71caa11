#include "results/results_layout.h"

#include <algorithm>
#include <cmath>

namespace gelva::results {

TabControlSize tabControlSize(double outerWidth, double outerHeight) {
  return {0.99 * outerWidth, std::abs(outerHeight - 900)};
}

namespace {

void tableAndListing(Placements& p, double W, double H) {
  const Placement table{120, 480, 0.98 * W, std::abs(H - 600), {}};
  p["Grid1"] = table;
  p["RichTextBox1"] = table;
  p["LongSection"] = table;  // a section too long for the box, in its place
}

void tableAndChart(Placements& p, double W, double H, bool secondTable) {
  // The second table takes the room left of the chart, never less than its design width.
  p["Grid2"] = {0.04 * W, 0.1 * H, std::max(2775.0, 0.34 * W), 0.8 * H, secondTable};
  p["Label1"] = {0.04 * W, 0.9 * H, 2535, 495, {}};
  p["Command3"] = {0.24 * W, 0.9 * H, 375, 375, {}};
  // Without a second table the chart takes its place.
  p["MSChart9"] = {(secondTable ? 0.4 : 0.2) * W, 0.06 * H, 0.55 * W, 0.8 * H, {}};
}

// The two frames enclose the chart and the sketch by position only.
void pressuremeterChart(Placements& p, double W, double H) {
  p["Graphimprim"] = {1440, 840, 0.29 * W, 0.84 * H, {}};
  p["Frame1"] = {1320, 480, 0.31 * W, 0.91 * H, {}};
  p["Frame2"] = {0.55 * W, 480, 0.409 * W, 0.91 * H, {}};
  p["Picture3"] = {0.565 * W, 840, 0.385 * W, 0.84 * H, {}};
}

void quantityCharts(Placements& p, double W, double H) {
  constexpr double kLefts[] = {0.01, 0.2, 0.4, 0.6, 0.8};
  const double width = 0.18 * W;
  for (size_t i = 0; i < std::size(kQuantityColumns); ++i) {
    const QuantityColumn& c = kQuantityColumns[i];
    const double left = kLefts[i] * W;
    p[c.chart] = {left, 0.06 * H, width, 0.78 * H, {}};
    p[c.chooser] = {left, 0.89 * H, width, {}, {}};
    const double caption = left + 0.25 * width;
    // The values take the rest of the chart's width: a number is never cut.
    p[c.minCaption] = {caption, 0.85 * H, 500, {}, {}};
    p[c.maxCaption] = {caption, 0.87 * H, 500, {}, {}};
    p[c.minValue] = {caption + 500, 0.85 * H, 0.75 * width - 500, {}, {}};
    p[c.maxValue] = {caption + 500, 0.87 * H, 0.75 * width - 500, {}, {}};
  }
  p["Label4"] = {360, 0.77 * H, {}, {}, {}};
  const double first = kLefts[0] * W, second = kLefts[1] * W, third = kLefts[2] * W, fourth = kLefts[3] * W;
  p["Combo14"] = {first, 0.94 * H, width, {}, {}};
  p["Combo15"] = {second, 0.94 * H, 0.65 * width, {}, {}};
  p["Command9"] = {second + 0.7 * width, 0.94 * H, {}, {}, {}};
  p["Command10"] = {third + 0.1 * width, 0.94 * H, {}, {}, {}};
  p["Command11"] = {second + 0.9 * width, 0.94 * H, {}, {}, {}};
  p["Combo16"] = {fourth + 0.25 * width, 0.94 * H, 0.75 * width, {}, {}};
}

void incrementChart(Placements& p, double W, double H) {
  p["MSChart10"] = {240, 600, 0.96 * W, 0.77 * H, {}};
  p["Label3"] = {600, 0.88 * H, {}, {}, {}};
  p["Combo17"] = {2160, 0.88 * H, 1095, {}, {}};
}

void singleChart(Placements& p, double W, double H) { p["MSChart1"] = {0.2 * W, 0.06 * H, 0.55 * W, 0.8 * H, {}}; }

}  // namespace

Placements tabLayout(int tab, double W, double H, bool secondTable) {
  Placements p;
  switch (tab) {
    case 0:
    case 1: tableAndListing(p, W, H); break;
    case 2: tableAndChart(p, W, H, secondTable); break;
    case 3: pressuremeterChart(p, W, H); break;
    case 6: quantityCharts(p, W, H); break;
    case 7: incrementChart(p, W, H); break;
    case 8: singleChart(p, W, H); break;
    default: break;
  }
  return p;
}

Placements bottomRowLayout(double outerWidth, double outerHeight) {
  const double top = std::abs(outerHeight - 795);
  struct Column {
    const char* name;
    double left;  // fraction of the outer width
    double width, height;
  };
  constexpr Column kRow[] = {
      {"Command5", 0.02, 1215, 255}, {"ProgressBar1", 0.24, 3135, 255}, {"Command7", 0.5, 495, 255},
      {"Label2", 0.55, 1695, 375},   {"Command6", 0.68, 495, 255},     {"Text1", 0.74, 735, 285},
      {"Command2", 0.85, 1215, 255},
  };
  Placements p;
  for (const Column& c : kRow) p[c.name] = {c.left * outerWidth, top, c.width, c.height, {}};
  // The section's heading takes the whole room between "<<" and ">>", level with them.
  constexpr double kGap = 60;
  const double after = *p["Command7"].left + *p["Command7"].width + kGap;
  p["Label2"].left = after;
  p["Label2"].top = top - (*p["Label2"].height - *p["Command7"].height) / 2;
  p["Label2"].width = std::max(0.0, *p["Command6"].left - kGap - after);
  // Nothing ever moves the progress bar: an empty box is not shown.
  p["ProgressBar1"].visible = false;
  return p;
}

}  // namespace gelva::results
