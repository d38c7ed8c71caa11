#pragma once
// Message boxes that come before the user asked anything (the opening of a project named on the
// command line, which the user, expecting the start window, may type at): while an UnaskedBoxes
// lives, the boxes shown take no key in their first moment, so that a key meant for another
// window does not answer them unread. Clicks, which are aimed, still do.

namespace gelva {

class UnaskedBoxes {
 public:
  UnaskedBoxes() { ++depth_; }
  ~UnaskedBoxes() { --depth_; }
  UnaskedBoxes(const UnaskedBoxes&) = delete;
  UnaskedBoxes& operator=(const UnaskedBoxes&) = delete;

  static bool now() { return depth_ > 0; }

 private:
  static inline int depth_ = 0;
};

}  // namespace gelva
