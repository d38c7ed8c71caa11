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

// The name a save dialog's choice gives: blanks of the file name replaced, and the extension
// added as withExtension does.
std::string savedFileName(std::string_view chosenPath, const std::vector<std::string_view>& extensions);

// The same for a project: ".gvx".
std::string projectFileName(std::string_view chosenPath);

// Whether two names name one place: the same text, or one file name in one folder (the folders
// written differently, a link).
bool samePlace(const std::string& a, const std::string& b);

// The side file of pile `pile` of a module that keeps up to ten piles: the project's base name,
// "_", the pile number in digits and the module's extension (D:/etudes/pont_7.hlo).
std::string sideFileName(const std::string& base, int pile, std::string_view extension);

// The per-pile side files of a project (<base>_1.jrv ... <base>_10.jrv, <base>_1.hlo ...
// <base>_10.hlo) under another base name: those that exist are copied, replacing existing
// targets, and a target whose pile has no file under the old base (none at all when the old
// base is "") is removed, so that the new name holds the project's piles and no other's.
// Nothing when both bases name the same files. Returns the number copied.
int copySideFiles(const std::string& oldBase, const std::string& newBase);

}  // namespace gelva
