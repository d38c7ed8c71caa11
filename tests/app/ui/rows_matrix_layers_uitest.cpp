// The matrix of rows over the layer grids linked to the database and the database itself
// (rows_matrix.h).
#include "app/ui/rows_matrix.h"

class RowsMatrixLayersTest : public QObject {
  Q_OBJECT
  std::map<int, gelva::testing::lignes::Signatures> signatures_;

 private slots:
  void cellule_data() {
    gelva::testing::lignes::lignesMatrice({"WINDAXEL, choix de couche", "WINDAXEL, assistant kp",
                                           "base de donnees, assistant qs"});
  }
  void cellule() { gelva::testing::lignes::cellule(signatures_); }
};

QTEST_MAIN(RowsMatrixLayersTest)
#include "rows_matrix_layers_uitest.moc"
