#include "charts/curve_colours.h"

#include "base/file_io.h"
#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

namespace gelva {

CouleursCourbes readCurveColours(const std::filesystem::path& path) {
  CouleursCourbes colours{};
  FileError error;
  auto reader = TextReader::open(path, &error);
  if (!reader) return colours;
  double last = 0;
  for (int k = 1; k <= kCurveColourCount; ++k) {
    std::string line;
    if (reader->readLine(line)) last = Val(line);
    colours[k] = last;
  }
  return colours;
}

FileError writeCurveColours(const std::filesystem::path& path, const CouleursCourbes& colours) {
  TextWriter w;
  for (int k = 1; k <= kCurveColourCount; ++k) w.number(colours[k]).endLine();
  return saveText(path, w);
}

}  // namespace gelva
