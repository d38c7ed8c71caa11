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
// The font a well-formed tag asks for (the default font for any other text).
FontSpec fontOfTag(std::string_view tag);

}  // namespace gelva
