// The matrix of rows over the grids beside a layer or pile grid, and HALIKO's curves
// (rows_matrix.h).
#include "app/ui/rows_matrix.h"

class RowsMatrixBesideTest : public QObject {
  Q_OBJECT
  std::map<int, gelva::testing::lignes::Signatures> signatures_;

 private slots:
  void cellule_data() {
    gelva::testing::lignes::lignesMatrice({"CALVORIN, choix de couche et degres", "DORIMA, choix de couche et supplements",
                                           "HALIKO, choix KFR et tassements imposes", "HALIKO, courbes",
                                           "QUENDRA, liaison et proprietes des pieux", "QUENDRA, famille",
                                           "QUENDRA, assistant manuel"});
  }
  void cellule() { gelva::testing::lignes::cellule(signatures_); }
};

QTEST_MAIN(RowsMatrixBesideTest)
#include "rows_matrix_beside_uitest.moc"
