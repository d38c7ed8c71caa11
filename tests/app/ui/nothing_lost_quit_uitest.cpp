// The matrix of windows, ways out and what was typed (nothing_lost.h), for the quit (as it is,
// and after a new module left the plain save disabled) and a calculation of another module.
#include "app/ui/nothing_lost.h"

using namespace gelva::testing::matrix;

class NothingLostQuitTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Bench> B;

 private slots:
  void initTestCase() { prepareBench(B); }
  void matrice_data() { lignes(sortiesQuitter()); }
  void matrice() { cellule(*B, sortiesQuitter()); }
  void cleanupTestCase() { B.reset(); }
};

QTEST_MAIN(NothingLostQuitTest)
#include "nothing_lost_quit_uitest.moc"
