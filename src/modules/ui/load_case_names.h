#pragma once
// How a value of a numbered load case is named to the user (TARVELO's loads, WINDAXEL's stop
// criteria): the value's own name, then the case, "Qv (Cas de calcul n° 10)".
#include <string>
#include <string_view>

namespace gelva {

std::string nomValeurDuCas(std::string_view valeur, int numeroCas);

}  // namespace gelva
