#pragma once
// The DORIMA section of the project: the module data behind the project file's "DONNEES DORIMA"
// section, the DORIMA data file and the solver input (.drm), which hold the same block.
#include "calc/dorima/bloc_dorima.h"
#include "calc/dorima/donnees_dorima.h"
#include "project/record_section.h"

namespace gelva::dorima {

struct ModuleDorima {
  using Donnees = DonneesDorima;
  static constexpr ModuleId kModule = ModuleId::Dorima;
  static int presence(const Donnees& d) { return d.Nb_Couches_Dorima; }
  static void efface(Donnees& d) { Efface_Dorima(d); }
  static void ecrit(const Donnees& d, TextWriter& w) { Ecrit_Dorima(d, w); }
  static FileError lit(TextReader& r, Donnees& d) { return Lit_Dorima(r, d); }
  static int& refSol(Donnees& d, int row) { return d.Couches[static_cast<size_t>(row)].refSol; }
  static std::string celluleCouche(const Donnees& d, int row, int col) {
    return col >= kPremiereValeur && col <= kDerniereValeur ? d.Couches[static_cast<size_t>(row)].col[static_cast<size_t>(col)] : "";
  }
  static int optionCouches(const Donnees& d) { return d.Modele_Dorima; }
  static std::string titre(const Donnees& d) { return d.Titre_Dorima; }
};

using SectionDorima = RecordSection<ModuleDorima>;

// Layer row r refers to database layer Ref_Sols[kRefSolsDorima][r].
inline constexpr int kRefSolsDorima = SectionDorima::kRefSols;

}  // namespace gelva::dorima
