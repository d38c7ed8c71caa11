#pragma once
// The WINDAXEL run the benchmark times: ten cases of `pas` steps down a pile.
#include "calc/windaxel/donnees_windaxel.h"
#include "calc/windaxel/options_windaxel.h"

namespace gelva::bench {

windaxel::DonneesWindaxel windaxelPile(int pas);
windaxel::OptionsCalculWindaxel windaxelOptions();

}  // namespace gelva::bench
