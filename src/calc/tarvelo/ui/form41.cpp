/*
 * Builds a window that turns a soil type and a state into an Alpha value and writes it into a line
 * edit given by the caller. A choice of type goes through typeSol_Click, which refills alphas_ and
 * then calls etat_Click to show the value; Command1_Click copies the shown text to the target.
 * load is the entry point: it replaces an open instance, sets the target and preselects the type
 * from the soil class.
 */
#include "calc/tarvelo/ui/form41.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "base/ui/named_widgets.h"
#include "calc/tarvelo/section_tarvelo.h"
#include "translation/ui/caption_applier.h"
#include "widgets/ui/target_cell.h"

namespace gelva::tarvelo {
namespace {

// Text entries paired with the object names set in the constructor. Option7 to Option10 are absent
// because typeSol_Click captions them according to the soil type.
const CaptionSetting kCaptions[] = {
    {113, "Form41"},  {114, "Frame1"},  {115, "Frame2"},  {116, "Frame3"},  {117, "Option1"},
    {118, "Option2"}, {119, "Option3"}, {120, "Option4"}, {121, "Option5"}, {122, "Option6"},
};

}  // namespace

Form41::Form41() {
  setObjectName("Form41");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8("Détermination du coefficient rhéologique Alpha"));
  Frame1 = nomme(new QGroupBox("Type de sol :", this), "Frame1");
  auto* t = new QVBoxLayout(Frame1);
  // The order must follow the values of TypeSolAlpha: the position in this list is cast to that
  // type when a button is clicked.
  const char* const noms[] = {"Tourbe", "Argile", "Limon", "Sable", "Sable et gravier", "Roche"};
  std::array<QRadioButton*, kNbTypesSolAlpha> options{};
  for (int k = 0; k < kNbTypesSolAlpha; ++k) {
    const QByteArray nom = "Option" + QByteArray::number(k + 1);
    options[static_cast<size_t>(k)] = nomme(new QRadioButton(noms[k], Frame1), nom.constData());
    t->addWidget(options[static_cast<size_t>(k)]);
  }
  Option1 = options[0], Option2 = options[1], Option3 = options[2];
  Option4 = options[3], Option5 = options[4], Option6 = options[5];

  Frame2 = nomme(new QGroupBox("Etat", this), "Frame2");
  auto* e = new QVBoxLayout(Frame2);
  // Created without text, which comes with a soil type. Their parent is Frame2, so Qt makes them
  // exclusive among themselves and independent of the types in Frame1.
  Option7 = nomme(new QRadioButton(Frame2), "Option7");
  Option8 = nomme(new QRadioButton(Frame2), "Option8");
  Option9 = nomme(new QRadioButton(Frame2), "Option9");
  Option10 = nomme(new QRadioButton(Frame2), "Option10");
  for (QRadioButton* o : etats()) e->addWidget(o);
  e->addStretch();

  Frame3 = nomme(new QGroupBox("Alpha ", this), "Frame3");
  auto* a = new QHBoxLayout(Frame3);
  Label2 = nomme(new QLabel("0.00", Frame3), "Label2");
  Label2->setFrameShape(QFrame::Box);
  Label2->setAlignment(Qt::AlignCenter);
  Command1 = nomme(new QPushButton(">>", Frame3), "Command1");
  a->addWidget(Label2, 1);
  a->addWidget(Command1);

  Combo1 = nomme(new QComboBox(this), "Combo1");

  auto* haut = new QHBoxLayout;
  haut->addWidget(Frame1);
  haut->addWidget(Frame2, 1);
  auto* l = new QVBoxLayout(this);
  l->addLayout(haut);
  l->addWidget(Frame3);
  l->addWidget(Combo1);

