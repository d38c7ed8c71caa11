// The matrix of windows, ways out and what was typed (nothing_lost.h), for the commands that
// replace or empty the project.
#include "app/ui/nothing_lost.h"

using namespace gelva::testing::matrix;

class NothingLostCommandsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Bench> B;

 private slots:
  void initTestCase() { prepareBench(B); }
  void matrice_data() { lignes(sortiesRemplacement()); }
  void matrice() { cellule(*B, sortiesRemplacement()); }
  void cleanupTestCase() { B.reset(); }
};

QTEST_MAIN(NothingLostCommandsTest)
#include "nothing_lost_commands_uitest.moc"
