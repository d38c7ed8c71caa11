#pragma once
// The error a file operation reports: a number and a description, as the common error box
// shows them ("53 : Fichier introuvable").
#include <filesystem>
#include <string>

namespace gelva {

struct [[nodiscard]] FileError {
  int number = 0;  // 0: no error
  std::string description;
  // When the language files say it: the entry of the message table, followed by `detail`.
  int message = 0;
  std::string detail = {};

  explicit operator bool() const { return number != 0; }

  static FileError fileNotFound(const std::string& path);
  static FileError pathNotFound(const std::string& path);
  static FileError accessError(const std::string& path);
  static FileError permissionDenied(const std::string& path);
  static FileError diskFull(const std::string& path);
  static FileError readPastEnd(const std::string& what);
  static FileError badFormat(const std::string& what);
};

// The error a failed system call on `path` reports, from its errno.
FileError fileErrorFor(const std::filesystem::path& path, int err);

}  // namespace gelva
