#pragma once
// The QUENDRA section of the project: the module data behind the project file's QUENDRA
// section and the QUENDRA data files (.qnr, .qnd), which hold the same block. The module has
// no soil layers.
#include "calc/quendra/bloc_quendra.h"
#include "calc/quendra/donnees_quendra.h"
#include "project/record_section.h"

namespace gelva::quendra {

struct ModuleQuendra {
  using Donnees = DonneesQuendra;
  static constexpr ModuleId kModule = ModuleId::Quendra;
  static int presence(const Donnees& d) { return d.Nb_Pieux_Quendra; }
  static void efface(Donnees& d) { Efface_Quendra(d); }
  static void ecrit(const Donnees& d, TextWriter& w) { Ecrit_Quendra(d, w); }
  static FileError lit(TextReader& r, Donnees& d) { return Lit_Quendra(r, d); }
  static std::string titre(const Donnees& d) { return d.Titre_Quendra; }
  // Present with a pile.
  static constexpr ModuleSection::Presence kPresence = ModuleSection::Presence::Pieu;
  // A window opened on a module without piles shows a reference level of "0", which its
  // Valider stores.
  static void fenetreNeuve(Donnees& d) {
    Efface_Quendra(d);
    d.Cote_Reference_Quendra = std::string(1, '0');
  }
};

class SectionQuendra : public RecordSection<ModuleQuendra> {};

}  // namespace gelva::quendra
