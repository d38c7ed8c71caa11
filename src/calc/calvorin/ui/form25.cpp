/*
 * Shows four load shapes as radio buttons and hands the grid that is to receive the rows to the
 * generator window of the ticked one. ouvreChargementsCourants is the way in: it sets the
 * session's current module, creates the chooser or brings the open one forward, and stores the
 * grid. Command1_Click uses that grid when it opens the generator, then ends as Command2_Click
 * does, by unloading the chooser through the session.
 */
#include "base/ui/twips.h"
#include "calc/calvorin/ui/form25.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ui/twips.h"
#include "frame/ui/child_window.h"
#include "frame/ui/main_window.h"
#include "frame/ui/session.h"
#include "base/ui/named_widgets.h"
#include "calc/calvorin/ui/fenetre_generateur.h"
#include "widgets/ui/grid_adapter.h"
#include "translation/ui/caption_applier.h"

namespace gelva::calvorin {

namespace {

const QString kNom = QStringLiteral("Form25");
// A twip is 1/1440 inch, so this is about 3.03 by 1.98 inches.
constexpr QSize kTaille{4365, 2850};  // twips

const CaptionSetting kCaptions[] = {
    {40, "Form25"},  {41, "Frame1"},   {42, "Option1"},   {43, "Option2"},
    {44, "Option3"}, {45, "Option4"}, {108, "Command1"}, {34, "Command2"},
};

}  // namespace

Form25::Form25() {
  setObjectName(kNom);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8("Chargements courants automatiques"));
  auto* racine = new QVBoxLayout(this);
  QGroupBox* frame1 = cadre("Frame1", QString::fromUtf8("Choix du type de chargement"));
  auto* options = new QVBoxLayout(frame1);
  Option1 = option("Option1", QString::fromUtf8("Chargement cylindrique (Réservoir)"));
  Option2 = option("Option2", QString::fromUtf8("Chargement annulaire (Couronne)"));
  Option3 = option("Option3", QString::fromUtf8("Chargement type Talus"));
  Option4 = option("Option4", QString::fromUtf8("Chargement Triangulaire (en cours)"));
  // The triangular generator is not reliable yet: it is never offered.
  Option4->setEnabled(false);
  for (QRadioButton* o : {Option1, Option2, Option3, Option4}) options->addWidget(o);
  racine->addWidget(frame1);
  auto* boutons = new QHBoxLayout;
  Command1 = bouton("Command1", QString::fromUtf8("Valider"));
  Command2 = bouton("Command2", QString::fromUtf8("Annuler"));
  boutons->addWidget(Command1);
  boutons->addWidget(Command2);
  racine->addLayout(boutons);
  setTabOrder(Option1, Option2);
  setTabOrder(Option2, Option3);
  setTabOrder(Option3, Command1);
  setTabOrder(Command1, Command2);
  // Option4 is disabled, so it comes last in the tab chain, after both buttons.
  setTabOrder(Command2, Option4);
  connect(Command1, &QPushButton::clicked, this, &Form25::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form25::Command2_Click);

  Session& s = Session::instance();
  // Captions are matched by object name, so this has to follow the creation and naming of the
  // widgets.
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  resize(twips::size(kTaille.width(), kTaille.height()));
}

Form25* Form25::loaded() { return Session::instance().windowAs<Form25>(kNom); }

void Form25::Command1_Click() {
  // Pairs each option with the function that opens its window; Option4 has no row, so it could
  // open nothing even if ticked.
  const struct {
    QRadioButton* option;
    FenetreGenerateur* (*ouvre)(QTableWidget*);
  } choix[] = {{Option1, ouvreForm26}, {Option2, ouvreForm27}, {Option3, ouvreForm28}};
  for (const auto& c : choix)
    if (c.option->isChecked()) {
      c.ouvre(destination_);
      break;
    }
  // Unloading comes last because destination_ is a member of the window being given up.
  Command2_Click();
}

void Form25::Command2_Click() { Session::instance().unload(kNom); }

Form25* ouvreChargementsCourants(int module, QTableWidget* destination) {
  Session& s = Session::instance();
  s.Module_Courant = module;
  Form25* w = Form25::loaded();
  if (!w) {
    w = new Form25;
    showChild(w);
  } else {
    bringForward(w);
  }
  // Over the window whose grid receives the loads.
  centreOver(w, destination);
  // Set on each call, also for a chooser already open, so the last caller's grid gets the rows.
  w->destination_ = destination;
  return w;
}

}  // namespace gelva::calvorin
