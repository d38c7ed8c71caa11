#pragma once
// Qt's own texts (standard buttons, file, print and colour dialogs) in the program's language.
#include <string>

namespace gelva {

// Installs Qt's translations for `language` ("fr", "en"), replacing any installed before;
// an empty language or one without translation files leaves Qt's English texts. Returns
// whether a translation file was loaded.
bool installQtTranslations(const std::string& language);

}  // namespace gelva
