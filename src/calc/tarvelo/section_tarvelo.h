#pragma once
// The TARVELO section of the project: the module data behind the project file's "TARVELO"
// section and the TARVELO data file (.tvq), which hold the same block.
#include "calc/tarvelo/bloc_tarvelo.h"
#include "calc/tarvelo/donnees_tarvelo.h"
#include "project/record_section.h"

namespace gelva::tarvelo {

struct ModuleTarvelo {
  using Donnees = DonneesTarvelo;
  static constexpr ModuleId kModule = ModuleId::Tarvelo;
  // Rows of the pressuremeter profile.
  static int presence(const Donnees& d) { return d.Nb_Profil_Tarvelo; }
  static void efface(Donnees& d) { Efface_Tarvelo(d); }
  static void nouveau(Donnees& d) { Nouveau_Calcul_Tarvelo(d); }
  static void fenetreNeuve(Donnees& d) { Fenetre_Neuve_Tarvelo(d); }
  static void ecrit(const Donnees& d, TextWriter& w) { Ecrit_Tarvelo(d, w); }
  static FileError lit(TextReader& r, Donnees& d) { return Lit_Tarvelo(r, d); }
  static int& refSol(Donnees& d, int row) { return d.Profil[static_cast<size_t>(row)].refSol; }
  static std::string celluleCouche(const Donnees& d, int row, int col) {
    const auto& l = d.Profil[static_cast<size_t>(row)];
    return col == 3 ? l.pressionLimite : col == 4 ? l.module : "";
  }
  static int optionCouches(const Donnees&) { return 0; }
  static std::string titre(const Donnees& d) { return d.Titre_Tarvelo; }
};

using SectionTarvelo = RecordSection<ModuleTarvelo>;

// Row r of the profile refers to database layer Ref_Sols[kRefSolsTarvelo][r].
inline constexpr int kRefSolsTarvelo = SectionTarvelo::kRefSols;

}  // namespace gelva::tarvelo
