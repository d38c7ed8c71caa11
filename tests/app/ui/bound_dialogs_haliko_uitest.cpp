// The dialogs bound to what they read (bound_dialogs.h): the HALIKO window's settlement
// imports from CALVORIN, DORIMA and HALIKO results, each over every change that concerns it.
#include "app/ui/bound_dialogs.h"

using namespace gelva::testing::lies;

class BoundDialogsHalikoTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Etude> e_;

 private slots:
  void initTestCase() {
    e_ = std::make_unique<Etude>();
    const std::string faute = e_->prepare();
    QVERIFY2(faute.empty(), faute.c_str());
  }
  void keptOverAChange_data() { lignes(0, 3); }
  void keptOverAChange() { cellule(*e_); }
  void cleanupTestCase() { e_.reset(); }
};

QTEST_MAIN(BoundDialogsHalikoTest)
#include "bound_dialogs_haliko_uitest.moc"
