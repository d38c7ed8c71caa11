#include "modules/ui/module_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <cmath>

#include "base/number_forms.h"
#include "base/ui/path_text.h"
#include "base/ui/utf8_text.h"
#include "frame/ui/dialog_folder.h"
#include "frame/ui/error_report.h"
#include "frame/ui/main_window.h"
#include "frame/ui/save_questions.h"
#include "frame/ui/session.h"
#include "modules/module_file.h"
#include "modules/pile_files.h"
#include "modules/ui/form24.h"
#include "modules/ui/block_refusal.h"
#include "modules/ui/form9.h"
#include "project/block_reading.h"
#include "project/current_pile.h"
#include "project/pile_count.h"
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
constexpr int kMessageRemplacerModule = 239;  // the module's data will be replaced by a file's: save first?
constexpr int kMessageFichiersPieuxAuProchainEnregistrement = 262;  // its piles' files go at the next save:
constexpr int kMessageFichierDuCalcul = 275;  // the file chosen is the one the module's run writes

QString withModule(int message, int module) {
  return Session::instance().TabERR(message).arg(q(moduleInfo(*moduleOfNumber(module)).name));
}

// Before a command empties or replaces the module's data: save them first (the project, or
// WINDAXEL's own data file), go on without them, or give the command up. True: it goes on,
// after No or a save that was written.
bool saveFirst(MDIForm1& main, QWidget* parent, int module, int question) {
  switch (askSaveFirst(parent, withModule(question, module), Session::instance().messageTitle())) {
    case SaveFirst::GiveUp:
      return false;
    case SaveFirst::Save:
      return module == moduleNumber(ModuleId::Windaxel) ? saveModuleFile(main, module)
                                                        : main.enregistre && main.enregistre();
    case SaveFirst::DontSave:
      return true;
  }
  return false;
}

// A module absent from the project whose window shows nothing typed, and that holds nothing
// its files leave out, has nothing to lose; nor, for a new calculation, which drops them, any
// pile a switch left to the save.
bool holdsSomething(ModuleId id, bool pilesLeft) {
  Session& s = Session::instance();
  ModuleWindow* w = s.moduleWindows().window(moduleNumber(id));
  const bool horsDisque = s.projet.section(id).holdsDataLeftOut() || pileOutsideProject(s.projet, id) ||
                          (pilesLeft && s.projet.pendingPiles.holds(id));
  return s.projet.isPresent(id) || horsDisque || (w && w->pending());
}
}  // namespace

bool mayReplaceModuleData(MDIForm1& main, QWidget* parent, int module) {
  const auto id = moduleOfNumber(module);
  if (!id) return false;
  return !holdsSomething(*id, false) || saveFirst(main, parent, module, kMessageRemplacerModule);
}

bool mayStartModuleAnew(MDIForm1& main, QWidget* parent, int module) {
  const auto id = moduleOfNumber(module);
  if (!id) return false;
  return !holdsSomething(*id, true) || saveFirst(main, parent, module, kMessageEffacerModule);
}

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
  // Cancel, in the question or in the save dialog, keeps the module's data.
  if (!saveFirst(main_, &main_, module, kMessageEffacerModule)) return;
  // The emptied window comes back where it stood, on the tab it showed.
  const int tab = s.moduleWindows().tabShown(module);
  // The results shown are those of data that go now.
  s.runViews.closeRunsOf(module);
  s.moduleWindows().unload(module);
  s.projet.section(*moduleOfNumber(module)).startNew();
  // The piles it left to the save go with the calculation left.
  s.projet.pendingPiles.dropModule(*moduleOfNumber(module));
  s.moduleWindows().affiche(module, ModuleWindows::Place::Kept);
  s.moduleWindows().showTab(module, tab);
  main_.action("Enregistrer_Projet")->setEnabled(false);
  // The 3D view draws the emptied data, whichever window the unloading brought forward.
  if (main_.actualise3D) main_.actualise3D(true);
}

bool ModuleCommands::Ouvrir(int module) {
  Session& s = Session::instance();
  const auto id = moduleOfNumber(module);
  if (!id) return false;
  s.Module_Importe = module;
  // The file replaces the module's data: they may be saved first, as for a new calculation.
  if (!mayReplaceModuleData(main_, &main_, module)) return false;
  const ModuleDescriptor& m = moduleInfo(*id);
  // Not the name the project or another module left: the dialog would list it under this filter.
  auto chosen = s.dialogs().openFile(&main_, entryTitle(main_, m.open.name), q(m.openFilter), dialogFolder());
  if (!chosen) return false;
  return openModuleFile(main_, module, *chosen, true);
}

