#include "base/text_writer.h"

#include "base/number_forms.h"
#include "base/windows1252.h"

namespace gelva {
namespace {
int charCount(std::string_view utf8) {
  int n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

TextWriter& TextWriter::text(std::string_view s) {
  for (char c : s) {
    if (c == '\n' || c == '\r') {
      column_ = -1;  // embedded line breaks restart the column count
    }
  }
  content_ += s;
  if (column_ < 0) {
    size_t lastBreak = content_.find_last_of("\r\n");
    column_ = charCount(std::string_view(content_).substr(lastBreak + 1));
  } else {
    column_ += charCount(s);
  }
  return *this;
}

TextWriter& TextWriter::number(double v) { return text(numberItem(v)); }
TextWriter& TextWriter::numberSingle(float v) { return text(numberItemSingle(v)); }
TextWriter& TextWriter::number(const std::optional<double>& v) {
  return v ? number(*v) : *this;
}

TextWriter& TextWriter::zone() {
  const int next = (column_ / kZoneWidth + 1) * kZoneWidth;
  content_.append(static_cast<size_t>(next - column_), ' ');
  column_ = next;
  return *this;
}

TextWriter& TextWriter::endLine() {
  content_ += "\r\n";
  column_ = 0;
  return *this;
}

TextWriter& TextWriter::line(std::string_view s) { return text(s).endLine(); }

std::string TextWriter::bytes() const { return toWindows1252(content_); }

}  // namespace gelva
