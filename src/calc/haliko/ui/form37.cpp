/*
 * Lets the user pick a CALVORIN data file, then a point and a kind of settlement, and previews the
 * matching rows. Choosing a file refills the dialog's record, the point list, the title and the
 * preview in that order. Choosing a point refreshes its coordinates and the preview, while
 * choosing a kind changes the value heading and the preview. Both paths end in litApercu, which
 * reads the result table again from disk each time.
 */
#include "calc/haliko/ui/form37.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <filesystem>

#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/ui/named_widgets.h"
#include "base/ui/twips.h"
#include "calc/calvorin/bloc_calvorin.h"
#include "frame/ui/open_dialog.h"
#include "frame/ui/session.h"
#include "translation/ui/caption_applier.h"

namespace gelva::haliko {

namespace {

const CaptionSetting kReglages[] = {
    {95, "Form37"},  {96, "Frame3"},  {97, "Frame1"},  {82, "Frame2"},   {98, "Check1"},  {99, "Label1"},
    {100, "Option1"}, {101, "Option3"}, {102, "Option2"}, {103, "Command1"}, {6, "Command2"},
};
constexpr double kLargeur = 6450, kHauteur = 6315;

// A blank value stays blank instead of turning into a zero; "25000000" becomes "2.50E+07".
QString scientifique(const std::string& v) {
  return Trim(v).empty() ? QString() : QString::fromStdString(Format(Val(v), "0.00E+00"));
}

}  // namespace

Form37::Form37()
    : DialogueTassements("Form37", {"*.cvr", "*.f02"}, {QString(), "Z", kEnteteGenre[1]}, ModuleId::Calvorin) {
  Option1 = option("Option1", "Tassement 1D");
  Option2 = option("Option2", "Tassement 3D");
  Option3 = option("Option3", "Tassement oedométrique");
  Check1 = nomme(new QCheckBox("Inclure Z dans le transfert vers Haliko", this), "Check1");
  Check1->hide();
  const std::array<QRadioButton*, 3> options{Option1, Option2, Option3};
  label4 = poseChoixPoint(cadre1(), Combo1, "label4", {Option1, Option2, Option3});
  Option2->setChecked(true);
  // The clicked signal comes from user action, not from setChecked, so selecting Option2 above
  // starts no preview while the dialog is still being built.
  for (QRadioButton* o : options)
    connect(o, &QRadioButton::clicked, this, [this] {
      setEnteteValeur(kEnteteGenre[static_cast<int>(genre())]);
      litApercu();
    });
  // The record is cleared before montrePoint reads point 1 from it.
  calvorin::Efface_Calvorin(calvorin_);
  numerote(1);
  montrePoint(1);
  Session& s = Session::instance();
  applyCaptions(this, kReglages, [&s](int entry) { return s.TabTXT(entry); });
  resize(twips::size(kLargeur, kHauteur));
}

Form37* Form37::loaded() { return Session::instance().windowAs<Form37>("Form37"); }

Form37* Form37::load(const QWidget* appelant) { return ouvreDialogue<Form37>(true, appelant); }

// 3D is the fallback, so a kind is returned even if no button is checked.
GenreTassement Form37::genre() const {
  if (Option1->isChecked()) return GenreTassement::T1D;
  if (Option3->isChecked()) return GenreTassement::Toed;
  return GenreTassement::T3D;
}

void Form37::montrePoint(int point) {
  // The clamp keeps the index inside the array: with nothing selected the combo index is -1, which
  // Combo1_Click turns into point 0.
  const auto& p = calvorin_.Points_Calvorin[static_cast<size_t>(std::clamp(point, 0, calvorin::kMaxPoints))];
  montreCoordonnees(p, scientifique);
}

void Form37::litApercu() {
  if (!luTient()) return;
  const std::vector<std::string> a01 = lignesFichier(fichierVoisin(fichier_, ".A01"));
  // An empty point list passes no rows, which replaces the previous preview instead of leaving it
  // on screen.
  montreLignes(Combo1->count() == 0 ? std::vector<LigneApercu>{}
                                    : apercuCalvorin(a01, Val(Combo1->currentText().toStdString()), genre()));
}

void Form37::File1_Click() {
  fichier_ = fichierSelectionne();
  // Reading goes into a fresh, cleared record, so nothing of the previous file survives, even when
  // the new one cannot be opened.
  calvorin::DonneesCalvorin lu;
  calvorin::Efface_Calvorin(lu);
  if (auto r = TextReader::open(fichier_.toStdString(), nullptr)) {
    // A file that is not a CALVORIN data file shows what it gave before it failed.
    (void)calvorin::Lit_Calvorin(*r, lu);
  }
  calvorin_ = std::move(lu);
  // The data file and its .A01 table are both registered here, before litApercu asks luTient
  // whether the reading still holds.
  std::vector<std::filesystem::path> lus = fichiersLus(fichier_);
  for (auto& a01 : fichiersLus(fichier_, ".A01")) lus.push_back(std::move(a01));
  retientLu(std::move(lus));
  Label8->setText(QString::fromStdString(calvorin_.Titre_Calvorin));
  // The count comes from the file, so it is limited to what the record can hold; a negative count
  // offers no point.
  numerote(std::clamp(calvorin_.Nb_Points_Calvorin, 0, calvorin::kMaxPoints));
  montrePoint(1);
  litApercu();
  // No result table beside the data file: no title of a study that shows nothing.
  std::error_code ec;
  // With the error_code overload a failed file query does not throw; it counts as no table and
  // clears the title.
  if (!std::filesystem::is_regular_file(fichierVoisin(fichier_, ".A01").toStdString(), ec)) Label8->clear();
}

void Form37::Combo1_Click() {
  montrePoint(Combo1->currentIndex() + 1);
  litApercu();
}

}  // namespace gelva::haliko
