/*
 * Turns a name chosen in a dialog into the name written on disk, and recognises by name the files
 * that belong to a project. A chosen path first has its blanks replaced, then gets its extension,
 * and only then is looked up on disk, since the lookup needs the complete name. No state is kept
 * between calls, so an answer drawn from the disk holds only for that moment.
 */
#include "project/project_names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/paths.h"

namespace gelva {
namespace fs = std::filesystem;

namespace {
std::string lower(std::string_view t) {
  std::string out(t);
  // The lambda takes unsigned char because tolower is undefined for the negative value that a byte
  // above 127 has in a signed char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
}  // namespace

std::string Souligne_Nom_Fichier(std::string_view path, std::string_view fileTitle) {
  std::string out(path);
  // Capped so that a long title cannot start the range before the string. With "/mes etudes/quai
  // 3" and a 6-character title, the folder keeps its blank.
  const size_t n = std::min(fileTitle.size(), out.size());
  std::replace(out.end() - static_cast<std::ptrdiff_t>(n), out.end(), ' ', '_');
  return out;
}

std::string withExtension(std::string path, const std::vector<std::string_view>& extensions) {
  const std::string lowered = lower(path);
  for (std::string_view e : extensions) {
    const std::string tail = "." + lower(e);
    // The size test comes first: for a path shorter than the tail the unsigned subtraction would
    // wrap and compare would throw.
    if (lowered.size() >= tail.size() && lowered.compare(lowered.size() - tail.size(), tail.size(), tail) == 0)
      return path;
  }
  if (!extensions.empty()) path += "." + std::string(extensions.front());
  return path;
}

NameWritten savedFileName(std::string_view chosenPath, const std::vector<std::string_view>& extensions) {
  const std::string title = fs::path{std::string(chosenPath)}.filename().string();
  const std::string named = withExtension(Souligne_Nom_Fichier(chosenPath, title), extensions);
  return {companionFile(named, ""), title.find(' ') != std::string::npos};
}

NameWritten projectFileName(std::string_view chosenPath) { return savedFileName(chosenPath, {"gvx"}); }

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
  // Only the folders have to exist, so two names of a file not yet written can still match.
  return pa.filename() == pb.filename() && fs::exists(fa, ec) && fs::exists(fb, ec) && fs::equivalent(fa, fb, ec);
}

bool samePlaceAnyCase(const std::string& a, const std::string& b) {
  const fs::path pa(a), pb(b);
  return samePlace((pa.parent_path() / lower(pa.filename().string())).string(),
                   (pb.parent_path() / lower(pb.filename().string())).string());
}

std::string companionFile(const std::string& base, std::string_view suffix) {
  const fs::path named = base + std::string(suffix);
  const fs::path found = findFileNoCase(named);
  // The folder written as given: only the file's name takes the case that stands.
  return found == named ? named.string() : (named.parent_path() / found.filename()).string();
}

bool isResultFileOf(std::string_view stem, std::string_view name) {
  const std::string n = lower(name), st = lower(stem);
  // Room for the stem and a four-character extension without overlap, which also keeps the length
  // of middle from wrapping.
  if (n.size() < st.size() + 4 || n.compare(0, st.size(), st) != 0) return false;
  const std::string ext = n.substr(n.size() - 4);
  if (ext[0] != '.' || ext[1] < 'a' || ext[1] > 'h') return false;
  const std::string kind = ext.substr(2);
  if (kind != "li" && kind != "01" && kind != "02" && kind != "03" && kind != "04") return false;
  const std::string middle = n.substr(st.size(), n.size() - st.size() - 4);
  // HALIKO (B) and JORAVEN (D) name every result per pile: "_<pile>", then, for JORAVEN's table
  // (.D01) only, "_<load file>" or nothing. The other modules name none. Anything else after the
  // stem is another project's name: Pont_2.B01 is project Pont's pile 2, not project Pont_2's.
  const char letter = ext[1];
  const bool parPieu = letter == 'b' || letter == 'd';
  if (middle.empty()) return !parPieu;
  if (!parPieu || middle[0] != '_') return false;
  // For Pont_3_crue.D01 middle is "_3_crue": the search skips the leading "_", so end is 2 and
  // pile is "3".
  const size_t end = middle.find('_', 1);
  const std::string pile = middle.substr(1, end == std::string::npos ? std::string::npos : end - 1);
  if (pile.empty() || pile.size() > 2 || !std::all_of(pile.begin(), pile.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  const int k = pile.size() == 1 ? pile[0] - '0' : 10 * (pile[0] - '0') + (pile[1] - '0');
  // "10" passes, "11" is out of range and "03" is refused for its leading zero.
  if (k < 1 || k > 10 || pile[0] == '0') return false;
  // A load file's name needs at least one character: "_3_crue" passes for .D01, "_3_" does not.
  return end == std::string::npos || (letter == 'd' && kind == "01" && end + 1 < middle.size());
}

std::vector<std::string> resultFilesUnder(const std::string& base) {
  const std::filesystem::path b(base);
  const std::string stem = b.filename().string();
  const std::filesystem::path folder = b.has_parent_path() ? b.parent_path() : std::filesystem::path(".");
  std::vector<std::string> out;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (isResultFileOf(stem, it->path().filename().string())) out.push_back(it->path().string());
  // Directory order is unspecified; this one goes by characters, so _10 comes before _2.
  std::sort(out.begin(), out.end());
  return out;
}

std::string pileFileOf(const std::string& base, int pile, std::string_view extension) {
  return companionFile(base, sideFileName("", pile, extension));
}

}  // namespace gelva
