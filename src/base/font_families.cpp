#include "base/font_families.h"

#include <algorithm>
#include <cctype>

namespace gelva {

namespace {

struct Family {
  std::string_view named;
  std::string_view installed;
  bool fixedPitch;
};

// fonts-liberation2: Arial, Times New Roman and Courier New to the letter; fonts-dejavu-core:
// the sans-serif fixed-pitch face of Lucida Console and the desktop face of MS Sans Serif;
// fonts-dejavu-extra: a narrow face.
constexpr Family kFamilies[] = {
    {"Arial", "Liberation Sans", false},
    {"Times New Roman", "Liberation Serif", false},
    {"Courier New", "Liberation Mono", true},
    {"Lucida Console", "DejaVu Sans Mono", true},
    {"MS Sans Serif", "DejaVu Sans", false},
    {"Arial Narrow", "DejaVu Sans Condensed", false},
};

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const Family* find(std::string_view named) {
  for (const Family& f : kFamilies)
    if (sameName(f.named, named)) return &f;
  return nullptr;
}

}  // namespace

std::string installedFamily(std::string_view named) {
  const Family* f = find(named);
  return std::string(f ? f->installed : named);
}

bool fixedPitchFamily(std::string_view named) {
  const Family* f = find(named);
  return f && f->fixedPitch;
}

}  // namespace gelva
