#pragma once
// The questions asked before a file is written: replacing an existing file, writing a project
// read only in part over its file, writing over a project that another program changed since it
// was read, saving texts that the project file cannot hold whole, and leaving out the data of a
// module that has no layer. Every save command that names its file asks them.
#include <QString>
#include <string>
#include <vector>

#include "frame/ui/dialog_services.h"
#include "project/module_descriptors.h"
#include "project/project_names.h"

class QWidget;

namespace gelva {
class Projet;
struct SavePlan;

// Tells the file a save writes when the name the user typed was changed by the rule of every save
// dialog (savedFileName: blanks made "_"), and asks whether to go on; true when the name is as
// typed, when `namedLater` (a question to come names the file, the one about replacing it), or
// on Yes (No is the default: nothing is written).
bool mayWriteUnderName(QWidget* parent, const NameWritten& name, bool namedLater);
// Asks whether to replace `path` when it exists; true when it does not or on Yes (No is the
// default). Ask it about the name really written, after any change made to the chosen one.
bool mayReplace(QWidget* parent, const QString& path);

// Asks, for a project read only in part, whether to write it over its file without the data
// that could not be read; true for a project read whole or on Yes (No is the default).
bool mayOverwritePartlyRead(QWidget* parent, const Projet& projet);

// The question a command asks before it replaces or empties data: save them first (Yes), go
// on without saving (No), or give up the command (Cancel, or the box closed). Titled "save the
// project" unless `title` is given; Yes is the default unless `defaultAnswer` says otherwise.
enum class SaveFirst { Save, DontSave, GiveUp };
SaveFirst askSaveFirst(QWidget* parent, const QString& question, const QString& title = {},
                       MsgAnswer defaultAnswer = MsgAnswer::Yes);

// Asks, when another program (another copy of GELVA, another user) changed the project file or
// its database since this copy read or wrote them, whether to replace them; true when nothing
// changed or on Yes (No is the default: both files stay as they are, and the work in memory).
bool mayOverwriteChanged(QWidget* parent, const Projet& projet);

// Warns, field by field, of the characters that will become "?" in the project file; true when
// there are none or on Yes (No is the default).
bool maySaveTexts(QWidget* parent, const Projet& projet);

// Names the modules whose data the project file leaves out for want of a layer
// (Projet::modulesLeftOut); true when there are none or on Yes (No is the default).
bool mayLeaveModulesOut(QWidget* parent, const Projet& projet);

// The files of the plan's name that the save replaces and removes, listed under their headings.
QString filesNamed(const SavePlan& plan);

// Asks, before the project is written under the plan's name, about the files of that name that
// stand and are not the project's own, naming those the save replaces and those it removes;
// true when there are none or on Yes (No is the default: nothing is written).
bool mayWriteNames(QWidget* parent, const SavePlan& plan);

// Asks, before a pile's side file that stands and could not be read is replaced, whether to
// replace it, the file being kept under its spare name (spareName) that the question gives;
// true when there is none or on Yes for each (No is the default: nothing is written).
bool mayReplaceUnreadPiles(QWidget* parent, const std::vector<std::string>& files);


// Every question asked before the project is written under the plan's name, once the windows
// have stored what they show: the files of that name that are not its own (unless
// `namesAsked`, the user having answered about them already); over its own file, a project
// read only in part and files another program changed since; under its own base name, the
// piles' side files it would replace unread; then the characters and the module data the file
// cannot hold. True: the save may go on.
bool mayWriteProject(QWidget* parent, const Projet& projet, const SavePlan& plan, bool namesAsked = false);

}  // namespace gelva
