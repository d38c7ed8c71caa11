// The general chart window draws what a module window shows. Another pile shown, the module's
// new calculation, its removal, a module file opened over it or the window's Annuler close it,
// rather than leave the former data drawn (and printed) beside a window that no longer shows them.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <functional>

#include "app/ui/haliko_study.h"
#include "app/ui/program_bench.h"
#include "calc/dorima/ui/form18.h"
#include "calc/haliko/ui/form16.h"
#include "charts/ui/frm_graphique_general.h"
#include "modules/ui/pile_switch.h"

using namespace gelva;
using gelva::testing::ProgramBench;

namespace {

// The tab of its window that holds `w` brought forward, so that it is clicked as a user sees it.
void montre(QWidget* w) {
  for (QWidget* page = w; page && page->parentWidget(); page = page->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()))
      if (const int i = tabs->indexOf(page); i >= 0) tabs->setCurrentIndex(i);
}

void clique(QWidget* w) {
  montre(w);
  QTest::mouseClick(w, Qt::LeftButton);
}

// The "Annuler" of the tab shown.
QPushButton* annulerDuOnglet(QWidget* fenetre) {
  auto* tabs = fenetre->findChild<QTabWidget*>("SSTab1");
  for (QPushButton* b : tabs->currentWidget()->findChildren<QPushButton*>())
    if (b->text() == "Annuler") return b;
  return nullptr;
}

}  // namespace

class InputChartWindowTest : public QObject {
  Q_OBJECT

  Session& s() const { return Session::instance(); }

  struct Fenetre {
    const char* nom;
    ModuleId module;
    std::function<QWidget*(ProgramBench&)> ouvre;  // the window holding data to draw
    const char* voir;                              // the button that draws them
    const char* fichier;                           // a module file of the fixtures
    const char* champ;                             // a field an edit is typed into
    bool parPieux;
  };

 private slots:
  void theChartGoesWithTheDataItDraws() {
    const Fenetre fenetres[] = {
        {"HALIKO", ModuleId::Haliko, [](ProgramBench& b) -> QWidget* { return gelva::testing::halikoStudy(b); },
         "Command42", "calc/haliko/pieu_pressio.hlo", "Text7", true},
        {"DORIMA", ModuleId::Dorima,
         [](ProgramBench& b) -> QWidget* { return b.show<dorima::Form18>("Afficher_Dorima", "Form18"); }, "Command13",
         "calc/dorima/deux_couches.drm", "Text8", false},
    };
    enum class Apres { AutrePieu, NouveauCalcul, ModuleSupprime, FichierOuvert, Annuler };
    const struct {
      Apres apres;
      const char* nom;
    } changements[] = {{Apres::AutrePieu, "pile 2 shown"},
                       {Apres::NouveauCalcul, "the module's new calculation"},
                       {Apres::ModuleSupprime, "the module removed"},
                       {Apres::FichierOuvert, "a module file opened"},
                       {Apres::Annuler, "an edit cancelled by Annuler"}};
    for (const Fenetre& f : fenetres)
      for (const auto& c : changements) {
        if (c.apres == Apres::AutrePieu && !f.parPieux) continue;
        const QByteArray cas = QByteArray(f.nom) + ", " + c.nom;
        ProgramBench b;
        QWidget* w = f.ouvre(b);
        QVERIFY2(w, cas);
        b.saveAs("Etude.gvx");
        w = s().moduleWindows().window(moduleNumber(f.module));
        QVERIFY2(w, cas);
        if (c.apres == Apres::Annuler) {
          // An edit shown, drawn, then cancelled.
          auto* champ = w->findChild<QLineEdit*>(f.champ);
          montre(champ);
          champ->setFocus();
          QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClicks(champ, "1234");
        }
        clique(w->findChild<QPushButton*>(f.voir));
        QPointer<frmGraphique_general> graphe = frmGraphique_general::ouverte();
        QVERIFY2(graphe, qPrintable(cas + ": " + QString::number(b.dialogs->messages.size()) + " boxes"));
        b.dialogs->messages.clear();
        switch (c.apres) {
          case Apres::AutrePieu: {
            auto* onglets = w->findChild<QTabBar*>("SSTab2");
            QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tabOfPile(2)).center());
            break;
          }
          case Apres::NouveauCalcul:
            b.dialogs->answers.push_back(MsgAnswer::No);  // not saved first
            b.main->trigger(q(moduleInfo(f.module).fresh.name));
            break;
          case Apres::ModuleSupprime:
            b.main->trigger(q(moduleInfo(f.module).remove.name));
            break;
          case Apres::FichierOuvert:
            b.dialogs->answers.push_back(MsgAnswer::No);  // the data shown not saved first
            b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/" + f.fichier);
            b.main->trigger(q(moduleInfo(f.module).open.name));
            break;
          case Apres::Annuler:
            clique(annulerDuOnglet(w));
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!graphe, cas);
        QVERIFY2(!frmGraphique_general::ouverte(), cas);
      }
  }
};

QTEST_MAIN(InputChartWindowTest)
#include "input_chart_window_uitest.moc"
