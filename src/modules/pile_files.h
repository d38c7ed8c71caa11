#pragma once
// The side files of a module that keeps up to ten piles beside the project (<base>_1.hlo ...
// <base>_10.hlo): what goes with the module's data when the user removes them.
#include <string>
#include <string_view>

#include "base/file_error.h"

namespace gelva {

// Removes the side files of piles 1 to 10 that exist for the project base name `base` and the
// module's extension; the first that cannot be removed stops it and is reported.
FileError removePileFiles(const std::string& base, std::string_view extension);

}  // namespace gelva
