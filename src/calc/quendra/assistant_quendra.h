#pragma once
// The pile-parameter assistant apart from Qt: the HALIKO (.B03) and JORAVEN (.D02) result
// files it reads, the family of the project's HALIKO and JORAVEN pile files, what a transfer
// writes into the QUENDRA grids, and the automatic assistant's run over every pile with a
// family. Files are read directly: the assistant knows their lines, not the modules.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc/quendra/donnees_quendra.h"
#include "widgets/grid_texts.h"

namespace gelva::quendra {

// The HALIKO tab: every value as read, empty when the file does not have it.
struct ValeursHaliko {
  std::string titreHaut, titreBas;  // lines 2 and 1
  std::string Mu, Tz0;
  std::array<std::string, 5> Q{}, y{};  // 1..4, shown only
};

// The JORAVEN tab: R1..R6 (index 1..6) and the values at the origin in both planes.
struct ValeursJoraven {
  std::string titreHaut, titreBas;
  std::array<std::string, 7> R{};
  std::string Tx0, My0, Ty0, Mx0;
};

// What a missing or short file gives is what it has; an unreadable file gives nothing.
ValeursHaliko litResultatHaliko(const std::filesystem::path& path);
ValeursJoraven litResultatJoraven(const std::filesystem::path& path);

enum class Axes { XZ, YZ, Deux };

// Which column of the JORAVEN tab the next transfer writes (dark red) or not (blue).
struct Marquage {
  bool xz = true, yz = true;
};
Marquage marquage(Axes axes, bool permute);

// Writes the values into row `ligne` of Grid2 and Grid3; an empty value leaves its cell as it
// was. Row 0 is the heading row: nothing is written then, and false is returned.
bool transfere(const ValeursHaliko& h, const ValeursJoraven& j, Axes axes, bool permute, modules::GridTexts& grid2,
               modules::GridTexts& grid3, int ligne);

// The project's pile files and result files: <base>_<n>.<extension>, n from 1 to 10, as it
// stands in any case of letters (QUAI_2.HLO, as copied from another system).
std::filesystem::path fichierPieu(const std::string& base, int n, const std::string& extension);
// Family of a HALIKO pile file (line 3, field 4) or a JORAVEN pile file (line 9, field 3); 0
// when the file or the field is missing.
int familleHaliko(const std::filesystem::path& hlo);
int familleJoraven(const std::filesystem::path& jrv);

// One transfer of the automatic assistant: pile row `ligne` from result file `resultat`.
struct TransfertAuto {
  int ligne = 0;
  bool haliko = true;  // a .B03, else a .D02
  std::filesystem::path resultat;
  bool operator==(const TransfertAuto&) const = default;
};
// The pile a pile module shows: its number (0: none) and its family as the module's data hold
// it; its side file may be older.
struct PileAffichee {
  int pieu = 0;
  int famille = 0;
};
// The text a pile switch left for pile n's side file of HALIKO (true) or JORAVEN, which the
// next save writes there; null when its file is the pile.
using PilesEnAttente = std::function<const std::string*(bool haliko, int n)>;
// Every pile with a family against the ten piles of each module, in the order of the transfers
// (the last one of a pile and a module is the one that remains): the family of the pile each
// module shows from its data, the others' from the texts waiting for their files or else from
// their files. Nothing when the project has no path (`base` empty).
std::vector<TransfertAuto> planAutomatique(const DonneesQuendra& d, const std::string& base,
                                           const PileAffichee& haliko = {}, const PileAffichee& joraven = {},
                                           const PilesEnAttente& enAttente = {});
// Leaves out the transfers of the piles whose side file (base_n.hlo, base_n.jrv) `retiree` says
// is no longer the project's: a module's removal left it on disk until the next save.
void sansPilesRetirees(std::vector<TransfertAuto>& plan, const std::function<bool(const std::string&)>& retiree);
// Runs the plan: each transfer from a fresh assistant ("les Deux", no swap, the other tab
// empty).
void assistantAutomatique(const std::vector<TransfertAuto>& plan, modules::GridTexts& grid2, modules::GridTexts& grid3);

// Whether a transfer's result file gives it a value to write (Mu or Tz0; a stiffness or a
// value at the origin), beyond the column-8 "1" and Grid3's "0" that every transfer writes.
bool apporteValeurs(const TransfertAuto& t);
// The families (1 to 26) that piles carry, each once, in increasing order, and of those the
// families whose piles no transfer of `plan` brings a value to.
std::vector<int> famillesDesPieux(const DonneesQuendra& d);
std::vector<int> famillesSansResultat(const DonneesQuendra& d, const std::vector<TransfertAuto>& plan);

}  // namespace gelva::quendra
