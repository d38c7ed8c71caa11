#include "frame/ui/save_questions.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <iterator>

#include "base/ui/path_text.h"
#include "base/ui/utf8_text.h"
#include "frame/ui/frame_texts.h"
#include "frame/ui/session.h"
#include "project/current_pile.h"
#include "project/module_section.h"
#include "project/project_names.h"
#include "project/projet.h"
#include "project/projet_fichier.h"
#include "project/save_plan.h"
#include "project/unsavable_text.h"

namespace gelva {

namespace {
using Presence = ModuleSection::Presence;
constexpr unsigned bit(Presence p) { return 1u << static_cast<unsigned>(p); }
// Modules (%1) whose data the save leaves out for want of what they need to be in the project:
// save anyway? The first question that names all that the modules listed lack.
constexpr struct {
  int message;
  unsigned nomme;
} kQuestionsHorsProjet[] = {
    {251, bit(Presence::Couche)},                                                 // no layer
    {267, bit(Presence::Couche) | bit(Presence::Pieu)},                           // no layer or no pile
    {279, bit(Presence::Couche) | bit(Presence::Pieu) | bit(Presence::Troncon)},  // ... or no beam segment
};
// A project read only in part written over its file: save anyway?
constexpr int kMessageLuEnPartie = 252;
// A pile's side file that could not be read about to be replaced: write the pile, the file
// kept under the name given?
constexpr int kMessagePieuIlliseRemplace = 273;
// The file name typed had blanks, written as "_": the name above written?
constexpr int kMessageBlancsRemplaces = 274;

bool yes(QWidget* parent, const QString& text) {
  Session& s = Session::instance();
  return s.dialogs().message(parent, text, s.messageTitle(), MsgButtons::YesNo, MsgIcon::Exclamation,
                             MsgAnswer::No) == MsgAnswer::Yes;
}

// The field's name as its window shows it (the title dialog's labels, the database's layers).
QString fieldName(const UnsavableText& t) {
  using F = UnsavableText::Field;
  struct Label {
    F field;
    int entry;
  };
  static const Label kLabels[] = {
      {F::Numero_Affaire, 67}, {F::Titre_Projet, 69}, {F::Commentaire1, 70}, {F::Commentaire2, 71}, {F::Couche, 280},
  };
  QString name;
  for (const Label& l : kLabels)
    if (l.field == t.field) name = Session::instance().TabTXT(l.entry).trimmed();
  if (name.endsWith(':')) name.chop(1);
  name = name.trimmed();
  if (t.field == F::Couche) name += " " + QString::fromStdString(std::to_string(t.layer));
  return name;
}
}  // namespace

bool mayWriteUnderName(QWidget* parent, const NameWritten& name, bool namedLater) {
  if (!name.changed || namedLater) return true;
  return yes(parent, pathShown(name.path) + "\n\n" + Session::instance().TabERR(kMessageBlancsRemplaces));
}

bool mayReplace(QWidget* parent, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  return yes(parent, path + "\n\n" + Session::instance().TabERR(kMessageFichierExiste));
}

SaveFirst askSaveFirst(QWidget* parent, const QString& question, const QString& title, MsgAnswer defaultAnswer) {
  Session& s = Session::instance();
  switch (s.dialogs().message(parent, question, title.isEmpty() ? s.TabTXT(903) : title, MsgButtons::YesNoCancel,
                              MsgIcon::Question, defaultAnswer)) {
    case MsgAnswer::Yes:
      return SaveFirst::Save;
    case MsgAnswer::No:
      return SaveFirst::DontSave;
    default:
      return SaveFirst::GiveUp;
  }
}

bool mayOverwritePartlyRead(QWidget* parent, const Projet& projet) {
  return !projet.partlyRead || yes(parent, Session::instance().TabERR(kMessageLuEnPartie));
}

bool mayOverwriteChanged(QWidget* parent, const Projet& projet) {
  const std::vector<std::string> changed = changedSinceSeen(projet);
  if (changed.empty()) return true;
  Session& s = Session::instance();
  QString text;
  for (const std::string& file : changed) text += QString::fromStdString(file) + "\n";
  const int message = changed.size() == 1 ? kMessageModifieAilleurs : kMessageModifiesAilleurs;
  return yes(parent, text + "\n" + s.TabERR(message));
}

bool maySaveTexts(QWidget* parent, const Projet& projet) {
  const std::vector<UnsavableText> lost = unsavableTexts(projet);
  if (lost.empty()) return true;
  Session& s = Session::instance();
  QString text = s.TabERR(kMessageCaracteresPerdus) + "\n";
  for (const UnsavableText& t : lost) text += "\n- " + fieldName(t) + " : " + QString::fromStdString(t.characters);
  return yes(parent, text);
}

bool mayLeaveModulesOut(QWidget* parent, const Projet& projet) {
  const std::vector<ModuleId> left = projet.modulesLeftOut();
  if (left.empty()) return true;
  QStringList names;
  unsigned manques = 0;
  for (ModuleId id : left) {
    names << q(moduleInfo(id).name);
    manques |= bit(projet.section(id).presentBy());
  }
  const auto* question = std::find_if(std::begin(kQuestionsHorsProjet), std::end(kQuestionsHorsProjet),
                                      [manques](const auto& e) { return (manques & ~e.nomme) == 0; });
  if (question == std::end(kQuestionsHorsProjet)) question = std::prev(std::end(kQuestionsHorsProjet));
  return yes(parent, Session::instance().TabERR(question->message).arg(names.join(", ")));
}

QString filesNamed(const SavePlan& plan) {
  Session& s = Session::instance();
  QString text;
  // The files written that do not stand yet go first, under no heading.
  if (!plan.created.empty()) text += "\n";
  for (const std::string& file : plan.created) text += "\n" + pathShown(file);
  for (const auto& [heading, files] : {std::pair{kMessageRemplaces, &plan.replaced}, std::pair{kMessageSupprimes, &plan.removed}}) {
    if (files->empty()) continue;
    text += "\n\n" + s.TabERR(heading);
    for (const std::string& file : *files) text += "\n" + pathShown(file);
  }
  return text;
}

bool mayWriteNames(QWidget* parent, const SavePlan& plan) {
  if (plan.ownNames || (plan.replaced.empty() && plan.removed.empty() && plan.created.empty())) return true;
  return yes(parent, Session::instance().TabERR(kMessageNomsDUnAutre) + filesNamed(plan));
}

bool mayReplaceUnreadPiles(QWidget* parent, const std::vector<std::string>& files) {
  Session& s = Session::instance();
  for (const std::string& file : files)
    if (!yes(parent, pathShown(file) + "\n\n" + s.TabERR(kMessagePieuIlliseRemplace) + "\n" + pathShown(spareName(file))))
      return false;
  return true;
}

bool mayWriteProject(QWidget* parent, const Projet& projet, const SavePlan& plan, bool namesAsked) {
  if (!namesAsked && !mayWriteNames(parent, plan)) return false;
  const bool overItsFile = !projet.Chemin_Projet.empty() && samePlace(plan.project, projet.Chemin_Projet);
  if (overItsFile && (!mayOverwritePartlyRead(parent, projet) || !mayOverwriteChanged(parent, projet))) return false;
  // The piles without layer and the piles a switch left go into the side files of the name
  // written: under the same base name, those that stand and cannot be read are asked about.
  if (!plan.otherBase) {
    std::vector<std::string> unread = unreadPilesOutsideProject(projet);
    for (const std::string& file : unreadPendingPiles(projet)) unread.push_back(file);
    if (!mayReplaceUnreadPiles(parent, unread)) return false;
  }
  return maySaveTexts(parent, projet) && mayLeaveModulesOut(parent, projet);
}

}  // namespace gelva
