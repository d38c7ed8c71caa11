#pragma once
// The module menus' commands: new calculation, open and save a module data file, remove the
// module from the project. Each acts on the loaded window of its module.
#include <QObject>

#include "project/module_descriptors.h"

class QWidget;

namespace gelva {

class MDIForm1;

// Reads a module data file into the module: when the file reads, the module's window is
// closed, its data replaced, the window shown at its first tab, the project's plain save
// disabled (HALIKO's left alone when `keepHalikoSave`) and the file's folder made current.
// A file that does not read is reported and changes nothing. True when read.
bool openModuleFile(MDIForm1& main, int module, const QString& path, bool keepHalikoSave);

// Before a module data file replaces the module's data (open, import): when the module is in
// the project or its window shows edits, offers to save them first, as a new calculation
// does. False: the command stops, nothing changed.
bool mayReplaceModuleData(MDIForm1& main, QWidget* parent, int module);

// Before the module chooser starts a module anew: when the module is in the project, holds data
// its files leave out or its window shows edits, asks the question of the module's new
// calculation (save first, go on without, or give up). False: nothing changed.
bool mayStartModuleAnew(MDIForm1& main, QWidget* parent, int module);

// The module's save command: its window's data, once accepted, written into the data file the
// save dialog names (the module's extension added, replacing an existing file only on Yes).
// True when written.
bool saveModuleFile(MDIForm1& main, int module);

class ModuleCommands : public QObject {
  Q_OBJECT
 public:
  // Connects the commands to the entries of the eight module menus.
  explicit ModuleCommands(MDIForm1& main);

  void Nouveau(int module);
  // True when the file was read; a file that does not read leaves the module as it was.
  bool Ouvrir(int module);
  // True when the file was written.
  bool Enregistrer(int module);
  void Supprimer(int module);
  // The new-module command: offers the project save-as, then the module chooser.
  void Nouveau_Module();

 private:
  MDIForm1& main_;
};

}  // namespace gelva
