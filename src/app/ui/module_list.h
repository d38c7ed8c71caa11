#pragma once
// The program's calculation modules: the list the composition root installs into a session.
namespace gelva {

class Session;

// Installs every module of the list into the session; a module installed already is left as it is.
void installModules(Session& session);

}  // namespace gelva
