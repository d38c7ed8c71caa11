#pragma once
// Font tags of listing lines: " @Arial@12@1@0@1@" at the end of a line gives that line its font.
#include <string>
#include <string_view>

namespace gelva {

struct FontSpec {
  std::string name = "Lucida Console";
  double size = 6;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const FontSpec&) const = default;
};

inline constexpr std::string_view kDefaultTag = "@Lucida Console@6@0@0@0@";

// The sizes a tag gives, whatever number a file holds: a font of thousands of points takes the
// font engine seconds and shows nothing readable (the writers use 6 to 16).
inline constexpr double kSmallestTagSize = 1, kLargestTagSize = 72;

// " @" name "@" size "@" bold "@" italic "@" underline "@".
std::string Fabrique_Balise(std::string_view font, int size, int bold, int italic, int underline);

// A line cut into its text and its tag, both views into the line: what Texte_Ligne and
// Balise_Ligne give.
struct TaggedLine {
  std::string_view text, tag;
};
TaggedLine splitTaggedLine(std::string_view line);

// A line's tag: from its first "@" to its end when that part is a well-formed tag,
// else the default tag.
std::string Balise_Ligne(std::string_view line);
// A line's text: what precedes the tag, less the blank before it; the whole line when it
// carries no well-formed tag.
std::string Texte_Ligne(std::string_view line);
// The font a well-formed tag asks for (the default font for any other text), a positive size
// brought into kSmallestTagSize to kLargestTagSize (a size of 0 or less is left for the reader
// to refuse).
FontSpec fontOfTag(std::string_view tag);

}  // namespace gelva
