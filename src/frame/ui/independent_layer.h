#pragma once
// The name of the independent layer (the database's entry 0) in the session's language: what
// the program started, a new project and an opened one name it.
#include <string>

#include "frame/ui/session.h"

namespace gelva {

inline constexpr int kTexteCoucheIndependante = 904;

inline std::string nomCoucheIndependante() {
  return Session::instance().TabTXT(kTexteCoucheIndependante).toStdString();
}

}  // namespace gelva
