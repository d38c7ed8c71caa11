#include "project/project_names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace gelva {
namespace fs = std::filesystem;

std::string Souligne_Nom_Fichier(std::string_view path, std::string_view fileTitle) {
  std::string out(path);
  const size_t n = std::min(fileTitle.size(), out.size());
  std::replace(out.end() - static_cast<std::ptrdiff_t>(n), out.end(), ' ', '_');
  return out;
}

std::string withExtension(std::string path, const std::vector<std::string_view>& extensions) {
  const auto lower = [](std::string_view t) {
    std::string out(t);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
  };
  const std::string lowered = lower(path);
  for (std::string_view e : extensions) {
    const std::string tail = "." + lower(e);
    if (lowered.size() >= tail.size() && lowered.compare(lowered.size() - tail.size(), tail.size(), tail) == 0)
      return path;
  }
  if (!extensions.empty()) path += "." + std::string(extensions.front());
  return path;
}

std::string savedFileName(std::string_view chosenPath, const std::vector<std::string_view>& extensions) {
  const fs::path p{std::string(chosenPath)};
  return withExtension(Souligne_Nom_Fichier(chosenPath, p.filename().string()), extensions);
}

std::string projectFileName(std::string_view chosenPath) { return savedFileName(chosenPath, {"gvx"}); }

std::string sideFileName(const std::string& base, int pile, std::string_view extension) {
  return base + "_" + std::to_string(pile) + "." + std::string(extension);
}

bool samePlace(const std::string& a, const std::string& b) {
  const fs::path pa(a), pb(b);
  if (pa == pb) return true;
  std::error_code ec;
  // A name alone stands in the current folder.
  const fs::path fa = pa.has_parent_path() ? pa.parent_path() : fs::path("."),
                 fb = pb.has_parent_path() ? pb.parent_path() : fs::path(".");
  return pa.filename() == pb.filename() && fs::exists(fa, ec) && fs::exists(fb, ec) && fs::equivalent(fa, fb, ec);
}

int copySideFiles(const std::string& oldBase, const std::string& newBase) {
  if (newBase.empty() || (!oldBase.empty() && samePlace(oldBase, newBase))) return 0;
  std::error_code ec;
  int copied = 0;
  for (int i = 1; i <= 10; ++i) {
    for (const char* ext : {"jrv", "hlo"}) {
      const fs::path target = sideFileName(newBase, i, ext);
      const bool source = !oldBase.empty() && fs::exists(sideFileName(oldBase, i, ext), ec);
      if (source && fs::copy_file(sideFileName(oldBase, i, ext), target, fs::copy_options::overwrite_existing, ec))
        ++copied;
      else
        fs::remove(target, ec);  // not this project's pile, or a copy that did not go through
    }
  }
  return copied;
}

}  // namespace gelva
