#include "tools/validation/file_names.h"

#include <cctype>

namespace gelva::validation {

std::string nameLess(std::string_view name, size_t n) {
  return name.size() > n ? std::string(name.substr(0, name.size() - n)) : std::string();
}

std::string listingName(std::string_view dataName, std::string_view listingExtension) {
  return nameLess(dataName, 3) + std::string(listingExtension);
}

std::string pairingKey(std::string_view name) {
  std::string key = nameLess(name, 3);
  for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return key;
}

std::string reportName(std::string_view referenceName) { return nameLess(referenceName, 3) + "vld"; }

std::string tmp_sans_ext(std::string_view name) { return nameLess(name, 4) + "tmp."; }

std::string Nom_Fichier_Tmp(std::string_view path) {
  const std::string_view last = path.size() >= 3 ? path.substr(path.size() - 3) : path;
  return tmp_sans_ext(path) + std::string(last);
}

}  // namespace gelva::validation
