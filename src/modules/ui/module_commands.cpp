#include "modules/ui/module_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>

#include "base/ui/utf8_text.h"
#include "frame/ui/error_report.h"
#include "frame/ui/main_window.h"
#include "frame/ui/save_questions.h"
#include "frame/ui/session.h"
#include "modules/module_file.h"
#include "modules/ui/form24.h"
#include "modules/ui/form9.h"
#include "project/block_reading.h"
#include "project/project_names.h"

namespace gelva {

namespace {
QString entryTitle(MDIForm1& main, std::string_view entry) {
  QAction* a = main.action(q(entry));
  return a ? a->text().remove('&') : QString();
}

// Messages of the module commands.
constexpr int kMessageSupprimerModule = 209;  // remove the module and its data? (%1: the module)
constexpr int kMessageEffacerModule = 210;    // the module's data will be erased: save first?

QString withModule(int message, int module) {
  return Session::instance().TabERR(message).arg(q(moduleInfo(*moduleOfNumber(module)).name));
}
}  // namespace

ModuleCommands::ModuleCommands(MDIForm1& main) : QObject(&main), main_(main) {
  for (const ModuleDescriptor& m : kModules) {
    const int k = moduleNumber(m.id);
    main.setCommand(q(m.fresh.name), [this, k] { Nouveau(k); });
    main.setCommand(q(m.open.name), [this, k] { Ouvrir(k); });
    main.setCommand(q(m.save.name), [this, k] { Enregistrer(k); });
    main.setCommand(q(m.remove.name), [this, k] { Supprimer(k); });
  }
  main.setCommand("Nouveau_Module", [this] { Nouveau_Module(); });
  main.setCommand(QString::fromUtf8("Supp_Résult"), [] { Form24::load(); });
}

void ModuleCommands::Nouveau_Module() {
  // The chooser comes after a save that was written, or after No: Cancel gives the command up.
  switch (askSaveFirst(&main_, Session::instance().TabTXT(902))) {
    case SaveFirst::GiveUp:
      return;
    case SaveFirst::Save:
      if (!main_.enregistre || !main_.enregistre()) return;
      break;
    case SaveFirst::DontSave:
      break;
  }
  main_.action("Enregistrer_Projet")->setEnabled(false);
  Form9* chooser = Form9::load();
  auto* frame = qobject_cast<QMdiSubWindow*>(chooser->parentWidget());
  QWidget* outer = frame ? static_cast<QWidget*>(frame) : chooser;
  // Relative to the client area, from the two outer sizes; negative when the main window is
  // the smaller.
  const QSize difference = main_.frameGeometry().size() - outer->frameGeometry().size();
  outer->move(int(std::lround(0.5 * difference.width())), int(std::lround(0.2 * difference.height())));
  outer->show();
  if (frame) main_.mdiArea()->setActiveSubWindow(frame);
}

void ModuleCommands::Nouveau(int module) {
  Session& s = Session::instance();
  // The module is emptied after a save that was written (the project, or WINDAXEL's own data
  // file), or after No: Cancel, in the question or in the save dialog, keeps its data.
  switch (askSaveFirst(&main_, withModule(kMessageEffacerModule, module), s.messageTitle())) {
    case SaveFirst::GiveUp:
      return;
    case SaveFirst::Save: {
      const bool saved = module == moduleNumber(ModuleId::Windaxel)
                             ? Enregistrer(module)
                             : main_.enregistre && main_.enregistre();
      if (!saved) return;
      break;
    }
    case SaveFirst::DontSave:
      break;
  }
  // The emptied window comes back where it stood, on the tab it showed.
  const int tab = s.moduleWindows().tabShown(module);
  s.moduleWindows().unload(module);
  s.projet.section(*moduleOfNumber(module)).startNew();
  s.moduleWindows().affiche(module, ModuleWindows::Place::Kept);
  s.moduleWindows().showTab(module, tab);
  main_.action("Enregistrer_Projet")->setEnabled(false);
}

QString moduleFileFolder() {
  const Session& s = Session::instance();
  if (!q(s.projet.Chemin_Projet).trimmed().isEmpty()) return q(s.projet.Repertoire_Projet);
  const QString working = q(s.settings.Repertoire_Travail).trimmed();
  return working.isEmpty() ? QDir::currentPath() : working;
}

bool ModuleCommands::Ouvrir(int module) {
  Session& s = Session::instance();
  const auto id = moduleOfNumber(module);
  if (!id) return false;
  s.Module_Importe = module;
  const ModuleDescriptor& m = moduleInfo(*id);
  // Not the name the project or another module left: the dialog would list it under this filter.
  auto chosen = s.dialogs().openFile(&main_, entryTitle(main_, m.open.name), q(m.openFilter), moduleFileFolder());
  if (!chosen) return false;
  return openModuleFile(main_, module, *chosen, true);
}

bool openModuleFile(MDIForm1& main, int module, const QString& path, bool keepHalikoSave) {
  Session& s = Session::instance();
  const ModuleId id = *moduleOfNumber(module);
  std::unique_ptr<ModuleSection> blank = s.sections().make(id);
  const ModuleFileFault fault = readModuleFile(path.toStdString(), s.projet, *blank, [module] {
    Session::instance().moduleWindows().unload(module);
  });
  if (fault.error) {
    afficheErreur(&main, fault.error);
    return false;
  }
  if (fault.refused) {
    // The file named, what is wrong with it said by the language files.
    const BlockReadError& r = *fault.refused;
    const QString why = r.reason != 0 ? s.TabERR(r.reason) + QString::fromStdString(r.detail) : q(r.message);
    s.dialogs().message(&main, path + "\n\n" + s.TabERR(kFichierModuleRefuse) + "\n" + why, s.messageTitle(),
                        MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  if (!fault.warnings.empty()) {
    QStringList lines{path, QString()};
    for (const std::string& w : fault.warnings) lines << q(w);
    s.dialogs().message(&main, lines.join("\n"), s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
  }
  if (id != ModuleId::Calvorin && main.actualise3D) main.actualise3D(true);
  // The window the file replaced comes back where it stood.
  s.moduleWindows().afficheSurPremierOnglet(module, ModuleWindows::Place::Kept);
  if (!(keepHalikoSave && id == ModuleId::Haliko)) main.action("Enregistrer_Projet")->setEnabled(false);
  s.projet.Repertoire_Courant = folderOf(path.toStdString());
  return true;
}

bool ModuleCommands::Enregistrer(int module) {
  Session& s = Session::instance();
  const auto id = moduleOfNumber(module);
  if (!id) return false;
  ModuleWindow* w = s.moduleWindows().window(module);
  if (w) {
    // Data the window refuses are not written: the file would hold the previous values.
    if ((s.Code_Erreur_Saisie = w->Valider()) != 0) return false;
    w->storeOnScreen();
  }
  const ModuleDescriptor& m = moduleInfo(*id);
  const QString project = q(s.projet.Chemin_Projet).trimmed();
  const QString proposed = project.isEmpty()
                               ? moduleFileFolder()
                               : (q(baseName(project.toStdString())) + "." + q(m.extension)).trimmed();
  auto chosen = s.dialogs().saveFile(&main_, entryTitle(main_, m.save.name), q(m.saveFilter), proposed,
                                     ExistingFile::LeaveToCaller);
  if (!chosen) return false;
  const std::string path =
      Souligne_Nom_Fichier(chosen->toStdString(), QFileInfo(*chosen).fileName().toStdString());
  if (FileError error = writeModuleFile(path, s.projet, *id)) {
    afficheErreur(&main_, error);
    return false;
  }
  return true;
}

void ModuleCommands::Supprimer(int module) {
  Session& s = Session::instance();
  const auto id = moduleOfNumber(module);
  if (!id) return;
  // The entry stands right under the module's save: nothing goes without a Yes.
  if (s.dialogs().message(&main_, withModule(kMessageSupprimerModule, module), s.messageTitle(), MsgButtons::YesNo,
                          MsgIcon::Exclamation, MsgAnswer::No) != MsgAnswer::Yes)
    return;
  s.moduleWindows().unload(module);
  s.projet.section(*id).reset();
}

}  // namespace gelva
