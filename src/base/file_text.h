#pragma once
// A file's text as the result readers keep it: a large file whose bytes are already the text
// (ASCII or UTF-8) is held as the file's own pages, mapped (base/mapped_file.h), so it is
// neither copied into fresh memory nor held twice; any other file as its decoded copy.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_error.h"
#include "base/mapped_file.h"

namespace gelva {

class FileText {
 public:
  FileText() = default;
  explicit FileText(std::string decoded) : decoded_(std::move(decoded)) {}
  // The mapped bytes from `skip` on (past a byte order mark).
  FileText(std::unique_ptr<MappedFile> mapped, size_t skip) : mapped_(std::move(mapped)), skip_(skip) {}

  std::string_view view() const { return mapped_ ? mapped_->bytes().substr(skip_) : std::string_view(decoded_); }
  // Whether the text is still the file's pages.
  bool mapped() const { return mapped_ && mapped_->fileBacked(); }
  // The text copied in the place of the file's pages (its views stay good): the file may change.
  void detach() const {
    if (mapped_) mapped_->detach();
  }

 private:
  std::string decoded_;
  std::unique_ptr<MappedFile> mapped_;
  size_t skip_ = 0;
};

// The file's text, as readFileText reads it.
std::optional<FileText> readFileTextHeld(const std::filesystem::path& path, FileError* error);

}  // namespace gelva
