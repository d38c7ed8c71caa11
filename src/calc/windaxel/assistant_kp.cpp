#include "calc/windaxel/assistant_kp.h"

#include <algorithm>

namespace gelva::windaxel {

bool Kp_Transferable(std::string_view texte, int colonne) {
  // Characters, not bytes: the texts are UTF-8.
  const auto caracteres = std::count_if(texte.begin(), texte.end(),
                                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  return caracteres == 3 && colonne == kColonneKp && texte != "***";
}

}  // namespace gelva::windaxel
