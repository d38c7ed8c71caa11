#pragma once
// What each module gives the results window: the routine that fills it (Affiche_Resultats_*)
// and what it does after the listing has stepped to another section. Module items register
// theirs; the composition root owns the one instance and hands it to the results command.
#include <QPointer>
#include <array>
#include <filesystem>
#include <vector>
#include <functional>
#include <stdexcept>
#include <string>
#include <exception>

#include "base/file_error.h"
#include "project/module_descriptors.h"

class QWidget;

namespace gelva {
class FrmAttend;
class ModuleInstaller;
}

namespace gelva::results {

class Form10;

// An error a fill routine does not trap itself: reported by the opening's box.
struct ErreurResultats : std::runtime_error {
  ErreurResultats(int numero, const std::string& description) : std::runtime_error(description), numero(numero) {}
  int numero;
};

struct RoutinesModule {
  std::function<void(Form10&)> remplit;
  std::function<void(Form10&, size_t section)> avance;
  // Reloads the curves listed in Combo16 from section 0 of the module's result table and
  // redraws the five quantity charts.
  std::function<void(Form10&)> rechargeCourbes;
  // Draws increment k in MSChart10 (HALIKO).
  std::function<void(Form10&, int k)> afficheIncrement;
  // The calculation code that picks the print template of result table 1 (WINDAXEL); 0 when
  // the module gives none.
  std::function<int()> codeCalcul{};
  // The file the window's table and charts were read from when it is not one of the project's
  // own result files (SARTOVINE's advanced mode); "" or no routine for the project's own.
  std::function<std::string()> fichierValeurs{};
  // The result files the fill reads (looked up whatever their letter case): the window opens
  // only when every one is there, so a file deleted since the run is named, not shown empty.
  // The window shows them as they stand when it opens, and no later step reads them once they
  // were removed or replaced (RunViews).
  std::function<std::vector<std::filesystem::path>()> fichiers{};
  // The window opens whichever of `fichiers` are missing: its fill names them.
  bool fichiersFacultatifs = false;
  // The pile whose results the window shows (HALIKO, JORAVEN), as its fill took it; 1 when the
  // module gives none.
  std::function<int()> pile{};
};

// The result files of `module` under the project's base name: the listing and tables
// `tables` (numbers from 1).
std::vector<std::filesystem::path> fichiersResultats(int module, std::initializer_list<int> tables);

class RoutinesResultats {
 public:
  // False for a number outside 1..8.
  bool enregistre(int module, RoutinesModule routines);
  const RoutinesModule* routines(int module) const;

  // 1 once "Quitter" was pressed; a results button sets it back to 0.
  int Resultats_Fermes = 0;
  // The results shown have a second table (Grid2, beside the tab-2 chart); fill routines set it.
  bool Grille2_Visible = false;

 private:
  std::array<RoutinesModule, kModuleCount> modules_{};
};

// What a module's registration gives the results window.
void install(ModuleInstaller& m, ModuleId id, RoutinesModule routines);

// The wait window of a fill routine: text 1046 in 12 points, the bar at 1 %.
FrmAttend* attenteResultats();

// The box of a fill error: critical, message 1, the error number (that of an ErreurResultats,
// else 0), message 2 and the description.
void montreErreurResultats(QWidget* parent, const std::exception& e);

// The steps of a fill that reports its own failure: the first error stops them, its box is
// shown and the wait window goes; what they filled before stays and the window still opens.
// False when they failed.
bool remplitJusquAErreur(Form10& w, const std::function<void()>& etapes);
// The files a fill could not read, one box each as for a fill error, once the fill, which went
// on with the files it could read, is done.
void montreFichiersIllisibles(QWidget* parent, const std::vector<FileError>& erreurs);

// The results button of every module window: wait cursor, caller disabled, `module` made
// current, the results window loaded afresh, caller enabled. The loaded window, or nothing.
Form10* afficheResultats(RoutinesResultats& routines, int module, QWidget* caller);
// The same over the routines the session holds: what a module window's results button calls,
// e.g. results::afficheResultats(moduleNumber(ModuleId::Tarvelo), this).
Form10* afficheResultats(int module, QWidget* caller);

}  // namespace gelva::results
