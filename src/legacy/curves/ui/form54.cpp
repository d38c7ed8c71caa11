/*
 * Lets the user pick an increment of a calculation and opens the curve window on it. The opener's
 * inputs are kept in the chooser and copied on the click, where the increment and the curve kind
 * are filled in. The list is built from the step count, so its texts are numbers that can be read
 * straight back.
 */
#include "legacy/curves/ui/form54.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "base/number_forms.h"
#include "charts/ui/fenetre_enfant.h"
#include "frame/ui/session.h"
#include "legacy/curves/ui/form34.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {

const QString kNom = "Form54";

const CaptionSetting kCaptions[] = {
    {173, "Command1"},
    {174, "Form54"},
    {175, "Label1"},
};

}  // namespace

// Counts on the absolute value of the text: "12" and "-12" both give "1" to "13", and "0" still
// gives "1". A value of 250 is cut to 99 and lists 100 entries.
QStringList incrementsHaliko(const std::string& npas) {
  QStringList liste;
  const double n = std::fabs(Val(npas));
  // The module's checks keep |NPAS| at 99 at most; a text read wrongly never lists more.
  const int dernier = 1 + std::min(toInt(n), 99);
  for (int k = 1; k <= dernier; ++k) liste << QString::number(k);
  return liste;
}

Form54::Form54(legacy::EntreesCourbes entrees) : entrees_(std::move(entrees)) {
  setObjectName(kNom);
  setWindowTitle(QString::fromUtf8("Choix de l'incrément"));
  Label1 = new QLabel(QString::fromUtf8("Numéro de l'incrément à visualiser :"), this);
  Label1->setObjectName("Label1");
  Combo1 = new QComboBox(this);
  Combo1->setObjectName("Combo1");
  Command1 = new QPushButton("Visualiser", this);
  Command1->setObjectName("Command1");
  auto* ligne = new QHBoxLayout;
  ligne->addWidget(Label1);
  ligne->addWidget(Combo1);
  auto* colonne = new QVBoxLayout(this);
  colonne->addLayout(ligne);
  colonne->addWidget(Command1, 0, Qt::AlignHCenter);
  connect(Command1, &QPushButton::clicked, this, &Form54::Command1_Click);
}

// An open chooser is unloaded first, so its inputs and list are replaced together.
Form54* Form54::ouvre(legacy::EntreesCourbes entrees, const std::string& npas) {
  Session& s = Session::instance();
  s.unload(kNom);
  auto* f = new Form54(std::move(entrees));
  f->Combo1->addItems(incrementsHaliko(npas));
  f->Combo1->setCurrentIndex(0);
  // The captions are the window's own from the start, so it never shows untranslated.
  applyCaptions(f, kCaptions, [&s](int e) { return s.TabTXT(e); });
  afficheEnfant(f, true);
  return f;
}

// Kind 10 replaces whatever kind the opener had set. The unload comes last because the method
// works on the window that it closes, and nothing of that window is used afterwards.
void Form54::Command1_Click() {
  legacy::EntreesCourbes e = entrees_;
  e.Increment_Haliko = toInt(Val(Combo1->currentText().toStdString()));
  e.Type_Courbe = 10;
  Form34::charge(e);
  Session::instance().unload(kNom);
}

}  // namespace gelva
