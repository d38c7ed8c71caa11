#pragma once
// Why a module's block could not be read: as the language files say it (an entry of the message
// table and what follows it), or as its reader said it.
#include <QString>

#include "base/ui/utf8_text.h"
#include "frame/ui/session.h"
#include "project/module_section.h"

namespace gelva {

inline QString texteRefus(const BlockReadError& r) {
  return r.reason != 0 ? Session::instance().TabERR(r.reason) + q(r.detail) : q(r.message);
}

}  // namespace gelva
