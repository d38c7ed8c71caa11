/*
 * Ties a label to one grid row through the row's identity. A vertical header change has that
 * identity looked up again and the label rewritten. The callback runs only when the stored row
 * found differs from the one last noted.
 */
#include "widgets/ui/marked_row.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableWidget>

#include "widgets/ui/grid_adapter.h"
#include "widgets/ui/stored_rows.h"

namespace gelva {

LigneMarquee::LigneMarquee(QTableWidget* grille, QLabel* libelle, int ligne)
    : QObject(libelle), grille_(grille), libelle_(libelle) {
  // Every way rows move or drop what they carry rewrites their states, kept in the row headings.
  connect(grille->model(), &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
    if (o != Qt::Vertical) return;
    montre();
    const int stockee = ligneStockee();
    if (stockee == stockee_) return;
    // Noted before the callback runs, so a header change it sets off is compared with the new
    // value.
    stockee_ = stockee;
    if (suite_) suite_();
  });
  marque(ligne);
}

bool LigneMarquee::marque(int ligne) {
  const uint64_t identite = grille_ ? GridAdapter(grille_).identiteLigne(ligne) : 0;
  // Identity 0 never counts as already marked: the label is refreshed and the result is true.
  if (identite == identite_ && identite != 0) return false;
  identite_ = identite;
  montre();
  stockee_ = ligneStockee();
  return true;
}

int LigneMarquee::ligne() const { return grille_ ? GridAdapter(grille_).ligneDe(identite_) : 0; }

int LigneMarquee::ligneStockee() const { return ligne() > 0 ? gelva::ligneStockee(grille_, identite_) : 0; }

void LigneMarquee::montre() {
  const int n = ligne();
  libelle_->setText(n > 0 ? QString::number(n) : QString());
}

}  // namespace gelva
