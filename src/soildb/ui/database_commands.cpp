#include "soildb/ui/database_commands.h"

#include <QTableWidget>
#include <optional>

#include "base/ui/path_text.h"
#include "frame/ui/error_report.h"
#include "frame/ui/main_window.h"
#include "frame/ui/pending_edits.h"
#include "frame/ui/save_questions.h"
#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "widgets/ui/grid_adapter.h"
#include "project/project_names.h"
#include "project/projet.h"
#include "project/projet_fichier.h"
#include "soildb/fichier_base.h"
#include "soildb/grille_base.h"
#include "soildb/importe_base.h"
#include "soildb/layer_references.h"
#include "soildb/ui/database_print.h"
#include "soildb/ui/form22.h"

namespace gelva {

namespace {

constexpr int kTexteFiltreBase = 899;
constexpr int kMessageProjetNonEnregistre = 156;

QString filtreBase() { return Session::instance().TabTXT(kTexteFiltreBase) + " (*.gvb)|*.gvb|"; }

void message(QWidget* parent, const QString& text, MsgIcon icon) {
  Session& s = Session::instance();
  s.dialogs().message(parent, text, s.messageTitle(), MsgButtons::Ok, icon);
}

}  // namespace

void installDatabaseCommands(MDIForm1& main) {
  main.setCommand("Base_caract", Base_caract_Click);
  main.setCommand("Importer_Base", Importer_Base_Click);
  main.setCommand("Enregistrer_Base", Enregistrer_Base_Click);
  main.setCommand("Imprimer_Base", Imprimer_Base_Click);
  main.setCommand("Assistant_qs", Assistant_qs_Click);
  main.setCommand("CompE", CompE_Click);
  main.setCommand("CompEm", CompEm_Click);
}

void Base_caract_Click() { Form22::load(); }

void Importer_Base_Click() {
  Session& s = Session::instance();
  Form22* w = Form22::load();
  const auto chosen = s.dialogs().openFile(s.mainWindow, QString(), filtreBase(), QString());
  if (!chosen) return;
  const soildb::DatabaseImport imp = soildb::Importe_Base(chosen->toStdString(), s.projet.Unites_Projet);
  if (imp.read.error) {
    afficheErreur(w, imp.read.error);
    return;
  }
  // A file read only in part fills nothing: the grid stays exactly as it was.
  if (!imp.read.unitsRead || !imp.read.complete) {
    afficheErreur(w, FileError::badFormat(chosen->toStdString() + " : " + imp.read.problem));
    return;
  }
  w->RempliImport(imp.read);
  if (imp.unitsDiffer) message(w, QString::fromUtf8(soildb::kAvertissementUnitesImport), MsgIcon::Critical);
  message(w, QString::fromUtf8(soildb::kInformationImport), MsgIcon::Information);
}

void Enregistrer_Base_Click() {
  Session& s = Session::instance();
  const Projet& p = s.projet;
  if (Trim(p.Chemin_Projet).empty()) {
    message(s.mainWindow, s.TabERR(kMessageProjetNonEnregistre), MsgIcon::Critical);
    return;
  }
  // The project's own database as it stands, in whatever case of letters (QUAI.GVB).
  const QString proposed = pathText(Trim(databaseFileOf(p.Chemin_Projet)));
  // The dialog checks the name as typed; the question is asked here about the file written.
  const auto chosen = s.dialogs().saveFile(s.mainWindow, QString(), filtreBase(), proposed, ExistingFile::LeaveToCaller);
  if (!chosen) return;
  // Written under the extension the import lists, as the module files are; blanks are kept. The
  // file of that name that stands, in any case of letters, is the one written: never a second
  // one beside it that the next opening would read instead.
  const std::string path = companionFile(withExtension(pathBytes(*chosen), {"gvb"}), "");
  Form22* w = Form22::load();
  if (samePlace(path, p.Fichier_Base)) {
    // The project's own database holds what the project stores: what the window shows and has
    // not stored is stored first, as "Valider et Mettre à jour" stores it, or stays in the
    // window (Non), or nothing is written (Annuler).
    if (!mayReplace(s.mainWindow, pathText(path)) || !settlePendingEdits(s.mainWindow, *w)) return;
    if (const FileError e = soildb::Ecrit_Base(path, s.projet.Base, s.projet.Unites_Projet))
      afficheErreur(s.mainWindow, e);
    else
      noteDatabaseWritten(s.projet, path);  // the project's own database, written by this copy
    return;
  }
  // Another file receives what the window shows; the project's database is left as it is,
  // stored only by "Valider et Mettre à jour". A refused grid has shown its message: the file is
  // not written from a grid the user still has to correct.
  const std::optional<soildb::BaseSols> shown = w->baseAffichee();
  if (!shown) return;
  if (!mayReplace(s.mainWindow, pathText(path))) return;
  if (const FileError e = soildb::Ecrit_Base(path, *shown, w->uniteAffichee())) afficheErreur(s.mainWindow, e);
}

void Imprimer_Base_Click() {
  Form22* w = Form22::load();
  if (const auto shown = w->baseAffichee()) Imprime_Base_Sols(w, *shown);
}

void Assistant_qs_Click() {
  Form22* w = Form22::load();
  ouvreAssistantQs(w->Grid1, std::max(GridAdapter(w->Grid1).Row(), 1));
}

void CompE_Click() {
  GridAdapterTexts texts{GridAdapter(Form22::load()->Grid1)};
  soildb::CompE(texts);
}

void CompEm_Click() {
  GridAdapterTexts texts{GridAdapter(Form22::load()->Grid1)};
  soildb::CompEm(texts);
}

}  // namespace gelva
