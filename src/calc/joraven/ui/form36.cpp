/*
 * Shows ten coefficients of one pile in a small window, five for axis XZ and five for axis YZ,
 * read from a results table on disk. The constructor lays out empty value labels and keeps them by
 * axis and row; affiche replaces any earlier window, registers the new one with the session's run
 * views, and has Form_Load fill it before it appears.
 */
#include "calc/joraven/ui/form36.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"
#include "calc/joraven/resultats_joraven.h"
#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "translation/ui/caption_applier.h"

namespace gelva::joraven {

namespace {

const QString kNom = QStringLiteral("Form36");

// "Famille", before the family shown.
constexpr int kTexteFamille = 268;

// Applied at the end of Form_Load, over the French texts set by the constructor. The row legends
// such as "R1 :" are created without an object name, so they stay as written.
constexpr CaptionSetting kCaptions[] = {{92, "Label1"}, {93, "Frame6"}, {94, "Form36"},
                                        {32, "Command2"}, {88, "Label45"}, {89, "Label46"}};

// Caption and value label of each row, XZ column then YZ column.
constexpr struct {
  // Indexed by axis, then row, like valeurs_: kLignes[1][3] is "Ty0 :", whose value goes in
  // Label32.
  const char* legende;
  const char* valeur;
} kLignes[2][5] = {
    {{"R1 :", "Label25"}, {"R2 :", "Label27"}, {"R3 :", "Label29"}, {"Tx0 :", "Label31"}, {"My0 :", "Label33"}},
    {{"R4 :", "Label26"}, {"R5 :", "Label28"}, {"R6 :", "Label30"}, {"Ty0 :", "Label32"}, {"Mx0 :", "Label34"}},
};

// Works on a copy of the palette, changing the text colour alone, and returns the label so that
// the call can be nested where the label is created.
QLabel* colore(QLabel* l, const QColor& couleur) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, couleur);
  l->setPalette(p);
  return l;
}

}  // namespace

Form36::Form36() {
  setObjectName(kNom);
  setWindowTitle(QString::fromUtf8("Coefficients R1 à R6 et (M0,T0)"));
  const QColor bleu(0, 0, 192), rougeFonce(128, 0, 0), bleuFonce(0, 0, 128);

  auto* famille = new QHBoxLayout;
  famille->addWidget(colore(libelle("Label1", QString::fromUtf8("Famille étudiée :")), rougeFonce));
  label2_ = colore(libelle("Label2", {}), bleuFonce);
  label2_->setAlignment(Qt::AlignCenter);
  famille->addWidget(label2_, 1);

  QGroupBox* frame6 = cadre("Frame6", "Valeurs des coefficients Ri M0 et T0");
  auto* grille = new QGridLayout(frame6);
  const char* entetes[2][2] = {{"Label45", "Axe XZ"}, {"Label46", "Axe YZ"}};
  // Each axis takes two grid columns, legend then value: axis 0 uses columns 0 and 1, axis 1 uses
  // 2 and 3. The axis title spans both in row 0, which is why the values start at r + 1.
  for (int axe = 0; axe < 2; ++axe) {
    QLabel* e = colore(libelle(entetes[axe][0], entetes[axe][1]), bleu);
    e->setAlignment(Qt::AlignCenter);
    grille->addWidget(e, 0, 2 * axe, 1, 2);
    for (int r = 0; r < 5; ++r) {
      const auto& ligne = kLignes[axe][r];
      grille->addWidget(new QLabel(ligne.legende), r + 1, 2 * axe, Qt::AlignRight);
      QLabel* v = colore(libelle(ligne.valeur, {}), bleu);
      v->setFrameShape(QFrame::Box);
      v->setAlignment(Qt::AlignCenter);
      // Room for a signed number in exponent form plus 8 pixels, so a box keeps its width while
      // empty or holding a short value.
      v->setMinimumWidth(fontMetrics().horizontalAdvance("-0.000000E+00") + 8);
      v->setTextInteractionFlags(Qt::TextSelectableByMouse);
      valeurs_[static_cast<size_t>(axe)][static_cast<size_t>(r)] = v;
      grille->addWidget(v, r + 1, 2 * axe + 1);
    }
  }

  QPushButton* quitter = bouton("Command2", "Quitter");
  connect(quitter, &QPushButton::clicked, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(famille);
  layout->addWidget(frame6);
  layout->addWidget(quitter, 0, Qt::AlignHCenter);
}

// Found by the object name given in the constructor, so both must go on using kNom.
Form36* Form36::loaded() { return Session::instance().windowAs<Form36>(kNom); }

Form36* Form36::affiche(const std::filesystem::path& d02, const QString& famille, const QWidget* appelant) {
  Session& s = Session::instance();
  // Done before the new window is created, so that two windows never answer to the same name.
  s.unload(kNom);
  auto* w = new Form36;
  // It shows the pile's run: a new JORAVEN run, or the project left, closes it; and it stands
  // beside the pile the JORAVEN window shows: another pile there closes it too.
  s.runViews.add(w, moduleNumber(ModuleId::Joraven), {d02});
  s.runViews.aim(w, moduleNumber(ModuleId::Joraven));
  w->Form_Load(d02, famille);
  showDialog(w);
  // Without a caller, the main window serves as the reference for centring.
  centreOver(w, appelant ? appelant : s.mainWindow.data());
  return w;
}

void Form36::Form_Load(const std::filesystem::path& d02, const QString& famille) {
  const CoefficientsTete c = lisCoefficients(d02);
  // The bounds come from valeurs_, so the coefficients read must offer at least 2 axes of 5 rows.
  // They arrive as text and are shown without reformatting.
  for (size_t axe = 0; axe < valeurs_.size(); ++axe)
    for (size_t r = 0; r < valeurs_[axe].size(); ++r)
      valeurs_[axe][r]->setText(QString::fromStdString(c.valeurs[axe][r]));
  Session& s = Session::instance();
  // Label2 has no row in kCaptions, so the captions applied next leave the family name in place.
  label2_->setText(s.TabTXT(kTexteFamille) + " " + famille);
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
}

}  // namespace gelva::joraven