  // types() and etats() read the member pointers, so the connections have to wait until all the
  // buttons exist. The index is captured by value, since the loop variable is gone by the time of
  // a click.
  for (int k = 0; k < kNbTypesSolAlpha; ++k)
    connect(types()[static_cast<size_t>(k)], &QRadioButton::clicked, this,
            [this, k] { typeSol_Click(static_cast<TypeSolAlpha>(k)); });
  for (int k = 0; k < kNbEtatsAlpha; ++k)
    connect(etats()[static_cast<size_t>(k)], &QRadioButton::clicked, this, [this, k] { etat_Click(k); });
  connect(Command1, &QPushButton::clicked, this, &Form41::Command1_Click);
}

std::array<QRadioButton*, kNbTypesSolAlpha> Form41::types() const {
  return {Option1, Option2, Option3, Option4, Option5, Option6};
}

std::array<QRadioButton*, kNbEtatsAlpha> Form41::etats() const { return {Option7, Option8, Option9, Option10}; }

// Looks the window up by name at each call rather than keeping a pointer, as the form deletes
// itself on closing.
Form41* Form41::loaded() { return Session::instance().windowAs<Form41>("Form41"); }

// Returns the new window, already shown. The alpha field is both the place to write to and the
// widget the window is centred over.
Form41* Form41::load(int classe, QLineEdit* alpha) {
  Session& s = Session::instance();
  // Each opening starts afresh, with the profile as the module holds it now.
  if (loaded()) s.unload("Form41");
  auto* w = new Form41();
  w->cible_ = alpha;
  // It writes into the footing the TARVELO window shows: it goes when that gives way to another.
  s.runViews.aim(w, moduleNumber(ModuleId::Tarvelo));
  // A class that has no matching type leaves the buttons unchecked and the label at its initial
  // 0.00.
  if (const auto type = typeSolDeClasse(classe)) {
    w->types()[static_cast<size_t>(*type)]->setChecked(true);
    w->typeSol_Click(*type);
  }
  const auto& d = s.projet.sectionAs<SectionTarvelo>(ModuleId::Tarvelo)->donnees();
  const std::vector<std::string> noms(s.projet.Base.Noms_Sols.begin(), s.projet.Base.Noms_Sols.end());
  for (const std::string& ligne : lignesRapportModule(d, noms)) w->Combo1->addItem(QString::fromStdString(ligne));
  w->Combo1->setCurrentIndex(w->Combo1->count() > 0 ? 0 : -1);
  applyCaptions(w, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  showChild(w, QPoint(0, 0), true);
  // Over the TARVELO window whose alpha it sets.
  centreOver(w, alpha);
  return w;
}

// Loads the states of a type into alphas_ and selects the preset one. setChecked does not emit
// clicked, so etat_Click is called directly; without that the label would keep the value of the
// previous type.
void Form41::typeSol_Click(TypeSolAlpha type) {
  Session& s = Session::instance();
  alphas_ = etatsAlpha(type);
  const auto options = etats();
  for (size_t k = 0; k < kNbEtatsAlpha; ++k) {
    options[k]->setVisible(alphas_.visibles[k]);
    // A hidden state keeps the caption it had.
    if (alphas_.visibles[k]) options[k]->setText(s.TabTXT(alphas_.textes[k]));
  }
  options[static_cast<size_t>(alphas_.etatChoisi)]->setChecked(true);
  etat_Click(alphas_.etatChoisi);
}

// The index is that of the button in etats(), from 0 to kNbEtatsAlpha - 1, and is read against the
// alphas_ of the last type chosen.
void Form41::etat_Click(int etat) {
  Label2->setText(QString::fromStdString(texteAlpha(alphas_.alphas[static_cast<size_t>(etat)])));
}

void Form41::Command1_Click() {
  Session& s = Session::instance();
  // The TARVELO window it was opened over was closed: nothing written, and the user told.
  if (!cible_) {
    s.dialogs().message(this, s.TabERR(kMessageCibleFermee), s.messageTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  // The label's text is passed on as it stands, so the field receives exactly the digits shown.
  // The window is unloaded only after that.
  cible_->setText(Label2->text());
  s.unload(objectName());
}

}  // namespace gelva::tarvelo
