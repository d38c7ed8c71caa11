#pragma once
// Numbers of the messages the perspective windows show (lines of the message files).
namespace gelva::legacy {

// The preview page could not be put on the clipboard; the window stays open.
inline constexpr int kMessageCopieApercu = 208;

}  // namespace gelva::legacy
