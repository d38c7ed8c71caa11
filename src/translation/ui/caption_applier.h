#pragma once
// Sets a window's captions from the interface-text table: one table of settings per window
// (control objectName, property, entry number), applied in order by one routine.
#include <QString>
#include <functional>
#include <span>

class QWidget;

namespace gelva {

enum class CaptionProperty {
  Caption,        // window title, menu entry, button, label, frame, option
  ButtonTip,      // tip of tool-bar button `index` (from 1)
  Tab,            // caption of tab `index` (from 0) of a tab control
};

struct CaptionSetting {
  int entry;
  const char* control;  // objectName; the window's own name for its title
  CaptionProperty property = CaptionProperty::Caption;
  int index = 0;
};

using TextLookup = std::function<QString(int entry)>;

// Applies the settings to `window` and its children; a control the window lacks is skipped.
// A menu entry captioned "-" becomes a separator, any other text an ordinary entry.
void applyCaptions(QWidget* window, std::span<const CaptionSetting> settings, const TextLookup& text);

}  // namespace gelva
