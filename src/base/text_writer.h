#pragma once
// The print operation of every text file GELVA writes: items on a line, print zones of 14
// columns, CR LF line ends. Content is kept as UTF-8 and encoded to Windows-1252 on saving.
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace gelva {

class TextWriter {
 public:
  static constexpr int kZoneWidth = 14;

  // A text item, unchanged.
  TextWriter& text(std::string_view s);
  // A number item: sign position, digits, one trailing blank.
  TextWriter& number(double v);
  TextWriter& numberSingle(float v);
  // A number with `decimals` places, as the result files write them ("-2.50"; see
  // fixedDecimals).
  TextWriter& fixed(double v, int decimals);
  // A row of fields, one per print zone, after `first` (a text item, or nothing); then the
  // end of the line. The rows of the result tables, their numbers formatted beforehand
  // (FixedText) so that a value shown in several files is formatted once. Fields are ASCII.
  TextWriter& fieldRow(std::string_view first, std::initializer_list<std::string_view> fields);
  // An optional number: nothing when it was never set.
  TextWriter& number(const std::optional<double>& v);
  // The next item starts at the next print zone (columns 1, 15, 29 ...).
  TextWriter& zone();
  // Ends the line with CR LF.
  TextWriter& endLine();
  // A whole line of text: text(s).endLine().
  TextWriter& line(std::string_view s);
  // The same for a line known to be ASCII without line breaks (a result row), which then
  // needs no scan.
  TextWriter& asciiLine(std::string_view s);

  // Room for `bytes` more characters, for a caller that knows about how much it will write.
  void reserve(size_t bytes) { content_.reserve(content_.size() + bytes); }

  // From now on the content goes to `out`, in Windows-1252, each time a line ends with at
  // least `bufferSize` bytes held; content() and bytes() then hold only what has not gone.
  // The one buffer is used again after each flush, so a large file never stands whole in
  // memory. `out` must outlive the writer's use.
  static constexpr size_t kStreamBuffer = size_t{1} << 16;
  void streamTo(std::ostream& out, size_t bufferSize = kStreamBuffer);
  // Sends what is held to the stream (nothing without one).
  void flush();

  const std::string& content() const { return content_; }
  // The file's bytes in Windows-1252.
  std::string bytes() const;
  int column() const { return column_; }

 private:
  // A full buffer goes to the stream at the end of a line.
  void lineEnded() {
    if (out_ && content_.size() >= flushAt_) flush();
  }

  std::string content_;
  int column_ = 0;  // characters on the current line
  std::ostream* out_ = nullptr;
  size_t flushAt_ = 0;
};

}  // namespace gelva
