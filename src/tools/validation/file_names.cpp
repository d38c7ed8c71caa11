/*
 * Derives the validation tool's file names by cutting characters off the end, and searches a
 * folder for names that collide with a marked copy. All the cutting goes through nameLess, which
 * counts characters and never looks for the dot.
 */
#include "tools/validation/file_names.h"

#include <cctype>
#include <filesystem>

namespace gelva::validation {

std::string nameLess(std::string_view name, size_t n) {
  // A name of exactly n characters gives "" too.
  return name.size() > n ? std::string(name.substr(0, name.size() - n)) : std::string();
}

std::string listingName(std::string_view dataName, std::string_view listingExtension) {
  return nameLess(dataName, 3) + std::string(listingExtension);
}

std::string pairingKey(std::string_view name) {
  std::string key = nameLess(name, 3);
  // The cast to unsigned char is required: tolower is undefined for negative values, which
  // accented bytes can be.
  for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return key;
}

std::string reportName(std::string_view referenceName) { return nameLess(referenceName, 3) + "vld"; }

std::string tmp_sans_ext(std::string_view name) { return nameLess(name, 4) + "tmp."; }

std::string Nom_Fichier_Tmp(std::string_view path) {
  const std::string_view last = path.size() >= 3 ? path.substr(path.size() - 3) : path;
  return tmp_sans_ext(path) + std::string(last);
}

namespace {
std::string lower(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}
}  // namespace

std::string markedCopyClash(std::string_view markedCopy) {
  namespace fs = std::filesystem;
  const fs::path copy{std::string(markedCopy)};
  const std::string name = lower(copy.filename().string());
  // For abctmp.ali the stem is "abctmp."; keeping the dot stops abctmp2.cvr from matching.
  const std::string stem = nameLess(name, 4) + ".";
  std::error_code ec;
  // A folder that cannot be listed ends the loop and gives "".
  for (fs::directory_iterator it(copy.has_parent_path() ? copy.parent_path() : fs::path("."), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string other = lower(it->path().filename().string());
    if (other != name && other.size() > stem.size() && other.compare(0, stem.size(), stem) == 0)
      return it->path().string();
  }
  return {};
}

}  // namespace gelva::validation