bool openModuleFile(MDIForm1& main, int module, const QString& path, bool keepHalikoSave) {
  Session& s = Session::instance();
  const ModuleId id = *moduleOfNumber(module);
  std::unique_ptr<ModuleSection> blank = s.sections().make(id);
  const ModuleFileFault fault = readModuleFile(path.toStdString(), s.projet, *blank, [module] {
    // The results shown are those of data that go now, as for a new calculation.
    Session::instance().runViews.closeRunsOf(module);
    Session::instance().moduleWindows().unload(module);
  });
  if (fault.error) {
    afficheErreur(&main, fault.error);
    return false;
  }
  if (fault.refused) {
    // The file named, what is wrong with it said by the language files.
    s.dialogs().message(&main, path + "\n\n" + s.TabERR(kFichierModuleRefuse) + "\n" + texteRefus(*fault.refused), s.messageTitle(),
                        MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  if (!fault.warnings.empty()) {
    QStringList lines{path, QString()};
    for (const std::string& w : fault.warnings) lines << q(w);
    s.dialogs().message(&main, lines.join("\n"), s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
  }
  // The view draws the data read, whichever module's they are (reading a block alone redraws
  // nothing for CALVORIN).
  if (main.actualise3D) main.actualise3D(true);
  // The window the file replaced comes back where it stood.
  s.moduleWindows().afficheSurPremierOnglet(module, ModuleWindows::Place::Kept);
  if (!(keepHalikoSave && id == ModuleId::Haliko)) main.action("Enregistrer_Projet")->setEnabled(false);
  s.projet.Repertoire_Courant = folderOf(path.toStdString());
  return true;
}

bool saveModuleFile(MDIForm1& main, int module) {
  Session& s = Session::instance();
  const auto id = moduleOfNumber(module);
  if (!id) return false;
  ModuleWindow* w = s.moduleWindows().window(module);
  if (w) {
    // Data the window refuses are not written: the file would hold the previous values.
    if ((s.Code_Erreur_Saisie = w->Valider()) != 0) return false;
  }
  const ModuleDescriptor& m = moduleInfo(*id);
  const QString project = q(s.projet.Chemin_Projet).trimmed();
  const QString proposed = project.isEmpty()
                               ? dialogFolder()
                               : pathText(companionFile(baseName(pathBytes(project)), "." + std::string(m.extension))).trimmed();
  // The dialog checks the name as typed; the question is asked here about the file written.
  auto chosen = s.dialogs().saveFile(&main, entryTitle(main, m.save.name), q(m.saveFilter), proposed,
                                     ExistingFile::LeaveToCaller);
  if (!chosen) return false;
  // The file of that name that stands, in any case of letters, is the one replaced; a name
  // changed from the one typed is named before it is written, by the question about replacing
  // it when it stands.
  const NameWritten named = moduleFileName(*id, pathBytes(*chosen));
  const std::string path = named.path;
  if (!mayWriteUnderName(&main, named, QFileInfo::exists(pathText(path)))) return false;
  // A run writes its input under the project's name, a module of piles into its pile's side
  // file, which a switch and the save write too: a variant saved there, over any pile of the
  // project, would be replaced by the next calculation without a word.
  std::vector<std::string> runInputs;
  if (!project.isEmpty() && s.projet.section(*id).currentPile() != 0) {
    for (int pile = 1; pile <= kNbPieux; ++pile)
      runInputs.push_back(pileFileOf(baseName(pathBytes(project)), pile, m.extension));
  } else if (!project.isEmpty()) {
    runInputs.push_back(companionFile(baseName(pathBytes(project)), "." + std::string(m.extension)));
  }
  const QFileInfo written(pathText(path));
  const bool overRunInput = std::any_of(runInputs.begin(), runInputs.end(), [&written](const std::string& runInput) {
    const QFileInfo input(pathText(runInput));
    return written.absolutePath() == input.absolutePath() &&
           written.fileName().compare(input.fileName(), Qt::CaseInsensitive) == 0;
  });
  if (overRunInput &&
      s.dialogs().message(&main, pathText(path) + "\n\n" + s.TabERR(kMessageFichierDuCalcul), s.messageTitle(),
                          MsgButtons::YesNo, MsgIcon::Exclamation, MsgAnswer::No) != MsgAnswer::Yes)
    return false;
  if (!mayReplace(&main, pathText(path))) return false;
  if (FileError error = writeModuleFile(path, s.projet, *id)) {
    afficheErreur(&main, error);
    return false;
  }
  return true;
}

bool ModuleCommands::Enregistrer(int module) { return saveModuleFile(main_, module); }

void ModuleCommands::Supprimer(int module) {
  Session& s = Session::instance();
  const auto id = moduleOfNumber(module);
  if (!id) return;
  // Its piles' files stay on disk until a save writes the project without the module: a
  // project left without saving is as it was.
  ModuleSection& section = s.projet.section(*id);
  const std::vector<std::string> piles =
      section.currentPile() != 0 ? pileFilesOf(s.projet, moduleInfo(*id).extension) : std::vector<std::string>{};
  QString question = withModule(kMessageSupprimerModule, module);
  if (!piles.empty()) {
    question += "\n\n" + s.TabERR(kMessageFichiersPieuxAuProchainEnregistrement);
    for (const std::string& file : piles) question += "\n" + pathShown(file);
  }
  // The entry stands right under the module's save: nothing goes without a Yes.
  if (s.dialogs().message(&main_, question, s.messageTitle(), MsgButtons::YesNo, MsgIcon::Exclamation,
                          MsgAnswer::No) != MsgAnswer::Yes)
    return;
  // Those piles are no longer the project's: the module added again finds none of them.
  for (const std::string& file : piles) s.projet.removedPiles.add(file);
  s.runViews.closeRunsOf(module);
  s.moduleWindows().unload(module);
  // Nothing of it stays, not even what its reset keeps (the current pile, options), nor the
  // piles it left to the save.
  section.startAfresh();
  s.projet.pendingPiles.dropModule(*id);
  if (main_.actualise3D) main_.actualise3D(true);
}

}  // namespace gelva
