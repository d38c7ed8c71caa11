#pragma once
// A push button that shows one of the program's pictures instead of a caption.
#include <QPushButton>

namespace gelva {

// The button named `name` with the picture `image` (a path below the program folder) drawn 24 by
// 24 pixels; without a caption when the picture cannot be read. It keeps its size in a layout.
QPushButton* pictureButton(const char* name, const char* image);

}  // namespace gelva
