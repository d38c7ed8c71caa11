#pragma once
// Names the validation tool derives from file names by cutting a fixed number of characters:
// a name less its last 3 characters keeps the dot of a three-letter extension.
#include <string>
#include <string_view>

namespace gelva::validation {

// `name` less its last `n` characters ("" when it is shorter).
std::string nameLess(std::string_view name, size_t n);
// The listing a data file gives: abc.cvr with "ali" gives abc.ali.
std::string listingName(std::string_view dataName, std::string_view listingExtension);
// The pairing key: the name less its extension, in lower case (ABC.ALI gives abc.).
std::string pairingKey(std::string_view name);
// The comparison report of a reference listing: ABC.ALI gives ABC.vld.
std::string reportName(std::string_view referenceName);
// ABC.vld gives ABCtmp.
std::string tmp_sans_ext(std::string_view name);
// The marked copy beside a listing: /d/abc.ali gives /d/abctmp.ali.
std::string Nom_Fichier_Tmp(std::string_view path);
// A file of a case of its own that bears the marked copy's name, with another extension
// (abctmp.cvr or abctmp.a01 beside where abctmp.ali would go): the marked copy would replace
// that case's listing, a file it never wrote. Letter case is not told apart. Empty when none.
std::string markedCopyClash(std::string_view markedCopy);

}  // namespace gelva::validation
