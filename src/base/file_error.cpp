#include "base/file_error.h"

namespace gelva {

FileError FileError::fileNotFound(const std::string& path) {
  return {53, "Fichier introuvable : " + path};
}
FileError FileError::pathNotFound(const std::string& path) {
  return {76, "Chemin d'accès introuvable : " + path};
}
FileError FileError::accessError(const std::string& path) {
  return {75, "Erreur d'accès au chemin ou au fichier : " + path};
}
FileError FileError::permissionDenied(const std::string& path) {
  return {70, "Permission refusée : " + path};
}
FileError FileError::readPastEnd(const std::string& what) {
  return {62, "Lecture au-delà de la fin du fichier : " + what};
}
FileError FileError::badFormat(const std::string& what) {
  return {13, "Type incompatible : " + what};
}

}  // namespace gelva
