#pragma once
// Runs a part of a test as a user without rights over the files made unreadable: the test
// runs as root on some machines, and root reads every file.
#include <sys/types.h>
#include <unistd.h>

namespace gelva::testing {

class AsOtherUser {
 public:
  // The user "nobody" while root; else the user as it is.
  AsOtherUser() : root_(::geteuid() == 0) {
    if (root_ && ::setegid(kNobody) == 0) changed_ = ::seteuid(kNobody) == 0;
  }
  ~AsOtherUser() {
    if (!root_) return;
    if (changed_) static_cast<void>(::seteuid(0));
    static_cast<void>(::setegid(0));
  }
  AsOtherUser(const AsOtherUser&) = delete;
  AsOtherUser& operator=(const AsOtherUser&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  bool root_ = false;
  bool changed_ = false;
};

}  // namespace gelva::testing
