#include "soildb/ui/database_print.h"

namespace gelva {

void Imprime_Base_Sols(QWidget* /*parent*/) {}

}  // namespace gelva
