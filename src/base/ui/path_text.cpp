/*
 * Carries a file name's bytes into a QString and back: UTF-8 is decoded as usual, while a byte
 * that fits no character becomes a lone low surrogate, which pathBytes turns into the same byte
 * again.
 */
#include "base/ui/path_text.h"

#include "base/windows1252.h"

namespace gelva {

namespace {
constexpr char16_t kHeldByte = 0xDC00;
}

QString pathText(std::string_view bytes) {
  if (isValidUtf8(bytes)) return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
  QString text;
  for (size_t i = 0; i < bytes.size();) {
    const size_t n = utf8Length(bytes, i);
    if (n == 0) {
      // The byte 0xE9 is held as U+DCE9.
      text += QChar(char16_t(kHeldByte + static_cast<unsigned char>(bytes[i])));
      ++i;
      continue;
    }
    text += QString::fromUtf8(bytes.data() + i, qsizetype(n));
    i += n;
  }
  return text;
}

std::string pathBytes(const QString& text) {
  std::string bytes;
  QString run;
  const auto flush = [&] {
    bytes += run.toStdString();
    run.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A true pair is taken whole first, because its low half may lie in the range of the held
    // bytes.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      run += c;
      run += text[++i];
    } else if (c.unicode() >= kHeldByte + 0x80 && c.unicode() <= kHeldByte + 0xFF) {
      flush();
      bytes += static_cast<char>(c.unicode() - kHeldByte);
    } else {
      run += c;
    }
  }
  flush();
  return bytes;
}

QString pathShown(std::string_view bytes) { return QString::fromStdString(nameText(bytes)); }

}  // namespace gelva
