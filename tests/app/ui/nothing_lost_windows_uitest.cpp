// The matrix of windows, ways out and what was typed (nothing_lost.h), for the window's own
// ways out: its close box, Escape, its "Calculer" and TARVELO's other stores, a pile switch,
// its Valider then Annuler; and each window's own store of each sound value.
#include "app/ui/nothing_lost.h"

using namespace gelva::testing::matrix;

class NothingLostWindowsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Bench> B;

 private slots:
  void initTestCase() { prepareBench(B); }
  void matrice_data() { lignes(sortiesFenetre()); }
  void matrice() { cellule(*B, sortiesFenetre()); }
  void stockage_data() { lignesStockage(); }
  void stockage() { gelva::testing::matrix::stockage(*B); }
  void cleanupTestCase() { B.reset(); }
};

QTEST_MAIN(NothingLostWindowsTest)
#include "nothing_lost_windows_uitest.moc"
