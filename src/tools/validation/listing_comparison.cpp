/*
 * Compares two listings held in memory, then writes a report of the differences and a marked copy
 * of each. Compare_Listings checks each target before writing to it, and its local lambdas gather
 * clash, first error and verdict in one result. The ToolFiles object is told of the files written
 * and of the report's removal.
 */
#include "tools/validation/listing_comparison.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <vector>

#include "base/file_io.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "printing/font_tag.h"
#include "tools/validation/file_names.h"

namespace gelva::validation {
namespace {

namespace fs = std::filesystem;

// The comparison starts after the listing's heading lines.
constexpr size_t kHeadingLines = 8;

// A missing, non-regular or unopenable file gives nullopt, which the comparison reports as absent.
std::optional<std::vector<std::string>> readLines(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  FileError err;
  auto reader = TextReader::open(path, &err);
  if (!reader) return std::nullopt;
  return reader->lines();
}

FileError writeLines(const fs::path& path, const std::vector<std::string>& lines) {
  TextWriter w;
  for (const auto& l : lines) w.line(l);
  return saveText(path, w);
}

// Meant for 0 to 99: 7 gives "07".
std::string twoDigits(int v) { return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10); }

}  // namespace

std::string currentStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm t{};
  localtime_r(&now, &t);
  // tm_mon counts from 0 and tm_year from 1900, hence the two additions.
  return twoDigits(t.tm_mday) + "/" + twoDigits(t.tm_mon + 1) + "/" + std::to_string(t.tm_year + 1900) + " " +
         twoDigits(t.tm_hour) + ":" + twoDigits(t.tm_min) + ":" + twoDigits(t.tm_sec);
}

ComparisonResult Compare_Listings(const ComparisonPaths& paths, std::string_view stamp, ToolFiles& files) {
  std::vector<std::string> report{paths.report.filename().string() + " " + std::string(stamp) + " " +
                                  Fabrique_Balise("Arial", 14, 1, 0, 1)};
  ComparisonResult result;
  // Nothing is written over a file the tool did not write.
  const auto inTheWay = [&](const fs::path& target, bool markedCopy) {
    result.clash = files.foreignFile(target).string();
    if (result.clash.empty() && markedCopy) result.clash = markedCopyClash(target.string());
    return !result.clash.empty();
  };
  const auto write = [&](const fs::path& target, const std::vector<std::string>& lines) {
    // Only the first error is kept, later files are still attempted, and a file that failed is not
    // recorded as the tool's own.
    if (auto err = writeLines(target, lines)) {
      if (!result.error) result.error = err;
      return;
    }
    files.recordWritten(target);
  };
  const auto finish = [&](bool agree) {
    result.agree = agree;
    // Agreement also clears a report left by an earlier comparison.
    if (agree) {
      std::error_code ec;
      fs::remove(paths.report, ec);
      files.forget(paths.report);
    } else {
      write(paths.report, report);
    }
    return result;
  };
  if (inTheWay(paths.report, false)) return result;

  auto calc = readLines(paths.calculated);
  auto ref = readLines(paths.reference);
  if (!calc || !ref) {
    if (!calc) report.push_back(std::string(kMissingListing) + paths.calculated.string());
    if (!ref) report.push_back(std::string(kMissingListing) + paths.reference.string());
    return finish(false);
  }
  const fs::path calcCopy = Nom_Fichier_Tmp(paths.calculated.string());
  const fs::path refCopy = Nom_Fichier_Tmp(paths.reference.string());
  // Both copies are checked before either is written. The || stops at the first clash, so the
  // second check cannot overwrite it.
  if (inTheWay(calcCopy, true) || inTheWay(refCopy, true)) return result;

  const std::string italic = Fabrique_Balise("Lucida Console", 7, 0, 1, 0);
  int differences = 0;
  const size_t common = std::min(calc->size(), ref->size());
  // Index 8 is the ninth line, and the report prints k + 1.
  for (size_t k = kHeadingLines; k < common; ++k) {
    const std::string c = Texte_Ligne((*calc)[k]);
    const std::string r = Texte_Ligne((*ref)[k]);
    if (c == r) continue;
    const std::string n = std::to_string(k + 1);
    report.push_back("");
    report.push_back("Calc " + n + "// " + c);
    report.push_back("Réfr " + n + "// " + r);
    (*calc)[k] = c + italic;
    (*ref)[k] = r + italic;
    ++differences;
  }
  // Listings of 10 and 12 lines are compared up to the tenth; the surplus gives this single
  // message and still counts as disagreement.
  if (calc->size() != ref->size()) report.push_back(std::string(kLineCountDiffers));

  // The marked copies are written even when the listings agree.
  write(calcCopy, *calc);
  write(refCopy, *ref);
  return finish(differences == 0 && calc->size() == ref->size());
}

}  // namespace gelva::validation
