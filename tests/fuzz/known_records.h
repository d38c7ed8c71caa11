#pragma once
// Records filled with values no reader would produce from a blank start, so a failed read
// that touched them shows up, and whole-record comparisons of those that lack one.
#include <string>

#include "calc/tarvelo/donnees_tarvelo.h"
#include "calc/windaxel/donnees_windaxel.h"
#include "project/projet.h"
#include "soildb/base_sols.h"

namespace gelva::fuzz {

soildb::BaseSols knownBase();
bool sameBase(const soildb::BaseSols& a, const soildb::BaseSols& b);

tarvelo::DonneesTarvelo knownTarvelo();
// Every field of the record as text, the stored block first.
std::string tarveloSnapshot(const tarvelo::DonneesTarvelo& d);

windaxel::DonneesWindaxel knownWindaxel();

// A project with the real sections installed, a database, a title block and module data.
Projet knownProject();
// Paths, title block, unit, database (with references) and every module's block, as the
// bytes of a Windows-1252 file.
std::string projectSnapshot(const Projet& p);

}  // namespace gelva::fuzz
