#pragma once
// Running a module's block reader on the lines of its own block. In a project file the reader
// sees only the lines before the title block, so a short block never takes the title for its
// own lines, and a block read whole must end where the next later section begins: a block whose
// counts do not match its lines would otherwise be misread and carry the next sections with it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "project/module_section.h"
#include "base/file_error.h"

namespace gelva {

// `reader` reads one block from the reader it is given and reports its failure. On success `r`
// stands after the block; on failure anywhere after the block's first line.
[[nodiscard]] std::optional<BlockReadError> readBlock(TextReader& r, const BlockReadContext& context, ModuleId module,
                                        const std::function<FileError(TextReader&)>& reader);

// Stands for an empty value among the blank-separated values of a block line, so the values
// after it keep their place when the line is read back.
inline constexpr std::string_view kValeurVide = "/";
inline std::string valeurEcrite(const std::string& v) { return v.empty() ? std::string(kValeurVide) : v; }
inline std::string valeurLue(const std::string& v) { return v == kValeurVide ? std::string() : v; }

// A database layer reference as a block holds it: the nearest whole number, or 0 (the
// independent layer) when that is no layer of the database's table 0..50.
int16_t layerReference(double value);

}  // namespace gelva
