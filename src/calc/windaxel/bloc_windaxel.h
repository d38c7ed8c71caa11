#pragma once
// The WINDAXEL data block: the module's section of the project file and the whole of a
// .wdx data file.
#include <string>
#include <vector>

#include "base/file_error.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "calc/windaxel/donnees_windaxel.h"
#include "project/block_reading.h"

namespace gelva::windaxel {

inline constexpr std::string_view kMarqueurVersion = "@Gelva1.2@";
using gelva::kValeurVide;

void Ecrit_Windaxel(const DonneesWindaxel& d, TextWriter& w);

// Reads the block at the reader's position. On success the record holds the block (the case
// slots an older single-case block does not hold keep their former contents), and
// `avertissements`, when given, receives the layer values read that are not numbers; on
// failure the record is left as it was and the error says why.
FileError Lit_Windaxel(TextReader& r, DonneesWindaxel& d, std::vector<std::string>* avertissements = nullptr);

}  // namespace gelva::windaxel
