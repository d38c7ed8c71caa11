// The matrix of windows, ways out and what was typed (nothing_lost.h), for the module commands
// that empty, replace or remove the module.
#include "app/ui/nothing_lost.h"

using namespace gelva::testing::matrix;

class NothingLostModulesTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Bench> B;

 private slots:
  void initTestCase() { prepareBench(B); }
  void matrice_data() { lignes(sortiesModule()); }
  void matrice() { cellule(*B, sortiesModule()); }
  void cleanupTestCase() { B.reset(); }
};

QTEST_MAIN(NothingLostModulesTest)
#include "nothing_lost_modules_uitest.moc"
