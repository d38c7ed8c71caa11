#pragma once
// Texts joined by a separator, the blank ones left out, so that no separator dangles at an end
// or doubles in the middle: a project without a study title reads "Essai", not "Essai - ".
#include <initializer_list>
#include <string>
#include <string_view>

namespace gelva {

std::string joinedNonEmpty(std::initializer_list<std::string_view> texts, std::string_view separator = " - ");

}  // namespace gelva
