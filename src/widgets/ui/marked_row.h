#pragma once
// A row of a data grid that its window marks and names in a label (the load the 3D view draws).
// The mark is the row, not its number: the label names the row where inserts, deletes and the
// window's Annuler move it, and is emptied, nothing marked, while the row is gone (deleted,
// cleared, pasted over). The 3D view draws the data as stored: what it is given is the stored
// row that the marked row stands for.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

class QLabel;
class QTableWidget;

namespace gelva {

class LigneMarquee : public QObject {
 public:
  // Marks row `ligne` of `grille`, named in `libelle`; lives as the label's child.
  LigneMarquee(QTableWidget* grille, QLabel* libelle, int ligne);

  // Marks row `ligne` (from 1); false when that row was marked already.
  bool marque(int ligne);
  // The marked row where it stands now; 0 when it is gone.
  int ligne() const;
  // The stored row it stands for, as its window last stored or filled its data; 0 when there
  // is none: the row gone, or added since.
  int ligneStockee() const;
  // Called when the stored row the mark stands for changes as rows move (the marked row
  // deleted, cleared or brought back by Annuler), not when a click marks another row.
  void quandStockeeChange(std::function<void()> suite) { suite_ = std::move(suite); }

 private:
  void montre();

  QPointer<QTableWidget> grille_;
  QLabel* libelle_;
  uint64_t identite_ = 0;
  int stockee_ = 0;  // ligneStockee() when the label was last shown
  std::function<void()> suite_;
};

}  // namespace gelva
