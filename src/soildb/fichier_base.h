#pragma once
// The soil-layer database file (.gvb): a header line, the working-unit factor and the layer
// count, then a name line and a values line per layer ("#" for a value left empty).
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_error.h"
#include "soildb/base_sols.h"

namespace gelva {
class TextReader;
class TextWriter;
}  // namespace gelva

namespace gelva::soildb {

inline constexpr std::string_view kEnteteFichierBase = "BASE DE DONNEES POUR GELVA - KESTOVAN";

struct SoilLayer {
  std::string nom;                          // the name line as it stands
  std::array<std::string, kNbCaract> caract;  // characteristic k in caract[k - 1], trimmed
};

// What reading a database file found.
struct [[nodiscard]] DatabaseRead {
  FileError error;          // the file could not be read: nothing was taken from it
  bool unitsRead = false;   // the factor and count line was sound
  bool complete = false;    // every stated layer was read
  std::string problem;      // why the file was not read whole, for the report
  int unites = 1000;        // the file's working-unit factor: 1 (MN, MPa) or 1000 (kN, kPa)
  int statedCount = 0;      // the layer count the file states
  std::vector<SoilLayer> layers;  // the layers read, at most 50
};

// Reads the text of a database file. A damaged or short file is read up to its first fault:
// a line is never taken for what it is not, so names never shift into values or back.
DatabaseRead readDatabaseText(TextReader& r);
DatabaseRead readDatabaseFile(const std::filesystem::path& path);

// Writes the database file's text; returns the number of layers written (a layer with an
// empty name is left out, and the count line says so).
int writeDatabaseText(TextWriter& w, const BaseSols& base, int Unites_Projet);

// Writes the database to `Fichier_Base` through a temporary file and a rename.
FileError Ecrit_Base(const std::filesystem::path& Fichier_Base, const BaseSols& base, int Unites_Projet);

// Reads `Fichier_Base` into the database and the working unit. Names and values of the layers
// read replace the table, the count is the number of layers read, the references are kept.
// A file that cannot be read, or whose factor line is damaged, changes nothing.
DatabaseRead Lit_Base(const std::filesystem::path& Fichier_Base, BaseSols& base, int& Unites_Projet);

}  // namespace gelva::soildb
