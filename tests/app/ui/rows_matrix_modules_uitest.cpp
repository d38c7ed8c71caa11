// The matrix of rows over the other modules' layer grids (rows_matrix.h).
#include "app/ui/rows_matrix.h"

class RowsMatrixModulesTest : public QObject {
  Q_OBJECT
  std::map<int, gelva::testing::lignes::Signatures> signatures_;

 private slots:
  void cellule_data() {
    gelva::testing::lignes::lignesMatrice({"JORAVEN, choix de couche", "SARTOVINE, choix de couche", "TARVELO, choix de couche"});
  }
  void cellule() { gelva::testing::lignes::cellule(signatures_); }
};

QTEST_MAIN(RowsMatrixModulesTest)
#include "rows_matrix_modules_uitest.moc"
