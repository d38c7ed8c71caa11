/*
 * Pairs each kind of file failure with its number and French message, and maps the errno of a
 * failed system call to one of them. The last two kinds take a free description instead of a path.
 */
#include "base/file_error.h"

#include <cerrno>
#include <system_error>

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
FileError FileError::diskFull(const std::string& path) {
  return {61, "Disque plein : " + path};
}
FileError FileError::readPastEnd(const std::string& what) {
  return {62, "Lecture au-delà de la fin du fichier : " + what};
}
FileError FileError::badFormat(const std::string& what) {
  return {13, "Type incompatible : " + what};
}

FileError fileErrorFor(const std::filesystem::path& path, int err) {
  const std::string p = path.string();
  switch (err) {
    case ENOENT:
    case ENOTDIR: {
      std::error_code ec;
      // A missing folder is told from a missing file: for "/a/b.txt" the error is 76 when "/a" is
      // no folder, 53 when it is. A bare name has no parent and gives 53. The error_code keeps the
      // test from throwing.
      if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), ec))
        return FileError::pathNotFound(p);
      return FileError::fileNotFound(p);
    }
    case EACCES:
    case EPERM:
    case EROFS:
      return FileError::permissionDenied(p);
    case ENOSPC:
    // An exhausted quota is reported as a full disk.
    case EDQUOT:
      return FileError::diskFull(p);
    default:
      return FileError::accessError(p);
  }
}

}  // namespace gelva
