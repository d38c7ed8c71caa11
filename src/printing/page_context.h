#pragma once
// What the page frames and title blocks print of the program and the project, taken once
// before the first page so nothing changes under a print.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "printing/canvas.h"

namespace gelva::printing {

struct PageContext {
  std::string Nom_Produit;
  std::string Libelle_Version;
  std::string Utilisateur1, Utilisateur2;  // the author lines
  std::string Chemin_Projet;
  // What the foot of the page writes before Chemin_Projet: the project's file, or the file a
  // page prints when it is not a project's.
  std::string Texte_Fichier = "Fichier de sauvegarde du Projet :";
  // The file the printed values were read from when it is not one of the project's own (a
  // SARTOVINE table chosen in its window's advanced mode); "" otherwise. Named under the
  // project's file, after Texte_Valeurs (an interface text).
  std::string Fichier_Valeurs;
  std::string Texte_Valeurs = "Valeurs lues dans le fichier :";
  std::string Numero_Affaire;
  std::string Texte_Affaire = "Numéro d'affaire :";  // what the heading writes before it (text 67)
  std::string Titre_Projet;
  std::string Commentaire1, Commentaire2;
  // Study titles of modules 1 to 8 (Titre_Calvorin ... Titre_Pieu).
  std::array<std::string, 8> studyTitles;
  int Module_Courant = 0;
  std::int16_t Numero_Figure = 0;
  std::string date, time;  // when the print was asked for
  const Picture* logo = nullptr;

  // The study title of the current module; empty for another module number.
  const std::string& studyTitle() const;
  // The line that names Fichier_Valeurs; "" when the values are the project's own.
  std::string valuesFileLine() const;
};

// The interface text that names a file the values were read from ("Valeurs lues dans le
// fichier :"), and the line it makes with the file: "" when the file is blank.
inline constexpr int kTexteValeurs = 1058;
std::string valuesFileLine(const std::string& texte, const std::string& fichier);

// The maker's name every frame prints.
inline constexpr const char* kNomFabricant = "KESTOVAN";

// The author lines file: its first two lines (missing file or lines: empty).
inline constexpr const char* kAuthorsFile = "auteurs.dat";
std::array<std::string, 2> readAuthorLines(const std::filesystem::path& path);

// The part of a path after its last "/" or "\" (the whole path when it holds neither).
std::string fileNameOf(const std::string& path);

}  // namespace gelva::printing
