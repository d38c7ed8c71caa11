/*
 * Draws the rows of a long section straight onto a scroll area, naming each line by its position
 * in the section's text and not by a line number. Keys, wheel, bar and mouse drags change top_ and
 * end in refresh(), which rebuilds shown_, lastTop_ and the bar ranges; painting and mouse hits
 * then take their rows from shown_. The selection is held as two line positions, anchor_ and
 * current_, so it outlasts scrolling. While refresh() sets the bars, settingBar_ stops their
 * signals from coming back as scrolls.
 */
#include "results/ui/long_section_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

#include "base/ui/scroll_bar_pictures.h"
#include "results/listing_display.h"
#include "results/ui/listing_view.h"

namespace gelva::results {
namespace {

// The room around the text, as the box's document leaves it.
constexpr int kMargin = 4;

// Both the width measured in refresh() and the text painted come from here, so the horizontal
// range agrees with what is drawn. selectedText() copies the line whole instead.
QString shownText(std::string_view text) {
  // A line longer than a piece (only a damaged file holds one) shows its first piece.
  const std::string_view piece = firstShownPiece(text);
  return QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()));
}

}  // namespace

LongSectionView::LongSectionView(QWidget* parent) : QAbstractScrollArea(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  drawScrollBarsFromPictures(this);
  connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, &LongSectionView::barAction);
}

void LongSectionView::setSection(ScrolledSection section) {
  section_ = std::move(section);
  top_ = 0;
  anchor_.reset();
  current_.reset();
  widest_ = 0;
  // Scroll bars count in int. A text of 5,000,000,000 positions gives 2 + 1 = 3, so its bar ends
  // near 1,666,666,666; a text shorter than INT_MAX gives 1, and the bar then counts positions
  // exactly.
  scale_ = section_.end() / static_cast<size_t>(INT_MAX) + 1;
  horizontalScrollBar()->setValue(0);
  refresh();
}

// Fonts and metrics are made once per tag. References into a std::map stay valid when entries are
// added, so a caller may hold one while other tags are looked up.
const LongSectionView::Font& LongSectionView::fontOf(std::string_view tag) {
  auto it = fonts_.find(tag);
  if (it == fonts_.end()) {
    Font f;
    f.font = listingFont(tag);
    const QFontMetrics metrics(f.font);
    f.height = metrics.lineSpacing();
    f.ascent = metrics.ascent();
    it = fonts_.emplace(std::string(tag), std::move(f)).first;
  }
  return it->second;
}

int LongSectionView::heightOf(size_t line) { return fontOf(section_.line(line).tag).height; }

int LongSectionView::toBar(size_t position) const { return static_cast<int>(position / scale_); }
// The way back is rounded down: at scale 3, position 10 becomes bar value 3 and returns as 9. The
// result may fall inside a line, so callers pass it through lineAt().
size_t LongSectionView::fromBar(int value) const { return static_cast<size_t>(std::max(0, value)) * scale_; }

void LongSectionView::refresh() {
  shown_.clear();
  const int room = viewport()->height();
  if (!section_.empty()) {
    // The last page's top: lines from the last one up while they fit.
    lastTop_ = section_.lastLine();
    for (int used = kMargin + heightOf(lastTop_); auto before = section_.previous(lastTop_);) {
      used += heightOf(*before);
      if (used > room) break;
      lastTop_ = *before;
    }
    // The top is moved to the start of its line and held at the last page's top, so a larger view
    // or a jump past the end still fills the page.
    top_ = std::min(section_.lineAt(top_), lastTop_);
    std::optional<size_t> line = top_;
    // A line that only partly fits at the bottom is included.
    for (int y = kMargin; line && y < room; line = section_.next(*line)) {
      const printing::ListingLine l = section_.line(*line);
      const Font& f = fontOf(l.tag);
      shown_.push_back({*line, y, f.height});
      // The width only grows while a section is shown, as wider lines come into view; measuring
      // them all would mean reading the whole text.
      widest_ = std::max(widest_, QFontMetrics(f.font).horizontalAdvance(shownText(l.text)));
      y += f.height;
    }
  } else {
    lastTop_ = top_ = 0;
  }
  QScrollBar* bar = verticalScrollBar();
  settingBar_ = true;
  bar->setRange(0, toBar(lastTop_));
  bar->setPageStep(std::max(1, toBar(shown_.empty() ? 0 : shown_.back().line) - toBar(top_)));
  // During a drag the slider stays under the mouse and is not pulled to the line start chosen for
  // it.
  if (!bar->isSliderDown()) bar->setValue(toBar(top_));
  horizontalScrollBar()->setRange(0, std::max(0, widest_ + 2 * kMargin - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  settingBar_ = false;
  viewport()->update();
}

void LongSectionView::scrollToLine(size_t line) {
  top_ = line;
  refresh();
}

void LongSectionView::scrollByLines(int lines) {
  size_t line = top_;
  // Moving down stops at the last page's top; moving up, previous() gives nothing at the first
  // line and the position stays.
  for (; lines > 0 && line < lastTop_; --lines)
    if (auto n = section_.next(line)) line = *n;
  for (; lines < 0; ++lines)
    if (auto p = section_.previous(line)) line = *p;
  scrollToLine(line);
}

void LongSectionView::barAction(int action) {
  // One less than the rows shown, so the bottom row, perhaps cut off, becomes the top one after a
  // page down. With seven rows the page is six lines.
  const int page = std::max(1, static_cast<int>(shown_.size()) - 1);
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: scrollByLines(1); break;
    case QAbstractSlider::SliderSingleStepSub: scrollByLines(-1); break;
    case QAbstractSlider::SliderPageStepAdd: scrollByLines(page); break;
    case QAbstractSlider::SliderPageStepSub: scrollByLines(-page); break;
    case QAbstractSlider::SliderToMinimum: scrollToLine(0); break;
    case QAbstractSlider::SliderToMaximum: scrollToLine(lastTop_); break;
    default: return;  // a drag: the value says where
  }
  // The bar goes on to apply its own step: it lands where the lines stand.
  verticalScrollBar()->setSliderPosition(toBar(top_));
}

void LongSectionView::scrollContentsBy(int dx, int dy) {
  if (dx) viewport()->update();
  // The distance dy is in bar units, not pixels, so it only tells that the bar moved; the new top
  // is taken from the bar's value.
  if (!dy || settingBar_) return;
  const int value = verticalScrollBar()->value();
  // When scaled, several positions share one bar value. Without this test a bar already standing
  // for top_ could round it back to an earlier line.
  if (value == toBar(top_)) return;
  top_ = section_.lineAt(std::min(fromBar(value), section_.end() ? section_.end() - 1 : 0));
  refresh();
}

void LongSectionView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  refresh();
}

