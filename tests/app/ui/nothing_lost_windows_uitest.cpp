// The matrix of windows, ways out and what was typed (nothing_lost.h), for the window's own
// ways out: its close box, Escape, its "Calculer", a pile switch.
#include "app/ui/nothing_lost.h"

using namespace gelva::testing::matrix;

class NothingLostWindowsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Bench> B;

 private slots:
  void initTestCase() { prepareBench(B); }
  void matrice_data() { lignes(sortiesFenetre()); }
  void matrice() { cellule(*B, sortiesFenetre()); }
  void cleanupTestCase() { B.reset(); }
};

QTEST_MAIN(NothingLostWindowsTest)
#include "nothing_lost_windows_uitest.moc"
