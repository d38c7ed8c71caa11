// The comparison of the last run's listings with their references, the review and print of
// the differences, and the promotion of the new results.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include "base/paths.h"
#include "frame/ui/error_report.h"
#include "frame/ui/session.h"
#include "printing/ui/print_run.h"
#include "printing/listing.h"
#include "results/ui/listing_view.h"
#include "tools/validation/file_names.h"
#include "tools/validation/listing_comparison.h"
#include "tools/validation/promotion.h"
#include "tools/validation/report_print.h"
#include "tools/validation/ui/frmvalid.h"
#include "tools/validation/ui/password_dialogs.h"
#include "tools/validation/ui/validation_messages.h"

namespace gelva::validation {

namespace fs = std::filesystem;

namespace {

// The caption entry is read through TabTXT and serves both same-folder refusals, in
// CmdComparValid_Click and in Valider_Version.
constexpr int kTexteTitreValidation = 741;

// These two lines are held here in French rather than in the language tables, so they read the
// same in each session language. They carry accents, hence the QString::fromUtf8 where they are
// shown.
const char* const kMemeDossier = "Les Fichiers doivent être dans des répertoires différents";
const char* const kAvertissement = "Attention !!! Ceci va écraser les fichiers références par les fichiers calculés.";

// CmdCalcul_Click leaves a slash at the end of Dossier_Calcul, which another folder may lack; the
// path operator adds a separator only where one is wanted.
fs::path path(const QString& folder, const QString& name) { return fs::path(folder.toStdString()) / name.toStdString(); }

}  // namespace

// Pairs the two lists by row: calculated listing i is compared with reference i, so both lists
// must keep the order pair() gave them. Pairs compared without clash or error enter compared_,
// which Valider_Version later hands to the promotion plan.
void frmvalid::CmdComparValid_Click() {
  Session& s = Session::instance();
  QLabel* done = findChild<QLabel*>("LblEffectValid");
  // Shown only once every pair with a reference has been compared.
  done->hide();
  // In one shared folder a listing could be compared with itself, so the comparison stops before
  // any file is touched.
  if (!Dossier_Calcul.isEmpty() && sameFolder(referenceFolder().toStdString(), Dossier_Calcul.toStdString())) {
    s.dialogs().message(this, QString::fromUtf8(kMemeDossier), s.TabTXT(kTexteTitreValidation), MsgButtons::Ok,
                        MsgIcon::Critical);
    return;
  }
  setCursor(Qt::WaitCursor);
  const QStringList calc = names(ListId::CalcValid);
  const QStringList refs = names(ListId::Valider);
  const std::string stamp = currentStamp();
  FileError firstError;
  QStringList clashes;
  // The shorter list sets the end; rows beyond it have no partner. An empty reference name inside
  // the range also means no partner, and that row is skipped without a message.
  for (int i = 0; i < std::min(calc.size(), refs.size()); ++i) {
    if (refs[i].isEmpty()) continue;
    // The report takes the reference's name with its last three letters replaced: "S1.Gli" leaves
    // "S1." and gives "S1.vld", written in the run's folder.
    const std::string base = nameLess(refs[i].toStdString(), 3);
    const ComparisonResult r =
        Compare_Listings({findFileNoCase(path(Dossier_Calcul, calc[i])), path(referenceFolder(), refs[i]),
                          path(Dossier_Calcul, QString::fromStdString(base + "vld"))},
                         stamp, files_);
    // One failing pair doesn't stop the others; only the first error is kept, so the user gets a
    // single error message after the loop.
    if (r.error && !firstError) firstError = r.error;
    // A clash leaves the pair out of both compared_ and the report list, and its name is gathered
    // for the message below.
    if (!r.clash.empty()) {
      clashes << refs[i] + " : " + QString::fromStdString(r.clash);
      continue;
    }
    // A report that could not be written shows nothing to review: the pair counts as not compared.
    if (!r.error) compared_.insert(calc[i].toStdString());
    if (!r.agree) list(ListId::FichErr)->addItem(QString::fromStdString(base + "vld"));
  }
  unsetCursor();
  if (clashes.isEmpty() && !firstError) done->show();
  if (!clashes.isEmpty())
    s.dialogs().message(this, s.TabERR(kMessageCopieMarqueeRefusee) + "\n" + clashes.join('\n'), s.messageTitle(),
                        MsgButtons::Ok, MsgIcon::Exclamation);
  if (firstError) afficheErreur(this, firstError);
}

void frmvalid::ListFichErr_Click() {
  QListWidget* reports = list(ListId::FichErr);
  const auto selected = reports->selectedItems();
  // The print button follows the selection and stays off during a run, even with a report
  // selected.
  cmdImprimerErr_->setEnabled(!selected.isEmpty() && !running_);
  if (selected.isEmpty()) return;
  FileError error;
  const printing::Listing report = printing::Charge_Listing(path(Dossier_Calcul, selected.first()->text()), &error);
  // Cleared before the check, so a report that fails to load doesn't leave the previous one's text
  // on view.
  rtBoxErr_->clear();
  if (error || report.empty()) {
    afficheErreur(this, error);
    return;
  }
  results::showListingSection(rtBoxErr_, report.sections.front());
}

void frmvalid::CmdImprimerErr_Click() {
  // A PDF file is proposed under the report's name, in the run's folder.
  const auto selected = list(ListId::FichErr)->selectedItems();
  // Only the last suffix is dropped: "S1.vld" proposes "validation_S1". With no selection the
  // empty name is never used, since imprimeErreurs returns before calling the print.
  const QString page = selected.isEmpty() ? QString() : "validation_" + QFileInfo(selected.last()->text()).completeBaseName();
  const QString folder = Dossier_Calcul;
  imprimeErreurs([page, folder](QWidget* parent, const Pages& pages) {
    return printing::imprimeSurChoix(parent, printing::kPagesSansModule, pages, page, folder);
  });
}

// Loads the report and, if the box is ticked, the two marked copies, then gives `imprime` a
// function that draws the pages. The caller thus chooses the way of printing while the content
// stays the same.
void frmvalid::imprimeErreurs(const Impression& imprime) {
  Session& s = Session::instance();
  const auto selected = list(ListId::FichErr)->selectedItems();
  if (selected.isEmpty()) return;  // nothing to print without a report
  const QString reportName = selected.last()->text();
  // Everything is read before the first page: a missing file prints nothing.
  std::vector<fs::path> files{path(Dossier_Calcul, reportName)};
  // Both marked copies share this name, the report's with the module's listing extension; only the
  // folder tells the calculated one from the reference.
  const std::string copy = tmp_sans_ext(reportName.toStdString()) + runModule().listingExtension;
  if (chkImprim_->isChecked()) {
    files.push_back(findFileNoCase(path(Dossier_Calcul, QString::fromStdString(copy))));
    files.push_back(findFileNoCase(path(referenceFolder(), QString::fromStdString(copy))));
  }
  // listings[k] must stay the content of files[k], because the frames below take their file name
  // by the same index.
  std::vector<printing::Listing> listings;
  for (const fs::path& f : files) {
    FileError error;
    listings.push_back(printing::Charge_Listing(f, &error));
    // Refusing an empty listing here is also what allows sections.front() to be used without a
    // check while drawing.
    if (error || listings.back().empty()) {
      s.dialogs().message(this, s.TabERR(kMessageImpressionImpossible) + QString::fromStdString(f.string()),
                          s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
      return;
    }
  }
  const ValidationRun run{runModule().moduleNumber(), std::string(runModule().caption),
                          referenceFolder().toStdString(), Dossier_Calcul.toStdString()};
  // Set for the length of the print and put back to 0 below, whatever `imprime` returns. The
  // drawing function holds run, files and listings by reference, so `imprime` must be done with it
  // when it returns.
  s.Mode_Validation = 1;
  (void)imprime(this, [&](printing::Canvas& canvas, const printing::PageContext& context) {
    // Each print's frames name its file under the run's heading; the project keeps its path.
    auto framed = [&](size_t k) { return validationContext(context, run, files[k].string()); };
    // The report gives its first section only, as on screen; the marked copies are printed with
    // all their sections.
    imprimeRapport(canvas, framed(0), listings[0].sections.front());
    for (size_t k = 1; k < listings.size(); ++k)
      for (const auto& section : listings[k].sections) imprimeRapport(canvas, framed(k), section);
  });
  s.Mode_Validation = 0;
}

void frmvalid::CmdValidErr_Click() {
  // The window may be gone by the time the password is accepted; the pointer is then null and the
  // callback does nothing.
  QPointer<frmvalid> self(this);
  FrmMotPasse2::load(
      [self] {
        if (self) self->Valider_Version();
      },
      this);
}

// Runs after the promotion password is accepted: confirmation, plan, moves, removal of marked
// copies, then one closing message. The plan is complete before the first move, so a same-folder
// refusal leaves the files as they were.
void frmvalid::Valider_Version() {
  Session& s = Session::instance();
  // Checked here as well as through the buttons, since the lists or the run state may have changed
  // while the password dialog was open.
  if (list(ListId::Valider)->count() == 0 || running_) return;
  if (s.dialogs().message(this, QString::fromUtf8(kAvertissement), "Attention", MsgButtons::OkCancel,
                          MsgIcon::Exclamation) != MsgAnswer::Ok)
    return;
  std::vector<std::string> calculated, references;
  for (const QString& n : names(ListId::CalcValid)) calculated.push_back(n.toStdString());
  for (const QString& n : names(ListId::Valider)) references.push_back(n.toStdString());
  const PromotionPlan plan = planPromotion(runModule(), Dossier_Calcul.toStdString(),
                                           referenceFolder().toStdString(), calculated, references, compared_, files_);
  if (plan.sameFolder) {
    s.dialogs().message(this, QString::fromUtf8(kMemeDossier), s.TabTXT(kTexteTitreValidation), MsgButtons::Ok,
                        MsgIcon::Critical);
    return;
  }
  setCursor(Qt::WaitCursor);
  QStringList moved, left, notCompared;
  // Files not found and files not written by the run end in the same "not moved" list as the moves
  // that fail below.
  for (const auto* group : {&plan.missing, &plan.notWritten})
    for (const std::string& f : *group) left << QString::fromStdString(f);
  for (const std::string& f : plan.notCompared) notCompared << QString::fromStdString(f);
  for (const FileMove& move : plan.moves) {
    const QString name = QString::fromStdString(move.from.filename().string());
    // A true result is a failure: the file is reported as left and the next move is still tried,
    // so a promotion can be partial.
    if (Deplace_Fichier(move)) {
      left << name;
      continue;
    }
    // The path no longer holds the tool's file once moved, so its record goes too; a failed move
    // keeps its record.
    files_.forget(move.from);
    moved << name;
  }
  // The marked copies go with the results and references they marked.
  for (const fs::path& copy : plan.markedCopies) {
    // With an error code, remove does not throw. It returns false for a copy that is absent or
    // can't be deleted, and the record then stays.
    std::error_code ec;
    if (fs::remove(copy, ec)) files_.forget(copy);
  }
  unsetCursor();
  // What became a reference, then what did not.
  QStringList text;
  if (!moved.isEmpty()) text << s.TabERR(kMessageFichiersPromus) + "\n" + moved.join('\n');
  if (!notCompared.isEmpty()) text << s.TabERR(kMessageNonComparees) + "\n" + notCompared.join('\n');
  if (!left.isEmpty()) text << s.TabERR(kMessageFichiersNonDeplaces) + "\n" + left.join('\n');
  // A single file left behind or not compared is enough to turn the information icon into an
  // exclamation.
  s.dialogs().message(this, text.join("\n\n"), s.messageTitle(), MsgButtons::Ok,
                      left.isEmpty() && notCompared.isEmpty() ? MsgIcon::Information : MsgIcon::Exclamation);
}

}  // namespace gelva::validation
