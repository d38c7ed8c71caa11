#include "calc/haliko/ui/form37.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <filesystem>

#include "base/number_forms.h"
#include "base/text_reader.h"
#include "base/ui/named_widgets.h"
#include "base/ui/twips.h"
#include "calc/calvorin/bloc_calvorin.h"
#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "translation/ui/caption_applier.h"

namespace gelva::haliko {

namespace {

const CaptionSetting kReglages[] = {
    {95, "Form37"},  {96, "Frame3"},  {97, "Frame1"},  {82, "Frame2"},   {98, "Check1"},  {99, "Label1"},
    {100, "Option1"}, {101, "Option3"}, {102, "Option2"}, {103, "Command1"}, {6, "Command2"},
};
constexpr double kLargeur = 6450, kHauteur = 6315;

QLabel* coordonnee(const char* nom) {
  QLabel* l = libelle(nom, "");
  l->setAlignment(Qt::AlignCenter);
  l->setFrameShape(QFrame::Box);
  l->setStyleSheet("color: blue;");
  return l;
}

QString scientifique(const std::string& v) {
  return Trim(v).empty() ? QString() : QString::fromStdString(Format(Val(v), "0.00E+00"));
}

}  // namespace

Form37::Form37() : DialogueTassements("Form37", {"*.cvr", "*.f02"}, {QString(), "Z", kEnteteGenre[1]}) {
  Label1 = libelle("Label1", "Point considéré :");
  Label2 = libelle("Label2", "X :");
  Label3 = libelle("Label3", "Y :");
  label4 = libelle("label4", "Z :");
  Label5 = coordonnee("Label5");
  Label6 = coordonnee("Label6");
  Label7 = coordonnee("Label7");
  Option1 = option("Option1", "Tassement 1D");
  Option2 = option("Option2", "Tassement 3D");
  Option3 = option("Option3", "Tassement oedométrique");
  Check1 = nomme(new QCheckBox("Inclure Z dans le transfert vers Haliko", this), "Check1");
  Check1->hide();
  QGridLayout* g = cadre1();
  g->addWidget(Label1, 0, 0);
  g->addWidget(Combo1, 0, 1);
  const std::array<QLabel*, 3> noms{Label2, Label3, label4}, valeurs{Label5, Label6, Label7};
  const std::array<QRadioButton*, 3> options{Option1, Option2, Option3};
  for (int k = 0; k < 3; ++k) {
    g->addWidget(noms[static_cast<size_t>(k)], k + 1, 0);
    g->addWidget(valeurs[static_cast<size_t>(k)], k + 1, 1);
    g->addWidget(options[static_cast<size_t>(k)], k + 1, 2);
  }
  Option2->setChecked(true);
  for (QRadioButton* o : options)
    connect(o, &QRadioButton::clicked, this, [this] {
      setEnteteValeur(kEnteteGenre[static_cast<int>(genre())]);
      litApercu();
    });
  calvorin::Efface_Calvorin(calvorin_);
  numerote(1);
  montrePoint(1);
  Session& s = Session::instance();
  applyCaptions(this, kReglages, [&s](int entry) { return s.TabTXT(entry); });
  resize(twips::size(kLargeur, kHauteur));
}

Form37* Form37::loaded() { return Session::instance().windowAs<Form37>("Form37"); }

Form37* Form37::load() {
  Form37* w = loaded();
  if (!w) {
    w = new Form37();
    showDialog(w, QPoint(0, 0));
  }
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

GenreTassement Form37::genre() const {
  if (Option1->isChecked()) return GenreTassement::T1D;
  if (Option3->isChecked()) return GenreTassement::Toed;
  return GenreTassement::T3D;
}

void Form37::montrePoint(int point) {
  const auto& p = calvorin_.Points_Calvorin[static_cast<size_t>(std::clamp(point, 0, calvorin::kMaxPoints))];
  Label5->setText(scientifique(p[1]));
  Label6->setText(scientifique(p[2]));
  Label7->setText(scientifique(p[3]));
}

void Form37::litApercu() {
  const std::vector<std::string> a01 = lignesFichier(fichierVoisin(fichier_, ".A01"));
  montreLignes(Combo1->count() == 0 ? std::vector<LigneApercu>{}
                                    : apercuCalvorin(a01, Val(Combo1->currentText().toStdString()), genre()));
}

void Form37::File1_Click() {
  fichier_ = fichierSelectionne();
  calvorin::DonneesCalvorin lu;
  calvorin::Efface_Calvorin(lu);
  if (auto r = TextReader::open(fichier_.toStdString(), nullptr)) {
    // A file that is not a CALVORIN data file shows what it gave before it failed.
    (void)calvorin::Lit_Calvorin(*r, lu);
  }
  calvorin_ = std::move(lu);
  Label8->setText(QString::fromStdString(calvorin_.Titre_Calvorin));
  numerote(std::clamp(calvorin_.Nb_Points_Calvorin, 0, calvorin::kMaxPoints));
  montrePoint(1);
  litApercu();
  // No result table beside the data file: no title of a study that shows nothing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fichierVoisin(fichier_, ".A01").toStdString(), ec)) Label8->clear();
}

void Form37::Combo1_Click() {
  montrePoint(Combo1->currentIndex() + 1);
  litApercu();
}

}  // namespace gelva::haliko
