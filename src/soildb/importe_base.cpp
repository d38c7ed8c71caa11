/*
 * Reads a database file for the grid, comparing units only when its factor line was read, as the
 * default factor proves nothing.
 */
#include "soildb/importe_base.h"

namespace gelva::soildb {

DatabaseImport Importe_Base(const std::filesystem::path& Fichier_Base, int Unites_Projet) {
  DatabaseImport out;
  out.read = readDatabaseFile(Fichier_Base);
  out.unitsDiffer = out.read.unitsRead && out.read.unites != Unites_Projet;
  return out;
}

}  // namespace gelva::soildb
