// The matrix of windows, ways out and what was typed (nothing_lost.h), for a project that came
// after another: the windows compared with a program started afresh on it, and the window's own
// ways out of each cell's project opened over the last cell's, its windows left open; and rows
// moved under an edit, their links checked on disk; and a results window over its module's
// next run.
#include "app/ui/nothing_lost.h"

using namespace gelva::testing::matrix;

class NothingLostArrivalsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Bench> B;

 private slots:
  void initTestCase() { prepareBench(B); }
  void arrivee_data() { lignesArrivees(); }
  void arrivee() { gelva::testing::matrix::arrivee(B); }
  void deplacement_data() { lignesDeplacements(); }
  void deplacement() { gelva::testing::matrix::deplacement(*B); }
  void resultatsSousUnCalcul_data() { lignesResultats(); }
  void resultatsSousUnCalcul() { gelva::testing::matrix::resultatsSousUnCalcul(*B); }
  void matriceParDessus_data() { lignes(sortiesFenetre()); }
  void matriceParDessus() {
    B->parDessus = true;
    cellule(*B, sortiesFenetre());
  }
  void cleanupTestCase() { B.reset(); }
};

QTEST_MAIN(NothingLostArrivalsTest)
#include "nothing_lost_arrivals_uitest.moc"
