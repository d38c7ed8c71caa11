#pragma once
// A piece of state the session owns while the frame only declares its type: the subsystem
// that owns the type makes it at its first use, where the type is complete, and it lives as
// long as the session. `holder()` returns it; a reference taken once stays valid.
#include <memory>

namespace gelva {

template <class T>
class Holder {
 public:
  T& operator()() {
    if (!held_) held_ = std::make_shared<T>();
    return *held_;
  }
  const T& operator()() const { return const_cast<Holder&>(*this)(); }

 private:
  // A shared pointer is destroyed without the type being complete, where the session is.
  std::shared_ptr<T> held_;
};

}  // namespace gelva
