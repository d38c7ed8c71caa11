#pragma once
// The fields of one line cut by the line splitter: Champs(1), Champs(2) ... as texts.
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gelva {

// Calls `f` with each field of the line, in order, as Champs::split cuts it: runs of blanks and
// tabs separate; a line ending in a separator, and an empty line, end with one empty field.
// The fields are views into `line`: nothing is copied. A callback that returns a bool stops
// the walk by returning false.
template <class F>
void forEachField(std::string_view line, F&& f) {
  auto call = [&f](std::string_view field) {
    if constexpr (std::is_same_v<std::invoke_result_t<F&, std::string_view>, bool>)
      return f(field);
    else
      return f(field), true;
  };
  size_t start = 0;
  bool inField = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      if (inField && !call(line.substr(start, i - start))) return;
      inField = false;
    } else if (!inField) {
      start = i;
      inField = true;
    }
  }
  call(inField ? line.substr(start) : std::string_view());
}

// Field i counted from 1 of the line, as Champs::split(line)(i) gives it, without cutting the
// rest of the line.
std::string_view fieldOf(std::string_view line, size_t i);

// Fields 1 to N of the line as Champs::split cuts them, as views into it (empty past the last):
// no copy, and the line is read no further than field N.
template <size_t N>
std::array<std::string_view, N> firstFields(std::string_view line) {
  std::array<std::string_view, N> fields{};
  size_t i = 0;
  forEachField(line, [&](std::string_view field) {
    fields[i] = field;
    return ++i < N;
  });
  return fields;
}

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
