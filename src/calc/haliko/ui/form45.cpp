/*
 * Offers three buttons that each put a KFR value into one cell of a layer grid. The static ouvre
 * records the target cell and shows the window, reusing one that is already open. Each button ends
 * in ecrit, which checks the target, writes the value and unloads the window; the Monnet button
 * first looks up the layer's coefficient in the project's soil database.
 */
#include "base/ui/twips.h"
#include "calc/haliko/ui/form45.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/ui/twips.h"
#include "frame/ui/child_window.h"
#include "frame/ui/session.h"
#include "base/number_forms.h"
#include "base/ui/named_widgets.h"
#include "calc/haliko/ui/form16_textes.h"
#include "widgets/ui/grid_adapter.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {
constexpr int kLargeur = 4005, kHauteur = 1605;
constexpr int kColonneKFR = 6;
// A grid 240 pixels high puts the chooser 200 pixels below the window's top.
constexpr double kDiviseurHauteurGrille = 1.2;
}  // namespace

Form45::Form45() {
  setObjectName("Form45");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8("Choix du type de sol pour un pieu foré"));
  Command1 = bouton("Command1", QString::fromUtf8("Pieu foré dans un sol FIN"), this);
  Command2 = bouton("Command2", QString::fromUtf8("Pieu foré dans un sol GRANULAIRE"), this);
  Command3 = bouton("Command3", QString::fromUtf8("Loi de Monnet (KFR = -Alpha)"), this);
  auto* l = new QVBoxLayout(this);
  for (QPushButton* b : {Command1, Command2, Command3}) l->addWidget(b);
  connect(Command1, &QPushButton::clicked, this, [this] { ecrit("1"); });
  connect(Command2, &QPushButton::clicked, this, [this] { ecrit("2"); });
  connect(Command3, &QPushButton::clicked, this, &Form45::Command3_Click);
  const Session& s = Session::instance();
  applyCaptions(this, haliko::reglagesForm45(), [&s](int entry) { return s.TabTXT(entry); });
  resize(twips::size(kLargeur, kHauteur));
}

Form45* Form45::loaded() { return Session::instance().windowAs<Form45>("Form45"); }

// Both pointers must be valid, as they are used without a test. The new target replaces the old
// one before the window is shown, so a click on a reused chooser goes to the latest row.
Form45* Form45::ouvre(QWidget* fenetre, QTableWidget* grid1, int row) {
  Form45* w = loaded();
  const bool nouvelle = !w;
  if (nouvelle) w = new Form45();
  w->cible_ = CelluleCible(grid1, row, kColonneKFR);
  if (nouvelle) showDialog(w);
  // Under the top of the layer grid, at the window's left.
  placeFrame(w, fenetre->mapToGlobal(QPoint(0, static_cast<int>(grid1->height() / kDiviseurHauteurGrille))));
  w->show();
  w->raise();
  w->activateWindow();
  w->setFocus();
  return w;
}

void Form45::Command3_Click() {
  // The target is tested before its grid is read for the layer name; ecrit tests it again before
  // writing.
  if (!cibleOuverte(cible_, this)) return;
  soildb::BaseSols& base = Session::instance().projet.Base;
  // The alpha of the layer the row names now: rows may have moved since the opening.
  const int i = base.Cherche_Sol(GridAdapter(cible_.grille).TextMatrix(cible_.ligneActuelle(), 1).toStdString());
  // Layer 0 holds no value: a layer the database lacks gives "-" alone.
  const std::string alpha = i > 0 ? Trim(base.Caract_Sols[soildb::kRheologicalCoefficient][static_cast<size_t>(i)]) : "";
  // An alpha of "0.5" is written as "-0.5".
  ecrit("-" + QString::fromStdString(alpha));
}

void Form45::ecrit(const QString& kfr) {
  if (!cibleOuverte(cible_, this)) return;
  // The row is asked for at the moment of writing, because inserted or deleted rows may have
  // shifted it since the opening.
  const int row = cible_.ligneActuelle();
  GridAdapter g(cible_.grille);
  g.setRow(row);
  g.setCol(kColonneKFR);
  g.setTextMatrix(row, kColonneKFR, kfr);
  // This stays last, since closing may destroy the window and no member may be used afterwards.
  Session::instance().unload(objectName());
}

}  // namespace gelva
