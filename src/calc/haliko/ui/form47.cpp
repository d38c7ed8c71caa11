/*
 * Shows the settlements stored beside a chosen DORIMA data file. A file choice is the only event
 * handled here: it registers the .E02 table as read, parses its lines, then fills the title and
 * the preview.
 */
#include "calc/haliko/ui/form47.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "base/ui/twips.h"
#include "frame/ui/open_dialog.h"
#include "frame/ui/session.h"
#include "translation/ui/caption_applier.h"

namespace gelva::haliko {

namespace {
const CaptionSetting kReglages[] = {
    {145, "Form47"}, {96, "Frame3"}, {82, "Frame2"}, {103, "Command1"}, {6, "Command2"},
};
constexpr int kTexteCote = 766, kTexteTassement = 767;
constexpr double kLargeur = 6270, kHauteur = 5010;
}  // namespace

// The two headings are fetched from the session inside the base initialiser, because the local
// reference does not exist yet at that point.
Form47::Form47()
    : DialogueTassements("Form47", {"*.drm"},
                         {QString(), Session::instance().TabTXT(kTexteCote), Session::instance().TabTXT(kTexteTassement)},
                         ModuleId::Dorima) {
  Session& s = Session::instance();
  applyCaptions(this, kReglages, [&s](int entry) { return s.TabTXT(entry); });
  // There is no point or step to choose in this dialog, so the frame for that choice is hidden.
  Frame1->hide();
  resize(twips::size(kLargeur, kHauteur));
}

Form47* Form47::loaded() { return Session::instance().windowAs<Form47>("Form47"); }

Form47* Form47::load(const QWidget* appelant) { return ouvreDialogue<Form47>(true, appelant); }

void Form47::File1_Click() {
  // The .E02 table is registered, not the selected .drm file, because the preview comes from the
  // table.
  retientLu(fichiersLus(fichierSelectionne(), ".E02"));
  const ApercuDorima a = apercuDorima(lignesFichier(fichierVoisin(fichierSelectionne(), ".E02")));
  Label8->setText(QString::fromStdString(a.titre));
  montreLignes(a.lignes);
}

}  // namespace gelva::haliko
