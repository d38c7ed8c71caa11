#pragma once
// File-name rules of the project commands.
#include <string>
#include <string_view>
#include <vector>

namespace gelva {

// The path with every blank of its last `fileTitle.size()` characters (the file name, not the
// folders) replaced by "_". An empty title leaves the path whole.
std::string Souligne_Nom_Fichier(std::string_view path, std::string_view fileTitle);

// The path with "." and the first of `extensions` added when it ends with none of them (letter
// case aside), so that the dialogs' filters list the file.
std::string withExtension(std::string path, const std::vector<std::string_view>& extensions);

// The file a name chosen in a save dialog writes, and whether the user typed another name.
struct NameWritten {
  std::string path;
  // Blanks of the file name were made "_": the user is told the name before it is written.
  bool changed = false;
};

// The one rule of every save dialog that names a project or a module file: blanks of the file
// name replaced by "_", the extension added as withExtension does, and the file of that name
// that stands, in any case of letters (companionFile), so that no second file is made beside it.
NameWritten savedFileName(std::string_view chosenPath, const std::vector<std::string_view>& extensions);

// The same for a project: ".gvx".
NameWritten projectFileName(std::string_view chosenPath);

// Whether two names name one place: the same text, or one file name in one folder (the folders
// written differently, a link).
bool samePlace(const std::string& a, const std::string& b);
// The same, the files' names in any case of letters (companion files).
bool samePlaceAnyCase(const std::string& a, const std::string& b);

// The side file of pile `pile` of a module that keeps up to ten piles: the project's base name,
// "_", the pile number in digits and the module's extension (D:/etudes/pont_7.hlo).
std::string sideFileName(const std::string& base, int pile, std::string_view extension);

// A file that goes with a project's base name (".gvb", "_3.hlo", "_3.B03"): the file of that name
// that stands, in any case of letters (QUAI.GVB, QUAI_3.HLO, as copied from another system), as
// result files are found; the name as given when none stands.
std::string companionFile(const std::string& base, std::string_view suffix);

// Whether `name` is one of the result files of the project whose base name's file part is
// `stem`, letter case aside: "<stem>.<letter><li|01..04>", the letter one of the eight
// modules', or the same after "<stem>_<pile>" (a pile, 1 to 10) and "_<load file>" (a JORAVEN
// pile's load file). Another project's whose name begins so (B_old beside B) is not.
bool isResultFileOf(std::string_view stem, std::string_view name);

// The result files of runs made under `base` (a path without extension) that stand in its
// folder (isResultFileOf), in name order.
std::vector<std::string> resultFilesUnder(const std::string& base);

// The side file of pile `pile` as it stands (companionFile of sideFileName).
std::string pileFileOf(const std::string& base, int pile, std::string_view extension);

}  // namespace gelva
