// The dialogs bound to what they read (bound_dialogs.h): the DORIMA window's stress imports
// and the QUENDRA pile assistant, each over every change that concerns it.
#include "app/ui/bound_dialogs.h"

using namespace gelva::testing::lies;

class BoundDialogsDorimaQuendraTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Etude> e_;

 private slots:
  void initTestCase() {
    e_ = std::make_unique<Etude>();
    const std::string faute = e_->prepare();
    QVERIFY2(faute.empty(), faute.c_str());
  }
  void keptOverAChange_data() { lignes(3, 6); }
  void keptOverAChange() { cellule(*e_); }
  void cleanupTestCase() { e_.reset(); }
};

QTEST_MAIN(BoundDialogsDorimaQuendraTest)
#include "bound_dialogs_dorima_quendra_uitest.moc"
