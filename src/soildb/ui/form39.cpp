#include "soildb/ui/form39.h"

#include <QComboBox>
#include <algorithm>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/ui/child_window.h"
#include "frame/ui/main_window.h"
#include "frame/ui/module_window.h"
#include "frame/ui/session.h"
#include "base/ui/twips.h"
#include "widgets/ui/grid_adapter.h"
#include "soildb/regles_copie.h"
#include "soildb/ui/database_links.h"
#include "translation/ui/caption_applier.h"

namespace gelva {

namespace {
const CaptionSetting kCaptions[] = {{104, "Label1"}, {105, "Form39"}, {108, "Command1"}};
}

Form39::Form39() {
  setObjectName("Form39");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Famille des couches de sols");
  Label1 = new QLabel(QString::fromUtf8("Choisissez la couche dans la liste des couches définies :"), this);
  Label1->setObjectName("Label1");
  Label1->setStyleSheet("color: blue;");
  Combo1 = new QComboBox(this);
  Combo1->setObjectName("Combo1");
  Combo1->setEditable(false);
  Command1 = new QPushButton("Valider", this);
  Command1->setObjectName("Command1");
  connect(Command1, &QPushButton::clicked, this, &Form39::Command1_Click);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Combo1);
  layout->addWidget(Command1, 0, Qt::AlignHCenter);
  const Session& s = Session::instance();
  applyCaptions(this, kCaptions, [&s](int entry) { return s.TabTXT(entry); });
  setFixedSize(twips::size(4560, 1905));
}

Form39* Form39::loaded() { return Session::instance().windowAs<Form39>("Form39"); }

Form39* Form39::load(bool fresh) {
  Session& s = Session::instance();
  if (fresh) s.unload("Form39");
  if (Form39* w = loaded()) {
    // Shown again as it stands, its choice kept, unless the database changed since it opened.
    if (!w->listeAJour()) w->remplitListe();
    w->raise();
    w->activateWindow();
    return w;
  }
  auto* w = new Form39();
  w->remplitListe();
  showDialog(w);
  return w;
}

void Form39::remplitListe() {
  const soildb::BaseSols& base = Session::instance().projet.Base;
  Combo1->clear();
  for (int i = 0; i <= std::min(base.Nb_Sols, soildb::kMaxSols); ++i)
    Combo1->addItem(QString::fromStdString(base.Noms_Sols[static_cast<size_t>(i)]));
  Combo1->setCurrentIndex(0);
}

bool Form39::listeAJour() const {
  const soildb::BaseSols& base = Session::instance().projet.Base;
  const int n = std::min(base.Nb_Sols, soildb::kMaxSols);
  if (Combo1->count() != n + 1) return false;
  for (int i = 0; i <= n; ++i)
    if (Combo1->itemText(i) != QString::fromStdString(base.Noms_Sols[static_cast<size_t>(i)])) return false;
  return true;
}

void Form39::setCible(int module, const CelluleCible& cellule) {
  module_ = module;
  cible_ = cellule;
}

void Form39::Command1_Click() {
  // The database changed under the open list: its positions may name other layers now, so
  // the list is shown again and the user chooses anew.
  if (!listeAJour()) {
    remplitListe();
    return;
  }
  Session& s = Session::instance();
  const int module = module_;
  const CelluleCible cible = cible_;
  // A calling window closed meanwhile, or reloaded on another pile, has no grid left: said,
  // and nothing is written.
  if (module != 0 && !cibleOuverte(cible, this)) return;
  if (cible.grille) {
    GridAdapterTexts texts{GridAdapter(cible.grille)};
    soildb::Valide_Choix_Couche(texts, module, s.soilDatabase().option(module), cible.ligneActuelle(), cible.colonne,
                                Combo1->currentIndex(), s.projet.Base);
    cible.grille->viewport()->update();
  }
  s.unload(objectName());
  // The choice goes back to the window that asked for it, not to whichever child is next.
  if (const auto id = moduleOfNumber(module))
    if (QWidget* caller = s.window(q(moduleInfo(*id).window))) {
      caller->activateWindow();
      if (auto* frame = qobject_cast<QMdiSubWindow*>(caller->parentWidget()))
        if (auto* area = frame->mdiArea()) area->setActiveSubWindow(frame);
      if (cible.grille) cible.grille->setFocus();
    }
}

Form39* ouvreChoixCouche(int module, QTableWidget* grid, int row, int col) {
  Session& s = Session::instance();
  s.Grille_Courante = grid;
  Form39* w = Form39::load(module == soildb::kJoraven);
  if (w) {
    w->setCible(module, {grid, row, col});
    // Over the grid that asked, not in a corner of the screen.
    centreOver(w, grid);
  }
  return w;
}

}  // namespace gelva
