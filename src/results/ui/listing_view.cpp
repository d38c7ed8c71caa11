#include "results/ui/listing_view.h"

#include <QFont>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/ui/scroll_bar_pictures.h"
#include "results/listing_display.h"

namespace gelva::results {
namespace {

// Lines of one font share a paragraph, up to this many: a paragraph costs far more memory than
// a line, and a section may hold tens of thousands of lines. Inside a paragraph the lines end
// in forced line breaks, which show and read back as line breaks.
constexpr int kLinesPerParagraph = 64;
// And up to about this many bytes: the box lays out a paragraph in one go, holding the window
// meanwhile (64 lines of a listing's length fit).
constexpr size_t kParagraphBytes = 8192;
constexpr std::string_view kLineBreak = "\u2028";       // QChar::LineSeparator
constexpr std::string_view kParagraphBreak = "\u2029";  // QChar::ParagraphSeparator

QTextCharFormat formatOfTag(std::string_view tag) {
  QTextCharFormat format;
  format.setFont(listingFont(tag));
  return format;
}

// Characters the UTF-8 text takes in a QString: one per sequence, two for those beyond 16 bits.
qsizetype utf16Length(std::string_view utf8) {
  qsizetype n = 0;
  for (const char ch : utf8) {
    const auto b = static_cast<unsigned char>(ch);
    n += (b & 0xC0) != 0x80;  // every byte but continuation bytes starts a character
    n += b >= 0xF0;           // a four-byte sequence is a surrogate pair
  }
  return n;
}

// A document for the box, made apart from it: with no layout attached the text goes in at
// once, and the box then lays out what is in view first and the rest while it waits.
// The whole section goes in with one insertion in the first line's font; the runs of lines in
// another font are then given theirs, so the text is copied once.
QTextDocument* sectionDocument(const printing::ListingSection& section, const QTextDocument& model, QObject* parent) {
  auto* doc = new QTextDocument(parent);
  doc->setUndoRedoEnabled(false);
  doc->setDefaultFont(model.defaultFont());
  QTextOption option = model.defaultTextOption();
  // Listings read left to right: the layout need not look at every character for its direction.
  option.setTextDirection(Qt::LeftToRight);
  doc->setDefaultTextOption(option);
  const std::vector<printing::ListingLine> sectionLines = section.lines();
  if (sectionLines.empty()) return doc;

  struct Run {
    qsizetype start = 0, end = 0;  // in characters, its last paragraph break included
    std::string_view tag;
  };
  std::vector<Run> runs;
  std::string text;
  size_t bytes = 0;
  for (const printing::ListingLine& line : sectionLines)
    bytes += line.text.size() + (line.text.size() / kLongestShownPiece + 1) * kLineBreak.size();
  text.reserve(bytes);
  qsizetype position = 0;
  int lines = 0;
  size_t paragraphBytes = 0;
  for (const printing::ListingLine& line : sectionLines) {
    const std::string_view tag = line.tag;
    if (runs.empty() || runs.back().tag != tag) runs.push_back({position, position, tag});
    // A line too long for one piece is shown in pieces, each ending its paragraph.
    forEachShownPiece(line.text, [&](std::string_view piece, bool last) {
      text += piece;
      position += utf16Length(piece);
      paragraphBytes += piece.size();
      if (last) return;
      text += kParagraphBreak;
      ++position;
      lines = 0;
      paragraphBytes = 0;
    });
    ++position;
    const printing::ListingLine* next = &line == &sectionLines.back() ? nullptr : &line + 1;
    // Lines of one font share a paragraph, ended at a change of font or when full.
    const bool endsParagraph =
        !next || next->tag != tag || ++lines == kLinesPerParagraph || paragraphBytes >= kParagraphBytes;
    text += endsParagraph ? kParagraphBreak : kLineBreak;
    if (endsParagraph) lines = 0, paragraphBytes = 0;
    runs.back().end = position;
  }

  std::map<std::string_view, QTextCharFormat> formats;  // a listing uses a handful of tags
  auto formatOf = [&formats](std::string_view tag) -> const QTextCharFormat& {
    auto it = formats.find(tag);
    if (it == formats.end()) it = formats.emplace(tag, formatOfTag(tag)).first;
    return it->second;
  };
  QTextCursor cursor(doc);
  cursor.beginEditBlock();
  cursor.insertText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), formatOf(runs.front().tag));
  for (const Run& run : runs) {
    if (run.tag != runs.front().tag) {
      cursor.setPosition(run.start);
      cursor.setPosition(run.end, QTextCursor::KeepAnchor);
      cursor.setCharFormat(formatOf(run.tag));
    }
    // An empty line takes its height from its paragraph's own format, which the break before
    // it holds: without this an empty line after a title would stand as tall as the title.
    cursor.setPosition(run.start);
    cursor.setPosition(run.end - 1, QTextCursor::KeepAnchor);
    cursor.setBlockCharFormat(formatOf(run.tag));
  }
  cursor.endEditBlock();
  return doc;
}

}  // namespace

QFont listingFont(std::string_view tag) {
  const FontSpec police = listingDisplayFont(tag);
  QFont font(QString::fromStdString(police.name));
  font.setPointSizeF(police.size);
  font.setBold(police.bold);
  font.setItalic(police.italic);
  font.setUnderline(police.underline);
  return font;
}

void prepareListingBox(QTextEdit* box) {
  box->setReadOnly(true);
  box->document()->setUndoRedoEnabled(false);
  // The vertical bar always stands: a section long enough to need it does not narrow the box
  // after its lines are laid out, which would lay them all out again.
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  drawScrollBarsFromPictures(box);
}

void showListingSection(QTextEdit* box, const printing::ListingSection& section) {
  // The box deletes the document it made itself; one made here is deleted here.
  const QPointer<QTextDocument> old = box->document();
  box->setDocument(sectionDocument(section, *old, box));
  if (old && old->parent() == box) delete old.data();
}

}  // namespace gelva::results
