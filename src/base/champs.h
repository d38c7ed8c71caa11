#pragma once
// The fields of one line cut by the line splitter: Champs(1), Champs(2) ... as texts.
#include <string>
#include <vector>

namespace gelva {

class Champs {
 public:
  Champs() = default;
  explicit Champs(std::vector<std::string> fields) : fields_(std::move(fields)) {}

  // Field i counted from 1; the empty text for any index with no field (0 included).
  const std::string& operator()(size_t i) const;
  // Field i through the decimal-point conversion (0 for an empty field).
  double num(size_t i) const;
  // The number of fields stored (the last may be empty).
  size_t count() const { return fields_.size(); }
  const std::vector<std::string>& all() const { return fields_; }

  // Cuts a line at runs of blanks and tabs; a line ending in a separator, and an empty
  // line, give one more, empty, field.
  static Champs split(std::string_view line);

 private:
  std::vector<std::string> fields_;
};

}  // namespace gelva