void LongSectionView::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const QPalette& pal = palette();
  p.fillRect(viewport()->rect(), pal.base());
  const int x = kMargin - horizontalScrollBar()->value();
  for (const Shown& s : shown_) {
    const printing::ListingLine l = section_.line(s.line);
    const Font& f = fontOf(l.tag);
    const bool chosen = selected(s.line);
    if (chosen) p.fillRect(QRect(0, s.top, viewport()->width(), s.height), pal.highlight());
    p.setPen(chosen ? pal.highlightedText().color() : pal.text().color());
    p.setFont(f.font);
    // drawText() places the baseline, hence the ascent added to the row's top.
    p.drawText(x, s.top + f.ascent, shownText(l.text));
  }
}

std::optional<size_t> LongSectionView::lineAtY(int y) const {
  // Rows follow each other downwards, so the first whose bottom lies below y is the one hit. The
  // margin above gives the first row, and the space under the last row gives that last row.
  for (const Shown& s : shown_)
    if (y < s.top + s.height) return s.line;
  if (!shown_.empty()) return shown_.back().line;
  return std::nullopt;
}

void LongSectionView::select(size_t line, bool extend) {
  // The anchor stays put while a selection is extended, and current_ may lie on either side of it.
  // Extending with no anchor starts a new selection.
  if (!extend || !anchor_) anchor_ = line;
  current_ = line;
  viewport()->update();
}

bool LongSectionView::selected(size_t line) const {
  if (!anchor_ || !current_) return false;
  return line >= std::min(*anchor_, *current_) && line <= std::max(*anchor_, *current_);
}

QString LongSectionView::selectedText() const {
  if (!anchor_ || !current_) return {};
  std::string text;
  std::optional<size_t> line = std::min(*anchor_, *current_);
  const size_t last = std::max(*anchor_, *current_);
  // The walk goes through the section and not shown_, so selected lines out of view are copied
  // too.
  for (bool first = true; line && *line <= last; line = section_.next(*line), first = false) {
    if (!first) text += '\n';
    text += section_.line(*line).text;
  }
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<printing::ListingLine> LongSectionView::linesInView() const {
  std::vector<printing::ListingLine> lines;
  for (const Shown& s : shown_) lines.push_back(section_.line(s.line));
  return lines;
}

void LongSectionView::keyPressEvent(QKeyEvent* event) {
  const int page = std::max(1, static_cast<int>(shown_.size()) - 1);
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(selectedText());
  } else if (event->matches(QKeySequence::SelectAll)) {
    if (section_.empty()) return;
    anchor_ = 0;
    current_ = section_.lastLine();
    viewport()->update();
  } else if (event->key() == Qt::Key_Down) {
    scrollByLines(1);
  } else if (event->key() == Qt::Key_Up) {
    scrollByLines(-1);
  } else if (event->key() == Qt::Key_PageDown) {
    scrollByLines(page);
  } else if (event->key() == Qt::Key_PageUp) {
    scrollByLines(-page);
  } else if (event->key() == Qt::Key_Home) {
    scrollToLine(0);
  } else if (event->key() == Qt::Key_End) {
    scrollToLine(lastTop_);
  } else {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

void LongSectionView::wheelEvent(QWheelEvent* event) {
  // A step is 120 units. A delta of 240 with three lines per notch moves six lines up; one of 60
  // divides to 0 and is left to the base class.
  const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
  if (notches == 0) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  scrollByLines(-notches * QApplication::wheelScrollLines());
  event->accept();
}

void LongSectionView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  if (auto line = lineAtY(event->position().toPoint().y())) select(*line, event->modifiers() & Qt::ShiftModifier);
}

void LongSectionView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return QAbstractScrollArea::mouseMoveEvent(event);
  const int y = event->position().toPoint().y();
  // Dragged past an edge, the view follows.
  if (y < 0) scrollByLines(-1);
  if (y >= viewport()->height()) scrollByLines(1);
  // After the scroll, y is brought back inside the view, so the selection reaches the row that has
  // just appeared at that edge.
  if (auto line = lineAtY(std::clamp(y, 0, std::max(0, viewport()->height() - 1)))) select(*line, true);
}

}  // namespace gelva::results
