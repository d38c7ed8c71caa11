#pragma once
// Importing a database file into the database window: the rows and the file's factor are
// returned for the grid; the project's database and working unit are left alone.
#include <filesystem>
#include <string_view>

#include "soildb/fichier_base.h"

namespace gelva::soildb {

// Shown when the imported file's factor differs from the project's working unit.
inline constexpr std::string_view kAvertissementUnitesImport =
    "ATTENTION : Les unités de la base de données importées sont différentes de celles utilisées "
    "dans le projet en cours.";
// Shown after every import.
inline constexpr std::string_view kInformationImport =
    "INFORMATION IMPORTANTE : L'importation d'une base de données dans un projet en cours implique la "
    "perte des références des couches de sols dans les différents modules de calcul. "
    "Les couches de sols des modules actifs seront associées au sol intitulé ''Couche de sol "
    "indépendante''. Cette couche ne se réfère pas aux données de la base. "
    "L'utilisateur peut annuler l'opération d'Importation en cliquant sur le bouton [Annuler]. Les "
    "données seront mise à jour en cliquant sur le bouton [Valider]. ";

struct DatabaseImport {
  DatabaseRead read;         // rows for the grid (row i = layers[i - 1]), the file's factor, faults
  bool unitsDiffer = false;  // the file's factor is not the project's working unit (values are not converted)
};

DatabaseImport Importe_Base(const std::filesystem::path& Fichier_Base, int Unites_Projet);

}  // namespace gelva::soildb
