#pragma once
// A listing section longer than the rich text box shows in the time of a step, drawn a
// screenful at a time: only the lines in view are cut from the text, set in their fonts and
// drawn, so a section of a million lines shows as fast as one of fifty. It reads as the box does
// (each line in its tag's font, the same background), scrolls by its bar, the wheel and the
// keys, and copies the lines selected with the mouse (Ctrl+C; Ctrl+A selects all).
#include <QAbstractScrollArea>
#include <QFont>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "results/scrolled_section.h"

namespace gelva::results {

class LongSectionView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit LongSectionView(QWidget* parent = nullptr);

  // Shows the section from its first line, nothing selected.
  void setSection(ScrolledSection section);
  void clear() { setSection({}); }
  const ScrolledSection& section() const { return section_; }

  // The lines in view, the top one first.
  std::vector<printing::ListingLine> linesInView() const;
  // The text of the lines selected, joined by line breaks.
  QString selectedText() const;
  // The top line in view is `line`, or the last page's top when that is higher.
  void scrollToLine(size_t line);
  size_t topLine() const { return top_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  struct Font {
    QFont font;
    int height = 0, ascent = 0;
  };
  struct Shown {
    size_t line;
    int top, height;
  };
  const Font& fontOf(std::string_view tag);
  int heightOf(size_t line);
  // Moves the top line by `lines` (down when positive).
  void scrollByLines(int lines);
  // The lines in view and the scroll bars, after the top line, the size or the section changed.
  void refresh();
  void barAction(int action);
  std::optional<size_t> lineAtY(int y) const;
  void select(size_t line, bool extend);
  bool selected(size_t line) const;
  // Scroll bar units from positions and back: a section past the bar's range is scaled down.
  int toBar(size_t position) const;
  size_t fromBar(int value) const;

  ScrolledSection section_;
  size_t top_ = 0;
  size_t lastTop_ = 0;  // the top line of the last page
  std::vector<Shown> shown_;
  std::optional<size_t> anchor_, current_;
  std::map<std::string, Font, std::less<>> fonts_;
  int widest_ = 0;
  size_t scale_ = 1;
  bool settingBar_ = false;
};

}  // namespace gelva::results
