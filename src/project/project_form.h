#pragma once
// Whether a file's lines have the form of a project file: the eight module sections in file
// order, each a header line and a presence flag, then the title block. A picture, an empty
// file, random bytes or a file cut inside its sections does not, and must not be taken for an
// empty project that a later save would write over.
#include <string>
#include <vector>

namespace gelva {

// True when the lines hold no binary bytes, every module's section stands where the form puts
// it (a known header among them, the section of a module the file lacks being left out as the
// reader allows) and the four title lines follow the last section.
bool hasProjectForm(const std::vector<std::string>& lines);

}  // namespace gelva
