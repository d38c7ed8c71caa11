#pragma once
// What the program shares while it runs: the current module, the shared flags, the language
// texts, the dialogs and the registry of loaded windows. One instance, reached through
// Session::instance().
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame/calculated_results.h"
#include "frame/curve_styles.h"
#include "frame/holder.h"
#include "frame/program_files.h"
#include "frame/settings_file.h"
#include "frame/ui/dialog_services.h"
#include "frame/ui/module_installer.h"
#include "frame/ui/module_windows.h"
#include "frame/ui/run_views.h"
#include "project/projet.h"
#include "translation/language_tables.h"

class QTableView;

namespace gelva {

// The subsystems above the frame keep their own state in the session; the frame only names
// their types (each subsystem's header holds the definition).
namespace charts {
struct EtatGraphes;
class PointStore;
}
namespace ostrival {
struct CombinationFiles;
}
namespace printing {
struct FigureNumber;
struct PrinterChoice;
}
namespace results {
class RoutinesResultats;
}
namespace scene3d {
class Scene3D;
class SceneBuilders;
}
class SoilDatabaseLinks;
struct LoadGenerators;
struct PileTabs;

class Session {
 public:
  static Session& instance();
  // A fresh session (tests start each case from one).
  static void reset();

  // --- program folder and names
  QString Repertoire_Application;  // the program folder, ending with "/"
  QString Nom_Produit = "GELVA";
  QString Libelle_Version = "v2.0.2 du 07/11/2005";
  QString Dossier_Langue;          // heading-template folder under modules/
  QStringList arguments;           // command line, less the program itself; bytes kept (pathText)
  // The project path the command line names; empty when none.
  QString commandLineProject() const;

  // --- the project, and how a fresh section of each module is made
  Projet projet;
  SectionFactories& sections() { return sections_; }

  // --- the program's modules: runs each registration not yet run in this session (the
  // composition root's list, a test's own module), which installs the module's section,
  // window, results routines and scene builder into the session.
  void installModules(std::span<const ModuleRegistration> registrations);

  // --- program files and settings
  const app::ProgramFiles& programFiles() const { return files_; }
  void setProgramFolder(const std::filesystem::path& folder);
  app::Settings settings;
  app::TableStylesCourbes Styles_Courbes{};

  // --- language texts (read-only once loaded)
  void setLanguage(translation::LanguageTables tables);
  const translation::LanguageTables& language() const { return language_; }
  QString TabTXT(int entry) const;
  QString TabERR(int message) const;
  // The title of most message boxes: message 3 followed by the product name.
  QString messageTitle() const;

  // --- shared flags
  int Module_Courant = 0;
  int Ouverture_Projet_En_Cours = 0;
  int Mode_Validation = 0;
  int16_t Arret_Calcul = 0;
  bool Calcul_En_Cours = false;  // a solver run is under way
  // Edits of a module's data made outside its Valider (JORAVEN's load-file lists), counted by
  // module number: a run during which one came offers no results of data it did not calculate.
  std::array<int, 9> dataEdits{};
  // The result files of each solver run and the data they were calculated from.
  CalculatedResults calculatedResults;
  // The windows that show a run's results, closed when their run is no longer what they show.
  RunViews runViews;
  int Tableau_Actif = 0;
  int Module_Importe = 0;  // module of the last open or import started; 0 before any
  // The file name the project dialogs held after their last use; "" at first. The module
  // dialogs keep to the project's folder and their own names.
  QString Nom_Fichier_Dialogue;
  int Code_Erreur_Saisie = 0;  // input-error code of the last validation
  QPointer<QTableView> Grille_Courante;

  // The curve colours and the chart selection (charts/ui/etat_graphes.h).
  Holder<charts::EtatGraphes> graphes;
  // The printer or file the prints go to, set by the printer step (printing/ui/printer_choice.h).
  Holder<printing::PrinterChoice> Choix_Imprimante;
  // The figure number in the frame of printed pages (printing/ui/figure_number.h).
  Holder<printing::FigureNumber> figure;
  // The file-dialog filter last given.
  QString Filtre_Fichiers;

  // --- the combination tool: the two chosen tables (tools/ostrival/ui/combination_files.h),
  // and the point store of its charts, which the results window's depth profiles draw from too.
  // The store is made at its first use and keeps its place.
  Holder<ostrival::CombinationFiles> combinaison;
  Holder<charts::PointStore> Trace_Points;

  // --- the 3D scene: the store and each module's builder
  Holder<scene3d::Scene3D> scene3D;
  Holder<scene3d::SceneBuilders> sceneBuilders;

  // Module layer grids, the coherence question and its last choice, and the qs assistant, for
  // the soil database.
  Holder<SoilDatabaseLinks> soilDatabase;

  // The pile windows' data tabs kept across a pile switch (modules/ui/pile_switch.h).
  Holder<PileTabs> pileTabs;
  // The load generators' chooser, installed by the module that has it (modules/ui/load_generators.h).
  Holder<LoadGenerators> loadGenerators;

  // --- dialogs
  DialogServices& dialogs();
  void setDialogs(std::unique_ptr<DialogServices> dialogs);

  // --- status help: panel 2 of the main window's status bar
  void Aide_Barre_Etat(const QString& text);
  std::function<void(const QString&)> statusHelpSink;

  // --- window registry, by window name (objectName)
  void registerWindow(QWidget* window);
  QWidget* window(const QString& name) const;
  template <typename W>
  W* windowAs(const QString& name) const {
    return qobject_cast<W*>(window(name));
  }
  bool isLoaded(const QString& name) const { return window(name) != nullptr; }
  // The names of the windows loaded, in no set order.
  QStringList loadedWindows() const;
  // Closes the window and destroys it once control returns to the event loop; it counts as
  // unloaded at once. Nothing when it is not loaded.
  void unload(const QString& name);
  QPointer<QWidget> mainWindow;
  // The module windows' display routines, by module number.
  ModuleWindows& moduleWindows() { return moduleWindows_; }
  // Each module's results fill routine and stepping action, for the results window.
  Holder<results::RoutinesResultats> routinesResultats;

 private:
  Session();
  app::ProgramFiles files_;
  translation::LanguageTables language_;
  std::unique_ptr<DialogServices> dialogs_;
  QHash<QString, QPointer<QWidget>> windows_;
  ModuleWindows moduleWindows_;
  SectionFactories sections_;
  std::vector<ModuleRegistration> installed_;
};

}  // namespace gelva
