#pragma once
// The module menus' commands: new calculation, open and save a module data file, remove the
// module from the project. Each acts on the loaded window of its module.
#include <QObject>

#include "project/module_descriptors.h"

namespace gelva {

class MDIForm1;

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
  // Reads a chosen module data file into the module and shows its window.
  bool ouvrirFichier(int module, const QString& path);

 private:
  MDIForm1& main_;
};

}  // namespace gelva
