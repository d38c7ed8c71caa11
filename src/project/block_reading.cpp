#include "project/block_reading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_forms.h"
#include "base/text_excerpt.h"
#include "base/text_reader.h"
#include "soildb/base_sols.h"

namespace gelva {

namespace {
BlockReadError refusal(const FileError& e) {
  BlockReadError b{e.description, false};
  b.reason = e.message;
  b.detail = e.detail;
  return b;
}
}  // namespace

std::optional<BlockReadError> readBlock(TextReader& r, const BlockReadContext& context, ModuleId module,
                                        const std::function<FileError(TextReader&)>& reader) {
  const size_t first = r.lineNumber();
  const auto& lines = r.lines();
  const size_t end = std::max(first, std::min(context.blocksEnd, lines.size() + 1));
  std::string text;
  for (size_t n = first; n < end; ++n) (text += lines[n - 1]) += '\n';
  TextReader block(text);

  if (FileError e = reader(block)) {
    seekLine(r, first + block.lineNumber() - 1);
    BlockReadError b = refusal(e);
    b.ranOut = e.number == FileError::readPastEnd("").number;
    // In a project file the block ran into the title block, not into the end of the file.
    if (b.ranOut && context.source == BlockSource::ProjectFile)
      b.message = "bloc incomplet : il ne tient pas avant le titre du projet (ligne " + std::to_string(end) + ")";
    return b;
  }
  const size_t after = first + block.lineNumber() - 1;
  seekLine(r, after);
  if (context.source != BlockSource::ProjectFile) {
    // A module data file is its block alone: blank lines may close it, nothing else.
    for (size_t n = after; n <= lines.size(); ++n)
      if (!Trim(lines[n - 1]).empty()) {
        BlockReadError b{"lignes après le bloc, à partir de la ligne " + std::to_string(n), false};
        b.reason = kBlocLignesEnTrop;
        b.detail = std::to_string(n);
        return b;
      }
    return std::nullopt;
  }

  // The first line of a block is free text (a title) and may read as a header.
  const size_t next = nextSectionLine(r, first + 1, module, context.blocksEnd);
  if (after != next) {
    BlockReadError b{"bloc mal formé : il finit ligne " + std::to_string(after - 1) +
                         " alors que la section suivante ou le titre du projet commence ligne " + std::to_string(next),
                     false};
    b.endsAt = after;
    return b;
  }
  return std::nullopt;
}

int16_t layerReference(double value) {
  if (!(std::abs(value) <= soildb::kMaxSols + 1)) return 0;
  const int64_t n = CLng(value);
  return n >= 0 && n <= soildb::kMaxSols ? static_cast<int16_t>(n) : 0;
}

void BlockLines::fail(int message, std::string detail, std::string description) {
  if (fault_) return;
  fault_ = message == kBlocFinDeFichier ? FileError::readPastEnd(module_)
                                         : FileError{FileError::badFormat("").number, module_ + " : " + description};
  fault_.message = message;
  fault_.detail = std::move(detail);
}

bool BlockLines::line(std::string& out) {
  if (r_.readLine(out)) return true;
  fail(kBlocFinDeFichier, {}, {});
  return false;
}

std::string BlockLines::line() {
  std::string l;
  line(l);
  return l;
}

double BlockLines::number(const std::string& field, bool finite) {
  // A block never holds an infinity as a value: what reads as one was not written as a number.
  if (isNumber(field) && (!finite || std::isfinite(Val(field)))) return Val(field);
  // The line just read holds the field: its number counts from 1.
  const std::string at = std::to_string(r_.lineNumber() - 1);
  const std::string cite = excerpt(field);
  fail(kBlocPasUnNombre, at + " : « " + cite + " »", "ligne " + at + " : « " + cite + " » n'est pas un nombre");
  return 0;
}

std::string BlockLines::value(const std::string& field) {
  std::string v = valeurLue(field);
  if (!v.empty() && !isNumber(v))
    notes_.push_back("ligne " + std::to_string(r_.lineNumber() - 1) + " du bloc : « " + excerpt(v) + " » n'est pas un nombre");
  return v;
}

int BlockLines::count(const std::string& field, int max) {
  if (!isNumber(field)) return static_cast<int>(number(field));
  const double v = Val(field);
  if (v >= 0 && v <= max && v == Int(v)) return toInt(v);
  const std::string at = std::to_string(r_.lineNumber() - 1);
  const std::string n = excerpt(Trim(field));
  fail(kBlocCapacite, at + " : " + n + " (0-" + std::to_string(max) + ")",
       "ligne " + at + " : " + n + " (" + std::to_string(max) + " au plus)");
  return 0;
}

}  // namespace gelva
