#include "base/text_writer.h"

#include "base/fixed_decimals.h"

#include <cstdint>
#include <cstring>
#include "base/number_forms.h"
#include "base/windows1252.h"

namespace gelva {
namespace {
int charCount(std::string_view utf8) {
  // ASCII, eight bytes at a time, is one character a byte.
  size_t i = 0;
  int n = 0;
  while (i + 8 <= utf8.size()) {
    uint64_t block;
    std::memcpy(&block, utf8.data() + i, 8);
    if (block & 0x8080808080808080ULL) break;
    i += 8;
    n += 8;
  }
  for (; i < utf8.size(); ++i)
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

TextWriter& TextWriter::text(std::string_view s) {
  // Its characters, and whether it breaks the line; a short item in one pass.
  bool lineBreak = false;
  int count = 0;
  if (s.size() <= 16) {
    for (char ch : s) {
      const auto u = static_cast<unsigned char>(ch);
      count += (u & 0xC0) != 0x80;
      lineBreak = lineBreak || u == '\n' || u == '\r';
    }
  } else {
    lineBreak = std::memchr(s.data(), '\n', s.size()) != nullptr || std::memchr(s.data(), '\r', s.size()) != nullptr;
    if (!lineBreak) count = charCount(s);
  }
  content_ += s;
  if (lineBreak) {
    // Embedded line breaks restart the column count.
    size_t lastBreak = content_.find_last_of("\r\n");
    column_ = charCount(std::string_view(content_).substr(lastBreak + 1));
  } else {
    column_ += count;
  }
  return *this;
}

TextWriter& TextWriter::number(double v) { return text(numberItem(v)); }
TextWriter& TextWriter::numberSingle(float v) { return text(numberItemSingle(v)); }
TextWriter& TextWriter::fixed(double v, int decimals) {
  const size_t before = content_.size();
  appendFixedDecimals(content_, v, decimals);
  column_ += static_cast<int>(content_.size() - before);
  return *this;
}

TextWriter& TextWriter::fieldRow(std::string_view first, std::initializer_list<std::string_view> fields) {
  text(first);
  // Built in place: blanks for the widest row the fields can make, the fields over them, then
  // the rest cut. The result tables write millions of these fields.
  size_t place = 2;
  for (std::string_view f : fields) place += f.size() + kZoneWidth;
  const size_t debut = content_.size();
  content_.append(place, ' ');
  char* ligne = content_.data() + debut;
  size_t n = 0;
  int colonne = column_;
  bool premier = first.empty();
  for (std::string_view f : fields) {
    if (!premier) {
      const int suivante = (colonne / kZoneWidth + 1) * kZoneWidth;
      n += static_cast<size_t>(suivante - colonne);
      colonne = suivante;
    }
    std::memcpy(ligne + n, f.data(), f.size());
    n += f.size();
    colonne += static_cast<int>(f.size());
    premier = false;
  }
  ligne[n++] = '\r';
  ligne[n++] = '\n';
  content_.resize(debut + n);
  column_ = 0;
  lineEnded();
  return *this;
}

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
  lineEnded();
  return *this;
}

TextWriter& TextWriter::line(std::string_view s) { return text(s).endLine(); }

TextWriter& TextWriter::asciiLine(std::string_view s) {
  content_ += s;
  content_ += "\r\n";
  column_ = 0;
  lineEnded();
  return *this;
}

std::string TextWriter::bytes() const { return toWindows1252(content_); }

void TextWriter::streamTo(std::ostream& out, size_t bufferSize) {
  out_ = &out;
  flushAt_ = bufferSize;
  // Room for a last line past the mark, so the buffer never grows again.
  content_.reserve(bufferSize + bufferSize / 4);
  lineEnded();
}

void TextWriter::flush() {
  if (!out_) return;
  writeWindows1252(*out_, content_);
  content_.clear();
}

}  // namespace gelva
