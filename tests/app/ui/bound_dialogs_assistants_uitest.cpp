// The dialogs bound to what they read (bound_dialogs.h): the kp and qs assistants (the qs one
// from WINDAXEL and from the database) and TARVELO's alpha, each over every change that
// concerns it.
#include "app/ui/bound_dialogs.h"

using namespace gelva::testing::lies;

class BoundDialogsAssistantsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Etude> e_;

 private slots:
  void initTestCase() {
    e_ = std::make_unique<Etude>();
    const std::string faute = e_->prepare();
    QVERIFY2(faute.empty(), faute.c_str());
  }
  void keptOverAChange_data() { lignes(6, 10); }
  void keptOverAChange() { cellule(*e_); }
  void cleanupTestCase() { e_.reset(); }
};

QTEST_MAIN(BoundDialogsAssistantsTest)
#include "bound_dialogs_assistants_uitest.moc"
